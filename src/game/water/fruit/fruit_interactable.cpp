/*
 * Pays a fruit's wash score once and, at every update, compares its height with a limit to bring a
 * fallen one back. Both the score flight and the return use what enabling stored: the camera and
 * the resting place.
 */
#include "game/water/fruit/fruit_interactable.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/floating_score_manager.h"
#include "game/core/ui_controller.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/common/water_prompts.h"

namespace filiz {

void FruitInteractable::OnEnable() {
    if (!currentCam) currentCam = engine::Camera::main(world());
    InitialPos = transform().position();
    if (!localizedInteractionText.IsEmpty())
        InteractionText =
            water_prompts::ForDevice(localizedInteractionText, world().input().TouchSupported()).GetLocalizedString();
}

void FruitInteractable::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void FruitInteractable::SetWashedMode() {
    if (isWashed) return;
    // Set even when no score manager exists, so the fruit then counts as washed without a flight.
    isWashed = true;
    if (FloatingScoreManager::Instance)
        FloatingScoreManager::Instance->SpawnScoreEffect(transform().position(), kWashScore,
                                                         ViewCamera(currentCam, world()));
}

void FruitInteractable::Update() {
    // The limit itself counts as fallen: with 0.646 a fruit at 0.65 stays. InitialPos has to lie
    // above yLimit, or the fruit would be put back at every update.
    if (transform().position().y > yLimit) return;
    transform().SetPosition(InitialPos);
    // A fruit that fell keeps no speed from its fall.
    if (engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>(); body && !body->isKinematic)
        body->SetVelocity(engine::Vec3(0));
}

}  // namespace filiz
