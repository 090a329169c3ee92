/*
 * Gathers static colliders, bakes them into a mesh, and moves agents over it with a Detour crowd.
 * Collected geometry is kept, so a changed carving obstacle re-bakes with new cuts alone. A bake
 * runs at once or in the background, and a generation number decides whether a background result
 * is still wanted. Each installed mesh gets a new crowd, into which agents and non-carving
 * obstacles are entered again. The per-frame step checks carving, feeds changes to the crowd,
 * updates it, then copies the results back to the agents and their objects.
 */
#include "engine/navigation/navigation_system.h"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Slots are shared by agents and non-carving obstacles; addAgent gives -1 once they run out.
constexpr int kMaxCrowd = 256;
constexpr float kMaxAgentRadius = 3;  ///< metres: obstacles stand in the crowd as wide, still agents

dtCrowdAgentParams AgentParams(const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(a.speed, 0.0f);
    // Both ranges grow with the agent: a radius of 0.3 looks 3.6 m around for neighbours and
    // obstacles, and 9 m ahead when shortening its path.
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 3;
    p.separationWeight = 2;
    return p;
}
}  // namespace

NavigationSystem::NavigationSystem(World& world) : WorldSystem(world) {}

// Components may be disabled after the system is gone; with the pointer cleared, their OnDisable
// does not call back into it.
NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        a->system_ = nullptr;
    }
    for (NavMeshObstacle* o : obstacles_) {
        o->crowdIndex_ = -1;
        o->system_ = nullptr;
    }
}

NavMeshGeometry NavigationSystem::CollectGeometry() const {
    NavMeshGeometry out;
    world().VisitObjects(false, [&](GameObject& object) {
        if (!(layerMask & (1u << static_cast<unsigned>(object.layer)))) return true;
        for (Collider* c : object.GetComponents<Collider>()) {
            // Only what stays put: moving bodies and doors would leave stale walls in the mesh. The body is looked
            // up rather than asked of the collider, which learns of it only when woken, after a scene's build.
            if (!c->enabled() || c->isTrigger) continue;
            // Any enabled body on the object or above it excludes the collider; one with a
            // disabled body is still baked.
            if (const Rigidbody* body = object.GetComponentInParent<Rigidbody>(); body && body->enabled()) continue;
            const Transform& t = c->transform();
            const Vec3 scale = t.lossyScale();
            if (auto* box = dynamic_cast<BoxCollider*>(c)) {
                out.AddBox({t.TransformPoint(box->center), glm::abs(box->size * scale), t.rotation()});
            } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
                // Spheres are baked as their enclosing box, widened by the largest scale axis:
                // radius 0.5 at scale (1, 2, 1) gives a cube of 2 m.
                const float d =
                    sphere->radius * 2 * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
                out.AddBox({t.TransformPoint(sphere->center), Vec3(d), t.rotation()});
            } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
                const float d = capsule->radius * 2;
                Vec3 size(d);
                // The long axis is never shorter than the diameter, so a height below it gives a
                // cube. Radius 0.5 and height 2 along y give 1 x 2 x 1 before scale.
                size[std::clamp(capsule->direction, 0, 2)] = std::max(capsule->height, d);
                out.AddBox({t.TransformPoint(capsule->center), glm::abs(size * scale), t.rotation()});
            } else if (const ShapeGeometry geometry = c->Geometry();
                       const auto* triangles = std::get_if<TriangleMeshShape>(&geometry)) {
                // Any triangle shape: a mesh collider's, or a terrain's ground.
                if (!triangles->vertices || !triangles->indices) continue;
                const std::vector<Vec3>& points = *triangles->vertices;
                const std::vector<uint32_t>& indices = *triangles->indices;
                const Mat4& toWorld = t.LocalToWorld();
                // Leftover indices that do not fill a triangle are ignored: 7 indices give two
                // triangles.
                for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                    auto at = [&](size_t k) { return Vec3(toWorld * Vec4(points[indices[i + k]], 1)); };
                    out.AddTriangle(at(0), at(1), at(2));
                }
            }
        }
        return true;
    });
    return out;
}

void NavigationSystem::Bake() {
    StartBake(false, true);
}

void NavigationSystem::BakeNow() {
    StartBake(true, true);
}

