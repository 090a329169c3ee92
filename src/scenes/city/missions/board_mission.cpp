#include "scenes/city/city_missions.h"

namespace filiz {

void BuildBoardMission(CityMissionContext&, QuestData&) {}

}  // namespace filiz
