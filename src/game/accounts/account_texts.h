#pragma once
// The texts of the login panel and the leaderboard, by key, and the placeholders that the components fill.
#include <array>
#include <string_view>

namespace filiz::accounttexts {

inline constexpr const char* kLoginTitle = "login.title";
inline constexpr const char* kLoginPlaceholder = "login.placeholder";
inline constexpr const char* kLoginConfirm = "login.confirm";  ///< the on-screen confirm button (touch)
/// The dialog's title; give `LoginInputListener::titleSetter` this key with `kNicknamePlaceholder`.
inline constexpr const char* kDialogTitle = "login.dialog.title";
inline constexpr const char* kNicknamePlaceholder = "nickname";
/// A nickname has no password: whoever enters it again replaces its record. The dialog says so.
inline constexpr const char* kDialogNote = "login.dialog.note";
inline constexpr const char* kDialogApply = "login.dialog.apply";
inline constexpr const char* kDialogCancel = "login.dialog.cancel";

inline constexpr const char* kBoardTitle = "leaderboard.title";
/// The number of players; give `ScoreShowManager::totalEntriesText` this key with `kCountPlaceholder`.
inline constexpr const char* kBoardTotal = "leaderboard.total";
inline constexpr const char* kCountPlaceholder = "count";
inline constexpr const char* kBoardRank = "leaderboard.rank";
inline constexpr const char* kBoardName = "leaderboard.name";
inline constexpr const char* kBoardResult = "leaderboard.result";
inline constexpr const char* kBoardWrong = "leaderboard.wrong";
inline constexpr const char* kBoardYou = "leaderboard.you";

inline constexpr std::array<std::string_view, 14> kAll = {
    kLoginTitle, kLoginPlaceholder, kLoginConfirm, kDialogTitle, kDialogNote,  kDialogApply, kDialogCancel,
    kBoardTitle, kBoardTotal,       kBoardRank,    kBoardName,   kBoardResult, kBoardWrong,  kBoardYou};

}  // namespace filiz::accounttexts
