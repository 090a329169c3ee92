#pragma once
// The fruit-wash station in the kitchen: using it hands the view to the close-up's camera and frees the cursor.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"
#include "game/quests/tip_giver.h"

namespace filiz {

class FruitWashInteractable : public engine::Component, public IInteractable, public IFlagMethods {
public:
    /// Set by the first use, never cleared.
    bool isInteracted = false;
    engine::LocalizedString localizedInteractionText;
    /// The prompt; taken from `localizedInteractionText` when enabled.
    std::string InteractionText;
    /// The close-up's camera object; it is turned on before the player's rig goes, so that the close-up's tools
    /// that wake with it find it as the main camera.
    engine::Ref<engine::GameObject> PlayableCamera;

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Shows the close-up's camera, hides the parent of `player` (the player's rig) and frees the cursor.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }
    [[nodiscard]] bool IsInteracted() const { return isInteracted; }

    void ListFlagMethods(FlagMethodList& methods) override;
    void OnEnable() override;
};

}  // namespace filiz
