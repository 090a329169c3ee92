/*
 * Sets up one particle emitter at a chimney top, whose pale puffs rise in a narrow cone, swell and
 * fade.
 */
#include "scenes/common/chimney_smoke.h"

#include "art/palette.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace filiz {

engine::GameObject& AddChimneySmoke(engine::World& world, engine::Transform* parent, engine::Vec3 top,
                                    const ChimneySmokeSettings& settings) {
    engine::GameObject& o = world.CreateObject("chimney smoke", parent);
    o.transform().SetPosition(top);
    o.transform().SetEulerAngles({-90, 0, 0});  // the emitter blows along its forward, here up
    auto& smoke = o.AddComponent<engine::ParticleSystem>();
    smoke.rateOverTime = settings.rate;
    smoke.startLifetime = {4, 6};
    smoke.startSpeed = {0.3f, 0.5f};
    smoke.startSize = {0.35f, 0.6f};
    smoke.endSizeFactor = 3;
    smoke.startColor = palette::kWallLight.WithAlpha(0.55f);
    // Same colour at zero alpha, so a puff fades away instead of vanishing abruptly when its life
    // ends.
    smoke.endColor = palette::kWallLight.WithAlpha(0);
    smoke.coneAngle = 12;
    smoke.drag = 0.2f;
    smoke.radius = 0.12f;
    // The default rate of 3 with lives up to 6 seconds keeps about 18 alive, under the default cap
    // of 40.
    smoke.maxParticles = settings.maxParticles;
    return o;
}

}  // namespace filiz
