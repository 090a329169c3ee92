#pragma once
// A pointer tool of the close-ups that moves the held object along chosen world axes: vertical mouse motion drives
// one axis and two keys another, or on touch devices the on-screen move stick drives both. It shows the prompt of
// what is under the pointer, uses it on a click and picks it up, unless it is listed as fixed in place. A held
// screw turns toward the nearest free hole and tries to snap in when let go; one that is going into a hole or is
// in one is used but never picked up, and stays kinematic.
//
// On touch devices the object is let go when the move stick comes back to rest, so the stick must stay on screen
// while this tool is on.
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/quests/tip_giver.h"
#include "game/water/common/drag_hold.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace filiz {

class ScrewController;
class VirtualJoystick;

class Flexible2DAxisDrag : public engine::Component, public IFlagMethods {
public:
    enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };

    /// Layers that the pointer ray may hit.
    uint32_t interactableLayer = engine::kAllLayers;
    /// The camera the pointer ray starts from; the main camera when the component wakes, if unset. While it is
    /// off, the main camera of the moment serves instead.
    engine::Ref<engine::Camera> cam;
    /// Objects that may be used but never picked up, such as a tap handle.
    std::vector<engine::Ref<engine::GameObject>> CantInteract;
    /// Moved by vertical mouse motion, or by the stick's forward part.
    Axis mouseAxis = Axis::X;
    /// Moved by the two keys, or by the stick's sideways part.
    Axis keyAxis = Axis::Z;
    float verticalSpeed = 0.02f;  ///< metres per pixel of vertical mouse motion
    bool invertMouse = false;
    bool LockMouseAxis = false;
    engine::Key negativeKey = engine::Key::A;
    engine::Key positiveKey = engine::Key::D;
    /// Read on touch devices; the score keeper's move stick when it starts, if there is a score keeper.
    engine::Ref<VirtualJoystick> mobileJoystick;
    float horizontalSpeed = 2;        ///< metres per second along the key axis
    float mobileSpeedMultiplier = 5;  ///< times verticalSpeed, per frame, for the stick's forward part
    bool LockKeyAxis = false;
    /// Keeps the held object inside the box from minLimits to maxLimits, in world metres.
    bool useLimits = false;
    engine::Vec3 minLimits{-10, 0, -10};
    engine::Vec3 maxLimits{10, 5, 10};

    /// Raised on pick-up and on release with the held object's tip giver, when it has one.
    engine::Event<ITipGiver*> OnHolded;
    engine::Event<ITipGiver*> OnDropped;

    /// An object is held.
    [[nodiscard]] bool WeHaveDraggerObject() const { return static_cast<bool>(draggedObject); }
    [[nodiscard]] engine::GameObject* DraggedObject() const { return draggedObject.Get(); }
    /// Touch controls are in use; read from the stored input mode when the component starts.
    [[nodiscard]] bool IsMobile() const { return isMobile; }

    /// Tips may wait on `WeHaveDraggerObject`.
    void ListFlagMethods(FlagMethodList& methods) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandleHoverAndClick();
    void StartDrag(engine::GameObject& object);
    void DragWithSelectedAxes(bool touch);
    void HandleMobileAutoRelease();
    void ReleaseObject();

    engine::Ref<engine::GameObject> draggedObject;
    DragHold hold;
    bool hasJoystickMovedSinceGrab = false;
    engine::Vec3 lastMousePos{0};
    bool isMobile = false;
};

}  // namespace filiz
