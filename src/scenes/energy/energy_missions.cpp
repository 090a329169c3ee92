#include "scenes/energy/energy_missions.h"

#include "scenes/common/level_kit.h"

namespace filiz {

int AddEnergyMissions(EnergyMissionContext& context) {
    using Builder = void (*)(EnergyMissionContext&, QuestData&);
    static constexpr Builder kInOrder[] = {BuildLampsMission, BuildCafeMission, BuildComputersMission,
                                           BuildGreenEnergyMission};
    std::vector<QuestData>& list = context.kit.giver->questList;
    int built = 0;
    for (Builder build : kInOrder) {
        QuestData entry;
        build(context, entry);
        if (!entry.questISO) continue;  // not in the town yet
        list.push_back(std::move(entry));
        ++built;
    }
    return built;
}

}  // namespace filiz
