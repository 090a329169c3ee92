/*
 * Flies a bee on a round trip: SetTarget sends it out, it waits at the target, returns to the
 * hive, waits there and goes idle. Each frame Update runs the step of the current state, which may
 * choose the next state, then corrects the height and sets the animator's flag. The travelling
 * states share FlyTo, which steers around other bees and reports arrival, and the waiting states
 * share one timer. A second component, beeAnimTest, sets the same animator flag by hand.
 */
#include "game/garden/bees/bee_behavior.h"

#include <algorithm>
#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

using engine::Vec3;

namespace {

constexpr float kTinyLength = 1e-5f;
/// The ground rule probes from this high above a point, this far down.
constexpr float kProbeRaise = 20;
constexpr float kProbeLength = 30;
/// More bees than this in one bee's avoidance sphere are not told apart.
constexpr size_t kMaxNeighbours = 32;

// Dividing by a length near zero would give useless or infinite components, so such a vector
// counts as having no direction.
Vec3 NormalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vec3{0};
}

}  // namespace

// A bee that is under way or waiting at a target ignores the call. One waiting at the hive leaves
// at once, cutting that wait short.
void BeeBehavior::SetTarget(engine::Ref<engine::Transform> newTarget) {
    if (currentState != BeeState::Idle && currentState != BeeState::WaitingAtHive) return;
    target = newTarget;
    currentState = BeeState::MovingToTarget;
}

void BeeBehavior::Start() {
    if (engine::Transform* home = hive.Get()) transform().SetPosition(home->position() + engine::kUp * desiredHeight);
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    // With both states equal, the first Update does not take the starting state for a change.
    previousState = currentState;
}

void BeeBehavior::Update() {
    switch (currentState) {
        case BeeState::MovingToTarget:
            MoveToTarget();
            break;
        case BeeState::WaitingAtTarget:
            WaitAtTarget();
            break;
        case BeeState::ReturningToHive:
            ReturnToHive();
            break;
        case BeeState::WaitingAtHive:
            WaitAtHive();
            break;
        case BeeState::Idle:
            break;
    }
    // These run after the state's step and so see the state it chose: on the frame the bee reaches
    // its target, its height is already left alone.
    AdjustHeight();
    UpdateAnimator();
    if (currentState != previousState && currentState == BeeState::Idle) OnIdleStateAction.Raise();
    previousState = currentState;
}

void BeeBehavior::MoveToTarget() {
    engine::Transform* goal = target.Get();
    // A target that is unset or gone in mid-flight is not an error; the bee turns home without
    // waiting.
    if (!goal) {
        currentState = BeeState::ReturningToHive;
        return;
    }
    if (FlyTo(*goal)) {
        currentState = BeeState::WaitingAtTarget;
        // The timer has to be set on entering the wait, since WaitAtTarget does nothing but count
        // it down.
        waitTimer = waitTimeAtTarget;
    }
}

void BeeBehavior::WaitAtTarget() {
    waitTimer -= world().time().deltaTime;
    if (waitTimer <= 0) {
        target = nullptr;
        currentState = BeeState::ReturningToHive;
    }
}

void BeeBehavior::ReturnToHive() {
    engine::Transform* home = hive.Get();
    if (!home) {
        currentState = BeeState::Idle;
        return;
    }
    if (FlyTo(*home)) {
        currentState = BeeState::WaitingAtHive;
        waitTimer = waitTimeAtHive;
    }
}

void BeeBehavior::WaitAtHive() {
    waitTimer -= world().time().deltaTime;
    if (waitTimer <= 0) {
        currentState = BeeState::Idle;
        OnIdleStateAction.Raise();
    }
}

bool BeeBehavior::FlyTo(const engine::Transform& goal) {
    const Vec3 goalPosition = goal.position();
    Vec3 destination = goalPosition;
    // From afar the bee aims at flying height above the ground at the goal. Closer in it aims at
    // the goal itself, since hovering above it could keep the bee out of arrival range for good.
    if (glm::distance(transform().position(), goalPosition) >= approachDistance)
        destination.y = GetDesiredHeightAtPosition(goalPosition);
    targetPosition = destination;
    Move(destination);
    // Arrival is measured to the goal itself, not to the raised destination.
    return glm::distance(transform().position(), goalPosition) < kArrivalDistance;
}

