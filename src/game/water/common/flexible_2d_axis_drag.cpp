/*
 * Each frame either looks for something to pick up or moves what is held. HandleHoverAndClick
 * casts a ray from the pointer and may call StartDrag, which hands the body to the DragHold; from
 * the next frame DragWithSelectedAxes moves the object until ReleaseObject ends the hold.
 * draggedObject decides which half runs, so it is set only in StartDrag and cleared only in
 * ReleaseObject.
 */
#include "game/water/common/flexible_2d_axis_drag.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/core/ui_controller.h"
#include "game/player/interactable.h"
#include "game/player/v_third_person_input.h"
#include "game/player/virtual_joystick.h"
#include "game/quests/tip_giver.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/faucet/screw_controller.h"

namespace filiz {

void Flexible2DAxisDrag::Awake() {
    if (!cam) cam = engine::Camera::main(world());
}

void Flexible2DAxisDrag::Start() {
    if (GameManager::Instance && GameManager::Instance->MovementJoystick)
        mobileJoystick = GameManager::Instance->MovementJoystick;
    // A missing setting reads as 0, which means mouse and keys.
    isMobile = engine::Prefs::Current().GetInt(vThirdPersonInput::kModeKey, 0) == 1;
}

void Flexible2DAxisDrag::Update() {
    if (!draggedObject) {
        HandleHoverAndClick();
        return;
    }
    DragWithSelectedAxes(isMobile);
    if (isMobile)
        HandleMobileAutoRelease();
    else if (world().input().GetMouseButtonUp(0))
        ReleaseObject();
}

void Flexible2DAxisDrag::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("WeHaveDraggerObject", [this] { return WeHaveDraggerObject(); });
}

void Flexible2DAxisDrag::OnDisable() {
    // A close-up that closes mid-drag leaves the object where it is, with its body as it was.
    ReleaseObject();
}

void Flexible2DAxisDrag::HandleHoverAndClick() {
    engine::Input& input = world().input();
    const bool touch = GameManager::Instance && GameManager::Instance->isCurrentSystemisMobile;
    // Checked before the ray, so a press on a button does not also grab the object behind it.
    if (PointerOnInterface(world(), touch)) return;
    engine::Camera* view = ViewCamera(cam, world());
    if (!view) return;
    const engine::Ray ray = view->ScreenPointToRay(input.MousePosition());
    const std::optional<engine::RaycastHit> hit = world().System<engine::PhysicsWorld>().Raycast(
        ray.origin, ray.direction, engine::PhysicsWorld::kUnbounded, interactableLayer);
    if (!hit) return;
    engine::GameObject& object = hit->collider->gameObject();
    IInteractable* usable = object.GetComponent<IInteractable>();
    ITipGiver* tip = object.GetComponent<ITipGiver>();
    const bool pressed = input.GetMouseButtonDown(0);
    // A usable object takes this branch even if it also gives tips; the branch below is for tip
    // givers without a use of their own.
    if (usable) {
        if (UIController::Instance) UIController::Instance->ShowMessage(usable->GetInteractionText());
        if (!pressed) return;
        // Use comes first and happens for fixed objects too; CantInteract only prevents the drag.
        usable->InteractAction(&gameObject());
        const bool fixed = std::any_of(CantInteract.begin(), CantInteract.end(),
                                       [&](const engine::Ref<engine::GameObject>& o) { return o == &object; });
        if (!fixed) StartDrag(object);
    } else if (tip && pressed) {
        StartDrag(object);
        tip->CancelTip();
    }
}

void Flexible2DAxisDrag::StartDrag(engine::GameObject& object) {
    ScrewController* screw = object.GetComponent<ScrewController>();
    if (screw && !screw->IsLoose()) return;  // it belongs to its hole
    draggedObject = &object;
    const engine::Vec2 mouse = world().input().MousePosition();
    // Starting from the press position keeps the object from jumping on its first dragged frame.
    lastMousePos = engine::Vec3(mouse, 0);
    hasJoystickMovedSinceGrab = false;
    hold.Take(object, screw);
    if (ITipGiver* tip = object.GetComponent<ITipGiver>()) OnHolded.Raise(tip);
}

void Flexible2DAxisDrag::DragWithSelectedAxes(bool touch) {
    const engine::Input& input = world().input();
    const float dt = world().time().deltaTime;
    float mouseDelta = 0;
    float keyDelta = 0;
    if (touch) {
        // A missing stick counts as one at rest, so the object stays put.
        const engine::Vec3 stick = mobileJoystick ? mobileJoystick->inputVector : engine::Vec3(0);
        // The stick's forward part is a per-frame step, as a mouse's motion is.
        mouseDelta = stick.z * verticalSpeed * mobileSpeedMultiplier;
        keyDelta = stick.x * horizontalSpeed * dt;
    } else {
        const engine::Vec2 mouse = input.MousePosition();
        // Pixels since the last frame times speed: at 0.02, moving up from 100 to 150 gives 1
        // metre. No deltaTime is applied, because the difference already covers the whole frame.
        mouseDelta = (mouse.y - lastMousePos.y) * verticalSpeed;
        if (invertMouse) mouseDelta = -mouseDelta;
        lastMousePos = engine::Vec3(mouse, 0);
        // Holding both keys cancels out.
        if (input.GetKey(negativeKey)) keyDelta -= horizontalSpeed * dt;
        if (input.GetKey(positiveKey)) keyDelta += horizontalSpeed * dt;
    }
    engine::Transform& moved = draggedObject->transform();
    engine::Vec3 position = moved.position();
    if (!LockMouseAxis) position[static_cast<int>(mouseAxis)] += mouseDelta;
    if (!LockKeyAxis) position[static_cast<int>(keyAxis)] += keyDelta;
    // Clamps all three coordinates, including an axis that is locked or not driven. With the
    // default box, an x of 10.4 becomes 10.
    if (useLimits) position = glm::clamp(position, minLimits, maxLimits);
    moved.SetPosition(position);
    // Runs after the move so that the screw turns according to its new place.
    if (ScrewController* screw = hold.Screw()) screw->MatchRotationWithProximit();
}

void Flexible2DAxisDrag::HandleMobileAutoRelease() {
    // Without a stick there is nothing to come back to rest: the lifted finger lets go instead.
    if (!mobileJoystick) {
        if (world().input().GetMouseButtonUp(0)) ReleaseObject();
        return;
    }
    const engine::Vec3 stick = mobileJoystick->inputVector;
    // Compares the squared length, so the stick counts as moved from a length of 0.00001. The flag
    // is needed because the stick is usually at rest at the moment of the grab, which would
    // otherwise drop the object at once.
    if (glm::dot(stick, stick) >= 1e-10f)
        hasJoystickMovedSinceGrab = true;
    else if (hasJoystickMovedSinceGrab)
        ReleaseObject();
}

// Does nothing when no object is held, so OnDisable can call it at any time.
void Flexible2DAxisDrag::ReleaseObject() {
    engine::GameObject* object = draggedObject.Get();
    if (!object) return;
    // Raised before the hold is released: listeners still find the object held, and a screw has
    // not yet tried its hole.
    if (ITipGiver* tip = object->GetComponent<ITipGiver>()) OnDropped.Raise(tip);
    hold.Release();
    draggedObject.Reset();
    hasJoystickMovedSinceGrab = false;
}

}  // namespace filiz
