#include "game/player/v_third_person_input.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/player/mobile_input.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/virtual_joystick.h"

namespace filiz {

void vThirdPersonInput::Awake() {
    for (VirtualJoystick* stick : world().FindObjectsOfType<VirtualJoystick>()) {
        if (stick->gameObject().name == VirtualJoystick::kMovementName) moveJoystick = stick;
        if (stick->gameObject().name == VirtualJoystick::kCameraName) cameraJoystick = stick;
    }
}

void vThirdPersonInput::Start() {
    useMobileInput = engine::Prefs::Current().GetInt(kModeKey, 0) == 1;
    InitilizeController();
    InitializeTpCamera();
    if (useMobileInput) {
        world().input().SetCursorLock(engine::CursorLockMode::None);
        world().input().SetCursorVisible(true);
    }
}

void vThirdPersonInput::FixedUpdate() {
    cc->UpdateMotor();
    cc->ControlLocomotionType();
    cc->ControlRotationType();
}

void vThirdPersonInput::Update() {
    InputHandle();
    cc->UpdateAnimator();
}

void vThirdPersonInput::OnAnimatorMove() {
    cc->ControlAnimatorRootMotion();
}

void vThirdPersonInput::InitilizeController() {
    cc = gameObject().GetComponent<vThirdPersonController>();
    if (cc) cc->Init();
}

void vThirdPersonInput::InitializeTpCamera() {
    if (tpCamera) return;
    tpCamera = world().FindObjectOfType<vThirdPersonCamera>();
    if (!tpCamera) return;
    tpCamera->SetMainTarget(&transform());
    tpCamera->Init();
}

void vThirdPersonInput::InputHandle() {
    MoveInput();
    CameraInput();
    SprintInput();
    StrafeInput();
    JumpInput();
}

void vThirdPersonInput::MoveInput() {
    if (cc->forceStop) {
        cc->input = engine::Vec3(0);
        return;
    }
    if (useMobileInput && moveJoystick) {
        cc->input.x = moveJoystick->Horizontal();
        cc->input.z = moveJoystick->Vertical();
    } else {
        cc->input.x = world().input().GetAxis(horizontalInput);
        cc->input.z = world().input().GetAxis(verticallInput);
    }
}

void vThirdPersonInput::CameraInput() {
    if (!cameraMain) {
        if (engine::Camera* main = engine::Camera::main(world())) {
            cameraMain = main;
            cc->rotateTarget = &main->transform();
        } else {
            engine::LogWarning("Missing a Camera with the tag MainCamera, please add one.");
        }
    }
    if (cameraMain) cc->UpdateMoveDirection(&cameraMain->transform());
    if (!tpCamera) return;
    float x = 0, y = 0;
    if (useMobileInput && cameraJoystick) {
        // A held stick turns the view so far a second, twice the stick a frame at 60 frames a second: a mouse's
        // motion is a distance moved in the frame, but a stick stays pushed, and counted a frame it would turn
        // the view seven times as fast at 144 frames a second as at 20.
        const float frames = world().time().deltaTime * kLookStickFrameRate;
        x = 2 * cameraJoystick->Horizontal() * frames;
        y = 2 * cameraJoystick->Vertical() * frames;
    } else {
        x = world().input().GetAxis(rotateCameraXInput);
        y = world().input().GetAxis(rotateCameraYInput);
    }
    // Look input turns the camera also while the character is held by forceStop.
    tpCamera->RotateCamera(x, y);
}

void vThirdPersonInput::SprintInput() {
    const engine::Input& in = world().input();
    if (in.GetKeyDown(sprintInput)) {
        cc->Sprint(true);
    } else if (in.GetKeyUp(sprintInput)) {
        cc->Sprint(false);
    }
    if (useMobileInput) cc->Sprint(_mobileSprint);
}

void vThirdPersonInput::StrafeInput() {
    if (world().input().GetKeyDown(strafeInput) || _mobileStrafe) cc->Strafe();
    _mobileStrafe = false;
}

bool vThirdPersonInput::JumpConditions() {
    return cc->isGrounded && cc->GroundAngle() < cc->slopeLimit && !cc->isJumping && !cc->stopMove && !cc->forceStop;
}

void vThirdPersonInput::JumpInput() {
    // A frozen character does not jump, and a request made meanwhile does not wait for the thaw.
    if (cc->forceStop) {
        _mobileJump = false;
        return;
    }
    if ((world().input().GetKeyDown(jumpInput) || _mobileJump) && JumpConditions()) {
        cc->Jump();
        _mobileJump = false;
    }
}

void vThirdPersonInput::ExposeMethods(engine::MethodList& methods) {
    methods.Add("MobileJumpPush", [this] { MobileJumpPush(); });
    methods.Add("MobileStrafePush", [this] { MobileStrafePush(); });
}

}  // namespace filiz
