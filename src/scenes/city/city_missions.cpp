/*
 * Ties the city's four builders to the mission helper shared between levels.
 */
#include "scenes/city/city_missions.h"

#include "scenes/common/level_missions.h"

namespace filiz {

int AddCityMissions(CityMissionContext& context) {
    // Reordering this list reorders the giver's quests.
    return AddMissionsInOrder(context,
                              {BuildTrashMission, BuildBoardMission, BuildCompostMission, BuildZeroWasteMission});
}

}  // namespace filiz
