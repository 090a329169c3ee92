/*
 * Decides when the board is finished: objects report here after their glide, and the completion
 * steps run on the first call that finds nothing pending.
 */
#include "game/city/board/recycle_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/city/board/recycleable_object_interaction.h"
#include "game/core/cursor_keeper.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<RecycleManager> RecycleManager::Instance;

void RecycleManager::Awake() {
    Instance = this;
    isInMobile = engine::Prefs::Current().GetInt(kMobileControlsKey, 0) == 1;
}

void RecycleManager::CheckAllObjects() {
    // Empty references do not count as pending, and a list with no objects completes at once.
    if (completed_) return;
    // Objects matched close together glide at the same time; the board is done when the last glide has ended.
    const bool pending = std::any_of(
        RecycleableObjects.begin(), RecycleableObjects.end(),
        [](const engine::Ref<RecycleableObjectInteraction>& o) { return o && (o->Interactable || o->IsGliding()); });
    if (pending) return;
    // Set before the quest calls and the event, so a handler that calls CheckAllObjects again
    // returns early instead of completing the board twice.
    completed_ = true;
    if (myquest && QuestManager::Instance) {
        QuestManager::Instance->AddInfo(*myquest);
        QuestManager::Instance->RemoveQuest(*myquest);
    }
    if (QuestGiver* giver = QuestGiver::Instance.Get()) giver->GiveQuest();
    onComplate.Raise();
    CursorKeeper::Of(world()).Settle();
    if (isInMobile && MobileButtons) MobileButtons->SetActive(true);
}

}  // namespace filiz
