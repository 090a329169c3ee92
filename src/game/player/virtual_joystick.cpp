/*
 * Turns a finger's place on the background image into a direction and moves the knob to match.
 * Start hands the stick to the game manager in a role chosen by object name; pointer events then
 * write inputVector, which Horizontal and Vertical read. The vector keeps its value between
 * events, so a finger held still goes on steering until release clears it.
 */
#include "game/player/virtual_joystick.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"

namespace filiz {

namespace {

/// Without a sign: a stick at rest reads 0, not -0.
float Unsigned(float v) {
    return v == 0.0f ? 0.0f : v;
}

}  // namespace

float VirtualJoystick::Horizontal() const {
    return Unsigned(inputVector.x);
}

float VirtualJoystick::Vertical() const {
    return Unsigned(inputVector.z);
}

void VirtualJoystick::Start() {
    bgImg = gameObject().GetComponent<engine::UiImage>();
    if (transform().childCount() > 0)
        joystickImg = transform().GetChild(0).gameObject().GetComponent<engine::UiImage>();
    if (GameManager* keeper = GameManager::Instance.Get()) {
        if (gameObject().name == kMovementName) {
            keeper->MovementJoystick = this;
        } else {
            keeper->CameraJoystick = this;
        }
    }
}

void VirtualJoystick::OnPointerDown(engine::PointerEventData& e) {
    // A press counts as a drag, so the stick answers before the finger moves.
    OnDrag(e);
}

void VirtualJoystick::OnDrag(engine::PointerEventData& e) {
    engine::RectTransform* background = bgImg ? gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!background) return;
    const engine::Vec2 size = background->rect().Size();
    if (size.x <= 0 || size.y <= 0) return;
    const engine::Vec2 p = background->ScreenToLocal(e.position) / size;
    // With the pivot at the bottom right, p.x runs from -1 to 0 and p.y from 0 to 1, hence the
    // different signs. At sensitivity 1, a touch three quarters across at mid-height has p =
    // (-0.25, 0.5) and gives (0.5, 0, 0).
    inputVector = engine::Vec3(Sensitivity * (2 * p.x + 1), 0, Sensitivity * (2 * p.y - 1));
    // Only longer vectors are cut, so small deflections keep their strength; a corner's (1, 0, 1)
    // becomes about (0.71, 0, 0.71).
    if (glm::length(inputVector) > 1) inputVector = glm::normalize(inputVector);
    if (joystickImg) {
        if (auto* knob = joystickImg->gameObject().GetComponent<engine::RectTransform>())
            knob->anchoredPosition = {inputVector.x * size.x / 3, inputVector.z * size.y / 3};
    }
}

void VirtualJoystick::OnPointerUp(engine::PointerEventData& /*e*/) {
    inputVector = engine::Vec3(0);
    if (joystickImg) {
        if (auto* knob = joystickImg->gameObject().GetComponent<engine::RectTransform>())
            knob->anchoredPosition = {0, 0};
    }
}

}  // namespace filiz
