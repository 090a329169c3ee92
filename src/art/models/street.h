#pragma once
// The street: its lamps, benches, kerbs, paving and road. Everything stands on y = 0 about the origin.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

struct StreetLampModel {
    engine::Mesh post;              ///< base, pole, arm and hood
    engine::Mesh head;              ///< the glass that glows at night
    engine::Vec3 lightPosition{0};  ///< where its light comes from, under the hood
    float height = 4.5f;            ///< metres, to the top of the hood
};

/// A street lamp of 4.5 metres whose arm reaches out along +x.
[[nodiscard]] StreetLampModel MakeStreetLamp(uint64_t seed);

/// A park bench 1.8 metres long, seat 0.45 high, facing -z.
[[nodiscard]] engine::Mesh MakeBench(uint64_t seed);

/// A kerb along x: stones of about `stone` metres, 0.3 wide, their tops 0.15 above y = 0 (the road).
[[nodiscard]] engine::Mesh MakeKerb(float length, uint64_t seed, float stone = 1.0f);

/// Paving slabs over a width (x) by depth (z) area, tops at `height`, each slab tinted a little differently.
/// A slab costs a dozen faces.
[[nodiscard]] engine::Mesh MakePaving(float width, float depth, float slab, float height, uint64_t seed);

/// A road along x, top at y = 0, with a dashed middle line and a zebra crossing at x = `crossingAt`
/// (none when that lies off the road).
[[nodiscard]] engine::Mesh MakeRoad(float length, float width, float crossingAt, uint64_t seed);

}  // namespace filiz
