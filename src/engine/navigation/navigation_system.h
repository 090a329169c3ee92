#pragma once
// The scene's navigation mesh. It is baked in the background from the static solid colliders of the loaded
// scenes (colliders without a rigid body and not triggers), or handed in whole by a scene's preparation.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world_system.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

class NavigationSystem final : public WorldSystem {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    NavMeshBuildSettings settings;
    /// Layers whose colliders are baked, as bits.
    uint32_t layerMask = ~0u;

    /// Collects the geometry now and bakes it in the background; the mesh is swapped in a later frame (the next
    /// one in a deterministic world), and `meshChanged` is raised. A bake asked for while one runs follows it.
    void Bake();
    /// Collects and bakes at once, on this thread: for tests and for a scene's build step.
    void BakeNow();
    /// The walkable geometry that `Bake` would use, as it stands now.
    [[nodiscard]] NavMeshGeometry CollectGeometry() const;
    /// Puts a mesh in place (null clears it).
    void SetMesh(NavMeshPtr mesh);
    [[nodiscard]] const NavMeshPtr& mesh() const { return mesh_; }
    [[nodiscard]] bool baking() const { return baking_; }
    Event<> meshChanged;

    // The queries of the scene's mesh; without a mesh they find nothing.
    bool CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const;
    bool SamplePosition(Vec3 point, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas) const;

    // Agents walk once a frame, after the frame steps have given them destinations and before the animators read
    // their speed.
    [[nodiscard]] int Order() const override { return -10; }
    void Animate() override;
    void SceneUnloading(Scene& scene) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    struct Crowd;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);
    /// A carving obstacle moved, appeared or left: the mesh is baked again.
    void CutsChanged();
    void StartBake(bool now, bool collect);
    void CheckCarving(float seconds);
    void RebuildCrowd();
    void AddToCrowd(NavMeshAgent& agent);
    void AddToCrowd(NavMeshObstacle& obstacle);

    NavMeshPtr mesh_;
    NavMeshGeometry bakedGeometry_;  ///< the colliders of the last bake, kept for carving re-bakes
    bool haveGeometry_ = false;
    bool baking_ = false;
    bool bakeAgain_ = false;
    unsigned bakeGeneration_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::unique_ptr<Crowd> crowd_;
};

}  // namespace engine