// With `collect` off, the last collected geometry is baked again with the present cuts. Before the
// first collection there is nothing to cut from, so such a request ends here.
void NavigationSystem::StartBake(bool now, bool collect) {
    if (collect) {
        bakedGeometry_ = CollectGeometry();
        haveGeometry_ = true;
    }
    if (!haveGeometry_) return;
    std::vector<NavMeshBox> cuts;
    for (NavMeshObstacle* o : obstacles_) {
        if (!o->carving) continue;
        cuts.push_back(o->WorldBox());
        // Recorded as the cuts are taken, so that later movement is measured from this hole and
        // the same move does not ask for another bake.
        o->cutAt_ = o->transform().position();
        o->cutPending_ = false;
    }
    // Raised even when the request only waits below, which makes the result of a running bake
    // stale. If bake 1 runs and two more requests arrive, the count is 3, result 1 is dropped, and
    // one follow-up bake runs as 4.
    const unsigned generation = ++bakeGeneration_;
    if (now) {
        std::string error;
        auto mesh = NavMesh::Bake(bakedGeometry_, settings, cuts, &error);
        if (!mesh) LogWarning("The navigation mesh could not be baked: {}.", error);
        baking_ = false;
        bakeAgain_ = false;
        // A failed bake passes null, which removes the old mesh and its crowd too.
        SetMesh(std::move(mesh));
        return;
    }
    if (baking_) {
        bakeAgain_ = true;
        return;
    }
    baking_ = true;
    struct Job {
        NavMeshGeometry geometry;
        NavMeshBuildSettings settings;
        std::vector<NavMeshBox> cuts;
        std::shared_ptr<NavMesh> result;
        std::string error;
    };
    // The job owns copies of all its inputs, so the system may collect again or change settings
    // while the worker reads them.
    auto job = std::make_shared<Job>(Job{bakedGeometry_, settings, std::move(cuts), nullptr, {}});
    world().RunInBackground(
        [job] { job->result = NavMesh::Bake(job->geometry, job->settings, job->cuts, &job->error); },
        [this, job, generation] {
            // Cleared before the follow-up call below, which would otherwise only mark itself as
            // waiting again.
            baking_ = false;
            if (generation == bakeGeneration_) {
                if (!job->result) LogWarning("The navigation mesh could not be baked: {}.", job->error);
                SetMesh(std::move(job->result));
            }
            // No new collection is needed: a waiting request that collected has already replaced
            // the stored geometry, and the cuts are read afresh.
            if (std::exchange(bakeAgain_, false)) StartBake(false, false);
        });
}

void NavigationSystem::SetMesh(NavMeshPtr mesh) {
    mesh_ = std::move(mesh);
    // Done before the event, so that listeners already find the agents in the new crowd.
    RebuildCrowd();
    meshChanged.Raise();
}

bool NavigationSystem::CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const {
    if (!mesh_) {
        // Leaves no corners from an earlier query in the caller's path.
        path.ClearCorners();
        return false;
    }
    return mesh_->CalculatePath(from, to, areaMask, path);
}

bool NavigationSystem::SamplePosition(Vec3 point, NavMeshHit& hit, float maxDistance, int areaMask) const {
    if (!mesh_) {
        hit = {};
        return false;
    }
    return mesh_->SamplePosition(point, hit, maxDistance, areaMask);
}

// Slot numbers and polygon references belong to one crowd and one mesh, so everything is entered
// anew rather than carried over. The old crowd holds its own mesh pointer, which keeps that mesh
// alive until the crowd is freed.
void NavigationSystem::RebuildCrowd() {
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    for (NavMeshObstacle* o : obstacles_) o->crowdIndex_ = -1;
    crowd_.reset();
    if (!mesh_) return;
    auto crowd = std::make_unique<Crowd>();
    crowd->crowd = dtAllocCrowd();
    crowd->mesh = mesh_;
    // The crowd stays local until initialised, so a non-null `crowd_` can be used without further
    // checks, and implies a mesh.
    if (!crowd->crowd || !crowd->crowd->init(kMaxCrowd, kMaxAgentRadius, mesh_->data().mesh)) {
        LogError("The navigation crowd could not be made; agents stand still.");
        return;
    }
    crowd_ = std::move(crowd);
    // Agents go in before obstacles and so get the slots first when there are too few.
    for (NavMeshAgent* a : agents_) {
        AddToCrowd(*a);
        a->Resubmit();
    }
    for (NavMeshObstacle* o : obstacles_) AddToCrowd(*o);
}

