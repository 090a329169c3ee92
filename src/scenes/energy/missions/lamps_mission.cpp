#include "scenes/energy/energy_missions.h"

namespace filiz {

void BuildLampsMission(EnergyMissionContext&, QuestData&) {}

}  // namespace filiz
