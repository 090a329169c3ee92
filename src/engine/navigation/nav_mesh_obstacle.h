#pragma once
// Something in the way of agents: a box that they steer around, or, when carving, a hole cut out of the mesh so
// that paths go around it. A carving obstacle that moves re-bakes the mesh once it has rested a moment.
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class NavigationSystem;

class NavMeshObstacle : public Component {
public:
    Vec3 center{0};  ///< in the object's own frame, before its scale
    Vec3 size{1};    ///< edge lengths, metres before scale
    bool carving = false;
    float carvingMoveThreshold = 0.1f;     ///< metres moved before the hole is cut again
    float carvingTimeToStationary = 0.5f;  ///< seconds at rest before a moved obstacle cuts again

    /// The box in world space, as a cut.
    [[nodiscard]] NavMeshBox WorldBox() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    Vec3 cutAt_{0};  ///< where the current hole was cut
    Vec3 lastSeen_{0};
    float restingFor_ = 0;
    bool cutPending_ = false;
    int crowdIndex_ = -1;
    NavigationSystem* system_ = nullptr;
};

}  // namespace engine
