#include "scenes/home/water_missions.h"

#include "scenes/common/level_kit.h"

namespace filiz {

int AddWaterMissions(HomeMissionContext& context) {
    using Builder = void (*)(HomeMissionContext&, QuestData&);
    static constexpr Builder kInOrder[] = {BuildTapMission,    BuildDishWasherMission, BuildFruitMission,
                                           BuildToiletMission, BuildLaundryMission,    BuildBathMission};
    std::vector<QuestData>& list = context.kit.giver->questList;
    int built = 0;
    for (Builder build : kInOrder) {
        QuestData entry;
        build(context, entry);
        if (!entry.questISO) continue;  // not in this home yet
        list.push_back(std::move(entry));
        ++built;
    }
    return built;
}

}  // namespace filiz
