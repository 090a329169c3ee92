/*
 * Writes nothing to the entry; AddGardenMissions then tests a default questISO.
 */
#include "scenes/garden/garden_missions.h"

namespace filiz {

void BuildBeesMission(GardenMissionContext&, QuestData&) {}

}  // namespace filiz
