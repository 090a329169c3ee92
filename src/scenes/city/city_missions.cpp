#include "scenes/city/city_missions.h"

#include "scenes/common/level_kit.h"

namespace filiz {

int AddCityMissions(CityMissionContext& context) {
    using Builder = void (*)(CityMissionContext&, QuestData&);
    static constexpr Builder kInOrder[] = {BuildTrashMission, BuildBoardMission, BuildCompostMission,
                                           BuildZeroWasteMission};
    std::vector<QuestData>& list = context.kit.giver->questList;
    int built = 0;
    for (Builder build : kInOrder) {
        QuestData entry;
        build(context, entry);
        if (!entry.questISO) continue;  // not in the city yet
        list.push_back(std::move(entry));
        ++built;
    }
    return built;
}

}  // namespace filiz
