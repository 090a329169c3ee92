#pragma once
// Turns keys, mouse axes and the on-screen controls into requests to the character controller beside it and to
// the follow camera. It drives the controller's steps: each frame, each physics step and each root-motion step.
#include <string>

#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace filiz {

class VirtualJoystick;
class vThirdPersonCamera;
class vThirdPersonController;

class vThirdPersonInput : public engine::Component {
public:
    /// The key-value store's key for the input mode: 1 mobile, 0 desktop.
    static constexpr const char* kModeKey = "UsingMobileControls";
    /// Frames a second at which the look stick turns the view by twice its push a frame; at any other rate it
    /// turns it as far a second.
    static constexpr float kLookStickFrameRate = 60;

    bool useMobileInput = false;                  ///< set at start from the stored mode
    engine::Ref<VirtualJoystick> moveJoystick;    ///< found at wake: the stick named "MovementJoystick"
    engine::Ref<VirtualJoystick> cameraJoystick;  ///< found at wake: the stick named "CameraJoystick"
    std::string horizontalInput = "Horizontal";
    std::string verticallInput = "Vertical";
    engine::Key jumpInput = engine::Key::Space;
    engine::Key strafeInput = engine::Key::Tab;
    engine::Key sprintInput = engine::Key::LeftShift;
    std::string rotateCameraXInput = "Mouse X";
    std::string rotateCameraYInput = "Mouse Y";
    engine::Ref<vThirdPersonController> cc;
    engine::Ref<vThirdPersonCamera> tpCamera;  ///< set in the scene, or the first one found at start
    engine::Ref<engine::Camera> cameraMain;    ///< the main camera, taken at first use
    bool _mobileJump = false;                  ///< kept until a jump happens
    bool _mobileSprint = false;                ///< the sprint button's state
    bool _mobileStrafe = false;                ///< kept for one frame

    /// The on-screen jump button: a jump as soon as the character can.
    void MobileJumpPush() { _mobileJump = true; }
    /// The on-screen strafe button: toggles strafing in the next frame.
    void MobileStrafePush() { _mobileStrafe = true; }
    /// The on-screen sprint button, held or released.
    void SetMobileSprint(bool state) { _mobileSprint = state; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnAnimatorMove() override;

    virtual void InitilizeController();
    virtual void InitializeTpCamera();
    virtual void InputHandle();
    virtual void MoveInput();
    virtual void CameraInput();
    virtual void StrafeInput();
    virtual void SprintInput();
    [[nodiscard]] virtual bool JumpConditions();
    virtual void JumpInput();

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
