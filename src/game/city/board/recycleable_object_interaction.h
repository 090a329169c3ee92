#pragma once
// A recyclable on the cork board. Let go, it casts rays from its probe points towards world −X; when one reaches
// a bin of its kind it can no longer be dragged and glides into the bin through the bin's two waypoints, 1 second
// each, then asks the manager whether the board is done.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/city/board/recycleable_type.h"

namespace engine {
class Transform;
}

namespace filiz {

class RecycleableObjectInteraction : public engine::Component {
public:
    static constexpr float kGlideSeconds = 1;  ///< per waypoint
    /// The direction of the probe rays, in world space.
    static constexpr engine::Vec3 kProbeDirection{-1, 0, 0};

    RecycleableType Type = RecycleableType::Paper;
    bool Interactable = true;  ///< may still be dragged; cleared once when matched
    uint32_t targetLayer = 0;  ///< layers that the probe rays may hit
    std::vector<engine::Ref<engine::Transform>> RaycastPoints;

    /// Matches the object with a bin of its kind that a probe ray reaches, and starts its glide.
    void CheckBin();
    /// Matched, and still on its way into the bin.
    [[nodiscard]] bool IsGliding() const { return gliding_; }

    void Start() override;
    void OnEnable() override;

private:
    engine::Routine MoveToTargetController(engine::Ref<engine::Transform> target1,
                                           engine::Ref<engine::Transform> target2);
    engine::Routine MoveToTarget(engine::Ref<engine::Transform> target);

    bool gliding_ = false;
    /// The bin's waypoints of the glide under way, for a glide cut short by the object's deactivation.
    engine::Ref<engine::Transform> glideFirst_;
    engine::Ref<engine::Transform> glideSecond_;
};

}  // namespace filiz
