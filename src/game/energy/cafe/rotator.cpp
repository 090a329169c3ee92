/*
 * Turns the object a little each frame and moves it by a chain of tweens, each starting the next
 * as it completes.
 */
#include "game/energy/cafe/rotator.h"

#include "engine/scene/world.h"

namespace filiz {

void Rotator::Start() {
    MoveLeg(false);
}

void Rotator::Update() {
    const float degrees = rotationSpeed * world().time().deltaTime;
    transform().Rotate({0, degrees, 0});
}

void Rotator::MoveLeg(bool toB) {
    const engine::Transform* target = toB ? pointB.Get() : pointA.Get();
    // A missing point ends the chain, and the prop then only spins.
    if (!target) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = target->position();
    engine::TweenSpec spec;
    spec.duration = moveDuration;
    spec.apply = [this, from, to](float t) { transform().SetPosition(glm::mix(from, to, t)); };
    spec.onComplete = [this, toB] { MoveLeg(!toB); };
    leg_ = world().StartTween(*this, std::move(spec));
}

}  // namespace filiz
