#pragma once
// A school computer left on at full power: its screen glows red until the player switches it to eco mode with
// the interact key. Each switch asks the mission whether any computer is still on.
#include <string>

#include "engine/core/color.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"

namespace engine {
class SpriteRenderer;
}

namespace filiz {

class ComputerController : public engine::Component, public IInteractable {
public:
    bool isEcoMode = false;                              ///< set by the player's switch; never cleared
    engine::Color NormalColor{1, 0, 0, 1};               ///< the screen's colour while the computer is on
    engine::Ref<engine::SpriteRenderer> screenRenderer;  ///< the first sprite renderer here or below; found on waking
    engine::LocalizedString localizedInteractionText;
    std::string interactionText;  ///< the prompt; taken from localizedInteractionText whenever enabled

    /// Nothing reads this for a computer; it answers whether a switch would still change anything.
    [[nodiscard]] bool CanInteract() const override { return !isEcoMode; }
    /// Shows the prompt, also once the computer is in eco mode.
    void Interact() override;
    void OnInteractExit() override {}
    /// Switches the computer to eco mode, once; `player` is not read.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return interactionText; }

    void Awake() override;
    void OnEnable() override;
};

}  // namespace filiz
