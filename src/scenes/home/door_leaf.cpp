#include "scenes/home/door_leaf.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace filiz {

// After the animators, so that the pose seen is the one the next physics step meets.
void DoorLeaf::LateUpdate() {
    const engine::Transform& t = transform();
    const bool swinging = glm::distance(t.localPosition(), lastPosition_) > 1e-5f ||
                          std::abs(glm::dot(t.localRotation(), lastRotation_)) < 1 - 1e-7f;
    lastPosition_ = t.localPosition();
    lastRotation_ = t.localRotation();
    engine::BoxCollider* box = solid.Get();
    if (!box) return;
    // At rest and solid it stays so: a child walking into a shut door is stopped by it.
    if (!swinging && box->enabled()) return;
    const bool givesWay = swinging || Touched();
    if (box->enabled() == givesWay) box->SetEnabled(!givesWay);
}

bool DoorLeaf::Touched() {
    const engine::BoxCollider& box = *solid;
    const engine::Transform& t = box.transform();
    // Balls along the leaf's middle, at a child's knee and chest, as wide as the leaf is thick and the clearance.
    constexpr float kStep = 0.2f;  ///< metres between balls, under a child's width
    const float radius = box.size.z / 2 + clearance;
    const int count = std::max(2, static_cast<int>(std::ceil(box.size.x / kStep)) + 1);
    std::array<engine::Collider*, 2> found{};
    auto& physics = world().System<engine::PhysicsWorld>();
    for (float height : {-box.size.y / 3, 0.0f}) {
        for (int i = 0; i < count; ++i) {
            const float x = -box.size.x / 2 + box.size.x * static_cast<float>(i) / static_cast<float>(count - 1);
            const engine::Vec3 at = t.TransformPoint(box.center + engine::Vec3(x, height, 0));
            if (physics.OverlapSphere(at, radius, found, characterLayers, engine::TriggerQuery::Ignore) > 0)
                return true;
        }
    }
    return false;
}

}  // namespace filiz
