#pragma once
// The school garden's four missions, in the order they are given: finding the animals, the forest fires, replanting
// the burnt ground and the bee garden, which leads on to the city. Each is built at its places in the garden with
// its props, its entry, its view and its rules, and fills its quest's entry of the giver's list.
//
// What every mission keeps to, as the home's do (see scenes/home/water_missions.h):
// - Its entry answers only while its quest runs; a close-up or view says which controls it takes, and leaving it
//   gives back the child, the camera and the cursor.
// - Its quest's giving event sets up all that it needs, whatever an earlier visit or the earlier quests left
//   behind: the fires burn again if their quest is given again, the burnt ground is bare for replanting.
// - A mission whose quest is already done when the garden is built shows its finished state.
// - It completes once and pays once, however it is played.
#include "engine/scene/world.h"
#include "game/quests/quest_giver.h"

namespace filiz {

struct GardenObjects;
struct GardenPlan;
struct LevelKit;

struct GardenMissionContext {
    engine::World& world;
    const GardenPlan& plan;
    const GardenObjects& garden;
    LevelKit& kit;
};

/// Each builds one mission and fills `entry` with its quest ("garden.<id>"), its path target and its giving
/// event; a builder that leaves `entry.questISO` null is not in the garden yet. The entry is moved into the giver's
/// list afterwards, so nothing may keep its address.
void BuildAnimalsMission(GardenMissionContext& context, QuestData& entry);
void BuildFiresMission(GardenMissionContext& context, QuestData& entry);
void BuildPlantingMission(GardenMissionContext& context, QuestData& entry);
void BuildBeesMission(GardenMissionContext& context, QuestData& entry);

/// Builds the missions that are ready, in order, and appends their entries to the kit's giver. Returns how many.
int AddGardenMissions(GardenMissionContext& context);

}  // namespace filiz
