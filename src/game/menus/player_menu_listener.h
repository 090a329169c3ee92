#pragma once
// Sits beside the pause panel. Opening the panel frees the cursor and switches the follow camera and the
// character off; closing undoes only what opening changed, and settles the cursor by the situation it finds.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace filiz {

class ScreenAnimation;
class vThirdPersonCamera;
class vThirdPersonController;

class PlayerMenuListener : public engine::Component {
public:
    /// The panel on this object, found at wake.
    engine::Ref<filiz::ScreenAnimation> ScreenAnimation;
    bool isCursorLocked = false;  ///< the cursor was captured when the panel opened
    bool isInputOpen = true;      ///< the character controller is on, as far as this listener knows
    bool isCameraOpen = true;     ///< the follow camera is on, as far as this listener knows
    /// The first follow camera of the scene when left empty.
    engine::Ref<vThirdPersonCamera> _camera;
    /// The active character's controller, taken 0.2 s after start when left empty.
    engine::Ref<vThirdPersonController> _input;

    /// Opens the leaderboard.
    void ShowList();
    void OnMenuOpen();
    void OnMenuClose();
    void DelayedStart();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Connection open_;
    engine::Connection close_;
};

}  // namespace filiz
