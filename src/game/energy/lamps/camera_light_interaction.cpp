/*
 * While `CanFind` is set, each frame casts a ray along the camera, gathers the colliders around
 * the point it hits and keeps the nearest usable interactable as the current one. That one shows
 * its prompt at once and is acted on when the key goes down. `InteractLamb` does both for the one
 * stored by the latest search, without searching again.
 */
#include "game/energy/lamps/camera_light_interaction.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/energy/lamps/canvas_information_printer.h"
#include "game/energy/lamps/tps_fps_changer.h"

namespace filiz {

namespace {

constexpr float kShortestDirection = 0.00001f;

IInteractable* AsInteractable(engine::Component* c) {
    return c ? dynamic_cast<IInteractable*>(c) : nullptr;
}

}  // namespace

void CameraLightInteraction::ExposeMethods(engine::MethodList& methods) {
    methods.Add("InteractLamb", [this] { InteractLamb(); });
}

void CameraLightInteraction::Awake() {
    // The size is fixed here and caps how many colliders one search can weigh. A setting of 0 or
    // less still gives one slot.
    _overlapBuffer.assign(static_cast<size_t>(std::max(1, maxOverlapResults)), nullptr);
    if (!player) player = transform().root().gameObject();
    // The event carries true for third person, hence the negation.
    tpsFpsChanger->OnCheckboxClicked.Connect(*this, [this](bool thirdPerson) { CanFind = !thirdPerson; });
}

IInteractable* CameraLightInteraction::CurrentInteractable() const {
    return AsInteractable(_currentInteractable.Get());
}

void CameraLightInteraction::InteractLamb() {
    IInteractable* current = CurrentInteractable();
    if (!current) return;
    current->Interact();
    current->InteractAction(player.Get());
}

void CameraLightInteraction::Update() {
    if (CanFind) Find();
}

void CameraLightInteraction::Find() {
    engine::Vec3 direction = CamTransform->forward();
    const float length = glm::length(direction);
    // A vector of almost no length becomes zero; dividing by a length of 0 would fill it with NaN.
    direction = length < kShortestDirection ? engine::Vec3(0) : direction / length;
    engine::PhysicsWorld& physics = world().System<engine::PhysicsWorld>();
    const std::optional<engine::RaycastHit> hit =
        physics.Raycast(CamTransform->position(), direction, rayDistance, rayLayers);
    if (!hit) {
        _currentInteractable = nullptr;
        CanvasInformationPrinter::Instance->SetPowerLevelAsNone();
        return;
    }
    const int found = physics.OverlapSphere(hit->point, sphereRadius, _overlapBuffer, LightLayer);
    float best = std::numeric_limits<float>::max();
    IInteractable* candidate = nullptr;
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = _overlapBuffer[static_cast<size_t>(i)];
        if (!collider) continue;
        IInteractable* usable = collider->gameObject().GetComponentInParent<IInteractable>();
        if (!usable || !usable->CanInteract()) continue;
        // Measured to the collider's own position, not its surface. With candidates at 0.7, 0.4
        // and 0.4 the second wins, as a tie does not replace the best.
        const float d = glm::distance(hit->point, collider->transform().position());
        if (d < best) {
            best = d;
            candidate = usable;
        }
    }
    // The buffer holds raw pointers, so they are dropped before a collider destroyed later could
    // leave one dangling.
    std::fill(_overlapBuffer.begin(), _overlapBuffer.end(), nullptr);
    // Casts across from the interface to the component, which the weak reference needs. A null
    // candidate casts to null and so clears the last find.
    _currentInteractable = dynamic_cast<engine::Component*>(candidate);
    if (!candidate) return;
    candidate->Interact();
    if (world().input().GetKeyDown(interactionKey)) candidate->InteractAction(player.Get());
}

}  // namespace filiz
