/*
 * Turns a physics overlap around `detectionCenter` into at most one target and drives the calls
 * made on it. `Update` compares the found target with the remembered one, sends the exit call,
 * then the prompt call, then the action if E was pressed, and remembers the result for the next
 * frame. `Interact` goes straight from the search to the action.
 */
#include "game/player/player_interactable_checker.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/player/interactable.h"

namespace filiz {

namespace {

IInteractable* AsInteractable(engine::Component* c) {
    return c ? dynamic_cast<IInteractable*>(c) : nullptr;
}

}  // namespace

IInteractable* PlayerInteractableChecker::CurrentTarget() const {
    return AsInteractable(_previousInteractable.Get());
}

void PlayerInteractableChecker::Interact() {
    if (!detectionCenter) return;
    PerformInteraction(FindInteractable());
}

void PlayerInteractableChecker::Update() {
    if (!detectionCenter) {
        engine::LogWarning("Detection Center is not assigned. ({})", DebugName());
        return;
    }
    IInteractable* current = FindInteractable();
    IInteractable* previous = AsInteractable(_previousInteractable.Get());
    // Also covers finding nothing: `current` is null then and differs from `previous`, so walking
    // away sends the exit call once.
    if (previous && previous != current) previous->OnInteractExit();
    if (current) {
        current->Interact();
        if (world().input().GetKeyDown(engine::Key::E)) PerformInteraction(current);
    }
    _previousInteractable = dynamic_cast<engine::Component*>(current);
}

IInteractable* PlayerInteractableChecker::FindInteractable() {
    const engine::Vec3 centre = detectionCenter->position();
    _hitcount = world().System<engine::PhysicsWorld>().OverlapSphere(centre, detectionRadius, _hits, interactableLayer);
    if (_hitcount == 0) return nullptr;
    // The object's origin decides, not the nearest point of its collider: a large collider whose origin lies
    // farther loses to a small one nearby.
    float best = std::numeric_limits<float>::max();
    IInteractable* candidate = nullptr;
    for (int i = 0; i < _hitcount; ++i) {
        engine::Collider* hit = _hits[static_cast<size_t>(i)];
        if (!hit) continue;
        const engine::Vec3 offset = hit->transform().position() - centre;
        // The squared distance ranks objects just as the distance would: 1 m and 2 m compare as 1
        // and 4.
        const float distance = glm::dot(offset, offset);
        IInteractable* found = hit->gameObject().GetComponent<IInteractable>();
        if (found && distance < best) {
            best = distance;
            candidate = found;
        }
    }
    // The slots hold raw pointers, so they are emptied here rather than kept past the search, when
    // a collider may be destroyed.
    _hits.fill(nullptr);
    return candidate;
}

void PlayerInteractableChecker::PerformInteraction(IInteractable* interact) {
    if (interact) interact->InteractAction(&gameObject());
}

}  // namespace filiz
