/*
 * Forwards reads and pushes on a body to the physics scene, with body_ as the handle. Physics() is
 * the gate: it gives null while body_ is not valid or the world has no physics, and otherwise
 * syncs moved transforms first. On null the setters do nothing, velocities read as zero, and the
 * pose comes from the transform instead.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

void Rigidbody::OnEnable() {
    world().System<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    // With no physics system in the world there is no registration to undo.
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->Remove(*this);
}

PhysicsWorld* Rigidbody::Physics() const {
    // Tested before the sync, so a call without a valid body costs no sync.
    if (!body_.Valid()) return nullptr;
    PhysicsWorld* physics = world().FindSystem<PhysicsWorld>();
    // Settings such as isKinematic decide what a push does, and a moved transform where it starts from.
    if (physics) physics->Sync(false);
    return physics;
}

Vec3 Rigidbody::velocity() const {
    PhysicsWorld* p = Physics();
    return p ? p->scene().Velocity(body_) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 v) {
    if (PhysicsWorld* p = Physics()) p->scene().SetVelocity(body_, v);
}

Vec3 Rigidbody::angularVelocity() const {
    PhysicsWorld* p = Physics();
    return p ? p->scene().AngularVelocity(body_) : Vec3(0);
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    if (PhysicsWorld* p = Physics()) p->scene().SetAngularVelocity(body_, w);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (PhysicsWorld* p = Physics()) p->scene().AddForce(body_, force, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (PhysicsWorld* p = Physics()) p->scene().AddTorque(body_, torque, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
    PhysicsWorld* p = Physics();
    if (!p) return;
    // MovePose takes a whole pose, so the current rotation is read back and passed on unchanged.
    Pose pose = p->scene().GetPose(body_);
    pose.position = position;
    p->scene().MovePose(body_, pose);
}

void Rigidbody::MoveRotation(Quat rotation) {
    PhysicsWorld* p = Physics();
    if (!p) return;
    Pose pose = p->scene().GetPose(body_);
    pose.rotation = rotation;
    p->scene().MovePose(body_, pose);
}

Vec3 Rigidbody::position() const {
    PhysicsWorld* p = Physics();
    return p ? p->scene().GetPose(body_).position : transform().position();
}

Quat Rigidbody::rotation() const {
    PhysicsWorld* p = Physics();
    return p ? p->scene().GetPose(body_).rotation : transform().rotation();
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* p = Physics()) p->scene().WakeUp(body_);
}

bool Rigidbody::IsSleeping() const {
    PhysicsWorld* p = Physics();
    // Also false without a valid body, so false alone does not mean that the body is being
    // simulated.
    return p && p->scene().IsSleeping(body_);
}

}  // namespace engine
