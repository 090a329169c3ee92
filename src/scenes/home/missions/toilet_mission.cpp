#include "scenes/home/water_missions.h"

namespace filiz {

void BuildToiletMission(HomeMissionContext& /*context*/, QuestData& /*entry*/) {}

}  // namespace filiz