void NavigationSystem::AddToCrowd(NavMeshAgent& agent) {
    if (!crowd_) return;
    const Vec3 p = agent.transform().position();
    const dtCrowdAgentParams params = AgentParams(agent);
    agent.crowdIndex_ = crowd_->crowd->addAgent(&p.x, &params);
    // The crowd's position is taken over because it may differ from the object's, for instance in
    // height above the mesh.
    if (agent.crowdIndex_ >= 0) agent.position_ = ToVec3(crowd_->crowd->getAgent(agent.crowdIndex_)->npos);
}

void NavigationSystem::AddToCrowd(NavMeshObstacle& obstacle) {
    // A carving obstacle is already a hole in the mesh and needs no body in the crowd.
    if (!crowd_ || obstacle.carving) return;
    const NavMeshBox box = obstacle.WorldBox();
    dtCrowdAgentParams p{};
    // Half the footprint's diagonal, so the circle encloses the corners of an upright box: 3 x 4 m
    // gives 2.5 m. The speed and steering flags stay zero, so it does not walk by itself.
    p.radius = std::clamp(0.5f * std::hypot(box.size.x, box.size.z), 0.05f, kMaxAgentRadius);
    p.height = std::max(box.size.y, 0.1f);
    p.collisionQueryRange = p.radius;
    p.pathOptimizationRange = p.radius;
    // Crowd positions are at the feet: a box 2 m tall centred at y = 1 stands at y = 0.
    const Vec3 at = box.center - Vec3(0, box.size.y * 0.5f, 0);
    obstacle.crowdIndex_ = crowd_->crowd->addAgent(&at.x, &p);
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    AddToCrowd(agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    std::erase(agents_, &agent);
}

void NavigationSystem::Register(NavMeshObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    // Keeps the first carving check from taking the starting place for a move.
    obstacle.lastSeen_ = obstacle.transform().position();
    if (obstacle.carving) {
        CutsChanged();
    } else {
        AddToCrowd(obstacle);
    }
}

void NavigationSystem::Unregister(NavMeshObstacle& obstacle) {
    if (crowd_ && obstacle.crowdIndex_ >= 0) crowd_->crowd->removeAgent(obstacle.crowdIndex_);
    obstacle.crowdIndex_ = -1;
    // Removed from the list before the re-bake, which would otherwise cut its hole again.
    std::erase(obstacles_, &obstacle);
    if (obstacle.carving) CutsChanged();
}

void NavigationSystem::CutsChanged() {
    // Cuts changed before the first collection need no bake of their own, since the first one
    // reads every registered carving obstacle.
    if (haveGeometry_) StartBake(false, false);
}

// Waits until a moved obstacle rests, so that one push costs one bake instead of one per frame.
// With the defaults, a crate pushed 0.3 m is marked while moving and cut again after 0.5 s at
// rest.
void NavigationSystem::CheckCarving(float seconds) {
    bool again = false;
    for (NavMeshObstacle* o : obstacles_) {
        if (!o->carving) continue;
        const Vec3 now = o->transform().position();
        if (glm::distance(now, o->lastSeen_) > 1e-4f) {
            o->restingFor_ = 0;
            o->lastSeen_ = now;
            // Measured from the last cut, not the last frame, so slow moves add up: three steps of
            // 0.04 m make 0.12 and pass a threshold of 0.1.
            if (glm::distance(now, o->cutAt_) >= o->carvingMoveThreshold) o->cutPending_ = true;
        } else {
            o->restingFor_ += seconds;
        }
        if (o->cutPending_ && o->restingFor_ >= o->carvingTimeToStationary) again = true;
    }
    if (again) CutsChanged();
}

void NavigationSystem::Animate() {
    const float dt = world().time().deltaTime;
    // Runs ahead of the crowd test, so that moved obstacles can still bring a new mesh when there
    // is no crowd.
    CheckCarving(dt);
    if (!crowd_ || dt <= 0) return;
    dtCrowd& crowd = *crowd_->crowd;

    for (NavMeshObstacle* o : obstacles_) {
        if (o->crowdIndex_ < 0) continue;
        const NavMeshBox box = o->WorldBox();
        // Obstacles are placed by their objects, not by the crowd. Writing the position before the
        // update lets agents steer around where the box is now.
        dtCrowdAgent* ag = crowd.getEditableAgent(o->crowdIndex_);
        const Vec3 at = box.center - Vec3(0, box.size.y * 0.5f, 0);
        ag->npos[0] = at.x;
        ag->npos[1] = at.y;
        ag->npos[2] = at.z;
    }
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        // Moved by hand (a teleport, a cut scene): the agent starts again from there.
        if (a->updatePosition && glm::distance(a->transform().position(), a->position_) > 0.01f)
            a->Warp(a->transform().position());
        // Warp may have lost the slot. If it found no mesh nearby, the slot is kept and the object
        // is put back at the crowd's position after the update.
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgentParams params = AgentParams(*a);
        // Sent each frame, so changes to speed, radius and the like take effect while walking.
        crowd.updateAgentParameters(a->crowdIndex_, &params);
        if (a->isStopped && !a->heldStill_) {
            const float zero[3] = {0, 0, 0};
            // This replaces the move target in the crowd, which is why the destination must be
            // submitted again on release. `heldStill_` limits both requests to the frame of the
            // change.
            crowd.requestMoveVelocity(a->crowdIndex_, zero);
            a->heldStill_ = true;
        } else if (!a->isStopped && a->heldStill_) {
            a->heldStill_ = false;
            a->Resubmit();
        }
    }

    crowd.update(dt, nullptr);

    const dtNavMeshQuery& query = *crowd.getNavMeshQuery();
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = crowd.getAgent(a->crowdIndex_);
        a->position_ = ToVec3(ag->npos);
        a->velocity_ = ToVec3(ag->vel);
        // Arrived or held agents keep their last corners, so the remaining distance stays
        // readable.
        if (a->hasPath_ && !a->arrived_ && !a->heldStill_) {
            // The corners left to walk, from where the agent now stands.
            const dtPathCorridor& corridor = ag->corridor;
            std::vector<float> corners(256 * 3);
            int count = 0;
            a->path_.corners.clear();
            const Vec3 target = ToVec3(corridor.getTarget());
            if (corridor.getPathCount() > 0 &&
                dtStatusSucceed(query.findStraightPath(ag->npos, &target.x, corridor.getPath(), corridor.getPathCount(),
                                                       corners.data(), nullptr, nullptr, &count, 256))) {
                for (int i = 0; i < count; ++i)
                    a->path_.corners.push_back(ToVec3(&corners[static_cast<size_t>(i) * 3]));
            }
            // Without a usable corridor, the straight line to the target stands in, so the length
            // below is not zero by mistake.
            if (a->path_.corners.empty()) a->path_.corners = {a->position_, target};
            // The floor of 5 cm lets an agent with a stopping distance of 0 arrive without hitting
            // the point exactly. The distance is measured along the path, not straight through
            // walls.
            const float stopAt = std::max(a->stoppingDistance, 0.05f);
            if (a->path_.Length() <= stopAt) {
                // `hasPath_` stays true; this flag alone keeps Resubmit from sending the agent off
                // again after a mesh swap.
                a->arrived_ = true;
                crowd.resetMoveTarget(a->crowdIndex_);
                a->velocity_ = Vec3(0);
            }
        }
        // Also makes object and agent agree, so that next frame's test for a move by hand sees
        // only outside changes.
        if (a->updatePosition) a->transform().SetPosition(a->position_);
        const Vec3 flat(a->velocity_.x, 0, a->velocity_.z);
        // Turns about the vertical only, and not below 0.1 m/s, where the direction is unsteady
        // and a zero vector could not be normalised.
        if (a->updateRotation && glm::length(flat) > 0.1f) {
            const Quat want = LookRotation(glm::normalize(flat));
            const Quat have = a->transform().rotation();
            // A quaternion and its negative are the same rotation, hence the absolute value; the
            // cap keeps rounding above 1 from making acos return NaN.
            const float angle = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(have, want)))));
            // The share of the turn made this frame: at 360 degrees per second and 1/60 s, 6 of 90
            // degrees, about 0.067. Tiny angles finish at once, which avoids dividing by zero.
            const float t = angle > 1e-3f ? std::min(1.0f, a->angularSpeed * dt / angle) : 1.0f;
            a->transform().SetRotation(glm::slerp(have, want, t));
        }
    }
}

void NavigationSystem::SceneUnloading(Scene& /*scene*/) {
    // The next scene brings or bakes its own mesh, with its own settings and layers: what one scene set is not
    // left to bake the next.
    settings = {};
    layerMask = ~0u;
    // Makes a bake still running for this scene stale, so its mesh is not installed in the next.
    ++bakeGeneration_;
    // Carving obstacles that unregister from here on start no bake.
    haveGeometry_ = false;
    bakedGeometry_ = {};
    mesh_.reset();
    // With the mesh gone, this only clears the slots and frees the crowd.
    RebuildCrowd();
}

}  // namespace engine
