#pragma once
// The trash collection: the per-kind counts, the items still lying about and the bins, and where the path guide
// points. A pick-up aims the guide at the next item, or at a bin for what is carried once no item is left; a
// delivery aims it at a bin for another carried kind or closes it. The quest ends once, on the delivery that
// brings the last kind to its required count.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/city/trash/trash_type.h"

namespace engine {
class Transform;
}

namespace filiz {

class QuestISO;
class TrashInteractable;
class TrashBinInteractable;

class TrashCollectionManager : public engine::Component {
public:
    QuestISO* myQuest = nullptr;
    /// The scene's manager; a second one that wakes while the first exists removes its own component.
    static const engine::Ref<TrashCollectionManager>& Instance;
    /// One record per kind; every search takes the first record of the kind sought.
    std::vector<TrashCollectionData> TrashCollectionDatas;
    /// The items not yet picked up, in registration order.
    std::vector<engine::Ref<TrashInteractable>> TrashesInScene;
    /// The bins, in registration order.
    std::vector<engine::Ref<TrashBinInteractable>> TrashBinsInScene;

    /// Raised when a delivery or a pick-up closes the path guide because nothing carried has a bin; the scene may
    /// aim the guide at `FirstTrashInScene` then.
    engine::Event<> PathClosed;

    /// Adds an item (once) and aims the path guide at it.
    void RegisterTrash(TrashInteractable& trash);
    void RegisterTrashBin(TrashBinInteractable& bin);
    /// Removes a picked-up item and destroys its object, then aims the guide at the next item or a bin.
    void UnregisterTrash(TrashInteractable& trash);
    /// Counts a pick-up as carried.
    void CollectThisTrash(const TrashInteractable& trash);
    /// Whether something of the bin's kind is carried.
    [[nodiscard]] bool CanIDeliver(const TrashBinInteractable& bin) const;
    /// Moves what is carried of the bin's kind to delivered; ends the quest when every kind is done.
    void DeliverTrash(const TrashBinInteractable& bin);
    /// Aims the guide at the bin of the first carried kind that has one, or closes it.
    void SetTrashBinTarget();
    /// Gives the information card, removes the quest and gives the next one; only the first call does anything.
    void EndQuest();

    /// The first item still lying about, or null.
    [[nodiscard]] TrashInteractable* FirstTrashInScene() const;
    /// The first record of the kind, or null.
    [[nodiscard]] TrashCollectionData* Find(TrashType type);
    [[nodiscard]] const TrashCollectionData* Find(TrashType type) const;
    [[nodiscard]] bool IsQuestEnded() const { return questEnded_; }

    void Awake() override;

private:
    static engine::Ref<TrashCollectionManager> instance_;

    [[nodiscard]] bool IsAllTrashDelivered() const;
    [[nodiscard]] bool IsAnyTrashInScene() const;
    /// Drops items whose objects are gone by other means than a pick-up.
    void PruneTrashes();

    bool questEnded_ = false;
};

}  // namespace filiz
