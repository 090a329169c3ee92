/*
 * Borrows a carried object's physics settings between Take and Release, and lets a screw decide
 * whether they are returned.
 */
#include "game/water/common/drag_hold.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "game/water/faucet/screw_controller.h"

namespace filiz {

void DragHold::Take(engine::GameObject& object, ScrewController* screw) {
    body_ = object.GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = body_.Get()) {
        // Saved before being overwritten, since Release restores exactly these values.
        kinematic_ = body->isKinematic;
        gravity_ = body->useGravity;
        body->isKinematic = true;
        body->useGravity = false;
    }
    screw_ = screw;
}

ScrewController* DragHold::Screw() const {
    return screw_.Get();
}

void DragHold::Release() {
    ScrewController* screw = screw_.Get();
    // Must come before the IsLoose test below, which reads the outcome of this attempt.
    if (screw) screw->TryPlaceScrew();
    screw_.Reset();
    if (engine::Rigidbody* body = body_.Get(); body && (!screw || screw->IsLoose())) {
        body->isKinematic = kinematic_;
        body->useGravity = gravity_;
    }
    body_.Reset();
}

}  // namespace filiz
