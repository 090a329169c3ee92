#include "scenes/energy/energy_missions.h"

namespace filiz {

void BuildCafeMission(EnergyMissionContext&, QuestData&) {}

}  // namespace filiz
