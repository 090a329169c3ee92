#pragma once
// What a garden is made of: fences, hedges, flower beds, lawns, paths, rocks and tufts of grass. Everything stands
// on y = 0 about the origin.
#include <cstdint>
#include <span>

#include "engine/render/mesh.h"

namespace filiz {

/// A picket fence along x, 1 metre high: two posts, two rails and pointed pickets.
[[nodiscard]] engine::Mesh MakeFenceSegment(float length, uint64_t seed);

/// A clipped hedge along x, 1.3 to 1.6 metres high and about 0.9 deep, lumpy on top.
[[nodiscard]] engine::Mesh MakeHedge(float length, uint64_t seed);

/// A raised bed of width (x) by depth (z) with a wooden border, earth and rows of flowers.
[[nodiscard]] engine::Mesh MakeFlowerBed(float width, float depth, uint64_t seed);

/// A single flower with a stem, leaves and a head of petals, 0.3 to 0.5 metres tall.
[[nodiscard]] engine::Mesh MakeFlower(uint64_t seed);

/// A tuft of grass blades, 0.15 to 0.35 metres tall.
[[nodiscard]] engine::Mesh MakeGrassTuft(uint64_t seed);

/// A butterfly: a body along z and one wing reaching out along +x from its hinge at the origin; the other wing
/// is its mirror image. About 0.12 metres across the wings.
struct ButterflyModel {
    engine::Mesh body;
    engine::Mesh wing;
};
[[nodiscard]] ButterflyModel MakeButterfly(uint64_t seed);

/// A rock of 0.3 to 1 metre across, bedded a little into the ground.
[[nodiscard]] engine::Mesh MakeRock(uint64_t seed);

/// A lawn of width (x) by depth (z) in patches of several greens about `cell` metres across, its top at y = 0.
/// Its faces number about 2 * (width / cell) * (depth / cell): keep the cells large far from the player.
[[nodiscard]] engine::Mesh MakeLawn(float width, float depth, float cell, uint64_t seed);

/// A path of irregular flagstones along the points given (on the ground), about `width` across.
[[nodiscard]] engine::Mesh MakePath(std::span<const engine::Vec3> points, float width, uint64_t seed);

}  // namespace filiz
