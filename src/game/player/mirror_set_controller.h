#pragma once
// A mirror's camera costs a second view of the room, so it runs only while the player stands in the mirror's zone
// (a trigger on the same object as the camera).
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace filiz {

class MirrorSetController : public engine::Component {
public:
    /// Seconds after the start at which the camera is switched off, whatever the scene began with.
    static constexpr float kStartOffDelay = 0.1f;

    engine::Ref<engine::Camera> mirrorCamera;  ///< the camera on this object, taken at the start

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void SwitchCamera(bool on);
};

}  // namespace filiz
