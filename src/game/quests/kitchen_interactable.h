#pragma once
// The entry to a mission's play area that answers only while its quest runs. The player's checker finds it; its
// prompt shows while the quest is active and its action opens the play area through `OnInteract`. The mission
// itself may use it once more, with no player, to play a finishing animation.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class QuestISO;

class KitchenInteractable : public engine::Component, public IInteractable {
public:
    /// Plays the finishing animation.
    engine::Ref<engine::Animator> animator;
    /// The trigger fired on `animator` for the finish; empty fires nothing.
    std::string TriggerName;
    /// The quest that gates this entry; one of the run's quest assets.
    QuestISO* myQuest = nullptr;
    engine::LocalizedString localizedInteractionText;
    /// The prompt, fetched each time the component is enabled.
    std::string InteractionText;
    /// The player's action: opens the play area.
    engine::Event<> OnInteract;
    /// Hidden when the component starts, unless the quest is running.
    engine::Ref<engine::GameObject> CloseableArea;

    [[nodiscard]] bool CanInteract() const override;
    void Interact() override;
    void OnInteractExit() override {}
    /// With the quest running: with no player the finishing trigger, with a player `OnInteract`.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    /// The action has run at least once while the quest was active.
    [[nodiscard]] bool isInteracted() const { return Interacted; }

    void OnEnable() override;
    void Start() override;

private:
    [[nodiscard]] bool QuestRunning() const;

    bool Interacted = false;
};

}  // namespace filiz
