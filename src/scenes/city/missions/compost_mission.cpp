#include "scenes/city/city_missions.h"

namespace filiz {

void BuildCompostMission(CityMissionContext&, QuestData&) {}

}  // namespace filiz
