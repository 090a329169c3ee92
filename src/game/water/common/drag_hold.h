#pragma once
// What the close-ups' pointer tools keep of the object they carry.
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace filiz {

class ScrewController;

/// The carried object's body, kept still and out of gravity while the pointer moves it, and the screw it may be.
class DragHold {
public:
    /// Takes `object`'s body, remembering how it was, and `screw`, the object's screw or null.
    void Take(engine::GameObject& object, ScrewController* screw);
    /// Lets a carried screw try its hole and gives the body back as it was, except to a screw that went in: its
    /// collider is a trigger now, so it stays kinematic. Holds nothing afterwards.
    void Release();

    [[nodiscard]] ScrewController* Screw() const;

private:
    engine::Ref<engine::Rigidbody> body_;
    bool kinematic_ = false;
    bool gravity_ = true;
    engine::Ref<ScrewController> screw_;
};

}  // namespace filiz
