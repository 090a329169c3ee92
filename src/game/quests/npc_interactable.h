#pragma once
// What stands beside a character who has something to say: its prompt shows while the player is near, and the
// interact key starts the character's talk.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class NPC_Interactable : public engine::Component, public IInteractable {
public:
    std::string InteractText;  ///< the prompt; taken from localizedString whenever enabled
    engine::LocalizedString localizedString;
    engine::Ref<engine::GameObject> MyNpc;  ///< carries an NPCTalkController and an animator with "Talk"
    bool Interactable = true;

    [[nodiscard]] bool CanInteract() const override { return Interactable; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Starts the talk and plays "Talk"; it does not ask whether the talk has been had already.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractText; }

    void OnEnable() override;
};

}  // namespace filiz
