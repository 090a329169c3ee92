#pragma once
// A tip that points: a 3D arrow that bobs gently over a point until the tip is withdrawn. It is a tip giver, so a
// tip controller's entry shows it when its conditions hold.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/quests/tip_giver.h"

namespace engine {
class World;
}

namespace filiz {

class MissionTipArrow : public engine::Component, public ITipGiver {
public:
    /// Metres up and down about the rest height, and bobs per second.
    float bobHeight = 0.12f;
    float bobRate = 0.8f;
    /// Degrees per second about the upright axis, so that the arrow reads from every side.
    float spinRate = 45;
    /// The arrow's figure; shown while the tip is given.
    engine::Ref<engine::GameObject> arrow;
    /// Where the arrow's tip rests, in world metres.
    engine::Vec3 restPoint{0};

    [[nodiscard]] bool CanGiveTip() const override { return canGive_; }
    void SetCanGiveTip(bool canGive) override { canGive_ = canGive; }
    /// Shows the arrow, unless the tip is no longer wanted.
    void GiveTip() override;
    void CancelTip() override;
    [[nodiscard]] engine::GameObject* ReturnMyObject() override { return &gameObject(); }
    [[nodiscard]] bool IsShowing() const;

    void Update() override;

private:
    bool canGive_ = true;
    float time_ = 0;
};

/// Builds the arrow over `point` (world metres: the tip rests `clearance` metres above it), hidden until given.
MissionTipArrow& BuildMissionTipArrow(engine::World& world, engine::Vec3 point, float clearance = 0.3f);

}  // namespace filiz
