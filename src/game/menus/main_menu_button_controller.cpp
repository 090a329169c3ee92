#include "game/menus/main_menu_button_controller.h"

#include "engine/input/input_event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/level_type.h"
#include "game/core/scene_load_manager.h"
#include "game/menus/mission_reset_tool.h"

namespace filiz {

engine::Ref<MainMenuButtonController> MainMenuButtonController::instance_;
const engine::Ref<MainMenuButtonController>& MainMenuButtonController::Instance = MainMenuButtonController::instance_;

void MainMenuButtonController::Awake() {
    if (instance_ && instance_.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void MainMenuButtonController::LevelStart() {
    const LevelCommunitionHolder* holder = LevelCommunitionHolder::Instance.Get();
    const LevelType type =
        holder ? holder->LevelDataHolder->ActiveLevelType : LevelCommunication::Shared().ActiveLevelType;
    switch (type) {
        case LevelType::Water_Missions:
            currentSceneName = WaterSceneName;
            break;
        case LevelType::Energy_Revolution:
            currentSceneName = EnergySceneName;
            break;
        case LevelType::Colors_Of_Life:
            currentSceneName = ColorsOfLifeSceneName;
            break;
        case LevelType::Waste_Rangers:
        case LevelType::Climate_Heroes:
            // No scene of their own: the name chosen before stands.
            break;
    }
    LoadCurrent();
}

void MainMenuButtonController::Restart() {
    reset->ForceRest();
    currentSceneName = WaterSceneName;
    LoadCurrent();
}

void MainMenuButtonController::ExitGame() {
    // The same request as closing the window; the application ends after this frame.
    engine::InputEvent quit;
    quit.type = engine::InputEvent::Type::Quit;
    world().input().Push(std::move(quit));
}

void MainMenuButtonController::LoadCurrent() {
    // The loader reports a name it does not know, the empty one included.
    SceneLoadManager::Instance->LoadScene(currentSceneName);
}

}  // namespace filiz
