/*
 * Finds the script that plays a water quest's mission by an exact match of the quest's id; any
 * other id gives null, so test the result before calling it.
 */
#include "app/scripted_water.h"

#include <utility>

namespace filiz {

MissionScript WaterMissionScript(std::string_view quest) {
    static constexpr std::pair<std::string_view, MissionScript> kScripts[] = {
        {"home.tap", PlayTapMission},         {"home.dishwasher", PlayDishWasherMission},
        {"home.fruit", PlayFruitMission},     {"home.toilet", PlayToiletMission},
        {"home.laundry", PlayLaundryMission}, {"home.bath", PlayBathMission},
    };
    for (const auto& [name, script] : kScripts)
        if (name == quest) return script;
    return nullptr;
}

}  // namespace filiz
