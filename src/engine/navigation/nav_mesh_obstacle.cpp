/*
 * Registers a box obstacle with the navigation system while enabled and gives its box in world
 * space.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/navigation_system.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

NavMeshBox NavMeshObstacle::WorldBox() const {
    const Transform& t = transform();
    // The absolute value keeps edge lengths positive under a mirroring scale: size 2 at scale -1
    // stays 2.
    return {t.TransformPoint(center), glm::abs(size * t.lossyScale()), t.rotation()};
}

void NavMeshObstacle::OnEnable() {
    system_ = &world().System<NavigationSystem>();
    system_->Register(*this);
}

void NavMeshObstacle::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

}  // namespace engine
