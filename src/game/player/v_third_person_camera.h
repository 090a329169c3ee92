#pragma once
// The third-person follow camera: behind the character at a smoothed distance, turned by look input, pulled in when
// something stands between the character and the camera. It moves in the physics step, and is drawn interpolated.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace filiz {

enum class CursorStartState { Locked = 0, Free = 1 };

/// The corners of a camera's near plane.
struct ClipPlanePoints {
    engine::Vec3 UpperLeft{0};
    engine::Vec3 UpperRight{0};
    engine::Vec3 LowerLeft{0};
    engine::Vec3 LowerRight{0};
};

namespace vExtensions {
/// Brings an angle within ±360 by whole turns, then clamps it; angles are not folded into ±180.
[[nodiscard]] float ClampAngle(float angle, float min, float max);
/// The near plane's corners for a camera standing at `pos` with its current orientation; `margin` widens them.
[[nodiscard]] ClipPlanePoints NearClipPlanePoints(const engine::Camera& camera, engine::Vec3 pos, float margin);
}  // namespace vExtensions

class vThirdPersonCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float smoothCameraRotation = 12;  ///< per second
    uint32_t cullingLayerv2 = 0;      ///< layers that block the camera
    bool lockCamera = false;          ///< take the angles from the target's root instead of look input
    float rightOffset = 0;            ///< sideways share of the camera direction
    float defaultDistance = 2.5f;     ///< metres behind the pivot
    float height = 1.4f;              ///< metres of the pivot above the target
    float smoothFollow = 10;          ///< per second: how fast the distance returns to defaultDistance
    float xMouseSensitivity = 3;      ///< degrees per unit of look input
    float yMouseSensitivity = 3;
    float yMinLimit = -40;  ///< degrees
    float yMaxLimit = 80;
    float xMinLimit = -360;
    float xMaxLimit = 360;
    CursorStartState lockState = CursorStartState::Locked;
    float offSetPlayerPivot = 0;  ///< metres added to the followed point's height

    engine::Ref<engine::Transform> currentTarget;
    engine::Ref<engine::Transform> targetLookAt;  ///< hidden pivot made by Init
    engine::Vec3 currentTargetPos{0};
    engine::Vec3 current_cPos{0};
    engine::Vec3 desired_cPos{0};
    engine::Ref<engine::Camera> _camera;  ///< camera whose near plane is probed; the main one when unset
    float distance = 5;
    float mouseY = 0;
    float mouseX = 0;
    float currentHeight = 0;
    float cullingDistance = 0;
    float checkHeightRadius = 0.4f;  ///< metres
    float clipPlaneMargin = 0;
    float forward = -1;           ///< forward share of the camera direction: behind the pivot
    float cullingHeight = 0.2f;   ///< metres of pivot height while pushed in
    float cullingMinDist = 0.1f;  ///< metres

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Init();
    void SetMainTarget(engine::Transform* newTarget);
    void SetTarget(engine::Transform* newTarget);
    void RotateCamera(float x, float y);
    void SetLockMode(bool state);

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void CameraMovement(float dt);
    /// Rays from `from` toward each corner; true when the last one (upper right) hits, with its distance.
    bool CullingRayCast(engine::Vec3 from, const ClipPlanePoints& to, float length, float& hitDistance);
};

}  // namespace filiz
