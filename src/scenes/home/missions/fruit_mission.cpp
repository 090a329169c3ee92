#include "scenes/home/water_missions.h"

namespace filiz {

void BuildFruitMission(HomeMissionContext& /*context*/, QuestData& /*entry*/) {}

}  // namespace filiz
