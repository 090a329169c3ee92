#pragma once
// The animal mission: the registered animals in the order they appeared. The path guide points at the first one
// not yet found; when all are found the quest ends and the next is given, once.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace filiz {

class AnimalInteractable;
class InfoCanvasController;
class QuestISO;
class ScreenAnimation;

class AnimalMissionController : public engine::Component {
public:
    /// The first controller that woke and still exists; a later one destroys its own object.
    static engine::Ref<AnimalMissionController> instance;

    QuestISO* myQuest = nullptr;
    /// Raised once, when every registered animal has been found.
    engine::Event<> onMissionComplete;
    /// In registration order; the scene may list some from the start.
    std::vector<engine::Ref<AnimalInteractable>> animalMissions;
    /// Where the animals' cards go.
    engine::Ref<InfoCanvasController> infoCanvasController;
    /// The animal screen that slides open with a card.
    engine::Ref<filiz::ScreenAnimation> ScreenAnimation;

    /// Adds the animal unless it is listed.
    void Register(AnimalInteractable& questObject);
    /// Aims the guide at the first unfound animal, or completes the mission when there is none.
    void CheckMission();
    [[nodiscard]] bool IsComplete() const { return completed_; }

    void Awake() override;

private:
    bool completed_ = false;
};

}  // namespace filiz
