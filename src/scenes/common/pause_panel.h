#pragma once
// The pause screen of every level: a paper card that slides in from the left edge on Escape or on the touch
// menu button, with a way back to the game, the leaderboard, the main menu and the exit. While it is open the
// child stands still, the follow camera rests and the cursor is free; closing gives back what opening took.
namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace filiz {

class PlayerMenuListener;
class ScreenAnimation;

struct PausePanel {
    engine::GameObject* canvas = nullptr;  ///< "PauseCanvas", above the level's interface
    ScreenAnimation* screen = nullptr;     ///< "PausePanel": the sliding card, toggled by Escape
    PlayerMenuListener* listener = nullptr;
    engine::Button* resume = nullptr;       ///< "PauseResume": closes the panel
    engine::Button* leaderboard = nullptr;  ///< "PauseLeaderboard": opens the board over it
    engine::Button* mainMenu = nullptr;     ///< "PauseMainMenu"
    engine::Button* exit = nullptr;         ///< "PauseExit": quits the game
    engine::Button* close = nullptr;        ///< "PauseClose": the small cross in the card's corner
};

/// Builds the pause canvas and its panel into the active scene. Build it before any other sliding panel of the
/// level, so that the touch menu button finds this one.
PausePanel BuildPausePanel(engine::World& world);

}  // namespace filiz
