/*
 * Changes neither argument, so the caller's questISO test decides on defaults.
 */
#include "scenes/garden/garden_missions.h"

namespace filiz {

void BuildFiresMission(GardenMissionContext&, QuestData&) {}

}  // namespace filiz
