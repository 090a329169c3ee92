#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

ParticleSystem& Emitter(World& world) {
    GameObject& o = world.CreateObject("tap water");
    o.transform().SetPosition({0, 2, 0});
    o.transform().SetEulerAngles({90, 0, 0});  // forward turned to point down
    return o.AddComponent<ParticleSystem>();
}

void StepFor(World& world, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world.Step(0.05f);
}

TEST(ParticleSystem, EmitsAtItsRateAndBurstsEachCycleAndParticlesDie) {
    World world;
    ParticleSystem& p = Emitter(world);
    p.rateOverTime = 20;
    p.startLifetime = {0.5f, 0.5f};
    p.duration = 1;
    p.bursts = {{0.5f, 7}};
    StepFor(world, 0.4f);
    EXPECT_NEAR(p.particleCount(), 8, 1);  // 20 a second for 0.4 s, none yet dead
    StepFor(world, 0.2f);
    // 0.6 s: the first 0.1 s worth have died, and the burst came at 0.5 s.
    EXPECT_NEAR(p.particleCount(), 10 + 7, 1);
    StepFor(world, 1.0f);
    // Past 1.5 s the second cycle's burst came too; only half a second of rate is ever alive.
    EXPECT_NEAR(p.particleCount(), 10 + 7, 1);

    p.Stop();
    StepFor(world, 0.6f);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isAlive());
}

TEST(ParticleSystem, OneShotStopsAfterItsDurationAndClearEmptiesAtOnce) {
    World world;
    ParticleSystem& p = Emitter(world);
    p.looping = false;
    p.duration = 0.3f;
    p.startLifetime = {5, 5};
    StepFor(world, 1.0f);
    EXPECT_FALSE(p.isPlaying());
    const int count = p.particleCount();
    EXPECT_NEAR(count, 3, 1);
    StepFor(world, 0.5f);
    EXPECT_EQ(p.particleCount(), count);
    p.Clear();
    EXPECT_EQ(p.particleCount(), 0);
    p.Play();
    StepFor(world, 0.1f);
    EXPECT_GT(p.particleCount(), 0);
}

TEST(ParticleSystem, ShapesGravityAndColourOverLife) {
    World world;
    ParticleSystem& p = Emitter(world);
    p.rateOverTime = 0;
    p.startSpeed = {2, 2};
    p.coneAngle = 10;
    p.radius = 0;
    p.Emit(50);
    for (const auto& q : p.particles()) {
        // Forward is down: every particle leaves within 10 degrees of straight down.
        EXPECT_GT(glm::dot(glm::normalize(q.velocity), Vec3(0, -1, 0)), std::cos(10.5f * kDegToRad));
    }
    p.Clear();
    p.shape = ParticleSystem::Shape::Box;
    p.boxSize = {2, 2, 0};  // flat across the emitter, which faces down
    p.startSpeed = {0, 0};
    p.gravityModifier = 1;
    p.startLifetime = {1, 1};
    p.startColor = Color{1, 0, 0, 1};
    p.endColor = Color{0, 0, 1, 0};
    p.Emit(20);
    for (const auto& q : p.particles()) {
        EXPECT_LE(std::abs(q.position.x), 1.0f + 1e-5f);
        EXPECT_NEAR(q.position.y, 2, 1e-5f);
    }
    StepFor(world, 0.5f);
    const auto& q = p.particles().front();
    EXPECT_LT(q.position.y, 2 - 0.9f);  // about g t^2 / 2 = 1.2 m in half a second
    const Color c = p.ColorOf(q);
    EXPECT_NEAR(c.r, 0.5f, 0.05f);
    EXPECT_NEAR(c.a, 0.5f, 0.05f);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    auto run = [](uint64_t seed) {
        World world(World::Options{seed});
        ParticleSystem& p = Emitter(world);
        p.shape = ParticleSystem::Shape::Sphere;
        p.radius = 0.5f;
        StepFor(world, 1.0f);
        return p.particles();
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(a.front().position, c.front().position);
}

}  // namespace
}  // namespace engine
