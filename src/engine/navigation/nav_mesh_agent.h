#pragma once
// Walks its object over the scene's navigation mesh towards a destination, keeping clear of other agents and of
// obstacles. The navigation system steps it after the frame's physics.
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;          ///< metres per second at full pace
    float angularSpeed = 360;    ///< degrees per second when turning towards the way ahead
    float acceleration = 8;      ///< metres per second squared
    float stoppingDistance = 0;  ///< metres short of the destination where the agent stops
    float radius = 0.3f;         ///< metres, for keeping apart from others
    float height = 1.6f;         ///< metres
    bool updatePosition = true;  ///< moves the object; off, only `nextPosition` moves
    bool updateRotation = true;  ///< turns the object to face its way
    bool autoBraking = true;     ///< slows down on the way in, so that it does not overshoot
    bool isStopped = false;      ///< holds the agent where it is, keeping its path
    int areaMask = kAllAreas;

    /// Plans a path to `target` (its nearest mesh point); false when the agent is off the mesh or there is none.
    bool SetDestination(Vec3 target);
    void ResetPath();
    /// Puts the agent at the mesh point nearest to `position`, without walking there.
    bool Warp(Vec3 position);

    [[nodiscard]] Vec3 destination() const { return destination_; }
    [[nodiscard]] bool hasPath() const { return hasPath_; }
    [[nodiscard]] bool isOnNavMesh() const;
    /// Metres still to walk along the path; infinity while no path is known.
    [[nodiscard]] float remainingDistance() const;
    [[nodiscard]] Vec3 velocity() const { return velocity_; }
    [[nodiscard]] Vec3 nextPosition() const { return position_; }
    [[nodiscard]] NavMeshPathStatus pathStatus() const { return path_.status; }
    [[nodiscard]] const NavMeshPath& path() const { return path_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    /// Hands the destination to the crowd again, after the mesh was swapped.
    void Resubmit();

    Vec3 destination_{0};
    Vec3 position_{0};
    Vec3 velocity_{0};
    NavMeshPath path_;
    bool hasPath_ = false;
    bool arrived_ = false;
    bool heldStill_ = false;  ///< `isStopped` was seen, so the walk resumes when it clears
    int crowdIndex_ = -1;
    NavigationSystem* system_ = nullptr;
};

}  // namespace engine
