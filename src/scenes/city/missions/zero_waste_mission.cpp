#include "scenes/city/city_missions.h"

namespace filiz {

void BuildZeroWasteMission(CityMissionContext&, QuestData&) {}

}  // namespace filiz
