#pragma once
// The bath's entry: using it opens the bath's close-up and hides the player's rig.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class Bath_InteractablePlay : public engine::Component, public IInteractable {
public:
    std::string InteractionText = "Play in the bath";
    engine::LocalizedString InteractionTextLocalized;
    engine::Ref<engine::GameObject> PlayGround;  ///< the bath's close-up

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Opens the close-up, hides this entry and the rig of `player`, and frees the cursor.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    void OnEnable() override;
};

}  // namespace filiz
