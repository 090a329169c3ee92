#pragma once
// The toilet's entry: using it opens the tank's close-up and hides the player's rig.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class Toilet_Interactable : public engine::Component, public IInteractable {
public:
    std::string InteractText;
    engine::LocalizedString LocalizedString;
    engine::Ref<engine::GameObject> PlaygroundArea;

    /// The player's checker does not ask; the scene gates the entry by showing it only while its quest runs.
    [[nodiscard]] bool CanInteract() const override { return false; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Opens the close-up, hides the rig of `player`, frees the cursor and quiets the path guide.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractText; }

    void OnEnable() override;
};

}  // namespace filiz
