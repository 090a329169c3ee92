#pragma once
// The solar field's panels rising into place while the component is enabled, each at its own pace towards one
// height; and the move to the school once the field stands.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class SolarPanelPlacement : public engine::Component {
public:
    static constexpr float kSceneDelay = 5.0f;  ///< seconds of game time from the request to the load
    static constexpr const char* kNextScene = "SchoolScene";

    std::vector<engine::Ref<engine::GameObject>> solarPanels;  ///< missing entries are skipped
    float targetY = 0.0f;                                      ///< metres: the panels' final local height
    float speed = 0.5f;                                        ///< metres per second
    engine::RoutineHandle placementRoutine;                    ///< the rising under way, if any

    /// Loads the school scene 5 seconds from now through the scene loader; a second request while one waits
    /// changes nothing. Deactivating the field's object ends the wait.
    void GoNextSceneAfterDelay();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Routine RisePanels();
    engine::Routine LoadSchoolLater();

    std::weak_ptr<int> sceneWait_;  ///< alive while a wait for the school runs
};

}  // namespace filiz
