/*
 * Keeps a line renderer filled with the corners of a navigation path from the player to the
 * target. Requests are gathered in `shouldUpdatePath`, and `Update` serves them with one
 * `UpdatePath`. When the direct path is not complete, three searches around the target are tried
 * in turn, and a candidate counts only if a complete path from the player leads to it. Those
 * searches report failure as a zero vector, which `IsZero` tests.
 */
#include "game/player/path_controller.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/player/v_third_person_controller.h"

namespace filiz {

using engine::Vec3;

engine::Ref<PathController> PathController::instance_;
const engine::Ref<PathController>& PathController::Instance = PathController::instance_;

namespace {
constexpr const char* kMissingReferences = "PathController: Gerekli referanslar eksik!";
constexpr const char* kNothingReachable = "Hiçbir erişilebilir nokta bulunamadı!";

/// A search that found nothing answers zero, so a point at the world origin counts as not found.
bool IsZero(Vec3 p) {
    constexpr float epsilon = 0.00001f;
    return glm::dot(p, p) < epsilon * epsilon;
}
}  // namespace

// `instance_` is a weak handle, so a guide that has been destroyed leaves the place free for the
// next one. A second live guide destroys its whole game object, and `duplicate_` keeps its `Start`
// and `Update` from touching the line if they still run.
void PathController::Awake() {
    if (instance_ && instance_.Get() != this) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void PathController::Start() {
    if (duplicate_) return;
    path = engine::NavMeshPath{};
    if (lineRenderer) {
        lineRenderer->startWidth = lineWidth;
        lineRenderer->endWidth = lineWidth;
        lineRenderer->useWorldSpace = true;
        if (lineMaterial) lineRenderer->material = lineMaterial;
    }
    if (PlayerPos) lastPlayerPosition = PlayerPos->position();
    if (!characterController && PlayerPos) {
        characterController = PlayerPos->gameObject().GetComponent<vThirdPersonController>();
        if (characterController && showDebugInfo) engine::LogInfo("Karakter controller otomatik olarak bulundu.");
    }
    lastUpdateTime = static_cast<float>(world().time().time);
    UpdatePath();
}

void PathController::Update() {
    if (duplicate_) return;
    if (world().input().GetKeyDown(engine::Key::H)) SetHelp();
    if (!NeedHelp) return;
    // Returning here leaves a pending request standing, to be served once the mission ends.
    if (isInMission) {
        if (lineRenderer && lineRenderer->positionCount() > 0) lineRenderer->positions.clear();
        return;
    }
    if (shouldUpdatePath) {
        UpdatePath();
        shouldUpdatePath = false;
    }
    // Runs after the request is served, so a re-path asked for by movement is drawn in a later
    // frame.
    if (autoUpdateOnMovement && PlayerPos) CheckMovement();
}

void PathController::SetNewTarget(engine::Transform* newTarget) {
    TargetMission = newTarget;
    isInMission = false;
    shouldUpdatePath = true;
}

void PathController::ClosePath() {
    TargetMission.Reset();
    NeedHelp = false;
    if (lineRenderer) lineRenderer->gameObject().SetActive(false);
}

void PathController::SetHelp() {
    NeedHelp = !NeedHelp;
    if (lineRenderer) lineRenderer->gameObject().SetActive(NeedHelp);
}

// The ring and spiral searches begin one metre out, so a radius below 1 would give them nothing to
// probe.
void PathController::SetSearchRadius(float newRadius) {
    searchRadius = std::max(newRadius, 1.0f);
}

void PathController::SetAutoUpdate(bool enabled) {
    autoUpdateOnMovement = enabled;
    if (showDebugInfo) engine::LogInfo("Otomatik güncelleme: {}", enabled ? "Açık" : "Kapalı");
}

void PathController::SetUpdateDistance(float distance) {
    updateDistance = std::max(distance, 0.1f);
}

void PathController::SetUpdateInterval(float interval) {
    updateInterval = std::max(interval, 0.1f);
}

void PathController::SetCharacterController(vThirdPersonController* controller) {
    characterController = controller;
    if (showDebugInfo) engine::LogInfo("Karakter controller manuel olarak atandı.");
}

void PathController::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetHelp", [this] { SetHelp(); });
    methods.Add("ClosePath", [this] { ClosePath(); });
    methods.Add("UpdatePath", [this] { UpdatePath(); });
    methods.Add("ForceUpdatePath", [this] { ForceUpdatePath(); });
}

// Distance is measured from where movement last asked for a re-path, so slow steps add up. With
// the defaults and no motion reported by the controller, 0.4 m after 0.5 s requests nothing and
// keeps the old reference, while 1.1 m after 1.2 s requests a path. Reported motion requests one
// each interval even below that distance.
void PathController::CheckMovement() {
    const auto now = static_cast<float>(world().time().time);
    if (now - lastUpdateTime < updateInterval) return;
    const Vec3 position = PlayerPos->position();
    const float moved = glm::distance(lastPlayerPosition, position);
    const bool moving = characterController && CheckControllerMotionState();
    if (moved >= updateDistance || moving) {
        if (moved >= updateDistance && showDebugInfo)
            engine::LogInfo("Path güncellendi - Hareket mesafesi: {:.2f}m", moved);
        lastPlayerPosition = position;
        lastUpdateTime = now;
        shouldUpdatePath = true;
    }
}

// The caller must have checked `characterController`. Squared lengths are compared, so 0.1 means a
// length of about 0.32: an input of 0.3 gives 0.09 and does not count, 0.4 gives 0.16 and does.
bool PathController::CheckControllerMotionState() const {
    const vThirdPersonController& c = *characterController;
    return c.isSprinting || c.isJumping || (c.isStrafing && glm::dot(c.input, c.input) > 0.1f) ||
           glm::dot(c.moveDirection, c.moveDirection) > 0.1f;
}

// Without a navigation system the corners are emptied but `status` keeps its earlier value, so the
// result must be tested before the status.
bool PathController::CalculatePath(Vec3 from, Vec3 to, engine::NavMeshPath& into) const {
    auto* navigation = world().FindSystem<engine::NavigationSystem>();
    if (!navigation) {
        into.ClearCorners();
        return false;
    }
    return navigation->CalculatePath(from, to, engine::kAllAreas, into);
}

void PathController::UpdatePath() {
    if (!TargetMission || !PlayerPos || !lineRenderer) {
        engine::LogWarning("{}", kMissingReferences);
        return;
    }
    path.ClearCorners();
    const Vec3 target = TargetMission->position();
    const Vec3 from = PlayerPos->position();
    bool ok = CalculatePath(from, target, path);
    // A call can succeed without the path being complete. If no substitute turns up, `ok` still
    // holds the direct attempt's result, so such an incomplete path is drawn as far as it goes.
    if (ok && path.status == engine::NavMeshPathStatus::PathComplete) {
        actualTarget = target;
    } else {
        if (showDebugInfo)
            engine::LogWarning("Doğrudan path bulunamadı. Path Status: {}", engine::ToString(path.status));
        const Vec3 p = FindClosestAccessiblePoint(target);
        if (!IsZero(p)) {
            path.ClearCorners();
            // The searches test candidates with a probe path of their own, so the route to the
            // chosen point has to be computed again into `path`.
            ok = CalculatePath(from, p, path);
            actualTarget = p;
            if (showDebugInfo)
                engine::LogInfo("En yakın erişilebilir nokta bulundu. Mesafe: {:.2f}m", glm::distance(target, p));
        }
    }
    if (!ok) {
        engine::LogError("{}", kNothingReachable);
        lineRenderer->positions.clear();
        return;
    }
    if (path.corners.empty()) {
        engine::LogError("{}", kNothingReachable);
        lineRenderer->positions.clear();
        return;
    }
    lineRenderer->SetPositions(path.corners);
}

bool PathController::Reachable(Vec3 point) const {
    engine::NavMeshPath probe;
    return CalculatePath(PlayerPos->position(), point, probe) &&
           probe.status == engine::NavMeshPathStatus::PathComplete;
}

// One sample over the whole radius comes first, as the cheapest try. It may land on ground cut off
// from the player, hence the reachability test and the two searches behind it. A zero result means
// that all three failed.
Vec3 PathController::FindClosestAccessiblePoint(Vec3 target) const {
    const auto* navigation = world().FindSystem<engine::NavigationSystem>();
    if (navigation) {
        engine::NavMeshHit hit;
        if (navigation->SamplePosition(target, hit, searchRadius, engine::kAllAreas) && Reachable(hit.position)) {
            if (showDebugInfo)
                engine::LogInfo("SamplePosition ile nokta bulundu: {:.2f}m uzaklıkta",
                                glm::distance(target, hit.position));
            return hit.position;
        }
    }
    if (const Vec3 ring = RingSearch(target); !IsZero(ring)) return ring;
    return SpiralSearch(target);
}

// Probes 16 directions, 22.5 degrees apart, at each whole metre up to the radius: 160 probes at 10
// m. For i = 4 and r = 3 the probe lies 3 m along z. There is no early exit, because a probe may
// snap up to 1 m and the nearest hit need not come from the nearest probe.
Vec3 PathController::RingSearch(Vec3 center) const {
    const auto* navigation = world().FindSystem<engine::NavigationSystem>();
    Vec3 best(0);
    float bestDistance = std::numeric_limits<float>::max();
    if (!navigation) return best;
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * 22.5f * std::numbers::pi_v<float> / 180.0f;
        if (searchRadius < 1) continue;
        for (int r = 1; static_cast<float>(r) <= searchRadius; ++r) {
            const Vec3 probe =
                center + Vec3(std::cos(angle) * static_cast<float>(r), 0, std::sin(angle) * static_cast<float>(r));
            engine::NavMeshHit hit;
            if (!navigation->SamplePosition(probe, hit, 1.0f, engine::kAllAreas) || !Reachable(hit.position)) continue;
            const float distance = glm::distance(center, hit.position);
            if (distance < bestDistance) {
                best = hit.position;
                bestDistance = distance;
            }
        }
    }
    if (!IsZero(best) && showDebugInfo)
        engine::LogInfo("Çember aramada nokta bulundu: {:.2f}m uzaklıkta", bestDistance);
    return best;
}

// Stops at the first reachable hit, without comparing distances. Each step turns 0.5 rad and moves
// 0.2 m outward, so a full turn takes about 12.6 steps and widens the spiral by about 2.5 m. The 2
// m snap, twice that of the ring search, can catch ground the rings missed.
Vec3 PathController::SpiralSearch(Vec3 center) const {
    const auto* navigation = world().FindSystem<engine::NavigationSystem>();
    Vec3 result(0);
    if (!navigation) return result;
    float angle = 0;
    bool found = false;
    for (float r = 1; r <= searchRadius && !found; r += 0.2f, angle += 0.5f) {
        const Vec3 probe = center + Vec3(std::cos(angle) * r, 0, std::sin(angle) * r);
        engine::NavMeshHit hit;
        if (navigation->SamplePosition(probe, hit, 2.0f, engine::kAllAreas) && Reachable(hit.position)) {
            result = hit.position;
            found = true;
        }
    }
    if (!IsZero(result) && showDebugInfo)
        engine::LogInfo("Spiral aramada nokta bulundu: {:.2f}m uzaklıkta", glm::distance(center, result));
    return result;
}

}  // namespace filiz
