/*
 * Hands the four mission builders to the shared AddMissionsInOrder, their order here being the
 * quests' order.
 */
#include "scenes/school/garden_missions.h"

#include "scenes/common/level_missions.h"

namespace filiz {

int AddGardenMissions(GardenMissionContext& context) {
    return AddMissionsInOrder(context,
                              {BuildAnimalsMission, BuildFiresMission, BuildPlantingMission, BuildBeesMission});
}

}  // namespace filiz
