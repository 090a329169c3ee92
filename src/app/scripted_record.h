#pragma once
// What the scripted player counts of its own play, and the check of the stored record against it: at a run's end
// the record of its nickname must hold the result that the formula gives for the play time and the wrong answers
// it counted itself, over every run of the process so far.
#include <string>

namespace filiz {

class ScriptedPlayer;

/// What the player has counted: the game time its frames spent in the levels (the menu's frames do not count, a
/// paused level's do) and the answers it gave wrongly on purpose.
struct RunTally {
    double playedSeconds = 0;
    int wrongAnswers = 0;
};

/// The result of so much play and so many wrong answers, worked out apart from the game: 100, less 50 for each
/// 3000 seconds and 50 for each 12 wrong answers, unclamped.
[[nodiscard]] double ExpectedResult(double seconds, int wrongAnswers);

/// After run `run` (from 1), with `atAnswer` counted when the run's last answer was given: reads the nickname's record
/// from the database as the leaderboard does, and checks that it is the one record of the collection, that it holds the
/// wrong answers counted and the result of the play time counted up to the frame that took the last answer. False with
/// a line that says what differs in `failure`.
bool CheckTheStoredRecord(ScriptedPlayer& player, int run, const RunTally& atAnswer, std::string& failure);

}  // namespace filiz
