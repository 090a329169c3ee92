/*
 * Simulates particles on the CPU. Update first ages, moves and drops the living ones, then emits
 * from bursts and the steady rate, so what it emits is not moved until the next step. Emission
 * passes through Emit, which holds the `maxParticles` limit, to Spawn, which draws from the
 * world's random source.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/render/render_system.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

void ParticleSystem::Play() {
    // Playing again while already playing leaves the cycle where it is, so earlier bursts do not
    // repeat.
    if (!playing_) cycleTime_ = 0;
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitDebt_ = 0;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

float ParticleSystem::Pick(Range r) {
    return r.min == r.max ? r.min : world().random().Range(r.min, r.max);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Mix(startColor, endColor, p.lifetime > 0 ? p.age / p.lifetime : 1.0f);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1.0f;
    return p.size * (1.0f + (endSizeFactor - 1.0f) * t);
}

void ParticleSystem::Spawn() {
    Random& random = world().random();
    Vec3 local{0};
    Vec3 dir{0, 0, 1};
    switch (shape) {
        case Shape::Cone: {
            // Evenly over the cone's cap: uniform in the cosine of the angle from its axis.
            const float maxCos = std::cos(coneAngle * kDegToRad);
            const float c = random.Range(maxCos, 1.0f);
            const float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
            const float a = random.Range(0.0f, 2.0f * kPi);
            dir = {s * std::cos(a), s * std::sin(a), c};
            // Area grows with the square of the radius, so the root spreads births evenly over the
            // disc. Sharing angle `a` with the direction makes particles lean outwards from where
            // they start.
            const float r = radius * std::sqrt(random.Value());
            local = {r * std::cos(a), r * std::sin(a), 0};
            break;
        }
        case Shape::Sphere: {
            const float z = random.Range(-1.0f, 1.0f);
            const float a = random.Range(0.0f, 2.0f * kPi);
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {s * std::cos(a), s * std::sin(a), z};
            local = dir * (radius * std::cbrt(random.Value()));
            break;
        }
        case Shape::Box: {
            local = {random.Range(-0.5f, 0.5f) * boxSize.x, random.Range(-0.5f, 0.5f) * boxSize.y,
                     random.Range(-0.5f, 0.5f) * boxSize.z};
            break;
        }
    }
    Particle p;
    p.position = transform().TransformPoint(local);
    p.velocity = transform().TransformDirection(dir) * Pick(startSpeed);
    p.lifetime = std::max(0.01f, Pick(startLifetime));
    p.size = Pick(startSize);
    particles_.push_back(p);
}

void ParticleSystem::Start() {
    if (playOnAwake && !started_) Play();
    started_ = true;
}

void ParticleSystem::Update() {
    const float dt = world().time().deltaTime;
    if (dt <= 0) return;
    const Vec3 fall = gravity * gravityModifier;
    // Held at 0 so that strong drag or a long step stops a particle instead of reversing it; drag
    // 2 over 0.1 s keeps 0.8 of the speed.
    const float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    size_t alive = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + fall * dt) * keep;
        p.position += p.velocity * dt;
        // Survivors are packed to the front in their old order.
        particles_[alive++] = p;
    }
    particles_.resize(alive);

    if (!playing_) return;
    const float before = cycleTime_;
    cycleTime_ += dt;
    for (const Burst& b : bursts) {
        // Half-open, so a burst at 0.5 is left out of a step from 0.4 to 0.5 and fires in the
        // next.
        if (b.time >= before && b.time < cycleTime_) Emit(b.count);
    }
    // The fraction is carried over: 10 a second at 0.016 s owes 0.16 a step, so the first is born
    // on the seventh step.
    emitDebt_ += rateOverTime * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= duration) {
        if (looping) {
            cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
            // Bursts at the very start of the next cycle.
            for (const Burst& b : bursts) {
                if (b.time < cycleTime_) Emit(b.count);
            }
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::OnEnable() {
    world().System<RenderSystem>().Add(*this);
}

void ParticleSystem::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
