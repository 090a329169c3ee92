/*
 * Takes a screw from loose to seated. TryPlaceScrew, for a drop, and AutoPlace, for a click, both
 * refuse a screw that is not loose, search for the nearest free hole and call BeginPlacing, which
 * reserves it. Each then starts its own routine, and both routines end in Finish, which sets
 * isPlaced, tells the mission and pays. MatchRotationWithProximit uses the same search during a
 * drag but reserves nothing.
 */
#include "game/water/faucet/screw_controller.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/floating_score_manager.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/faucet/screw_place_holder.h"
#include "game/water/faucet/screw_placement_controller.h"

namespace filiz {

namespace {

constexpr float kDragArrival = 0.01f;   // metres
constexpr float kMouthArrival = 0.05f;  // metres
constexpr float kSeatArrival = 0.001f;  // metres
constexpr float kScrewInShare = 0.1f;   // of placementSpeed, while turning into the hole
constexpr float kSpin = 1000;           // degrees per second while turning in

/// Normalised linear interpolation along the shorter way.
engine::Quat Nlerp(engine::Quat from, engine::Quat to, float t) {
    // A quaternion and its negative stand for the same rotation, so flipping the sign changes only
    // the path of the blend, not its end.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

// Never overshoots: with 0.1 m left and a step of 0.16 m it returns the target itself. The tiny
// bound on the length keeps the division below away from zero.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 way = to - from;
    const float length = glm::length(way);
    if (length <= maxStep || length < 1e-9f) return to;
    return from + way / length * maxStep;
}

}  // namespace

ScrewPlaceHolder* ScrewController::HolderOf(const engine::Transform* area) {
    return area ? area->gameObject().GetComponent<ScrewPlaceHolder>() : nullptr;
}

void ScrewController::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("GetIsPlaved", [this] { return isPlaced; });
}

void ScrewController::Start() {
    if (!CurrentCam) CurrentCam = engine::Camera::main(world());
}

void ScrewController::FixedUpdate() {
    // A screw that has a hole is held by it, whatever a tool let go of it restored: its collider is a trigger now.
    if (IsLoose()) return;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
}

void ScrewController::FindNearestPlacementArea() {
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vec3 here = transform().position();
    for (const engine::Ref<engine::Transform>& ref : ScrewPlacementAreas) {
        engine::Transform* area = ref.Get();
        if (!area) continue;
        const ScrewPlaceHolder* holder = HolderOf(area);
        const float distance = glm::distance(here, area->position());
        // A hole without its marker counts as free; the first of equally near holes stays the best.
        if (distance < bestDistance && !(holder && holder->isFull)) {
            best = area;
            bestDistance = distance;
        }
    }
    // Written even when nothing was found, so that a hole from an earlier search does not linger
    // and get used by the callers.
    nearestArea = best;
}

void ScrewController::MatchRotationWithProximit() {
    if (isPlacing || isPlaced || ScrewPlacementAreas.empty()) return;
    FindNearestPlacementArea();
    engine::Transform* area = nearestArea.Get();
    if (!area) return;
    const float distance = glm::distance(transform().position(), area->position());
    // Closeness as a share: with ignoreDistance at 0.5, a hole 0.4 m away gives 0.2 and one 0.1 m
    // away gives 0.8. The clamp holds it at 0 beyond the radius.
    const float t = std::clamp(1 - distance / ignoreDistance, 0.0f, 1.0f);
    // The turn starts from the current rotation, so repeated calls add up: even a small share
    // brings a screw held still near the hole into line after enough calls.
    transform().SetRotation(glm::slerp(transform().rotation(), area->rotation(), t));
}

void ScrewController::TryPlaceScrew() {
    // A screw already on its way or in stays with its hole: dropping it again must not take a second one.
    if (isPlacing || isPlaced || ScrewPlacementAreas.empty()) return;
    FindNearestPlacementArea();
    engine::Transform* area = nearestArea.Get();
    if (!area) return;
    if (glm::distance(transform().position(), area->position()) >= ignoreDistance) return;
    BeginPlacing(*area);
    StartRoutine(PlaceScrewAnimation(engine::Ref<engine::Transform>(area)));
}

