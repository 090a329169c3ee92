/*
 * Equips an object with a trigger and an interactable component, whose fields are filled in only
 * after it is added; OnEnable is therefore called by hand at the end, once the text keys are in
 * place. A quest's entry also gets a gate. At its start and in every late update the gate compares
 * the quest's state with the object's colliders and switches those that differ.
 */
#include "scenes/common/mission_entry.h"

#include <utility>

#include "engine/locale/localization.h"
#include "engine/physics/collider.h"
#include "game/player/player_interactable_checker.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_interactable_starter.h"
#include "game/quests/quest_iso.h"

namespace filiz {
namespace {

/// The part the child's checker finds: a trigger, so the entry pushes nothing, on the usable layer.
void AddTrigger(engine::GameObject& object, const MissionEntrySettings& settings) {
    object.layer = kInteractableLayer;
    auto& box = object.AddComponent<engine::BoxCollider>(settings.triggerSize, settings.triggerCenter);
    box.isTrigger = true;
}

}  // namespace

void QuestEntryGate::Apply() {
    // No quest, one not yet active and one already completed all count as not running.
    const bool running = quest && quest->isActive && !quest->isCompleted;
    // Looked up afresh each time, so colliders added after the gate are switched too, and a solid
    // one on the same object goes off with the trigger.
    for (engine::Collider* c : gameObject().GetComponents<engine::Collider>())
        if (c->enabled() != running) c->SetEnabled(running);
}

QuestEntryGate& GateEntryByQuest(engine::GameObject& object, QuestISO& quest) {
    auto& gate = object.AddComponent<QuestEntryGate>();
    // Kept as a bare pointer and read every frame, so the quest must outlive the gate.
    gate.quest = &quest;
    return gate;
}

QuestInteractableStarter& MakeStarterEntry(engine::GameObject& object, const MissionEntrySettings& settings,
                                           std::vector<engine::Ref<engine::GameObject>> open,
                                           std::vector<engine::Ref<engine::GameObject>> close,
                                           const std::string& afterKey, engine::CursorLockMode cursor) {
    AddTrigger(object, settings);
    auto& entry = object.AddComponent<QuestInteractableStarter>();
    entry.OpenableArea = std::move(open);
    entry.ClosableAreas = std::move(close);
    entry.localizedInteractText = engine::LocalizedString(settings.promptKey);
    if (!afterKey.empty()) entry.localizedAfterInteractText = engine::LocalizedString(afterKey);
    entry.mode = cursor;
    // The texts were fetched when the component was enabled, before they were set.
    entry.OnEnable();
    return entry;
}

KitchenInteractable& MakeQuestEntry(engine::GameObject& object, const MissionEntrySettings& settings, QuestISO& quest,
                                    engine::GameObject* closeable) {
    AddTrigger(object, settings);
    auto& entry = object.AddComponent<KitchenInteractable>();
    entry.myQuest = &quest;
    entry.localizedInteractionText = engine::LocalizedString(settings.promptKey);
    if (closeable) entry.CloseableArea = *closeable;
    entry.OnEnable();
    GateEntryByQuest(object, quest);
    return entry;
}

}  // namespace filiz
