/*
 * Carries a recyclable from its release to its resting place in a bin. CheckBin matches it and
 * starts a coroutine that runs two MoveToTarget legs in turn, then reports to the manager.
 * Interactable and gliding_ hold the state that the manager's completion test reads, and the
 * stored waypoints let OnEnable restart an interrupted glide.
 */
#include "game/city/board/recycleable_object_interaction.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/city/board/recycable_bin.h"
#include "game/city/board/recycle_manager.h"

namespace filiz {

void RecycleableObjectInteraction::Start() {
    if (RecycleManager* manager = RecycleManager::Instance.Get()) {
        auto& objects = manager->RecycleableObjects;
        // The search keeps an object from being listed twice.
        if (std::find(objects.begin(), objects.end(), this) == objects.end()) objects.emplace_back(this);
    }
}

void RecycleableObjectInteraction::OnEnable() {
    // A glide ends with its object's deactivation; taken up again it finishes, or the board could never complete.
    if (!gliding_) return;
    // The whole path is run again from the current position: an object stopped on its second leg
    // first returns to the first waypoint.
    engine::Routine glide = MoveToTargetController(glideFirst_, glideSecond_);
    StartRoutine(std::move(glide));
}

void RecycleableObjectInteraction::CheckBin() {
    if (!Interactable) return;
    engine::PhysicsWorld& physics = world().System<engine::PhysicsWorld>();
    // Points are tried in list order and the first fitting bin wins. A miss or a bin of another
    // kind only moves on to the next point.
    for (const engine::Ref<engine::Transform>& point : RaycastPoints) {
        if (!point) continue;
        const std::optional<engine::RaycastHit> hit =
            physics.Raycast(point->position(), kProbeDirection, engine::PhysicsWorld::kUnbounded, targetLayer);
        if (!hit) continue;
        engine::Transform& binTransform = hit->transform();
        const RecycableBin* bin = binTransform.gameObject().GetComponent<RecycableBin>();
        if (!bin || bin->Type != Type) continue;
        // A bin without its two waypoints cannot take the object; it stays draggable rather than stuck.
        if (binTransform.childCount() < 2) continue;
        // Both flags change before the glide starts, so the manager goes on counting this object
        // as pending although it can no longer be dragged.
        Interactable = false;
        gliding_ = true;
        glideFirst_ = binTransform.GetChild(0);
        glideSecond_ = binTransform.GetChild(1);
        engine::Routine glide = MoveToTargetController(glideFirst_, glideSecond_);
        StartRoutine(std::move(glide));
        return;
    }
}

engine::Routine RecycleableObjectInteraction::MoveToTargetController(engine::Ref<engine::Transform> target1,
                                                                     engine::Ref<engine::Transform> target2) {
    engine::Routine first = MoveToTarget(target1);
    co_await first;
    engine::Routine second = MoveToTarget(target2);
    co_await second;
    // Cleared before the check, or this object would itself count as pending and the last glide
    // could not complete the board.
    gliding_ = false;
    if (RecycleManager* manager = RecycleManager::Instance.Get()) manager->CheckAllObjects();
}

engine::Routine RecycleableObjectInteraction::MoveToTarget(engine::Ref<engine::Transform> target) {
    engine::Transform& self = transform();
    const engine::Vec3 start = self.position();
    float elapsed = 0;
    while (elapsed < kGlideSeconds) {
        if (target)
            self.SetPosition(glm::mix(start, target->position(), std::clamp(elapsed / kGlideSeconds, 0.0f, 1.0f)));
        elapsed += world().time().deltaTime;
        co_await engine::NextFrame();
    }
    // The loop ends without drawing the end point. With frames of 0.4 s it places the object at 0,
    // 0.4 and 0.8 of the way, then stops at 1.2, and this line puts it exactly on the waypoint.
    if (target) self.SetPosition(target->position());
}

}  // namespace filiz
