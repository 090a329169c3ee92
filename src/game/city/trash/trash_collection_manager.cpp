/*
 * Keeps the carried and delivered counts per trash kind and decides where the path guide points.
 * Items and bins register themselves; a pick-up calls CollectThisTrash and then UnregisterTrash,
 * and a bin calls CanIDeliver before opening and DeliverTrash once open. The guide's next target
 * is worked out from the lists and counts, so these must be updated before it is aimed. When each
 * record has reached its required count, DeliverTrash ends the quest, guarded by questEnded_.
 */
#include "game/city/trash/trash_collection_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/city/trash/trash_bin_interactable.h"
#include "game/city/trash/trash_interactable.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<TrashCollectionManager> TrashCollectionManager::instance_;
const engine::Ref<TrashCollectionManager>& TrashCollectionManager::Instance = TrashCollectionManager::instance_;

namespace {
void AimGuide(engine::Transform& target) {
    if (PathController* guide = PathController::Instance.Get()) guide->SetNewTarget(&target);
}
}  // namespace

void TrashCollectionManager::Awake() {
    if (instance_ && instance_.Get() != this) {
        world().Destroy(*this);
        return;
    }
    instance_ = this;
}

TrashCollectionData* TrashCollectionManager::Find(TrashType type) {
    auto it = std::find_if(TrashCollectionDatas.begin(), TrashCollectionDatas.end(),
                           [type](const TrashCollectionData& d) { return d.TrashType == type; });
    return it == TrashCollectionDatas.end() ? nullptr : &*it;
}

const TrashCollectionData* TrashCollectionManager::Find(TrashType type) const {
    // The cast lets both overloads share one search; the non-const Find changes nothing itself,
    // and the result is const again.
    return const_cast<TrashCollectionManager*>(this)->Find(type);
}

void TrashCollectionManager::RegisterTrash(TrashInteractable& trash) {
    // An item enabled again is still the same item: listing it twice would keep a picked-up item in the list.
    if (std::find(TrashesInScene.begin(), TrashesInScene.end(), &trash) == TrashesInScene.end())
        TrashesInScene.emplace_back(&trash);
    // Runs for an item already listed as well, so with several items the guide ends at the one
    // enabled last.
    AimGuide(trash.transform());
}

void TrashCollectionManager::RegisterTrashBin(TrashBinInteractable& bin) {
    if (std::find(TrashBinsInScene.begin(), TrashBinsInScene.end(), &bin) == TrashBinsInScene.end())
        TrashBinsInScene.emplace_back(&bin);
}

// Destruction is deferred, so a reference can still be set while its object is on the way out;
// both cases are dropped.
void TrashCollectionManager::PruneTrashes() {
    std::erase_if(TrashesInScene,
                  [](const engine::Ref<TrashInteractable>& t) { return !t || t->gameObject().IsBeingDestroyed(); });
}

void TrashCollectionManager::UnregisterTrash(TrashInteractable& trash) {
    auto it = std::find(TrashesInScene.begin(), TrashesInScene.end(), &trash);
    if (it != TrashesInScene.end()) {
        // Taken off the list before the guide is aimed, or it could be sent back to the item just
        // picked up.
        TrashesInScene.erase(it);
        world().Destroy(trash.gameObject());
    }
    // Must come before the test and the front() call below, which rely on the list holding only
    // live items.
    PruneTrashes();
    if (!IsAnyTrashInScene())
        SetTrashBinTarget();
    else
        AimGuide(TrashesInScene.front()->transform());
}

void TrashCollectionManager::CollectThisTrash(const TrashInteractable& trash) {
    TrashCollectionData* data = Find(trash.TrashType);
    if (!data) {
        engine::LogWarning("Trash type {} not recognized.", TrashTypeName(trash.TrashType));
        return;
    }
    ++data->CollectedTrashAmount;
    engine::LogInfo("Collected {}. Total Collected: {}", TrashTypeName(trash.TrashType), data->CollectedTrashAmount);
}

// A kind without a record cannot be delivered, the same as a kind with a carried count of 0.
bool TrashCollectionManager::CanIDeliver(const TrashBinInteractable& bin) const {
    const TrashCollectionData* data = Find(bin.trashType);
    return data && data->CollectedTrashAmount > 0;
}

void TrashCollectionManager::DeliverTrash(const TrashBinInteractable& bin) {
    TrashCollectionData* data = Find(bin.trashType);
    if (!data) return;
    const int carried = data->CollectedTrashAmount;
    if (carried <= 0) {
        engine::LogInfo("No {} to deliver or already fulfilled.", TrashTypeName(bin.trashType));
    } else {
        // The counter panel counted these items when they were picked up; a delivery adds nothing to it.
        data->DeliveredTrashAmount += carried;
        // Cleared before SetTrashBinTarget runs, which would otherwise still see this kind as
        // carried. With 3 carried and 2 delivered of 5 required, the record now reads 0 carried
        // and 5 delivered, and the kind is done.
        data->CollectedTrashAmount = 0;
        engine::LogInfo("Delivered {} of {}. Total Delivered: {}", carried, TrashTypeName(bin.trashType),
                        data->DeliveredTrashAmount);
    }
    if (!IsAllTrashDelivered()) {
        SetTrashBinTarget();
        return;
    }
    if (questEnded_) {
        // A surplus delivery after the end: the guide still follows what is carried, the quest is not ended again.
        SetTrashBinTarget();
        return;
    }
    engine::LogInfo("All trash types have been delivered! Mini-game complete.");
    EndQuest();
}

// Kinds are tried in record order, not by distance. If paper and metal are carried but no paper
// bin is registered, the search goes on and aims at the metal bin.
void TrashCollectionManager::SetTrashBinTarget() {
    for (const TrashCollectionData& data : TrashCollectionDatas) {
        if (data.CollectedTrashAmount <= 0) continue;
        for (const engine::Ref<TrashBinInteractable>& bin : TrashBinsInScene) {
            if (bin && bin->trashType == data.TrashType) {
                AimGuide(bin->transform());
                return;
            }
        }
    }
    if (PathController* guide = PathController::Instance.Get()) guide->ClosePath();
    // Raised after the path is closed, so a listener that aims the guide anew is not undone by
    // ClosePath.
    PathClosed.Raise();
}

void TrashCollectionManager::EndQuest() {
    if (questEnded_) return;
    // Set before the calls below, so that a call coming back here from one of them returns at
    // once.
    questEnded_ = true;
    if (myQuest && QuestManager::Instance) {
        QuestManager::Instance->AddInfo(*myQuest);
        QuestManager::Instance->RemoveQuest(*myQuest);
    }
    // The next quest is requested even when myQuest is unset or there is no quest manager.
    if (QuestGiver* giver = QuestGiver::Instance.Get()) giver->GiveQuest();
}

// Delivering more than required still counts as done, and a kind that requires 0 is done from the
// start.
bool TrashCollectionManager::IsAllTrashDelivered() const {
    return std::all_of(TrashCollectionDatas.begin(), TrashCollectionDatas.end(),
                       [](const TrashCollectionData& d) { return d.DeliveredTrashAmount >= d.RequiredTrashAmount; });
}

bool TrashCollectionManager::IsAnyTrashInScene() const {
    return !TrashesInScene.empty();
}

// Being const, it cannot prune the list, so it steps over items that are gone or being destroyed.
TrashInteractable* TrashCollectionManager::FirstTrashInScene() const {
    for (const engine::Ref<TrashInteractable>& t : TrashesInScene)
        if (t && !t->gameObject().IsBeingDestroyed()) return t.Get();
    return nullptr;
}

}  // namespace filiz
