#include "scenes/scene_list.h"

#include "game/accounts/nick_name_holder.h"
#include "game/core/scene_load_manager.h"
#include "game/player/mobile_input.h"
#include "scenes/city/greenholm_scene.h"
#include "scenes/common/chat_panel.h"
#include "scenes/common/leaderboard_panel.h"
#include "scenes/energy/energy_scene.h"
#include "scenes/home/main_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/school/school_scene.h"

namespace filiz {

void RegisterScenes(engine::SceneCatalog& catalog, const SceneOptions& options) {
    catalog.Add(MainMenuSceneDefinition(options));
    catalog.Add(MainSceneDefinition(options));
    catalog.Add(EnergySceneDefinition(options));
    catalog.Add(SchoolSceneDefinition(options));
    catalog.Add(GreenholmSceneDefinition(options));
}

void CreateRunServices(engine::World& world, const SceneOptions& options) {
    engine::World::WakeScope scope(world);
    engine::GameObject& services = world.CreateObject("Run services");
    auto& loader = services.AddComponent<SceneLoadManager>();
    loader.persistentDataPath = options.dataDir;
    loader.showDebugOverlay = options.verbose;
    // Touch or desktop is decided here, as the start screen would have, before any level reads it.
    services.AddComponent<MobileInputChecker>();
    BuildLeaderboardPanel(world);
    BuildChatPanel(world, options.chat);
    // The run's record: the nickname, the wrong answers and the result, kept from the menu into every level,
    // and there already for a level started by name.
    world.CreateObject("Nickname holder").AddComponent<NickNameHolder>();
}

std::string FirstSceneName() {
    return "MainMenu";
}

std::string SceneNames(const engine::SceneCatalog& catalog) {
    std::string out;
    for (int i = 0; i < catalog.Count(); ++i) {
        if (i) out += ", ";
        out += catalog.PathAt(i).substr(7);
    }
    return out;
}

}  // namespace filiz
