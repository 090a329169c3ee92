/*
 * Moves the character's rigidbody by setting its velocity, from ground probes, slope checks and a
 * jump timer. UpdateMotor refreshes the ground state first, since the slope, jump and air steps
 * and the later MoveCharacter build on it. MoveCharacter acts on the ground and AirControl in the
 * air or during a jump, under opposite conditions, so they do not fight over the velocity. Both
 * ease inputSmooth toward input, and vertical speed is left to gravity, the extra pull and the
 * jump.
 */
#include "game/player/v_third_person_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/player/motion_math.h"

namespace filiz {

using engine::Vec3;

namespace {

std::shared_ptr<engine::PhysicMaterial> Surface(const char* name, float friction, engine::MaterialCombine combine) {
    auto m = std::make_shared<engine::PhysicMaterial>(name);
    m->staticFriction = friction;
    m->dynamicFriction = friction;
    m->frictionCombine = combine;
    return m;
}

}  // namespace

// Must run before the other steps, which use the body, the collider and the surfaces fetched here.
// colliderHeight is a copy taken now: the ground and slope probes keep using it even if the
// capsule's height changes later.
void vThirdPersonMotor::Init() {
    animator = gameObject().GetComponent<engine::Animator>();
    // The animator runs in the physics steps, so that root motion and the body move together.
    if (animator) animator->updateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    frictionPhysics = Surface("frictionPhysics", 0.25f, engine::MaterialCombine::Multiply);
    maxFrictionPhysics = Surface("maxFrictionPhysics", 1.0f, engine::MaterialCombine::Maximum);
    slippyPhysics = Surface("slippyPhysics", 0.0f, engine::MaterialCombine::Minimum);
    _rigidbody = gameObject().GetComponent<engine::Rigidbody>();
    _capsuleCollider = gameObject().GetComponent<engine::CapsuleCollider>();
    if (_capsuleCollider) colliderHeight = _capsuleCollider->height;
    isGrounded = true;
}

float vThirdPersonMotor::StepTime() const {
    return world().time().deltaTime;
}

engine::PhysicsWorld& vThirdPersonMotor::Physics() const {
    return world().System<engine::PhysicsWorld>();
}

void vThirdPersonMotor::UpdateMotor() {
    CheckGround();
    CheckSlopeLimit();
    ControlJumpBehaviour();
    AirControl();
}

// walkByDefault shifts both gears down: walking and running instead of running and sprinting.
// moveSpeed eases toward the chosen speed rather than jumping to it.
void vThirdPersonMotor::SetControllerMoveSpeed(const vMovementSpeed& speed) {
    const float target = speed.walkByDefault ? (isSprinting ? speed.runningSpeed : speed.walkSpeed)
                                             : (isSprinting ? speed.sprintSpeed : speed.runningSpeed);
    moveSpeed = LerpAtRate(moveSpeed, target, speed.movementSmooth, StepTime());
}

void vThirdPersonMotor::MoveCharacter(Vec3 direction) {
    const float dt = StepTime();
    inputSmooth = LerpAtRate(inputSmooth, input, CurrentSpeed().movementSmooth, dt);
    // A zero step would divide by zero below. The input smoothing above still runs in the air.
    if (!isGrounded || isJumping || dt <= 0) return;
    direction = FlattenAndLimit(direction);
    if (glm::length(direction) > 1) direction = glm::normalize(direction);
    // With root motion the step starts from where the clip has put the character, so the clip's
    // own shift becomes part of the velocity.
    const Vec3 from = useRootMotion && animator ? animator->rootPosition() : _rigidbody->position();
    const Vec3 targetPosition = from + direction * (stopMove ? 0.0f : moveSpeed) * dt;
    // The way to the target divided by the step: at speed 4 and a step of 0.02 the target lies
    // 0.08 ahead, which gives 4 again. The body's own vertical speed is put back so that walking
    // does not cancel a fall.
    Vec3 velocity = (targetPosition - transform().position()) / dt;
    velocity.y = _rigidbody->velocity().y;
    _rigidbody->SetVelocity(velocity);
}

void vThirdPersonMotor::CheckSlopeLimit() {
    // With next to no input stopMove keeps its value, so a character halted at a slope stays
    // halted until it is steered again.
    if (SquaredLength(input) < 0.1f) return;
    const Vec3 d = SafeNormalize(moveDirection);
    const float radius = _capsuleCollider->radius;
    const Vec3 body = _rigidbody->position();
    const Vec3 from = body + engine::kUp * (colliderHeight * 0.5f);
    // The line slants from mid-height down to foot level just ahead, so it meets a rising surface
    // before the capsule does.
    const auto hit = Physics().Linecast(from, body + d * (radius + 0.2f), groundLayer, engine::TriggerQuery::Ignore);
    if (!hit) {
        stopMove = false;
        return;
    }
    if (AngleBetween(engine::kUp, hit->normal) <= slopeLimit) {
        stopMove = false;
        return;
    }
    // A second line reaches a radius past the first hit, to tell a slope from an edge. With a
    // limit of 45, a face of 60 followed by 60 stops the character; a step's face of 90 followed
    // by its flat top does not, and neither does a wall of 85 or more.
    const auto second = Physics().Linecast(from, hit->point + d * radius, groundLayer, engine::TriggerQuery::Ignore);
    if (!second) {
        stopMove = false;
        return;
    }
    const float a2 = AngleBetween(engine::kUp, second->normal);
    stopMove = a2 > slopeLimit && a2 < 85.0f;
}

void vThirdPersonMotor::RotateToPosition(Vec3 position) {
    RotateToDirection(SafeNormalize(position - transform().position()));
}

void vThirdPersonMotor::RotateToDirection(Vec3 direction) {
    RotateToDirection(direction, CurrentSpeed().rotationSpeed);
}

void vThirdPersonMotor::RotateToDirection(Vec3 direction, float rotationSpeed) {
    // In the air the facing is frozen unless jumpAndRotate allows turning.
    if (!jumpAndRotate && !isGrounded) return;
    direction.y = 0;
    // A direction that was zero or straight up has no heading left, and normalizing it would give
    // NaN.
    if (SquaredLength(direction) < 1e-8f) return;
    direction = glm::normalize(direction);
    const Vec3 newForward = RotateTowards(transform().forward(), direction, rotationSpeed * StepTime(), 0.1f);
    if (SquaredLength(newForward) < 1e-8f) return;
    transform().SetRotation(engine::LookRotation(newForward, engine::kUp));
}

// Holds the upward speed at jumpHeight, which is used as a speed, until the timer runs out. With a
// timer of 0.05 and steps of 0.02 that is three steps: the third clears isJumping but still sets
// the speed.
void vThirdPersonMotor::ControlJumpBehaviour() {
    if (!isJumping) return;
    jumpCounter -= StepTime();
    if (jumpCounter <= 0) {
        jumpCounter = 0;
        isJumping = false;
    }
    Vec3 velocity = _rigidbody->velocity();
    velocity.y = jumpHeight;
    _rigidbody->SetVelocity(velocity);
}

void vThirdPersonMotor::AirControl() {
    if (isGrounded && !isJumping) return;
    const float dt = StepTime();
    inputSmooth = LerpAtRate(inputSmooth, input, airSmooth, dt);
    // Here the push adds to the velocity step by step; the other branch pulls the velocity toward
    // airSpeed along moveDirection, so it levels off.
    if (jumpWithRigidbodyForce && !isGrounded) {
        _rigidbody->AddForce(moveDirection * airSpeed * dt, engine::ForceMode::VelocityChange);
        return;
    }
    if (dt <= 0) return;
    moveDirection = FlattenAndLimit(moveDirection);
    const Vec3 targetPosition = _rigidbody->position() + moveDirection * airSpeed * dt;
    const Vec3 current = _rigidbody->velocity();
    Vec3 targetVelocity = (targetPosition - transform().position()) / dt;
    targetVelocity.y = current.y;
    _rigidbody->SetVelocity(LerpAtRate(current, targetVelocity, airSmooth, dt));
}

// Sweeps a capsule of half the radius 0.6 ahead at the character's full height; true means that
// nothing on the ground layers is in the way.
bool vThirdPersonMotor::jumpFwdCondition() {
    const Vec3 p1 = _rigidbody->position() + _capsuleCollider->center - engine::kUp * (_capsuleCollider->height * 0.5f);
    const Vec3 p2 = p1 + engine::kUp * _capsuleCollider->height;
    const auto hit = Physics().CapsuleCast(p1, p2, _capsuleCollider->radius * 0.5f, transform().forward(), 0.6f,
                                           groundLayer, engine::TriggerQuery::Ignore);
    return !hit;
}

void vThirdPersonMotor::CheckGround() {
    CheckGroundDistance();
    // Runs before isGrounded is updated below, so the surface follows the grounded state of the
    // step before.
    ControlMaterialPhysics();
    const float dt = StepTime();
    const Vec3 up = transform().up();
    // Between the two distances isGrounded keeps its value, so small bumps do not make it flicker.
    // The extra pull is doubled there and close to the ground, and left out within 0.05 or while
    // jumping. It acts along up, so a negative extraGravity pulls down.
    if (groundDistance <= groundMinDistance) {
        isGrounded = true;
        if (!isJumping && groundDistance > 0.05f)
            _rigidbody->AddForce(up * (extraGravity * 2 * dt), engine::ForceMode::VelocityChange);
    } else if (groundDistance >= groundMaxDistance) {
        isGrounded = false;
        if (!isJumping) _rigidbody->AddForce(up * (extraGravity * dt), engine::ForceMode::VelocityChange);
    } else if (!isJumping) {
        _rigidbody->AddForce(up * (extraGravity * 2 * dt), engine::ForceMode::VelocityChange);
    }
}

void vThirdPersonMotor::ControlMaterialPhysics() {
    if (!_capsuleCollider) return;
    const bool still = input == Vec3(0);
    // Full friction keeps an idle character from sliding down a slope, and none in the air keeps
    // it from sticking to walls.
    _capsuleCollider->material = isGrounded ? (still ? maxFrictionPhysics : frictionPhysics) : slippyPhysics;
}

// Measures from the body's position down to the ground. When both probes miss, the distance is 10
// and groundHit keeps the last surface found.
void vThirdPersonMotor::CheckGroundDistance() {
    if (!_capsuleCollider) return;
    const float radius = _capsuleCollider->radius;
    const Vec3 body = _rigidbody->position();
    float dist = 10;
    const Vec3 down = -engine::kUp;
    if (auto ray = Physics().Raycast(body + engine::kUp * (colliderHeight * 0.5f), down, colliderHeight * 0.5f + 10,
                                     groundLayer, engine::TriggerQuery::Ignore)) {
        groundHit = *ray;
        dist = body.y - ray->point.y;
    }
    // The centre ray can drop past a ledge the capsule still stands on, so when it finds no near
    // ground a sphere almost as wide as the capsule looks too, and the smaller distance wins.
    if (dist >= groundMinDistance) {
        if (auto sphere = Physics().SphereCast(body + engine::kUp * radius, radius * 0.9f, down,
                                               radius + groundMaxDistance, groundLayer, engine::TriggerQuery::Ignore)) {
            groundHit = *sphere;
            // The line under the touching point gives the surface's own normal rather than the sphere's.
            if (auto line = Physics().Linecast(sphere->point + engine::kUp * 0.1f, sphere->point - engine::kUp * 0.15f,
                                               groundLayer, engine::TriggerQuery::Ignore))
                groundHit = *line;
            dist = std::min(dist, body.y - groundHit.point.y);
        }
    }
    // Rounded to hundredths, so 0.2534 becomes 0.25 and tiny changes do not reach the thresholds.
    groundDistance = static_cast<float>(engine::RoundToEven(dist * 100.0f)) / 100.0f;
}

float vThirdPersonMotor::GroundAngle() const {
    // A zero normal has no angle, so it counts as level ground.
    if (SquaredLength(groundHit.normal) < 1e-12f) return 0;
    return AngleBetween(groundHit.normal, engine::kUp);
}

// Positive uphill and negative downhill: on a 30 degree slope, facing up gives 120 - 90 = 30 and
// facing down gives 60 - 90 = -30. While strafing, the input's direction replaces the facing.
float vThirdPersonMotor::GroundAngleFromDirection() const {
    const engine::Transform& t = transform();
    Vec3 direction = t.forward();
    if (isStrafing && input != Vec3(0)) direction = SafeNormalize(t.right() * input.x + t.forward() * input.z);
    return AngleBetween(direction, groundHit.normal) - 90.0f;
}

}  // namespace filiz
