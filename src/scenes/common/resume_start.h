#pragma once
// Where a child who comes back to a level at a later quest starts. The level's own start lies by the way in from
// the level before, which can be a long walk from the fourth stop; so a child resuming there starts on the way to
// the quest's target instead, a short walk short of it, facing along the path.
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class NavigationSystem;
class World;
}  // namespace engine

namespace filiz {

struct LevelKit;
class QuestGiver;
class vThirdPersonCamera;

/// Metres of path left between a resuming child and the quest's target: a few seconds' run, enough to see the
/// path line lead somewhere.
inline constexpr float kResumeWalk = 30;

struct StartPose {
    engine::Vec3 position{0};
    float yaw = 0;  ///< degrees about y: the way along the path
};

/// The point `walk` metres short of `target` along the navigation mesh's path from `start`, facing along the path;
/// none when there is no full path or it is no longer than that.
[[nodiscard]] std::optional<StartPose> PoseShortOfTarget(const engine::NavigationSystem& navigation, engine::Vec3 start,
                                                         engine::Vec3 target, float walk);

/// At the level's start, after the character choice has shown a child, moves the children near the first quest of
/// the giver's list that is not done, when that is not the level's first. At the start rather than when the level
/// is built, because the quests' flags of a run may be settled between the two.
class ResumeStart : public engine::Component {
public:
    engine::Vec3 levelStart{0};  ///< where the level puts a new child
    float walk = kResumeWalk;    ///< metres
    engine::Ref<QuestGiver> giver;
    engine::Ref<engine::GameObject> boy;
    engine::Ref<engine::GameObject> girl;
    engine::Ref<vThirdPersonCamera> followCamera;

    void Start() override;
    /// Whether it moved the children.
    [[nodiscard]] bool moved() const { return moved_; }

private:
    bool moved_ = false;
};

/// Adds the kit's `ResumeStart` for a level whose new children stand at `levelStart`.
ResumeStart& AddResumeStart(engine::World& world, const LevelKit& kit, engine::Vec3 levelStart);

}  // namespace filiz
