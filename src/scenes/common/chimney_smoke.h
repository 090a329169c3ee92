#pragma once
// A thin wisp of smoke from a chimney, so that the houses out of doors look lived in.
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace filiz {

struct ChimneySmokeSettings {
    float rate = 3;         ///< puffs a second
    int maxParticles = 40;  ///< puffs alive at once
};

/// The smoke rising from `top`, a world point, under `parent`.
engine::GameObject& AddChimneySmoke(engine::World& world, engine::Transform* parent, engine::Vec3 top,
                                    const ChimneySmokeSettings& settings = {});

}  // namespace filiz
