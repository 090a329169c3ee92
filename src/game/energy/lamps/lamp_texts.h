#pragma once
// The street lamps' words, as keys of the game's tables. A key may have a touch wording under `<key>.touch`,
// which a touch device shows instead.
namespace filiz::lamp_texts {

inline constexpr const char* kFix = "energy.lamps.fix";                 ///< a glaring lamp's prompt
inline constexpr const char* kPowerLevel = "energy.lamps.power_level";  ///< the glasses' label, before the power
inline constexpr const char* kPowerNone = "energy.lamps.power_none";    ///< the glasses' label, looking at nothing

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {kFix, kPowerLevel, kPowerNone};

}  // namespace filiz::lamp_texts
