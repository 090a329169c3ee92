/*
 * Copies the box's shape into the obstacle once per call, so a box changed later needs another
 * call.
 */
#include "game/player/obstacle_paste.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/game_object.h"

namespace filiz {

void ObstaclePaste::SetValues() {
    B_collider = gameObject().GetComponent<engine::BoxCollider>();
    navMeshObstacle = gameObject().GetComponent<engine::NavMeshObstacle>();
    // Both components must already be on this object.
    navMeshObstacle->center = B_collider->center;
    navMeshObstacle->size = B_collider->size;
}

void ObstaclePaste::ExposeMethods(engine::MethodList& methods) {
    methods.Add("Set", [this] { SetValues(); });
}

}  // namespace filiz
