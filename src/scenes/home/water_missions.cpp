/*
 * Hands the home's mission builders to the shared level helper as one ordered list.
 */
#include "scenes/home/water_missions.h"

#include "scenes/common/level_missions.h"

namespace filiz {

int AddWaterMissions(HomeMissionContext& context) {
    // The bath stays last because it leads on to the town.
    return AddMissionsInOrder(context, {BuildTapMission, BuildDishWasherMission, BuildFruitMission, BuildToiletMission,
                                        BuildLaundryMission, BuildBathMission});
}

}  // namespace filiz
