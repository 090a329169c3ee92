/*
 * Turns a quest's name into the function that plays its mission, by searching one constant table
 * from the top.
 */
#include "app/scripted_missions.h"

#include <utility>

namespace filiz {

MissionScript MissionScriptFor(std::string_view quest) {
    // A mission declared in the header is found only once it has a row here.
    static constexpr std::pair<std::string_view, MissionScript> kScripts[] = {
        {"home.tap", PlayTapMission},
        {"home.dishwasher", PlayDishWasherMission},
        {"home.fruit", PlayFruitMission},
        {"home.toilet", PlayToiletMission},
        {"home.laundry", PlayLaundryMission},
        {"home.bath", PlayBathMission},
        {"energy.lamps", PlayLampsMission},
        {"energy.cafe", PlayCafeMission},
        {"energy.computers", PlayComputersMission},
        {"energy.green", PlayGreenEnergyMission},
        {"garden.animals", PlayAnimalsMission},
        {"garden.fires", PlayFiresMission},
        {"garden.planting", PlayPlantingMission},
        {"garden.bees", PlayBeesMission},
        {"city.trash", PlayTrashMission},
        {"city.board", PlayBoardMission},
        {"city.compost", PlayCompostMission},
        {"city.zerowaste", PlayZeroWasteMission},
    };
    // The whole name must match, case included: "home.tap" stops at the first row, while "home"
    // runs through them all.
    for (const auto& [name, script] : kScripts)
        if (name == quest) return script;
    // Callers must test for this null before calling the result.
    return nullptr;
}

}  // namespace filiz
