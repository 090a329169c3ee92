#pragma once
// The quest card at the top left and the information card on the right, with the manager that fills them: what
// every level shows of its quests.
#include <vector>

#include "engine/scene/world.h"
#include "game/core/level_type.h"
#include "game/quests/quest_giver.h"

namespace filiz {

class QuestCanvasController;
class InfoCanvasController;
class QuestManager;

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
