#pragma once
// What the scripted player does with a level's pause screen, as a person would: keys, and clicks or taps on
// what is on screen.
#include <string>

namespace filiz {

class ScriptedPlayer;

/// Opens the pause (Escape, or the menu button on a touch device), opens the leaderboard and closes it, closes
/// the pause, and checks that the child walks again and, on a desktop, that the cursor is captured. False with
/// the reason in `failure`.
bool VisitThePause(ScriptedPlayer& player, std::string& failure);

/// Opens the pause and takes its main-menu button; false with the reason when the menu does not come.
bool ReturnToMenuThroughPause(ScriptedPlayer& player, std::string& failure);

}  // namespace filiz
