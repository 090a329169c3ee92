#pragma once
// Pins an interface element to a point of the 3D world: each frame the element moves to where the target shows
// on screen, and hides while the target is behind the camera. Keep it off the element it moves, since a hidden
// object runs no frame steps.
#include "engine/scene/component.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace filiz {

class WorldToCanvasPosition : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    /// The canvas's rect transform; at start, that of the canvas on this object or its nearest parent.
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::RectTransform> uiElement;
    /// The scene's main camera when left empty at start.
    engine::Ref<engine::Camera> mainCamera;

    void Start() override;
    void Update() override;
};

}  // namespace filiz
