#pragma once
// The home's six water missions, in the order they are given: the dripping tap, the dish-washer, the fruit wash,
// the toilet tank, the washing machine and the bath, which leads on to the town. Each is built at its fixture
// with its props, its entry, its close-up and its rules, and fills its quest's entry of the giver's list.
//
// What every mission keeps to:
// - Its entry answers only while its quest runs, and opens its close-up (a play area, see mission_closeup.h),
//   whose line of controls says what the close-up takes. The back button and Escape leave it and give back the
//   child, the camera and the cursor; leaving half-way keeps what was done.
// - Its quest's giving event sets up all that it needs, whatever an earlier visit or the earlier quests left
//   behind, so that a player who comes back through the menu, or starts at a later quest, finds it ready.
// - A mission whose quest is already done when the home is built shows its finished state.
// - It completes once and pays once, however it is played.
#include "engine/scene/world.h"
#include "game/quests/quest_giver.h"

namespace filiz {

struct HomeObjects;
struct HomePlan;
struct LevelKit;

/// The close-ups' own layer: what their pointers may hit, apart from the things the child uses in the rooms.
inline constexpr int kMiniGameLayer = 12;

struct HomeMissionContext {
    engine::World& world;
    const HomePlan& plan;
    const HomeObjects& home;
    LevelKit& kit;
};

/// Each builds one mission and fills `entry` with its quest, its path target and its giving event. The entry is
/// moved into the giver's list afterwards, so nothing may keep its address.
void BuildTapMission(HomeMissionContext& context, QuestData& entry);
void BuildDishWasherMission(HomeMissionContext& context, QuestData& entry);
void BuildFruitMission(HomeMissionContext& context, QuestData& entry);
void BuildToiletMission(HomeMissionContext& context, QuestData& entry);
void BuildLaundryMission(HomeMissionContext& context, QuestData& entry);
void BuildBathMission(HomeMissionContext& context, QuestData& entry);

/// Builds the missions that are ready, in order, and appends their entries to the kit's giver. Returns how many.
int AddWaterMissions(HomeMissionContext& context);

}  // namespace filiz
