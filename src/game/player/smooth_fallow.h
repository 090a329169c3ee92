#pragma once
// A plain follow: the object glides after its target with a critically damped spring, and may zoom an
// orthographic camera with the wheel.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace filiz {

class SmoothFallow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float offsetX = 0, offsetY = 0, offsetZ = 0;  ///< metres
    float smoothTime = 0.3f;                      ///< seconds
    bool followLateInFrame = true;
    bool lookAtTarget = false;
    bool ScroolToZoom = false;
    float zoomSpeed = 2;  ///< orthographic size per wheel unit
    engine::Ref<engine::Camera> Cam;
    float maxZoomOut = 7;
    engine::Vec3 velocity{0};

    void SetOffsets(float x, float y, float z);
    [[nodiscard]] engine::Vec3 GetFollowPoint() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Follow();
    void Zoom();
};

}  // namespace filiz
