#pragma once
// A pointer tool of the close-ups that moves the held object in the plane facing the camera under the pointer, and
// along world depth with the vertical input axis. It shows the prompt of what is under the pointer, and on a click
// picks it up and uses it. A held screw turns toward the nearest free hole and tries to snap in when let go; one
// that is going into a hole or is in one is used but never picked up, and stays kinematic.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/water/common/drag_hold.h"

namespace engine {
class Camera;
class Rigidbody;
struct Ray;
}  // namespace engine

namespace filiz {

class ScrewController;

/// A plane of points p with dot(normal, p) + distance = 0.
struct DragPlane {
    engine::Vec3 normal{0};
    float distance = 0;

    /// The plane through `point` with that normal.
    static DragPlane Through(engine::Vec3 normal, engine::Vec3 point);
    /// How far along the ray it meets the plane; none when the ray is parallel to it or meets it at or behind its
    /// origin.
    [[nodiscard]] std::optional<float> Raycast(const engine::Ray& ray) const;
};

class MiniGameMouseInteractor : public engine::Component {
public:
    float zMoveSpeed = 2;  ///< metres per second along world depth, from the vertical input axis
    /// The camera the pointer ray starts from; the main camera when the component wakes, if unset. While it is
    /// off, the main camera of the moment serves instead.
    engine::Ref<engine::Camera> cam;
    /// Layers that the pointer ray may hit.
    uint32_t interactableLayer = engine::kAllLayers;
    /// Follow the pointer's point itself on x, leaving out the grab offset there.
    bool LockX = false;
    /// Follow the pointer's point itself on y (when LockX is not set).
    bool LockY = false;

    [[nodiscard]] bool IsDragging() const { return static_cast<bool>(draggedObject); }
    [[nodiscard]] engine::GameObject* DraggedObject() const { return draggedObject.Get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandleHoverAndClick();
    void StartDrag(engine::GameObject& object);
    void DragObject();
    void MoveAlongZ();
    void ReleaseObject();

    engine::Ref<engine::GameObject> draggedObject;
    DragHold hold;
    engine::Vec3 dragOffset{0};
    DragPlane dragPlane;
    engine::Vec3 initialPosition{0};
};

}  // namespace filiz
