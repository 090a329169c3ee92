#pragma once
// The litter collection's own pieces of the scene: the counter that shows while the quest runs, and the guide's
// keeper, which leads the child on when a delivery leaves nothing carried and shows an arrow over where the guide
// leads.
#include "art/models/city/recycling.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/city/trash/trash_type.h"

namespace filiz {

class MissionTipArrow;
class QuestISO;
class TrashCollectionManager;

/// The look of a trash kind.
[[nodiscard]] WasteKind WasteKindOf(TrashType type);

/// Shows the counter's card exactly while the quest runs.
class LitterCounterView : public engine::Component {
public:
    QuestISO* quest = nullptr;
    engine::Ref<engine::GameObject> card;

    void LateUpdate() override;
};

/// Where the guide leads once a delivery has closed it, and the arrow over what it leads to.
class LitterGuide : public engine::Component {
public:
    QuestISO* quest = nullptr;
    engine::Ref<TrashCollectionManager> manager;
    engine::Ref<MissionTipArrow> arrow;

    /// Aims the guide at the first piece still lying about, or else at the bin of a kind still owed, and keeps the
    /// child's line on if it was on.
    void AimAtWhatIsLeft();

    void LateUpdate() override;

private:
    bool helping_ = false;  ///< the child's line was on at the end of the last frame
};

}  // namespace filiz
