/*
 * Pointer events only record the hold and its due time, and the per-frame step does the raising,
 * so listeners run from Update and not from inside the event.
 */
#include "game/menus/ui_repeat_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"

namespace filiz {

void UI_RepeatButton::Awake() {
    targetButton = gameObject().GetComponent<engine::Button>();
}

void UI_RepeatButton::OnDisable() {
    isPressed = false;
}

void UI_RepeatButton::OnPointerDown(engine::PointerEventData& /*e*/) {
    const engine::Button* button = targetButton.Get();
    if (button && !button->IsInteractable()) return;
    isPressed = true;
    // Due at once, so a quick second press does not wait out the previous interval.
    nextFireTime = world().time().time;
}

void UI_RepeatButton::OnPointerUp(engine::PointerEventData& /*e*/) {
    isPressed = false;
}

void UI_RepeatButton::Update() {
    const engine::Button* button = targetButton.Get();
    if (button && !button->IsInteractable()) {
        // The hold ends; a new press is needed once the button can be used again.
        isPressed = false;
        return;
    }
    const double now = world().time().time;
    if (!isPressed || now < nextFireTime) return;
    onHold.Raise();
    // Counted from now, so a slow frame causes no burst: a raise at 10.35 that was due at 10.10
    // puts the next at 10.45.
    nextFireTime = now + fireRate;
}

}  // namespace filiz
