#include "scenes/home/water_missions.h"

namespace filiz {

void BuildTapMission(HomeMissionContext& /*context*/, QuestData& /*entry*/) {}

}  // namespace filiz
