#pragma once
// The leaking-tap mission. When every screw is in, the tap's entry plays its finishing animation and, after
// `waitTime`, the character comes back, the close-up closes and the quest completes. The completion runs once,
// whichever of its starts comes first.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class QuestGiver;
class QuestISO;
class ScrewController;
class KitchenInteractable;

class ScrewPlacementController : public engine::Component {
public:
    engine::Ref<filiz::QuestGiver> QuestGiver;  ///< gives the next quest; the scene's giver when empty
    QuestISO* questISO = nullptr;
    std::vector<engine::Ref<ScrewController>> screws;
    engine::Ref<KitchenInteractable> kitchenInteractable;  ///< plays the finishing animation
    engine::Ref<engine::GameObject> character;             ///< the player's rig, shown again at completion
    engine::Ref<engine::GameObject> kitchen;               ///< the close-up, closed at completion
    float waitTime = 185;                                  ///< seconds of game time from the last screw

    /// A screw is in; with all of them in, the finish begins.
    void IDONE();
    /// Starts the completion's wait, as long as every screw is in.
    void QuestDone();
    /// The completion: waits, then gives the character back and completes the quest, once.
    engine::Routine waitUntil(float seconds);

    [[nodiscard]] bool AllScrewsPlaced() const;
    /// The completion's wait has begun.
    [[nodiscard]] bool IsCompleting() const { return completionStarted; }
    [[nodiscard]] bool IsCompleted() const { return completed; }

private:
    /// Starts the completion unless it has started already.
    void StartCompletion();

    bool completionStarted = false;
    bool completed = false;
};

}  // namespace filiz
