#pragma once
// Shows the kitchen's stream exactly while the tap is open, and decides when the fruit wash is done: the bowl has
// scored and every fruit is washed.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class QuestGiver;
class QuestISO;
class RotatorTab;
class Bowl;
class FruitInteractable;

class WaterLeakController : public engine::Component {
public:
    /// Gives the next quest at completion; the scene's giver when empty.
    engine::Ref<filiz::QuestGiver> QuestGiver;
    QuestISO* myQuest = nullptr;
    engine::Ref<RotatorTab> rotatorTab;
    /// The visible stream, which carries the WaterLeak trigger.
    engine::Ref<engine::GameObject> WaterArea;
    engine::Ref<Bowl> bowl;
    std::vector<engine::Ref<FruitInteractable>> Fruits;
    engine::Event<> OnMissionDone;

    void HandleTabStateChanged(RotatorTab* sender, bool isOpen);
    /// Completes the mission when the bowl has scored and every fruit is washed; only the first success does
    /// anything. Returns whether this call completed it.
    bool ControllIsMissionDone();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection tabConnection_;
    bool missionDone_ = false;
};

}  // namespace filiz
