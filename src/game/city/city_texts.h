#pragma once
// The compost's and the zero-waste house's words, as keys of the game's tables. The level labels take the
// argument "level", the heap's share in percent.
namespace filiz::city_texts {

inline constexpr const char* kCompostAdjust = "city.compost.adjust";
inline constexpr const char* kCompostNitrogen = "city.compost.nitrogen";
inline constexpr const char* kCompostCarbon = "city.compost.carbon";
/// The placeholder of the level labels.
inline constexpr const char* kLevelPointer = "level";
inline constexpr const char* kHouseEnter = "city.house.enter";
inline constexpr const char* kBackToCity = "city.menu.back_to_city";

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {kCompostAdjust, kCompostNitrogen, kCompostCarbon, kHouseEnter, kBackToCity};

}  // namespace filiz::city_texts