void ScrewController::AutoPlace() {
    if (isPlacing || isPlaced || ScrewPlacementAreas.empty()) return;
    FindNearestPlacementArea();
    engine::Transform* area = nearestArea.Get();
    if (!area) {
        engine::LogInfo("Uygun boş bir yuva bulunamadı!");
        return;
    }
    BeginPlacing(*area);
    StartRoutine(PlaceScrewAnimationNew(engine::Ref<engine::Transform>(area)));
}

// Must run before the routine starts. Marking the hole full takes it out of other screws'
// searches, and isPlacing closes both entries to this screw. Nothing in this class clears
// isPlacing again, so FixedUpdate keeps the body kinematic from here on.
void ScrewController::BeginPlacing(engine::Transform& area) {
    if (ScrewPlaceHolder* holder = HolderOf(&area)) holder->isFull = true;
    isPlacing = true;
    // Kinematic before the collider turns into a trigger, so that the screw never falls through the board.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->isTrigger = true;
}

engine::Routine ScrewController::PlaceScrewAnimation(engine::Ref<engine::Transform> area) {
    engine::Transform& self = transform();
    const engine::Vec3 target = area->position() - self.up() * downwardOffset;
    const engine::Quat targetRotation = area->rotation();
    while (glm::distance(self.position(), target) > kDragArrival) {
        // A share of the remaining way, so the screw slows as it nears the hole: at placementSpeed
        // 8 and a frame of 0.02 s the share is 0.16, and 0.5 m shrinks to 0.42 m. Such steps only
        // creep up on the target, which is why the loop stops at kDragArrival and the pose is then
        // set exactly.
        const float share = std::clamp(placementSpeed * world().time().deltaTime, 0.0f, 1.0f);
        self.SetPositionAndRotation(glm::mix(self.position(), target, share),
                                    Nlerp(self.rotation(), targetRotation, share));
        co_await engine::NextFrame();
        if (!area) co_return;
    }
    self.SetPositionAndRotation(target, targetRotation);
    Finish(*area, " yuvaya yerleşti: ");
}

// Works in two stages, a flight to the hole's position at an even speed and a slower descent along
// the hole's up axis. With the defaults the flight runs at 8 m/s and the descent at 0.8 m/s, so
// sinking 0.1 m takes about 0.125 s, in which the screw turns about 125 degrees.
engine::Routine ScrewController::PlaceScrewAnimationNew(engine::Ref<engine::Transform> area) {
    engine::Transform& self = transform();
    const engine::Vec3 mouth = area->position();
    const engine::Quat targetRotation = area->rotation();
    while (glm::distance(self.position(), mouth) > kMouthArrival) {
        const float step = placementSpeed * world().time().deltaTime;
        self.SetPositionAndRotation(MoveTowards(self.position(), mouth, step),
                                    glm::slerp(self.rotation(), targetRotation, std::clamp(step, 0.0f, 1.0f)));
        co_await engine::NextFrame();
        if (!area) co_return;
    }
    self.SetPositionAndRotation(mouth, targetRotation);
    const engine::Vec3 seat = area->position() - area->up() * downwardOffset;
    while (glm::distance(self.position(), seat) > kSeatArrival) {
        const float dt = world().time().deltaTime;
        // Applied on the right of the rotation below, this turns the screw about its own up axis,
        // however the hole is tilted.
        const engine::Quat spin = glm::angleAxis(kSpin * dt * engine::kDegToRad, engine::kUp);
        self.SetPositionAndRotation(MoveTowards(self.position(), seat, placementSpeed * kScrewInShare * dt),
                                    self.rotation() * spin);
        co_await engine::NextFrame();
        if (!area) co_return;
    }
    // The spin stops at whatever angle the last frame left, so the hole's rotation is restored
    // here.
    self.SetPositionAndRotation(seat, targetRotation);
    Finish(*area, " yuvaya başarıyla vidalandı: ");
}

void ScrewController::Finish(engine::Transform& area, const char* logText) {
    engine::LogInfo("{}{}{}", gameObject().name, logText, area.gameObject().name);
    // Must come before IDONE, which counts this screw by its flag; the other way round, the last
    // screw would not start the completion.
    isPlaced = true;
    if (ScrewPlacementController* mission = controller.Get()) mission->IDONE();
    if (FloatingScoreManager* score = FloatingScoreManager::Instance.Get())
        score->SpawnScoreEffect(transform().position(), GainedScore, DrawingCamera(CurrentCam));
}

}  // namespace filiz
