/*
 * Handles a panel button's press: the action starts a routine that slides the button in and out,
 * and informs the group controller at once, without waiting for the slide. `animating` guards
 * both, so a second press during the slide reaches neither. OnDisable undoes a press that was cut
 * short, using the rest position the routine saved.
 */
#include "game/water/dishwasher/dishwasher_button_interactable.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"

namespace filiz {

void DishwasherButtonInteractable::OnEnable() {
    // With no localized text, InteractionText keeps the value it already had.
    if (!LocalizedInteractionText.IsEmpty()) InteractionText = LocalizedInteractionText.GetLocalizedString();
}

void DishwasherButtonInteractable::OnDisable() {
    // Closing the close-up ends the press's routine; the button comes back out and answers again next time.
    if (!animating) return;
    animating = false;
    AnimationClip = {};
    // Without this, the next press would take the half-sunk position as its start and the button
    // would never come fully out again.
    transform().SetLocalPosition(restPosition);
}

void DishwasherButtonInteractable::Start() {
    if (!dishwasherInteractableController)
        dishwasherInteractableController = gameObject().GetComponentInParent<DishwasherInteractableController>();
}

void DishwasherButtonInteractable::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void DishwasherButtonInteractable::InteractAction(engine::GameObject* /*player*/) {
    if (!animating) {
        animating = true;
        AnimationClip = StartRoutine(BackButtonAnimation(AnimationTime));
        DishwasherInteractableController* group = dishwasherInteractableController.Get();
        // The start button has the group run its check, while a right programme only marks the
        // group; a wrong programme changes nothing there.
        if (group && ButtonType == DishwasherButtonType::Start_Cancel)
            group->ControllEverything();
        else if (group && ButtonType == DishwasherButtonType::Mode && IsTrueMod)
            group->IsEverytingTrue = true;
    }
    OnPressed.Raise();
    // Set after the event, so a handler running during the first press still reads false here.
    isPressed = true;
}

engine::Routine DishwasherButtonInteractable::BackButtonAnimation(float totalTime) {
    engine::Transform& self = transform();
    const engine::Vec3 start = self.localPosition();
    restPosition = start;
    const engine::Vec3 end(start.x, start.y, BackOffset);
    const float half = totalTime / 2;
    for (int leg = 0; leg < 2; ++leg) {
        const engine::Vec3 from = leg == 0 ? start : end;
        const engine::Vec3 to = leg == 0 ? end : start;
        float elapsed = 0;
        // A total of 2 gives legs of 1 second, or four frames each at 0.25 seconds per frame. A
        // total of 0 skips the loop, and the button ends where it began.
        while (elapsed < half) {
            elapsed += world().time().deltaTime;
            self.SetLocalPosition(glm::mix(from, to, std::clamp(half > 0 ? elapsed / half : 1.0f, 0.0f, 1.0f)));
            co_await engine::NextFrame();
        }
        self.SetLocalPosition(to);
    }
    AnimationClip = {};
    animating = false;
}

void DishwasherButtonInteractable::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("OnPressedControll", [this] { return OnPressedControll(); });
}

}  // namespace filiz
