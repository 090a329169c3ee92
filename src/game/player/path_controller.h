#pragma once
// The scene's path guide. While the player has asked for help it draws a ribbon on the ground along the
// navigation path from the active character to the current target, and keeps it up to date while the character
// moves. A target that cannot be reached is replaced by the nearest reachable point around it.
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace filiz {

class vThirdPersonController;

class PathController : public engine::Component {
public:
    /// The scene's guide, read-only; the first one woken keeps the place.
    static const engine::Ref<PathController>& Instance;

    /// The current target; written by `SetNewTarget`, `ClosePath` and the quest giver.
    engine::Ref<engine::Transform> TargetMission;
    /// The active character; written by the character choice.
    engine::Ref<engine::Transform> PlayerPos;
    /// The drawn line; its object is shown only while help is on.
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineWidth = 0.1f;  ///< metres, at both ends of the line
    engine::MaterialPtr lineMaterial;
    float searchRadius = 10;  ///< metres around an unreachable target searched for a substitute
    bool showDebugInfo = true;
    bool NeedHelp = false;
    /// A mission holds the player: the line is emptied and not updated.
    bool isInMission = false;
    bool autoUpdateOnMovement = true;
    float updateDistance = 1;     ///< metres moved that ask for a new path
    float updateInterval = 0.5f;  ///< least seconds of game time between movement re-paths
    /// Read for the motion check; taken from the character when the guide starts, if not set.
    engine::Ref<vThirdPersonController> characterController;
    engine::NavMeshPath path;
    /// A pending re-path, served once a frame while help is on and no mission holds the player.
    bool shouldUpdatePath = true;
    engine::Vec3 actualTarget{0};
    engine::Vec3 lastPlayerPosition{0};
    float lastUpdateTime = 0;  ///< seconds of game time

    /// Aims the guide at a new target; it does not switch help on.
    void SetNewTarget(engine::Transform* newTarget);
    /// Forgets the target, turns help off and hides the line.
    void ClosePath();
    /// Toggles help; the line's object shows exactly while it is on.
    void SetHelp();
    /// Computes and draws the path now.
    void UpdatePath();
    void ForceUpdatePath() { shouldUpdatePath = true; }
    [[nodiscard]] engine::Vec3 GetActualTarget() const { return actualTarget; }
    void SetSearchRadius(float newRadius);
    void SetAutoUpdate(bool enabled);
    void SetUpdateDistance(float distance);
    void SetUpdateInterval(float interval);
    void SetCharacterController(vThirdPersonController* controller);
    void SetMissionMode(bool missionMode) { isInMission = missionMode; }

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    static engine::Ref<PathController> instance_;

    void CheckMovement();
    [[nodiscard]] bool CheckControllerMotionState() const;
    /// Whether a fresh path to `point` is found and complete.
    [[nodiscard]] bool Reachable(engine::Vec3 point) const;
    [[nodiscard]] engine::Vec3 FindClosestAccessiblePoint(engine::Vec3 target) const;
    [[nodiscard]] engine::Vec3 RingSearch(engine::Vec3 center) const;
    [[nodiscard]] engine::Vec3 SpiralSearch(engine::Vec3 center) const;
    [[nodiscard]] bool CalculatePath(engine::Vec3 from, engine::Vec3 to, engine::NavMeshPath& into) const;

    bool duplicate_ = false;  ///< another guide held the place; this one is on its way out
};

}  // namespace filiz
