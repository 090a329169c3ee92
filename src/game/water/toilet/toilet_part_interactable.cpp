/*
 * Slides a part between two points with a tween and pays on arrival. A use reads the controller's
 * mode once and fixes both end points; the tween's end raises the matching event and then calls
 * GivePoint. Start has to run before the first return move, since it records the home position.
 */
#include "game/water/toilet/toilet_part_interactable.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/floating_score_manager.h"
#include "game/core/ui_controller.h"
#include "game/quests/tip_giver.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/toilet/toilet_part_controller.h"

namespace filiz {

void Toilet_PartInteractable::OnEnable() {
    if (!localizedInteractText.IsEmpty()) interactText = localizedInteractText.GetLocalizedString();
}

void Toilet_PartInteractable::Start() {
    tipGiver = gameObject().GetComponent<ITipGiver>();
    BasePos = transform().position();
    CanGivePoint = true;
}

void Toilet_PartInteractable::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(interactText);
}

void Toilet_PartInteractable::InteractAction(engine::GameObject* /*player*/) {
    if (!Interactable) return;
    if (tipGiver) tipGiver->CancelTip();
    const Toilet_PartController* controller = partController.Get();
    // A part without a controller can only move out.
    const bool removal = controller ? controller->isRemoval : true;
    const engine::Transform* aside = MovePos.Get();
    // Only removal needs the set-aside point; the way back aims at BasePos and works without one.
    if (removal && !aside) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = removal ? aside->position() : BasePos;
    const engine::Ref<Toilet_PartInteractable> self(this);
    engine::TweenSpec spec;
    spec.duration = AnimatioDuration;
    // Blends linearly between the fixed ends: from x = 1 to x = 3, t = 0.5 gives 2. The Ref is
    // asked at each call, so nothing is moved once it gives null.
    spec.apply = [self, from, to](float t) {
        if (Toilet_PartInteractable* part = self.Get()) part->transform().SetPosition(glm::mix(from, to, t));
    };
    // The mode is captured at the start, so a switch during the move changes neither the target
    // nor the event raised.
    spec.onComplete = [self, removal] {
        Toilet_PartInteractable* part = self.Get();
        if (!part) return;
        if (removal)
            part->OnMoveNewPos.Raise();
        else
            part->OnMoveBasePos.Raise();
        part->GivePoint();
    };
    world().StartTween(*this, std::move(spec));
}

void Toilet_PartInteractable::GivePoint() {
    if (!CanGivePoint) return;
    // Spent before the manager is looked up, so the arming is used up even when no score can be
    // shown.
    CanGivePoint = false;
    const Toilet_PartController* controller = partController.Get();
    if (FloatingScoreManager* score = FloatingScoreManager::Instance.Get())
        score->SpawnScoreEffect(transform().position(), kPoints,
                                controller ? DrawingCamera(controller->targetCam) : nullptr);
}

}  // namespace filiz