void BeeBehavior::Move(Vec3 destination) {
    Vec3 dir = NormalizedOrZero(destination - transform().position());
    // Normalizing again keeps the speed the same however strong the avoidance is: (1, 0, 0) with a
    // push of (0, 0, 1) and a force of 1 becomes about (0.71, 0, 0.71). If the two cancel out, the
    // bee stays put for this frame.
    dir = NormalizedOrZero(dir + CalculateAvoidanceVector() * avoidanceForce);
    transform().SetPosition(transform().position() + dir * speed * world().time().deltaTime);
    LookAtTarget(destination);
}

Vec3 BeeBehavior::CalculateAvoidanceVector() {
    std::array<engine::Collider*, kMaxNeighbours> found{};
    const Vec3 position = transform().position();
    const int count = world().System<engine::PhysicsWorld>().OverlapSphere(position, avoidanceRadius, found, beeLayer);
    // The bee's own collider is expected among the hits, so one hit means no neighbour; returning
    // here also keeps the division by count - 1 from being by zero.
    if (count <= 1) return Vec3{0};
    Vec3 sum{0};
    for (int i = 0; i < count; ++i) {
        engine::Collider* other = found[static_cast<size_t>(i)];
        if (&other->gameObject() == &gameObject()) continue;
        // Each neighbour pushes straight away from itself: with others at x = 1 and x = 3 and this
        // bee at 0, the sum is -4, the mean -2, and the result -1. Neighbours evenly placed on
        // both sides cancel out.
        sum += position - other->transform().position();
    }
    return NormalizedOrZero(sum / static_cast<float>(count - 1));
}

// Eases the bee towards desiredHeight above the ground below it. It holds off near the current
// goal and during the wait there, where it would lift the bee away from the point FlyTo brings it
// down to. Without ground in range the height is unchanged.
void BeeBehavior::AdjustHeight() {
    if (currentState == BeeState::WaitingAtTarget) return;
    const Vec3 position = transform().position();
    auto near = [&](const engine::Ref<engine::Transform>& goal) {
        const engine::Transform* t = goal.Get();
        return t && glm::distance(position, t->position()) < approachDistance;
    };
    if (currentState == BeeState::MovingToTarget && near(target)) return;
    if (currentState == BeeState::ReturningToHive && near(hive)) return;
    const std::optional<engine::RaycastHit> hit =
        world().System<engine::PhysicsWorld>().Raycast(position, -engine::kUp, raycastDistance, groundLayer);
    if (!hit) return;
    // This is the share of the gap closed in one frame: a speed of 2 at 0.02 seconds closes 4
    // percent. The clamp stops a long frame from carrying the bee past the wanted height.
    const float t = std::clamp(heightAdjustSpeed * world().time().deltaTime, 0.0f, 1.0f);
    Vec3 raised = position;
    raised.y += (hit->point.y + desiredHeight - position.y) * t;
    transform().SetPosition(raised);
}

float BeeBehavior::GetDesiredHeightAtPosition(Vec3 p) {
    // Starting above the point finds ground that lies higher than it. For p.y = 5 the ray runs
    // from 25 down to -5; with no hit, the point's own height stands in for the ground.
    const std::optional<engine::RaycastHit> hit = world().System<engine::PhysicsWorld>().Raycast(
        p + engine::kUp * kProbeRaise, -engine::kUp, kProbeLength, groundLayer);
    return (hit ? hit->point.y : p.y) + desiredHeight;
}

void BeeBehavior::LookAtTarget(Vec3 destination) {
    const Vec3 d = NormalizedOrZero(destination - transform().position());
    // Dropping the vertical part keeps the bee level as it climbs or sinks. With the destination
    // straight above or below no heading is left, so the rotation stays.
    const Vec3 flat{d.x, 0, d.z};
    if (glm::dot(flat, flat) < 1e-10f) return;
    const float t = std::clamp(rotationSpeed * world().time().deltaTime, 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), engine::LookRotation(flat, engine::kUp), t));
}

void BeeBehavior::UpdateAnimator() {
    engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetBool(kMovingParameter, currentState == BeeState::MovingToTarget || currentState == BeeState::ReturningToHive);
}

void beeAnimTest::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
}

// On an object whose BeeBehavior is also running and uses this animator, the flag lasts only until
// that component's next Update.
void beeAnimTest::TriggerFly() {
    if (engine::Animator* a = anim.Get()) a->SetBool(BeeBehavior::kMovingParameter, true);
}

void beeAnimTest::TriggerIdle() {
    if (engine::Animator* a = anim.Get()) a->SetBool(BeeBehavior::kMovingParameter, false);
}

void beeAnimTest::ExposeMethods(engine::MethodList& methods) {
    methods.Add("TriggerFly", [this] { TriggerFly(); });
    methods.Add("TriggerIdle", [this] { TriggerIdle(); });
}

}  // namespace filiz
