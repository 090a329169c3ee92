#pragma once
// The quest card at the top left and the information card on the right, with the manager that fills them: what
// every level shows of its quests.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "game/core/level_type.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_panels.h"

namespace filiz {

class QuestCanvasController;
class InfoCanvasController;
class QuestManager;

/// Hands a column of cards over cleanly. A new card waits out of sight while a card that has gone from the panel's
/// list plays its removal, and then comes in at the top, where the old one was; so the finished quest's card and
/// the next one's never show together. The cards start hidden and are shown from here.
class CardHandOver : public engine::Component {
public:
    /// The panel whose cards these are; one of the two is set.
    engine::Ref<QuestCanvasController> quest;
    engine::Ref<InfoCanvasController> info;

    void LateUpdate() override;

private:
    [[nodiscard]] const std::vector<QuestHolder>* Records() const;
};

struct QuestPanels {
    engine::GameObject* questPanel = nullptr;
    engine::GameObject* infoPanel = nullptr;
    QuestCanvasController* quest = nullptr;
    InfoCanvasController* info = nullptr;
    QuestManager* manager = nullptr;
};

/// Builds both panels into `canvas` (a screen canvas laid out for 1280×720) and the scene's quest manager.
QuestPanels BuildQuestPanels(engine::World& world, engine::GameObject& canvas);

/// The scene's quest giver with its quests in order, each of which aims the path guide at its target when given,
/// and the level-type holder that the giver writes to, when the scene has none yet.
QuestGiver& BuildQuestGiver(engine::World& world, LevelType level, std::vector<QuestData> quests);

}  // namespace filiz
