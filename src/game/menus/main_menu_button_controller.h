#pragma once
// The main menu's buttons: start the chosen level, start the game afresh, quit. One per menu scene: a second
// controller that wakes while the first still lives removes its own object.
#include <string>

#include "engine/scene/component.h"

namespace filiz {

class MissionResetTool;

class MainMenuButtonController : public engine::Component {
public:
    /// The controller of the loaded menu; empty once that menu is gone.
    static const engine::Ref<MainMenuButtonController>& Instance;

    /// Clears the quests and the stored score for `Restart`.
    engine::Ref<MissionResetTool> reset;
    /// The scene last chosen in this visit of the menu; empty until a level button with a scene is pressed.
    std::string currentSceneName;
    /// The scenes of the three level types that have one.
    std::string WaterSceneName = "MainScene";
    std::string EnergySceneName = "EnergyScene";
    std::string ColorsOfLifeSceneName = "SchoolScene";

    /// Loads the scene of the active level type through the scene loader. Types without a scene keep the name
    /// chosen before.
    void LevelStart();
    /// Clears the quests and the stored score and loads the water scene; play time and wrong answers stay.
    void Restart();
    /// Asks the application to quit.
    void ExitGame();

    void Awake() override;

private:
    void LoadCurrent();
    static engine::Ref<MainMenuButtonController> instance_;
};

}  // namespace filiz
