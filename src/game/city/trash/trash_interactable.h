#pragma once
// One piece of street trash. It registers with the collection each time it is enabled; E picks it up: it counts
// as carried, shows on the counter panel and disappears.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/city/trash/trash_type.h"
#include "game/player/interactable.h"

namespace filiz {

class TrashInteractable : public engine::Component, public IInteractable {
public:
    filiz::TrashType TrashType = filiz::TrashType::Paper;
    /// The prompt; replaced when enabled by the current text of `localizedInteractionText`, when set.
    std::string InteractionText = "Inspect Trash";
    engine::LocalizedString localizedInteractionText;

    /// Nothing in the game reads it for trash; an item can always be picked up.
    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// The pick-up.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    void OnEnable() override;

private:
    bool pickedUp_ = false;  ///< its object is on its way out; a second E in the same frame does nothing
};

}  // namespace filiz
