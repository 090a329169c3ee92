#include "scenes/energy/energy_missions.h"

namespace filiz {

void BuildGreenEnergyMission(EnergyMissionContext&, QuestData&) {}

}  // namespace filiz
