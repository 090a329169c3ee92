#include "scenes/city/city_missions.h"

namespace filiz {

void BuildTrashMission(CityMissionContext&, QuestData&) {}

}  // namespace filiz
