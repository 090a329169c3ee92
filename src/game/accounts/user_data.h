#pragma once
// A player's record as the leaderboard's collection stores it: one document per nickname.
#include <cstdint>
#include <string>

#include "engine/storage/document_database.h"

namespace filiz {

/// The collection that holds one record per player, under the nickname as its id.
inline constexpr const char* kScoreCollection = "User_Score";

/// The record's plain form; both writers fill one and send its fields.
struct UserData {
    std::string Username;
    float FinishTime = 0;
    int32_t WrongCount = 0;

    /// "Username", "FinishTime" and "WrongCount", in that order: the whole record and nothing else.
    [[nodiscard]] engine::DocumentFields ToFields() const;
};

}  // namespace filiz
