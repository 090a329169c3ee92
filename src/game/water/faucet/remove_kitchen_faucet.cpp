/*
 * Swaps a worn faucet for a repaired one through a chain of routines. A mouse press whose ray hits
 * the worn faucet sets isClicked and starts RemoveFaucet, which slides the old part away, switches
 * the two objects and starts PlaceFaucet. Both use Slide for the motion, and the chain ends by
 * asking the mission whether it can finish.
 */
#include "game/water/faucet/remove_kitchen_faucet.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/water/faucet/screw_placement_controller.h"

namespace filiz {

void RemoveKitchenFaucet::Start() {
    if (!missioncontroller) missioncontroller = gameObject().GetComponentInParent<ScrewPlacementController>();
}

void RemoveKitchenFaucet::Update() {
    if (isClicked || !world().input().GetMouseButton(0)) return;
    RayCast();
}

void RemoveKitchenFaucet::RayCast() {
    if (isClicked) return;
    const engine::Camera* cam = engine::Camera::main(world());
    const engine::GameObject* faucet = RemoveableFaucet.Get();
    if (!cam || !faucet) return;
    const engine::Ray ray = cam->ScreenPointToRay(world().input().MousePosition());
    const std::optional<engine::RaycastHit> hit =
        world().System<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction, kRayLength);
    // The nearest collider must sit on the faucet object itself; one on a child object, or another
    // object in front of it, does not count.
    if (!hit || &hit->collider->gameObject() != faucet) return;
    isClicked = true;
    StartRoutine(RemoveFaucet());
}

// Blends from the fixed starting point by elapsed time, so the speed is even whatever the frame
// rate: with kMotion at 1, the object is a quarter of the way after 0.25 s. The reference is
// tested after each wait because the object may be gone by then.
engine::Routine RemoveKitchenFaucet::Slide(engine::Ref<engine::Transform> object, engine::Vec3 to) {
    const engine::Vec3 from = object->position();
    float elapsed = 0;
    while (elapsed < kMotion) {
        object->SetPosition(glm::mix(from, to, std::clamp(elapsed / kMotion, 0.0f, 1.0f)));
        elapsed += object->gameObject().world().time().deltaTime;
        co_await engine::NextFrame();
        if (!object) co_return;
    }
    // The last frame rarely falls exactly on kMotion, so the end position is set outright.
    object->SetPosition(to);
}

engine::Routine RemoveKitchenFaucet::RemoveFaucet() {
    if (engine::Animator* tap = Controller.Get()) tap->SetTrigger("StopWaterTab");
    co_await engine::Seconds(kPause);
    engine::GameObject* worn = RemoveableFaucet.Get();
    const engine::Transform* lifted = RemoveableMovePoint.Get();
    // Without a move point only the slide is skipped; the objects are still switched below.
    if (worn && lifted) {
        engine::Routine slide = Slide(engine::Ref<engine::Transform>(worn->transform()), lifted->position());
        co_await slide;
    }
    if (engine::GameObject* old = RemoveableFaucet.Get()) old->SetActive(false);
    if (engine::GameObject* repaired = RepairedFaucet.Get()) repaired->SetActive(true);
    co_await engine::Seconds(kPause);
    StartRoutine(PlaceFaucet());
}

engine::Routine RemoveKitchenFaucet::PlaceFaucet() {
    engine::LogInfo("Pleacing fauset");
    engine::GameObject* repaired = RepairedFaucet.Get();
    const engine::Transform* place = PlaceableMovePoint.Get();
    if (repaired && place) {
        engine::Routine slide = Slide(engine::Ref<engine::Transform>(repaired->transform()), place->position());
        co_await slide;
    }
    if (engine::Animator* tap = Controller.Get()) tap->SetTrigger("CloseTap");
    swapped = true;
    // The mission ends only once the screws are in as well; this asks, and the last screw asks again.
    if (ScrewPlacementController* mission = missioncontroller.Get()) mission->QuestDone();
}

}  // namespace filiz
