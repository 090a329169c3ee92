#pragma once
// A screw's prompt for the drag tools, and its way back to the tray should it ever fall out of the close-up.
#include <string>

#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"

namespace filiz {

class ScrewInteractable : public engine::Component, public IInteractable {
public:
    float resetYThreshold = -6.708f;   ///< local y, metres, at or below which the screw is put back
    engine::Vec3 basePos{0};           ///< local position at start
    engine::Quat baseRot{1, 0, 0, 0};  ///< local rotation at start
    engine::LocalizedString localizedInteractionText;
    std::string InteractionText = "Sol cliğe basarak vidayı taşı.";

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace filiz
