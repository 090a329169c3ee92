#pragma once
// The city missions' prompts, as keys of the game's tables; each has a touch wording under `<key>.touch`.
namespace filiz::city_texts {

inline constexpr const char* kTrashPick = "city.trash.pick";
inline constexpr const char* kTrashBin = "city.trash.bin";
inline constexpr const char* kBoardEnter = "city.board.enter";
inline constexpr const char* kCompostAdjust = "city.compost.adjust";
inline constexpr const char* kHouseEnter = "city.house.enter";

/// Every prompt above, for the check that each language has them.
inline constexpr const char* kAll[] = {kTrashPick, kTrashBin, kBoardEnter, kCompostAdjust, kHouseEnter};

/// Labels, with no touch wording. The compost's level labels take the argument "level", the heap's share in
/// percent.
inline constexpr const char* kCompostNitrogen = "city.compost.nitrogen";
inline constexpr const char* kCompostCarbon = "city.compost.carbon";
inline constexpr const char* kLevelPointer = "level";
inline constexpr const char* kBackToCity = "city.menu.back_to_city";
inline constexpr const char* kLabels[] = {kCompostNitrogen, kCompostCarbon, kBackToCity};

}  // namespace filiz::city_texts
