#pragma once
// Picking and dragging on the cork board with the mouse. A press on a draggable recyclable starts a drag that
// follows the pointer in the plane at the object's depth, in world X and Y or, in local mode, in the parent's X
// and Y, within bounds; letting go checks the object against the bins.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Camera;
}

namespace filiz {

class RecycleableObjectInteraction;

class CameraControllerRcycle : public engine::Component {
public:
    uint32_t targetLayer = 0;  ///< layers that the pick ray may hit
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<RecycleableObjectInteraction> targetInteraction;
    float panSpeed = 1;  ///< factor on the pointer's movement
    bool invertX = false;
    bool invertY = false;
    bool useLocalPosition = false;  ///< move in the parent's space instead of world space
    engine::Vec2 minXY{-1000, -1000};
    engine::Vec2 maxXY{1000, 1000};
    engine::Ref<engine::Camera> cam;  ///< its own object's camera, or the main camera
    bool isDragging = false;
    engine::Vec3 startTargetWorldPos{0};
    engine::Vec3 startTargetLocalPos{0};
    engine::Vec3 startMousePos{0};
    engine::Vec3 startTargetScreenPos{0};

    /// Forgets the dragged object.
    void ClearTarget();

    void Awake() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void HandleInput();
    void BeginDrag();
    void DragUpdate();
    void EndDrag();
    /// Per axis: below the minimum becomes the minimum, else above the maximum the maximum.
    [[nodiscard]] static float Clamp(float value, float min, float max);
};

}  // namespace filiz
