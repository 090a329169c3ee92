/*
 * Runs one bin's delivery as a chain of timed routines. InteractAction checks the lid state and
 * asks the collection manager whether the bin's kind is carried, then OpenTrash starts
 * OpenAndAutoClose, which awaits the lid, the bag and the lid again. TrashState is the lock: it
 * leaves Closed for the whole sequence, so another E is refused until the end. OnEnable puts lid,
 * bag and state back when a sequence was interrupted.
 */
#include "game/city/trash/trash_bin_interactable.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/city/trash/trash_collection_manager.h"
#include "game/core/ui_controller.h"
#include "game/water/common/water_prompts.h"

namespace filiz {

void TrashBinInteractable::Start() {
    if (!localizedString.IsEmpty())
        InteractionText =
            water_prompts::ForDevice(localizedString, world().input().TouchSupported()).GetLocalizedString();
    iconRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    engine::TextureId icon = 0;
    switch (trashType) {
        case TrashType::Paper:
            icon = paperIcon;
            break;
        case TrashType::Metal:
            icon = metalIcon;
            break;
        case TrashType::Plastic:
            icon = plasticIcon;
            break;
        case TrashType::Glass:
            icon = glassIcon;
            break;
        case TrashType::Organic:
            icon = organicIcon;
            break;
        default:
            engine::LogError("Trash bin {} has no kind {}.", gameObject().name, static_cast<int>(trashType));
            // Returning here also skips the registration below, so the path guide is never aimed
            // at a bin of an unlisted kind.
            return;
    }
    if (iconRenderer) iconRenderer->texture = icon;
    if (TrashCollectionManager* manager = TrashCollectionManager::Instance.Get()) manager->RegisterTrashBin(*this);
}

void TrashBinInteractable::OnEnable() {
    // A delivery cut short by the bin's deactivation would leave the lid open and the bin refusing E for good.
    if (TrashState == filiz::TrashState::Closed) return;
    CurrentAnimation = {};
    TrashState = filiz::TrashState::Closed;
    if (MoveablePart) MoveablePart->transform().SetLocalRotation(CloseRotation);
    // The bag is moved back only when AnimateTrashPack has recorded its resting place; before that
    // packStart_ is just zero and would misplace it.
    if (TrashPack && packStartKnown_) {
        TrashPack->SetActive(false);
        TrashPack->transform().SetLocalPosition(packStart_);
    }
}

void TrashBinInteractable::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void TrashBinInteractable::InteractAction(engine::GameObject* /*player*/) {
    if (TrashState != filiz::TrashState::Closed) return;
    const TrashCollectionManager* manager = TrashCollectionManager::Instance.Get();
    // Without a manager, or with nothing of this kind carried, the lid stays shut and the state
    // stays Closed.
    if (!manager || !manager->CanIDeliver(*this)) return;
    OpenTrash();
}

void TrashBinInteractable::OpenTrash() {
    if (CurrentAnimation) StopRoutine(CurrentAnimation);
    CurrentAnimation = {};
    engine::Routine delivery = OpenAndAutoClose();
    CurrentAnimation = StartRoutine(std::move(delivery));
}

// With the default fields a delivery takes about 4 seconds: 1 to open, 2 for the bag, 1 to close.
engine::Routine TrashBinInteractable::OpenAndAutoClose() {
    TrashState = filiz::TrashState::Animating;
    engine::Routine open = AnimateRotation(OpenRotation, AnimationDuration);
    co_await open;
    TrashState = filiz::TrashState::Open;
    // The carried count is read now and not when E was pressed, so an item picked up while the lid
    // was opening is delivered too.
    if (TrashCollectionManager* manager = TrashCollectionManager::Instance.Get()) manager->DeliverTrash(*this);
    // Without a target the bag slides to its parent's origin, as these are local positions.
    const engine::Vec3 target = TrashPackTarget ? TrashPackTarget->localPosition() : engine::Vec3(0);
    // The slide is also the time the lid stays open; there is no separate wait before closing.
    engine::Routine pack = AnimateTrashPack(target, AutoCloseDelay);
    co_await pack;
    TrashState = filiz::TrashState::Animating;
    engine::Routine close = AnimateRotation(CloseRotation, AnimationDuration);
    co_await close;
    TrashState = filiz::TrashState::Closed;
    CurrentAnimation = {};
}

engine::Routine TrashBinInteractable::AnimateRotation(engine::Quat targetRotation, float animationDuration) {
    const engine::Ref<engine::GameObject> lid = MoveablePart;
    // Starting from the lid's present rotation avoids a jump when it is not exactly at the other
    // end. Without a lid the loop only lets the time pass.
    const engine::Quat start = lid ? lid->transform().localRotation() : targetRotation;
    float elapsed = 0;
    while (elapsed < animationDuration) {
        if (lid) lid->transform().SetLocalRotation(glm::slerp(start, targetRotation, elapsed / animationDuration));
        elapsed += world().time().deltaTime;
        co_await engine::NextFrame();
    }
    // The loop ends without drawing the final step, so the exact end rotation is set here. A
    // duration of 0 skips the loop and the lid jumps straight to it.
    if (lid) lid->transform().SetLocalRotation(targetRotation);
}

engine::Routine TrashBinInteractable::AnimateTrashPack(engine::Vec3 targetPos, float animationDuration) {
    const engine::Ref<engine::GameObject> bag = TrashPack;
    if (bag && !packStartKnown_) {
        // The bag's resting place is taken once, so that a delivery cut short does not move it for good.
        packStart_ = bag->transform().localPosition();
        packStartKnown_ = true;
    }
    if (bag) {
        bag->SetActive(true);
        // Placed at rest before the first step, because the slide is computed from packStart_ each
        // frame: at 0.5 of 2 seconds the bag is a quarter of the way.
        bag->transform().SetLocalPosition(packStart_);
    }
    // Without a bag the lid still waits the same time before closing.
    float elapsed = 0;
    while (elapsed < animationDuration) {
        if (bag)
            bag->transform().SetLocalPosition(
                glm::mix(packStart_, targetPos, std::clamp(elapsed / animationDuration, 0.0f, 1.0f)));
        elapsed += world().time().deltaTime;
        co_await engine::NextFrame();
    }
    if (bag) {
        bag->SetActive(false);
        bag->transform().SetLocalPosition(packStart_);
    }
}

}  // namespace filiz
