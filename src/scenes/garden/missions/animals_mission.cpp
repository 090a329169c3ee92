/*
 * Leaves the entry untouched, so AddGardenMissions sees questISO at its default.
 */
#include "scenes/garden/garden_missions.h"

namespace filiz {

void BuildAnimalsMission(GardenMissionContext&, QuestData&) {}

}  // namespace filiz
