#pragma once
// The toilet-tank mission: the parts come out, then go back in, and once the scene marks the work done the next
// turn of the tank's tap completes it, once. The tap turns itself back to closed, and `OnMissionDone` gives back
// the character and the next quest.
//   removal → installation → done → completed
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/quests/tip_giver.h"

namespace engine {
class Camera;
}

namespace filiz {

class QuestISO;
class RotatorTab;
class Toilet_PartInteractable;

class Toilet_PartController : public engine::Component, public IFlagMethods {
public:
    static constexpr int kPoints = 5;

    bool isRemoval = true;          ///< parts move out (true) or back in (false)
    bool isDoneEverything = false;  ///< the next tap change completes
    bool oneTime = true;            ///< cleared at completion
    QuestISO* myQuest = nullptr;
    engine::Ref<RotatorTab> rotatorTab;
    /// Parts armed for points again whenever the mode is set.
    std::vector<engine::Ref<Toilet_PartInteractable>> CanGiveSecondPoints;
    engine::Ref<engine::Camera> targetCam;  ///< for the score flights; the main camera when enabled, if empty
    engine::Event<> OnMissionDone;

    void RotatorTab_OnTabStateChanged(RotatorTab* sender, bool isOpen);
    void SetRemovelMode(bool removal);
    void SetDoneEverything(bool done) { isDoneEverything = done; }
    [[nodiscard]] bool IsCompleted() const { return !oneTime; }

    void ListFlagMethods(FlagMethodList& methods) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection tabConnection;
};

}  // namespace filiz
