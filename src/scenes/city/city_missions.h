#pragma once
// The city's four missions, in the order they are given: collecting the litter in the park, sorting on the cork
// board in the recycling yard, balancing the compost heaps and the zero-waste house's quiz, which ends the run.
// Each is built at its places in the quarter with its props, its entry, its view and its rules, and fills its
// quest's entry of the giver's list.
//
// What every mission keeps to, as the home's do (see scenes/home/water_missions.h):
// - Its entry answers only while its quest runs; a close-up or view says which controls it takes, and leaving it
//   gives back the child, the camera and the cursor.
// - Its quest's giving event sets up all that it needs, whatever an earlier visit or the earlier quests left
//   behind: the litter lies again if its quest is given again, the board's objects are back on the board.
// - A mission whose quest is already done when the quarter is built shows its finished state.
// - It completes once and pays once, however it is played.
#include "engine/scene/world.h"
#include "game/quests/quest_giver.h"

namespace filiz {

struct CityObjects;
struct CityPlan;
struct LevelKit;

struct CityMissionContext {
    engine::World& world;
    const CityPlan& plan;
    const CityObjects& city;
    LevelKit& kit;
};

/// Each builds one mission and fills `entry` with its quest ("city.<id>"), its path target and its giving event;
/// a builder that leaves `entry.questISO` null is not in the city yet. The entry is moved into the giver's list
/// afterwards, so nothing may keep its address.
void BuildTrashMission(CityMissionContext& context, QuestData& entry);
void BuildBoardMission(CityMissionContext& context, QuestData& entry);
void BuildCompostMission(CityMissionContext& context, QuestData& entry);
void BuildZeroWasteMission(CityMissionContext& context, QuestData& entry);

/// Builds the missions that are ready, in order, and appends their entries to the kit's giver. Returns how many.
int AddCityMissions(CityMissionContext& context);

}  // namespace filiz
