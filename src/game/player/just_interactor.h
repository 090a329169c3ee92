#pragma once
// The mouse pointer as a hand: each frame the object under the pointer is hovered, and on a left click used.
#include <cstdint>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"

namespace filiz {

class JustInteractor : public engine::Component {
public:
    /// Replaced by the scene's main camera when the component starts.
    engine::Ref<engine::Camera> targetCam;
    /// One bit per layer searched.
    uint32_t interactableLayer = 1u << kInteractableLayer;

    void Start() override;
    void Update() override;
};

}  // namespace filiz
