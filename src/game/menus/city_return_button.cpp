/*
 * One test of the quests' states decides both whether the button is shown and whether a click
 * loads the city.
 */
#include "game/menus/city_return_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "game/core/scene_load_manager.h"
#include "game/quests/quest_iso.h"

namespace filiz {

bool CityReturnButton::ShouldShow(const std::vector<QuestISO*>& quests) {
    for (const QuestISO* quest : quests)
        if (quest && quest->isActive && !quest->isCompleted) return true;
    return false;
}

void CityReturnButton::Start() {
    if (engine::Button* b = button.Get()) click_ = b->onClick.Connect([this] { GoToCity(); });
    Refresh();
}

void CityReturnButton::Refresh() {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(ShouldShow(cityQuests));
}

void CityReturnButton::GoToCity() {
    // Tested again at the click, because the quest may have been completed since the last Refresh
    // while the button stayed visible.
    if (!ShouldShow(cityQuests)) return;
    if (SceneLoadManager* loader = SceneLoadManager::Instance.Get()) loader->LoadScene(citySceneName);
}

}  // namespace filiz
