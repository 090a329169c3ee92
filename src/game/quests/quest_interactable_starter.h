#pragma once
// An entry that always answers: its action takes the player into a play area by switching sets of objects on and
// off, sets the cursor, holds the path guide's line empty and shows a follow-up message.
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class QuestInteractableStarter : public engine::Component, public IInteractable {
public:
    /// Activated by the action, in order.
    std::vector<engine::Ref<engine::GameObject>> OpenableArea;
    /// Deactivated by the action, in order, after the others are shown.
    std::vector<engine::Ref<engine::GameObject>> ClosableAreas;
    engine::LocalizedString localizedInteractText;
    /// May be left empty: then nothing follows the action.
    engine::LocalizedString localizedAfterInteractText;
    /// The follow-up message, fetched when the component is enabled.
    std::string AfterInteractText;
    /// The cursor the play area wants.
    engine::CursorLockMode mode = engine::CursorLockMode::None;

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Repeats the whole switch at every use; it keeps no state.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractText; }

    void OnEnable() override;

private:
    std::string InteractText;
};

}  // namespace filiz
