#pragma once
// The city missions' prompts, as keys of the game's tables; each has a touch wording under `<key>.touch`.
namespace filiz::city_texts {

inline constexpr const char* kTrashPick = "city.trash.pick";
inline constexpr const char* kTrashBin = "city.trash.bin";
inline constexpr const char* kBoardEnter = "city.board.enter";

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {kTrashPick, kTrashBin, kBoardEnter};

}  // namespace filiz::city_texts
