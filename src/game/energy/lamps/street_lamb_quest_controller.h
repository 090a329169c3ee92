#pragma once
// The night walk among the street lamps: enabling it turns the world to night, the path guide leads to the
// nearest glaring lamp, and when none glares any more the quest completes, once.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

class LightProbInteractable;
class QuestISO;
class TPS_FPS_Changer;

class StreetLambQuestController : public engine::Component {
public:
    /// The last controller that woke.
    static engine::Ref<StreetLambQuestController> Instance;
    /// Metres: a glaring lamp farther than this from the character is never the nearest.
    static constexpr float kSearchDistance = 10000;

    /// Every lamp of the mission; the completion looks at these alone.
    std::vector<engine::Ref<LightProbInteractable>> lightProbInteractables;
    /// The glaring lamps still burning, which the path guide follows. `Initialize` puts the setter's own list
    /// here, so both see every removal.
    std::shared_ptr<std::vector<engine::Ref<LightProbInteractable>>> activatedLightProbInteractables =
        std::make_shared<std::vector<engine::Ref<LightProbInteractable>>>();
    QuestISO* myQuest = nullptr;
    engine::Ref<engine::Transform> player;   ///< the active character, taken by `Initialize`
    engine::Ref<engine::Transform> closest;  ///< the last lamp found nearest; kept when a search finds none
    /// The glasses, taken off for good when the quest ends, whichever view was on; may be empty.
    engine::Ref<TPS_FPS_Changer> viewChanger;
    /// Raised once the quest has completed and the mission is hidden: the scene hands the walk back here.
    engine::Event<> OnQuestEnded;

    /// Takes the glaring lamps (the very list, not a copy) and the active character, and aims the guide.
    void Initialize(std::shared_ptr<std::vector<engine::Ref<LightProbInteractable>>> activated);
    /// The nearest glaring lamp to the character, or the one found before when none is within reach.
    [[nodiscard]] engine::Transform* FindClosestlightProbInteractable();
    void RemoveBright(LightProbInteractable& bright);
    /// After a lamp was restored: aims the guide anew and, when no lamp glares, completes the quest.
    void CheckQuest();
    /// Takes the glasses off, hides the mission and lets the guide go back to its quests.
    void OnQuestEnd();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace filiz
