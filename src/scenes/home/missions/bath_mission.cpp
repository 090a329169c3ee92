#include "scenes/home/water_missions.h"

namespace filiz {

void BuildBathMission(HomeMissionContext& /*context*/, QuestData& /*entry*/) {}

}  // namespace filiz
