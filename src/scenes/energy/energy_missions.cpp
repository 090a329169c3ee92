/*
 * Passes the town's mission builders to the shared helper; their order in the list is the quests'
 * order.
 */
#include "scenes/energy/energy_missions.h"

#include "scenes/common/level_missions.h"

namespace filiz {

int AddEnergyMissions(EnergyMissionContext& context) {
    return AddMissionsInOrder(context,
                              {BuildLampsMission, BuildCafeMission, BuildComputersMission, BuildGreenEnergyMission});
}

}  // namespace filiz
