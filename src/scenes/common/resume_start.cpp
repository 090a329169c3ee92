/*
 * Moves both children to a pose on the navigation path a set distance before their next quest's
 * target. AddResumeStart creates the component and fills its references from the kit; its Start
 * later picks the quest, asks PoseShortOfTarget for the pose and applies it. If a check fails on
 * the way, the children stay where they were and moved_ remains false.
 */
#include "scenes/common/resume_start.h"

#include <cmath>

#include "engine/navigation/navigation_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/player/v_third_person_camera.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "scenes/common/level_kit.h"

namespace filiz {

using engine::Vec3;

namespace {

/// Characters are put down a hair above the mesh, which may lie a little under the floor it was baked from.
constexpr float kAboveMesh = 0.05f;

}  // namespace

std::optional<StartPose> PoseShortOfTarget(const engine::NavigationSystem& navigation, Vec3 start, Vec3 target,
                                           float walk) {
    engine::NavMeshPath path;
    if (!navigation.CalculatePath(start, target, engine::kAllAreas, path)) return std::nullopt;
    if (path.status != engine::NavMeshPathStatus::PathComplete || path.Length() <= walk) return std::nullopt;
    // Back from the end, leg by leg, until `walk` metres are used up.
    float left = walk;
    // With `walk` at zero or more, the length check above guarantees at least one leg, so size() -
    // 1 does not wrap.
    for (size_t i = path.corners.size() - 1; i > 0; --i) {
        const Vec3 from = path.corners[i - 1];
        const Vec3 to = path.corners[i];
        const float leg = glm::length(to - from);
        if (leg < left) {
            left -= leg;
            continue;
        }
        // Measured back from the leg's end: with a 30 m walk, a last leg of 10 m leaves 20, and a
        // 40 m leg before it gives 20 / 40, its midpoint. The guard avoids dividing by a
        // zero-length leg.
        const Vec3 at = glm::mix(to, from, leg > 0 ? left / leg : 0.0f);
        const Vec3 along = to - from;
        // Yaw 0 faces +z and 90 faces +x; height differences do not affect it.
        return StartPose{at + Vec3(0, kAboveMesh, 0), std::atan2(along.x, along.z) * engine::kRadToDeg};
    }
    return std::nullopt;
}

void ResumeStart::Start() {
    if (!giver) return;
    const std::vector<QuestData>& list = giver->questList;
    size_t next = 0;
    while (next < list.size() && list[next].questISO && list[next].questISO->isCompleted) ++next;
    // Flags of done, done, open give 2. An entry without a questISO also ends the count.
    if (next == 0 || next >= list.size() || !list[next].PathTransform) return;
    const auto& navigation = world().System<engine::NavigationSystem>();
    const std::optional<StartPose> pose =
        PoseShortOfTarget(navigation, levelStart, list[next].PathTransform->position(), walk);
    if (!pose) return;
    const engine::Quat facing = engine::EulerToQuat({0, pose->yaw, 0});
    for (engine::GameObject* child : {boy.Get(), girl.Get()}) {
        if (!child) continue;
        child->transform().SetPositionAndRotation(pose->position, facing);
        // The follow camera starts behind the child that is shown, looking the way it faces.
        if (child->activeSelf() && followCamera) followCamera->SetMainTarget(&child->transform());
    }
    moved_ = true;
}

ResumeStart& AddResumeStart(engine::World& world, const LevelKit& kit, Vec3 levelStart) {
    auto& resume = world.CreateObject("Resumed start").AddComponent<ResumeStart>();
    resume.levelStart = levelStart;
    // References missing from the kit stay empty; Start does nothing without a giver and skips an
    // absent child or camera.
    if (kit.giver) resume.giver = *kit.giver;
    if (kit.rig.boy) resume.boy = *kit.rig.boy;
    if (kit.rig.girl) resume.girl = *kit.rig.girl;
    if (kit.rig.followCamera) resume.followCamera = *kit.rig.followCamera;
    return resume;
}

}  // namespace filiz
