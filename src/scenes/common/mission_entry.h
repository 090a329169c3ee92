#pragma once
// Turns an object into a mission's entry: a trigger on the usable layer, so that the child's checker finds it, and
// the component that opens the play area. Two kinds: one that always answers, and one that answers only while its
// quest runs.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class KitchenInteractable;
class QuestISO;
class QuestInteractableStarter;

struct MissionEntrySettings {
    /// The trigger, in the object's own frame before its scale, metres: a box the child reaches from in front.
    engine::Vec3 triggerSize{1.2f, 1.6f, 1.2f};
    engine::Vec3 triggerCenter{0, 0.8f, 0};
    /// Localization key of the prompt shown while the child can use the entry.
    std::string promptKey;
};

/// Keeps a quest's entry out of the child's reach while its quest does not run: its triggers are switched off, so
/// that an entry that is done with, or not yet wanted, neither shows its prompt nor stands in front of the entry
/// that is.
class QuestEntryGate : public engine::Component {
public:
    QuestISO* quest = nullptr;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

/// Gates every collider on `object` by `quest`.
QuestEntryGate& GateEntryByQuest(engine::GameObject& object, QuestISO& quest);

/// An entry that always answers: its action shows `open`, then hides `close`, sets the cursor and, if
/// `afterKey` is set, shows that message.
QuestInteractableStarter& MakeStarterEntry(engine::GameObject& object, const MissionEntrySettings& settings,
                                           std::vector<engine::Ref<engine::GameObject>> open,
                                           std::vector<engine::Ref<engine::GameObject>> close,
                                           const std::string& afterKey = {},
                                           engine::CursorLockMode cursor = engine::CursorLockMode::None);

/// An entry gated by `quest`: it answers only while the quest runs, and can be found by the child only then; its
/// `OnInteract` opens the play area.
/// `closeable`, if given, is hidden at the start unless the quest already runs.
KitchenInteractable& MakeQuestEntry(engine::GameObject& object, const MissionEntrySettings& settings, QuestISO& quest,
                                    engine::GameObject* closeable = nullptr);

}  // namespace filiz
