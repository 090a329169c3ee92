#pragma once
// The forest-fire mission: the registered fires in the order they appeared. The path guide points at the first
// one still burning; when none burns the quest ends with its card, the next quest is given and the guide is
// switched off. The scene aims it again from `onPathClosed`.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

class FireQuestObjectController;
class QuestISO;

class ForestFireMissionController : public engine::Component {
public:
    /// The controller that woke last.
    static engine::Ref<ForestFireMissionController> Instance;

    /// Where the rescued animals run to.
    engine::Ref<engine::Transform> AnimalSafePoint;
    /// Raised once, when no fire burns, before the quest is handed on.
    engine::Event<> onMissionComplate;
    /// Raised once, after the next quest is given and the guide closed, so the scene can aim the guide again.
    engine::Event<> onPathClosed;
    std::vector<engine::Ref<FireQuestObjectController>> MyObjects;
    QuestISO* myQuest = nullptr;

    /// Adds the fire unless it is listed, and aims the guide at it.
    void Register(FireQuestObjectController& registered);
    /// Aims the guide at the first burning fire, or completes the mission when none burns.
    void CheckMission();
    [[nodiscard]] bool IsComplete() const { return completed_; }

    void Awake() override;

private:
    bool completed_ = false;
};

}  // namespace filiz
