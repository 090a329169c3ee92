/*
 * Completes the tank mission from the tap's state event, once the done mark is set. The handler is
 * connected only while the component is enabled, so a turn of the tap in between goes unheard.
 * Parts read isRemoval when they are used and targetCam when they score.
 */
#include "game/water/toilet/toilet_part_controller.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/cursor_keeper.h"
#include "game/core/floating_score_manager.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/toilet/toilet_part_interactable.h"

namespace filiz {

void Toilet_PartController::OnEnable() {
    if (RotatorTab* tab = rotatorTab.Get())
        tabConnection = tab->OnTabStateChanged.Connect(
            [this](RotatorTab* sender, bool isOpen) { RotatorTab_OnTabStateChanged(sender, isOpen); });
    if (!targetCam) targetCam = engine::Camera::main(world());
}

void Toilet_PartController::OnDisable() {
    tabConnection.Disconnect();
}

// Arms the listed parts in either mode, so one that paid 5 on its way out can pay 5 more on its
// way back, 10 in all.
void Toilet_PartController::SetRemovelMode(bool removal) {
    isRemoval = removal;
    for (const engine::Ref<Toilet_PartInteractable>& part : CanGiveSecondPoints)
        if (part) part->CanGivePoint = true;
}

void Toilet_PartController::RotatorTab_OnTabStateChanged(RotatorTab* /*sender*/, bool isOpen) {
    // Opening and closing both complete the mission; isOpen is only logged.
    if (!isDoneEverything || !oneTime) return;
    engine::LogInfo("Toilet Part Controller: Herşey bitti, tab durumu değişti: {}", isOpen ? "True" : "False");
    // Cleared before the steps below, so a tap change that one of them causes stops at the check
    // above.
    oneTime = false;
    if (RotatorTab* tab = rotatorTab.Get()) tab->switch_Mode = RotatorMode::BaseMode;
    // Marked on the quest itself, so the completion is recorded even without a quest manager.
    if (myQuest) {
        myQuest->isActive = false;
        myQuest->isCompleted = true;
    }
    if (myQuest && QuestManager::Instance) {
        QuestManager::Instance->RemoveQuest(*myQuest);
        QuestManager::Instance->AddInfo(*myQuest);
    }
    if (FloatingScoreManager* score = FloatingScoreManager::Instance.Get())
        score->SpawnScoreEffect(transform().position(), kPoints, DrawingCamera(targetCam));
    // The scene gives the character back here, so the cursor settles after it.
    OnMissionDone.Raise();
    CursorKeeper::Of(world()).Settle();
}

void Toilet_PartController::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("isDoneEverything", [this] { return isDoneEverything; });
    methods.Add("isRemoval", [this] { return isRemoval; });
}

}  // namespace filiz
