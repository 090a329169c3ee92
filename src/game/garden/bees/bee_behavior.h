#pragma once
// A bee of the school garden: it lives under a hive, flies to the flower it is given, rests there, flies home,
// rests again and then says that it is idle so that its hive can send it out once more. It keeps a hover height
// above the ground on the far part of each flight, flies straight at its goal once near, yaws smoothly toward
// where it goes and steers away from other bees close by.
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

enum class BeeState { Idle = 0, MovingToTarget = 1, WaitingAtTarget = 2, ReturningToHive = 3, WaitingAtHive = 4 };

class BeeBehavior : public engine::Component {
public:
    /// The animator's flag that is true while the bee flies.
    static constexpr const char* kMovingParameter = "Moveing";
    /// Closer than this to its goal's own position, the bee has arrived (world units).
    static constexpr float kArrivalDistance = 0.2f;

    float speed = 2;              ///< units per second
    float desiredHeight = 2;      ///< hover height above the ground, units
    float heightAdjustSpeed = 1;  ///< fraction of the height gap closed per second
    float approachDistance = 3;   ///< within this, the bee flies straight at the goal and stops following the ground
    float rotationSpeed = 5;      ///< turn rate factor, per second
    engine::Ref<engine::Transform> hive;     ///< set by the hive that binds the bee
    engine::Ref<engine::Transform> target;   ///< the flower to visit
    float waitTimeAtTarget = 2;              ///< seconds of rest at a flower
    float waitTimeAtHive = 3;                ///< seconds of rest at the hive before becoming idle
    float raycastDistance = 10;              ///< length of the ground probe below the bee, units
    uint32_t groundLayer = 1u;               ///< what counts as ground
    uint32_t beeLayer = 0u;                  ///< the layers of the bees' colliders, for avoidance
    float avoidanceRadius = 1;               ///< other bees within this push the bee away, units
    float avoidanceForce = 5;                ///< weight of the push against the goal's weight of 1
    engine::Ref<engine::Animator> animator;  ///< else the one on the bee's object when it starts
    /// Raised when the bee becomes idle; its handlers may send it out again at once.
    engine::Event<> OnIdleStateAction;
    BeeState currentState = BeeState::Idle;
    BeeState previousState = BeeState::Idle;
    float waitTimer = 0;             ///< seconds left of the current rest
    engine::Vec3 targetPosition{0};  ///< the last destination steered to

    /// Sends the bee to `newTarget`; taken only while idle or resting at the hive, whose rest it cuts short.
    void SetTarget(engine::Ref<engine::Transform> newTarget);

    void Start() override;
    void Update() override;

private:
    void MoveToTarget();
    void WaitAtTarget();
    void ReturnToHive();
    void WaitAtHive();
    /// Flies toward `goal`: straight when near, else at hover height above the ground under it. True on arrival.
    bool FlyTo(const engine::Transform& goal);
    void Move(engine::Vec3 destination);
    [[nodiscard]] engine::Vec3 CalculateAvoidanceVector();
    void AdjustHeight();
    [[nodiscard]] float GetDesiredHeightAtPosition(engine::Vec3 p);
    void LookAtTarget(engine::Vec3 destination);
    void UpdateAnimator();
};

/// Switches a bee model's flight animation by hand, for trying the model out.
class beeAnimTest : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    void TriggerFly();
    void TriggerIdle();

    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
