/*
 * Moves a wandering animal and matches its leg animation to the ground it really covers.
 * AnimalRoam writes the transform in Update, alternating between resting and walking; AnimalGait
 * reads that position in LateUpdate, after the move, and turns the distance since the last frame
 * into a pace. The two share nothing but the transform, so the gait also suits an object moved by
 * something else.
 */
#include "scenes/school/missions/animal_motion.h"

#include <algorithm>
#include <cmath>

#include "art/models/garden/animals.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "game/core/game_manager.h"

namespace filiz {

using engine::Vec3;

namespace {

/// Seconds over which the measured pace settles; short enough to start walking with the first step.
constexpr float kPaceSmoothing = 0.15f;

float Flat(Vec3 a, Vec3 b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void AnimalGait::OnEnable() {
    // Starting from the current position keeps a move made while disabled from counting as a burst
    // of speed.
    last_ = transform().position();
    pace_ = 0;
}

void AnimalGait::LateUpdate() {
    const float dt = world().time().deltaTime;
    const Vec3 now = transform().position();
    if (dt > 0) {
        const float measured = Flat(now, last_) / dt;
        // A 0.03 s frame closes a fifth of the gap to the measured pace; the cap stops frames over
        // 0.15 s from overshooting it.
        pace_ += (measured - pace_) * std::min(1.0f, dt / kPaceSmoothing);
    }
    last_ = now;
    engine::Animator* figure = animator.Get();
    if (!figure) return;
    namespace ap = animal_params;
    const float walk = std::max(walkSpeed, 0.01f);
    figure->SetFloat(ap::kSpeed, std::clamp(pace_ / walk, 0.0f, 1.0f), 0.1f, dt);
    // Faster than its walk, the legs go faster rather than the feet sliding.
    figure->speed = std::clamp(pace_ / walk, 1.0f, 3.0f);
    const engine::NavMeshAgent* legs = agent.Get();
    figure->SetBool(ap::kAlarmed, alarmedUntilRunning && legs && !legs->enabled());
}

void AnimalRoam::Start() {
    target_ = home;
    resting_ = world().random().Range(0.5f, rest * 2);
}

void AnimalRoam::TurnTowards(Vec3 point, float dt) {
    const Vec3 at = transform().position();
    if (Flat(point, at) < 0.01f) return;
    const float want = std::atan2(point.x - at.x, point.z - at.z) * engine::kRadToDeg;
    float yaw = transform().eulerAngles().y;
    // Wraps the difference to the shorter way round: from yaw 170 to -170, 200 - 180 gives a turn
    // of 20 degrees, not -340.
    float turn = std::fmod(want - yaw + 540.0f, 360.0f) - 180.0f;
    turn = std::clamp(turn, -turnRate * dt, turnRate * dt);
    yaw += turn;
    transform().SetEulerAngles({0, yaw, 0});
}

void AnimalRoam::Update() {
    const float dt = world().time().deltaTime;
    Vec3 at = transform().position();
    const GameManager* keeper = GameManager::Instance.Get();
    const engine::Transform* child = keeper ? keeper->Player.Get() : nullptr;
    if (child && child->gameObject().activeInHierarchy() && Flat(child->position(), at) < shyDistance) {
        // A child has come to look: stand still and look back.
        walking_ = false;
        // Leaves at least a second of rest once the child has gone; the old target is dropped and
        // a new one picked.
        resting_ = std::max(resting_, 1.0f);
        TurnTowards(child->position(), dt);
        return;
    }
    if (!walking_) {
        resting_ -= dt;
        if (resting_ > 0) return;
        const float angle = world().random().Range(0.0f, 2 * engine::kPi);
        // The square root spreads targets evenly over the area instead of crowding them near home;
        // a radius of 4 gives reaches from about 1.26 to 4.
        const float reach = radius * std::sqrt(world().random().Range(0.1f, 1.0f));
        target_ = home + Vec3(std::sin(angle) * reach, 0, std::cos(angle) * reach);
        walking_ = true;
    }
    TurnTowards(target_, dt);
    const Vec3 forward = transform().forward();
    const float left = Flat(target_, at);
    // The tiny offset keeps normalize from dividing by zero when the animal stands exactly on its
    // target.
    const Vec3 toTarget = glm::normalize(Vec3(target_.x - at.x, 0, target_.z - at.z) + Vec3(1e-4f, 0, 0));
    // Walks once it roughly faces the way, as an animal turns before it sets off.
    if (glm::dot(Vec3(forward.x, 0, forward.z), toTarget) > 0.7f) {
        const float step = std::min(left, speed * dt);
        at += Vec3(forward.x, 0, forward.z) * step;
    }
    if (const engine::Terrain* terrain = ground.Get()) at.y = terrain->GroundPoint(at).y;
    transform().SetPosition(at);
    if (left < 0.1f) {
        walking_ = false;
        resting_ = world().random().Range(rest * 0.5f, rest * 1.5f);
    }
}

}  // namespace filiz
