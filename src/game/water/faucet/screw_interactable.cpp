/*
 * Supplies a screw's prompt and guards its height. Start records the local pose and Update
 * restores it once the screw drops to the threshold, so the screw must be at its resting place
 * when Start runs. The two interaction calls only write to the log.
 */
#include "game/water/faucet/screw_interactable.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace filiz {

void ScrewInteractable::Interact() {
    engine::LogInfo("ScrewInteractable Interact called.");
}

void ScrewInteractable::InteractAction(engine::GameObject* player) {
    engine::LogInfo("ScrewInteractable InteractAction called with player: {}", player ? player->name : "");
}

void ScrewInteractable::OnEnable() {
    // With no localized entry the default text stays.
    if (!localizedInteractionText.IsEmpty()) InteractionText = localizedInteractionText.GetLocalizedString();
}

void ScrewInteractable::Start() {
    basePos = transform().localPosition();
    baseRot = transform().localRotation();
    engine::LogInfo("ScrewInteractable initialized with base position: ({:.2f}, {:.2f}, {:.2f})", basePos.x, basePos.y,
                    basePos.z);
}

void ScrewInteractable::Update() {
    // The height is measured relative to the parent, so moving the whole close-up does not set
    // this off.
    if (transform().localPosition().y > resetYThreshold) return;
    transform().SetLocalPosition(basePos);
    transform().SetLocalRotation(baseRot);
    // Put back at rest, or it would fall straight out again with the speed it had gathered.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>(); body && !body->isKinematic) {
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
}

}  // namespace filiz
