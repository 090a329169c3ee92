#pragma once
// The prompts of the water missions' close-ups, as keys of the game's tables. A prompt may have a touch wording
// under `<key>.touch`, which a touch device shows instead.
#include "engine/locale/localization.h"

namespace filiz::water_prompts {

inline constexpr const char* kTap = "prompt.water.tap";
inline constexpr const char* kBowl = "prompt.water.bowl";
inline constexpr const char* kFruit = "prompt.water.fruit";
inline constexpr const char* kFruitStation = "prompt.water.fruit_station";
inline constexpr const char* kScrew = "prompt.water.screw";
inline constexpr const char* kPanelProgramme = "prompt.water.panel_programme";
inline constexpr const char* kPanelTemperature = "prompt.water.panel_temperature";
inline constexpr const char* kPanelStart = "prompt.water.panel_start";
inline constexpr const char* kBath = "prompt.water.bath";
inline constexpr const char* kToilet = "prompt.water.toilet";
inline constexpr const char* kToiletPartOut = "prompt.water.toilet_part_out";
inline constexpr const char* kToiletPartIn = "prompt.water.toilet_part_in";

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {
    kTap,        kBowl, kFruit,  kFruitStation,  kScrew,       kPanelProgramme, kPanelTemperature,
    kPanelStart, kBath, kToilet, kToiletPartOut, kToiletPartIn};

/// The prompt in the device's wording: `<key>.touch` on a touch device where the selected table has it.
[[nodiscard]] engine::LocalizedString ForDevice(const engine::LocalizedString& prompt, bool touch);

}  // namespace filiz::water_prompts
