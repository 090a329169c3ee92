/*
 * Drives a door through three states, and each swing is a routine that turns the object from its
 * present rotation. The scene's calls and the interact key both end in Turn, which stops the
 * running swing before it starts another and keeps the new one in Anim. DoorMode changes as a
 * swing begins, not as it ends, so it tells where the door is heading.
 */
#include "game/energy/school/door_inter_actable.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/core/ui_controller.h"

namespace filiz {

void DoorInterActable::Awake() {
    // SetClose leaves DoorMode at Close, so the lock has to be set after it; the other way round
    // the door would wake unlocked.
    SetClose();
    DoorMode = DoorState::Locked;
}

void DoorInterActable::OnEnable() {
    if (!interactText.IsEmpty()) s = interactText.GetLocalizedString();
}

void DoorInterActable::Interact() {
    if (DoorMode != DoorState::Locked) UIController::Instance->ShowMessage(s);
}

// Because DoorMode already names the new state while the door still moves, a second press in
// mid-swing sends it back.
void DoorInterActable::InteractAction(engine::GameObject* /*player*/) {
    switch (DoorMode) {
        case DoorState::Close:
            if (Anim) StopRoutine(Anim);
            Turn(OpenRotation);
            DoorMode = DoorState::Open;
            break;
        case DoorState::Open:
            DoorMode = DoorState::Close;
            if (Anim) StopRoutine(Anim);
            Turn(CloseRotation);
            break;
        case DoorState::Locked:
            break;
    }
}

// The lock is not consulted here: called on a locked door, this opens it and leaves it usable by
// key.
void DoorInterActable::SetOpen() {
    DoorMode = DoorState::Open;
    Turn(OpenRotation);
}

void DoorInterActable::SetClose() {
    DoorMode = DoorState::Close;
    Turn(CloseRotation);
}

void DoorInterActable::UnlockDoor() {
    DoorMode = DoorState::Close;
    SetClose();
}

void DoorInterActable::LockDoor() {
    SetClose();
    DoorMode = DoorState::Locked;
}

void DoorInterActable::Turn(engine::Quat targetRot) {
    // A turn started while another runs would fight it frame by frame; the newer one wins.
    if (Anim) StopRoutine(Anim);
    Anim = StartRoutine(DoorOpenCloseAnim(targetRot));
}

engine::Routine DoorInterActable::DoorOpenCloseAnim(engine::Quat targetRot) {
    engine::Transform& door = transform();
    if (AnimationDuration <= 0) {
        door.SetLocalRotation(targetRot);
        co_return;
    }
    // Starting from the present rotation keeps an interrupted swing from jumping; the way back
    // still takes the full AnimationDuration, however short it is.
    const engine::Quat start = door.localRotation();
    if (glm::dot(start, targetRot) > 0.9999f) {
        door.SetLocalRotation(targetRot);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < AnimationDuration) {
        elapsed += world().time().deltaTime;
        // The last frame usually overshoots: with a duration of 1 and frames of 0.3, elapsed ends
        // at 1.2 and is held to 1.
        const float t = std::clamp(elapsed / AnimationDuration, 0.0f, 1.0f);
        // Smoothstep has no speed at either end: t = 0.25 gives 0.0625 * 2.5 = 0.156, and t = 0.5
        // gives 0.5.
        const float eased = t * t * (3 - 2 * t);
        door.SetLocalRotation(glm::slerp(start, targetRot, eased));
        co_await engine::NextFrame();
    }
    door.SetLocalRotation(targetRot);
}

void DoorInterActable::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetOpen", [this] { SetOpen(); });
    methods.Add("SetClose", [this] { SetClose(); });
    methods.Add("UnlockDoor", [this] { UnlockDoor(); });
    methods.Add("LockDoor", [this] { LockDoor(); });
}

}  // namespace filiz
