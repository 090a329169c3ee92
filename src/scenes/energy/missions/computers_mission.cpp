#include "scenes/energy/energy_missions.h"

namespace filiz {

void BuildComputersMission(EnergyMissionContext&, QuestData&) {}

}  // namespace filiz
