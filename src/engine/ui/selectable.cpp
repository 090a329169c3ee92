/*
 * Records hover and press from pointer events, and on each update moves the target graphic's tint
 * towards the colour that the state calls for. TargetTint also weighs whether the control is
 * interactable and whether it is selected, which the interface system holds rather than the
 * control. Button raises its click event from Press, which pointer clicks go through as well, so
 * both meet the same checks.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && EffectiveGroupState(gameObject()).interactable;
}

bool Selectable::IsSelected() const {
    const UiSystem* ui = world().FindSystem<UiSystem>();
    return ui && ui->selected() == &gameObject();
}

void Selectable::Select() {
    world().System<UiSystem>().SetSelected(&gameObject());
}

void Selectable::Awake() {
    RequireRect(gameObject());
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(tints.normal);
    // Makes the next Update jump straight to its target instead of fading from the colour held
    // before disabling.
    tinted_ = false;
}

Color Selectable::TargetTint() const {
    // The order sets the priority: a disabled control looks disabled even while hovered or
    // selected, and hovering hides the selected tint.
    if (!IsInteractable()) return tints.disabled;
    // A press that has wandered off the control shows as released, so that letting go there plainly does nothing.
    if (pressed_ && hovered_) return tints.pressed;
    if (hovered_) return tints.highlighted;
    if (IsSelected()) return tints.selected;
    return tints.normal;
}

void Selectable::Update() {
    // Looked up late, as the graphic may have been added after the control.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const Color target = TargetTint();
    if (!tinted_ || tints.fadeDuration <= 0) {
        current_ = target;
        tinted_ = true;
    } else {
        // A 0.02 s frame with a 0.1 s fade gives 0.2, applied to the current colour rather than
        // the fade's first one. The clamp keeps a long frame from overshooting.
        const float t = Clamp01(world().time().unscaledDeltaTime / tints.fadeDuration);
        current_ = Mix(current_, target, t);
    }
    g->SetTint(current_);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != MouseButton::Left || !IsInteractable()) return;
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking whether the control is interactable, so one turned off while held
    // does not stay pressed.
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != MouseButton::Left) return;
    Press();
}

void Button::Press() {
    // Checked here because code may call Press directly, without any pointer event.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine
