/*
 * Decides when a machine's panel is set correctly and then ends its mission. CheckButton sets this
 * group's flag when it is handed a right button, and ControllEverything reads that flag across the
 * listed groups. Once all are set it closes the quest, pays the points, raises the event and asks
 * for the next quest.
 */
#include "game/water/dishwasher/dishwasher_interactable_controller.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/cursor_keeper.h"
#include "game/core/floating_score_manager.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/dishwasher/dishwasher_button_interactable.h"

namespace filiz {

void DishwasherInteractableController::CheckButton(const DishwasherButtonInteractable& button) {
    if (button.IsTrueMod) IsEverytingTrue = true;
}

void DishwasherInteractableController::ControllEverything() {
    // A later start press, once the machine runs, must not pay or give the next quest again.
    if (completed) return;
    // An empty reference blocks completion just as a group that is not right does.
    for (const engine::Ref<DishwasherInteractableController>& group : OtherControllers)
        if (!group || !group->IsEverytingTrue) return;
    // Set before the event is raised, so a handler that calls back into this method returns at the
    // guard above.
    completed = true;
    if (myQuest) {
        myQuest->isActive = false;
        myQuest->isCompleted = true;
    }
    if (!_camera) _camera = engine::Camera::main(world());
    if (FloatingScoreManager* score = FloatingScoreManager::Instance.Get())
        score->SpawnScoreEffect(transform().position(), kPoints, DrawingCamera(_camera));
    if (myQuest && QuestManager::Instance) {
        QuestManager::Instance->RemoveQuest(*myQuest);
        QuestManager::Instance->AddInfo(*myQuest);
    }
    CompletionEvent.Raise();
    CursorKeeper::Of(world()).Settle();
    // The member QuestGiver hides the class of the same name here, hence the qualified
    // filiz::QuestGiver.
    if (filiz::QuestGiver* giver = QuestGiver.Get() ? QuestGiver.Get() : filiz::QuestGiver::Instance.Get())
        giver->GiveQuest();
    engine::LogInfo("All controllers are true, proceeding with the action.");
}

void DishwasherInteractableController::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("GetIsEverytingTrue", [this] { return IsEverytingTrue; });
}

}  // namespace filiz
