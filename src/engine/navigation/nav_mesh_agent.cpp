/*
 * Connects an agent component to the crowd that the navigation system steps. Enabling registers
 * it, and destinations are planned on the mesh, then handed to the crowd as a polygon and point.
 * The crowd slot is the shared state: without one the agent counts as off the mesh and requests do
 * nothing. The system refreshes position, velocity and remaining corners after each crowd update.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <recastnavigation/DetourCrowd.h>

#include <limits>

#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

void NavMeshAgent::OnEnable() {
    system_ = &world().System<NavigationSystem>();
    // Set before registering, because Register replaces it with the crowd's position when a crowd
    // exists.
    position_ = transform().position();
    system_->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

bool NavMeshAgent::isOnNavMesh() const {
    return system_ && crowdIndex_ >= 0 && system_->crowd_;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    if (!isOnNavMesh()) return false;
    NavMeshPath planned;
    // A failed plan leaves the previous destination and path in force; a partial path is accepted.
    if (!system_->CalculatePath(position_, target, areaMask, planned)) return false;
    destination_ = target;
    path_ = std::move(planned);
    hasPath_ = true;
    // Must be cleared before Resubmit, which sends nothing for an arrived agent.
    arrived_ = false;
    Resubmit();
    // Resubmit may have dropped the path again, so this can still be false.
    return hasPath_;
}

void NavMeshAgent::Resubmit() {
    if (!hasPath_ || !isOnNavMesh()) return;
    dtCrowd& crowd = *system_->crowd_->crowd;
    const NavMesh::Data& data = system_->mesh_->data();
    dtPolyRef ref = 0;
    Vec3 onMesh{};
    if (!data.Nearest(destination_, NavMesh::Data::Extents(system_->mesh_->settings()), areaMask, ref, onMesh)) {
        // The destination itself is off the mesh: walk to where the planned path ends.
        if (path_.corners.empty() ||
            !data.Nearest(path_.corners.back(), NavMesh::Data::Extents(system_->mesh_->settings()), areaMask, ref,
                          onMesh)) {
            ResetPath();
            return;
        }
    }
    if (arrived_) return;
    crowd.requestMoveTarget(crowdIndex_, ref, &onMesh.x);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    arrived_ = false;
    path_.ClearCorners();
    if (isOnNavMesh()) system_->crowd_->crowd->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(Vec3 position) {
    if (!system_ || !system_->mesh_) return false;
    NavMeshHit hit;
    // The search reaches 1.6 m with the defaults: the larger of 4 * 0.3 = 1.2 and the height.
    if (!system_->mesh_->SamplePosition(position, hit, std::max(radius * 4, height))) return false;
    if (crowdIndex_ >= 0 && system_->crowd_) system_->crowd_->crowd->removeAgent(crowdIndex_);
    crowdIndex_ = -1;
    // Moved first, since AddToCrowd reads the object's position.
    transform().SetPosition(hit.position);
    system_->AddToCrowd(*this);
    position_ = hit.position;
    velocity_ = Vec3(0);
    Resubmit();
    return crowdIndex_ >= 0;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return std::numeric_limits<float>::infinity();
    return path_.Length();
}

}  // namespace engine
