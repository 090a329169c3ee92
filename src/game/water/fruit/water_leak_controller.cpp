#include "game/water/fruit/water_leak_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/fruit/bowl.h"
#include "game/water/fruit/fruit_interactable.h"

namespace filiz {

void WaterLeakController::OnEnable() {
    if (!rotatorTab) return;
    // The stream shows exactly while the tap is open, from the start too.
    if (WaterArea) WaterArea->SetActive(rotatorTab->isTabOpen);
    tabConnection_ = rotatorTab->OnTabStateChanged.Connect(
        [this](RotatorTab* sender, bool isOpen) { HandleTabStateChanged(sender, isOpen); });
}

void WaterLeakController::OnDisable() {
    tabConnection_.Disconnect();
}

void WaterLeakController::HandleTabStateChanged(RotatorTab* /*sender*/, bool isOpen) {
    if (WaterArea) WaterArea->SetActive(isOpen);
}

bool WaterLeakController::ControllIsMissionDone() {
    // Every fruit that leaves the bowl asks again; the quest completes and pays once.
    if (missionDone_) return false;
    if (!bowl || !bowl->OneTimeScore) return false;
    for (const engine::Ref<FruitInteractable>& fruit : Fruits)
        if (fruit && !fruit->isWashed) return false;  // an empty entry is no fruit to wait for
    missionDone_ = true;
    OnMissionDone.Raise();
    if (myQuest && QuestManager::Instance) {
        QuestManager::Instance->RemoveQuest(*myQuest);
        QuestManager::Instance->AddInfo(*myQuest);
    } else {
        engine::LogError("{} has no quest or no quest manager; the fruit wash ends without its card.", DebugName());
    }
    world().input().SetCursorLock(engine::CursorLockMode::Locked);
    if (filiz::QuestGiver* giver = QuestGiver ? QuestGiver.Get() : filiz::QuestGiver::Instance.Get())
        giver->GiveQuest();
    return true;
}

}  // namespace filiz
