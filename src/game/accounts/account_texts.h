#pragma once
// The leaderboard's texts, by key, and the placeholder that the board fills.
#include <array>
#include <string_view>

namespace filiz::accounttexts {

inline constexpr const char* kBoardTitle = "leaderboard.title";
/// The number of players; give `ScoreShowManager::totalEntriesText` this key with `kCountPlaceholder`.
inline constexpr const char* kBoardTotal = "leaderboard.total";
inline constexpr const char* kCountPlaceholder = "count";
inline constexpr const char* kBoardRank = "leaderboard.rank";
inline constexpr const char* kBoardName = "leaderboard.name";
inline constexpr const char* kBoardResult = "leaderboard.result";
inline constexpr const char* kBoardWrong = "leaderboard.wrong";
inline constexpr const char* kBoardYou = "leaderboard.you";

inline constexpr std::array<std::string_view, 7> kAll = {kBoardTitle,  kBoardTotal, kBoardRank, kBoardName,
                                                         kBoardResult, kBoardWrong, kBoardYou};

}  // namespace filiz::accounttexts
