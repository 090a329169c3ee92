#pragma once
// The school-computers mission: every computer registers here when enabled, also one that the scene enables
// before the mission has woken; after each switch the path guide goes to the first registered computer still on,
// and when none is left the quest completes.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace filiz {

class ComputerController;
class QuestISO;

class ComputerMissionController : public engine::Component {
public:
    /// The first controller that woke; a later one removes itself.
    static engine::Ref<ComputerMissionController> Instance;

    /// In the order they registered; a computer enabled twice is listed twice.
    std::vector<engine::Ref<ComputerController>> computers;
    QuestISO* myQuest = nullptr;
    engine::Event<> OnMissionDone;  ///< after the quest has completed and the next one is given

    void Register(ComputerController& computer);
    /// Guides to the first computer still on, in registration order, or completes the mission.
    void CheckMission();

    void Awake() override;
};

}  // namespace filiz
