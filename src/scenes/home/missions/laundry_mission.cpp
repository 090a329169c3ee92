#include "scenes/home/water_missions.h"

namespace filiz {

void BuildLaundryMission(HomeMissionContext& /*context*/, QuestData& /*entry*/) {}

}  // namespace filiz
