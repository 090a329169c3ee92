#pragma once
// What the scripted player does in the main menu, as a person would: waits out the splash, types a nickname,
// confirms it, reads the intro, chooses a child and presses a level's button.
#include <string>

namespace filiz {

class ScriptedPlayer;

/// The nickname that the scripted player gives: Turkish letters, so that their way through is tried.
inline constexpr const char* kScriptedNickName = "Çağrı Işıl";

/// From the menu's first frame to the level's: picks the language of --locale, registers the nickname (or meets
/// the intro of a returning player), chooses the child of --character and presses the water level's button, then
/// waits until "MainScene" is loaded. False with the reason in `failure`.
bool PassTheMenu(ScriptedPlayer& player, std::string& failure);

/// Back in the menu within the same run: meets the intro (a registered player sees no login), chooses the child
/// again and, when `exit` is set, presses the exit button and sees the game asked to quit. False with the reason.
bool ComeBackToTheMenu(ScriptedPlayer& player, bool exit, std::string& failure);

/// In the menu after coming back to it: presses the water level's button again and waits until "MainScene" is
/// loaded. False with the reason.
bool ReturnToTheLevel(ScriptedPlayer& player, std::string& failure);

/// What the menu would have done before a level started by name: registers the nickname through the database
/// and hands it to the run's record. False with the reason in `failure`.
bool RegisterAsTheMenuWould(ScriptedPlayer& player, std::string& failure);

}  // namespace filiz
