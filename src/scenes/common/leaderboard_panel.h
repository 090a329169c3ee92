#pragma once
// The leaderboard: one board for the whole run, on its own canvas above everything else. A card lists the best
// results, one row each (rank, masked name, time, wrong answers), with the number of players above them and the
// player's own line set apart below them.
namespace engine {
class Button;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace filiz {

class ScoreShowManager;

struct LeaderboardPanel {
    engine::GameObject* root = nullptr;     ///< "Leaderboard": survives scene loads
    ScoreShowManager* board = nullptr;      ///< the run's board, also `ScoreShowManager::Instance`
    engine::GameObject* canvas = nullptr;   ///< "LeaderboardCanvas": hidden until the board opens
    engine::Transform* rows = nullptr;      ///< where the rows of a fill go
    engine::Button* close = nullptr;        ///< "LeaderboardClose": the button under the list
    engine::Button* closeCorner = nullptr;  ///< "LeaderboardCloseCorner": the cross in the card's corner
};

/// Builds the board with its canvas and moves it into the scene that survives loads. Call it once, with the
/// run's other services; a second board would remove itself when it wakes.
LeaderboardPanel BuildLeaderboardPanel(engine::World& world);

}  // namespace filiz
