#pragma once
// The run's last moments: once the final result's upload has ended, however it ended, the leaderboard opens,
// and 7 seconds later the main menu is loaded, where the board stays open until the player closes it.
#include "engine/scene/component.h"

namespace filiz {

class NickNameHolder;
class ScoreShowManager;

class EndGameScoreShower : public engine::Component {
public:
    static constexpr float kMenuDelay = 7;  ///< seconds of game time from the board's opening
    static constexpr const char* kMenuScene = "MainMenu";

    /// Starts ShowScores on this component.
    void ShowScore(ScoreShowManager* shower, NickNameHolder* holder);
    /// Waits for the upload's end, opens the board, then loads the menu; without a holder it ends at once.
    engine::Routine ShowScores(engine::Ref<ScoreShowManager> shower, engine::Ref<NickNameHolder> holder);
};

}  // namespace filiz
