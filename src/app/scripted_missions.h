#pragma once
// What the scripted player does in the levels' missions, as a person would: once the child stands at a mission's
// entry, it uses it, looks at the close-up and plays it with the mouse and keys, or by touch alone, until the quest
// ends. It finds what to press or drag by looking: where a thing shows through the close-up's camera.
#include <string>
#include <string_view>

namespace filiz {

class ScriptedPlayer;

/// Plays a mission from its entry to its end; false with the reason in `failure`.
using MissionScript = bool (*)(ScriptedPlayer& player, std::string& failure);

/// The script of a quest by its name ("home.tap"); null for a quest that ends by walking.
[[nodiscard]] MissionScript MissionScriptFor(std::string_view quest);

// The home's water missions.
bool PlayTapMission(ScriptedPlayer& player, std::string& failure);
bool PlayDishWasherMission(ScriptedPlayer& player, std::string& failure);
bool PlayFruitMission(ScriptedPlayer& player, std::string& failure);
bool PlayToiletMission(ScriptedPlayer& player, std::string& failure);
bool PlayLaundryMission(ScriptedPlayer& player, std::string& failure);
bool PlayBathMission(ScriptedPlayer& player, std::string& failure);

// The energy town's.
bool PlayLampsMission(ScriptedPlayer& player, std::string& failure);
bool PlayCafeMission(ScriptedPlayer& player, std::string& failure);
bool PlayComputersMission(ScriptedPlayer& player, std::string& failure);
bool PlayGreenEnergyMission(ScriptedPlayer& player, std::string& failure);

// The school garden's.
bool PlayAnimalsMission(ScriptedPlayer& player, std::string& failure);
bool PlayFiresMission(ScriptedPlayer& player, std::string& failure);
bool PlayPlantingMission(ScriptedPlayer& player, std::string& failure);
bool PlayBeesMission(ScriptedPlayer& player, std::string& failure);

// The city's.
bool PlayTrashMission(ScriptedPlayer& player, std::string& failure);
bool PlayBoardMission(ScriptedPlayer& player, std::string& failure);
bool PlayCompostMission(ScriptedPlayer& player, std::string& failure);
bool PlayZeroWasteMission(ScriptedPlayer& player, std::string& failure);

}  // namespace filiz
