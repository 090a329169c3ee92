#pragma once
// What every level is played with: the player's rig with both children and the follow camera, the path guide, the
// quest giver and manager with their panels, the score, clock and message panel, the key hints and the pause
// screen. A level builds its world, then the kit, then fills the giver's list with its quests.
#include <vector>

#include "engine/core/math.h"
#include "game/core/level_type.h"
#include "game/quests/quest_giver.h"
#include "scenes/common/pause_panel.h"
#include "scenes/common/player_rig.h"
#include "scenes/common/quest_panels.h"

namespace engine {
class GameObject;
class World;
struct NavMeshBuildSettings;
}  // namespace engine

namespace filiz {

class PathController;
class QuestGiver;

struct LevelKitSettings {
    engine::Vec3 start{0};  ///< where the children stand
    float startYaw = 0;     ///< degrees
    bool indoors = true;
    LevelType levelType = LevelType::Water_Missions;
    bool verbose = false;  ///< the frame-rate counter
};

struct LevelKit {
    PlayerRig rig;
    engine::GameObject* canvas = nullptr;
    QuestPanels panels;
    PathController* guide = nullptr;
    QuestGiver* giver = nullptr;
    PausePanel pause;
};

/// Metres around a child's chest searched for something to use; indoors small enough not to reach through walls.
inline constexpr float kIndoorDetectionRadius = 1.2f;
inline constexpr float kOutdoorDetectionRadius = 2.5f;

LevelKit BuildLevelKit(engine::World& world, const LevelKitSettings& settings);

/// Bakes the level's navigation mesh, once the level is built, with the level's own settings where `configure` gives
/// them. The camera's cushions stand off the walls in the air, and the way on the floor does not know them.
void BakeLevelNavigation(engine::World& world, void (*configure)(engine::NavMeshBuildSettings&) = nullptr);

}  // namespace filiz
