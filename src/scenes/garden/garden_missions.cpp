/*
 * Runs the mission builders in a fixed order and appends each entry that comes back with questISO
 * set to the giver's quest list, returning how many it added.
 */
#include "scenes/garden/garden_missions.h"

#include "scenes/common/level_kit.h"

namespace filiz {

int AddGardenMissions(GardenMissionContext& context) {
    using Builder = void (*)(GardenMissionContext&, QuestData&);
    static constexpr Builder kInOrder[] = {BuildAnimalsMission, BuildFiresMission, BuildPlantingMission,
                                           BuildBeesMission};
    // The giver must already be set; entries already in its list stay ahead of these.
    std::vector<QuestData>& list = context.kit.giver->questList;
    int built = 0;
    for (Builder build : kInOrder) {
        QuestData entry;
        build(context, entry);
        if (!entry.questISO) continue;  // not in the garden yet
        list.push_back(std::move(entry));
        ++built;
    }
    return built;
}

}  // namespace filiz
