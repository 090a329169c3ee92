#include "scenes/home/water_missions.h"

namespace filiz {

void BuildDishWasherMission(HomeMissionContext& /*context*/, QuestData& /*entry*/) {}

}  // namespace filiz
