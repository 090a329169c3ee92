#pragma once
// The energy town's four missions, in the order they are given: the street lamps at night, the café's hours, the
// school's computers and green energy on the hill, which leads on to the school garden. Each is built at its place
// in the town with its props, its entry, its close-up or view and its rules, and fills its quest's entry of the
// giver's list.
//
// What every mission keeps to, as the home's do (see scenes/home/water_missions.h):
// - Its entry answers only while its quest runs; a close-up or view says which controls it takes, and leaving it
//   gives back the child, the camera and the cursor.
// - Its quest's giving event sets up all that it needs, whatever an earlier visit or the earlier quests left
//   behind: the time of day above all, since the lamps want night and what follows the café wants day.
// - A mission whose quest is already done when the town is built shows its finished state.
// - It completes once and pays once, however it is played.
#include "engine/scene/world.h"
#include "game/quests/quest_giver.h"

namespace filiz {

struct LevelKit;
struct TownObjects;
struct TownPlan;

struct EnergyMissionContext {
    engine::World& world;
    const TownPlan& plan;
    const TownObjects& town;
    LevelKit& kit;
};

/// Each builds one mission and fills `entry` with its quest ("energy.<id>"), its path target and its giving
/// event; a builder that leaves `entry.questISO` null is not in the town yet. The entry is moved into the giver's
/// list afterwards, so nothing may keep its address.
void BuildLampsMission(EnergyMissionContext& context, QuestData& entry);
void BuildCafeMission(EnergyMissionContext& context, QuestData& entry);
void BuildComputersMission(EnergyMissionContext& context, QuestData& entry);
void BuildGreenEnergyMission(EnergyMissionContext& context, QuestData& entry);

/// Builds the missions that are ready, in order, and appends their entries to the kit's giver. Returns how many.
int AddEnergyMissions(EnergyMissionContext& context);

}  // namespace filiz
