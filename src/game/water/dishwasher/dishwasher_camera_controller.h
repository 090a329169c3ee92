#pragma once
// The close-up camera of a machine's panel: A and D slide it along the panel within its limits, W and S zoom,
// and the pointer shows a button's prompt and presses it on a click.
#include <cstdint>

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace filiz {

class DishwasherCameraController : public engine::Component {
public:
    float moveSpeed = 5;   ///< metres per second
    float zoomSpeed = 30;  ///< degrees of field of view per second
    float minFOV = 20;     ///< degrees
    float maxFOV = 100;    ///< degrees
    float minX = -0.25f;   ///< local x, metres
    float maxX = -0.1f;    ///< local x, metres
    uint32_t interactableLayer = 0xFFFFFFFFu;
    engine::Ref<engine::Camera> cam;  ///< the main camera, taken at wake when empty

    void HandleMovement();
    void HandleZoom();
    void HandleRaycastAndClick();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace filiz
