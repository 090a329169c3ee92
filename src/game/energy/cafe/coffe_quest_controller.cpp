/*
 * Compares two tablets with the target times and, once both match, runs a timed ending. CheckQuest
 * starts the lights and schedules CloseQuest; a flag in each lets it take effect once.
 */
#include "game/energy/cafe/coffe_quest_controller.h"

#include "engine/ui/selectable.h"
#include "game/core/cursor_keeper.h"
#include "game/core/world_controller.h"
#include "game/energy/cafe/light_closeable_animation.h"
#include "game/energy/cafe/tablet_clock_holder.h"
#include "game/quests/quest_manager.h"

namespace filiz {

void CoffeQuestController::ExposeMethods(engine::MethodList& methods) {
    methods.Add("CheckQuest", [this] { CheckQuest(); });
    methods.Add("CloseQuest", [this] { CloseQuest(); });
}

void CoffeQuestController::CheckQuest() {
    if (accepted_) return;
    if (!OpeningTime->Shows(OpeningHour, OpeningMinute)) return;
    if (!ClosingTime->Shows(ClosingHour, ClosingMinute)) return;
    accepted_ = true;
    ConfirmButton->interactable = false;
    animator->CloseLights();
    // The groups' waits are added up: waits of 1, 1 and 2 seconds close the quest after 4.5.
    Invoke("CloseQuest", animator->ReturnTotalSeconds() + kCloseDelay);
}

void CoffeQuestController::CloseQuest() {
    if (closed_) return;
    // Set before the work, so a listener of OnQuestClosed that calls back in returns at once.
    closed_ = true;
    WorldController::Instance->ChangeState(WorldController::DayState::Day);
    Player->SetActive(true);
    PlayGround->SetActive(false);
    if (quest) CompleteQuest(*quest);
    OnQuestClosed.Raise();
    CursorKeeper::Of(world()).Settle();
}

}  // namespace filiz
