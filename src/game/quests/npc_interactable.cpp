/*
 * Shows a character's prompt while it can still be used, and on the action starts the talk and the
 * gesture on MyNpc, two steps that do not depend on each other.
 */
#include "game/quests/npc_interactable.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/core/ui_controller.h"
#include "game/quests/npc_talk_controller.h"

namespace filiz {

void NPC_Interactable::OnEnable() {
    if (!localizedString.IsEmpty()) InteractText = localizedString.GetLocalizedString();
}

void NPC_Interactable::Interact() {
    if (Interactable) UIController::Instance->ShowMessage(InteractText);
}

void NPC_Interactable::InteractAction(engine::GameObject* /*player*/) {
    if (auto* talk = MyNpc->GetComponent<NPCTalkController>())
        talk->StartDialogue();
    else
        engine::LogError("[NPC_Interactable] {}: {} has no NPCTalkController.", DebugName(), MyNpc->DebugName());
    if (auto* animator = MyNpc->GetComponent<engine::Animator>()) animator->SetTrigger("Talk");
    // CanInteract answers false from here on, and nothing in this class sets it back.
    Interactable = false;
}

}  // namespace filiz
