#pragma once
// The bee garden's things: the plots' beds, the hive, the lavender and the daisies that are built on them, the bees
// that fly between them and the potting table beside them; and what the forest fires leave behind on the burnt
// ground. Everything stands on y = 0 about the origin, its front towards -z.
#include <cstdint>
#include <functional>

#include "engine/render/mesh.h"

namespace filiz {

/// A plot's bed: dark earth in a low wooden frame, `side` metres square. The frame is apart, so that each plot's
/// own material can light it up.
struct PlotBedModel {
    engine::Mesh earth;
    engine::Mesh frame;
};
[[nodiscard]] PlotBedModel MakePlotBed(float side, uint64_t seed);

/// A white box hive of two storeys on short legs, with a sun-yellow landing board and a pitched lid; 0.95 m high.
[[nodiscard]] engine::Mesh MakeBeeHive(uint64_t seed);

/// A round lavender bush of grey-green stems with purple spikes, about 0.7 m high and 0.8 across.
[[nodiscard]] engine::Mesh MakeLavender(uint64_t seed);

/// A clump of five to seven daisies, white petals round a yellow heart, 0.35 to 0.55 m high.
[[nodiscard]] engine::Mesh MakeDaisies(uint64_t seed);

/// A bee a good deal larger than life, so that it reads at a glance: a striped body along z, facing +z, and one
/// wing reaching out along +x from its hinge at the origin (the other is its mirror); about 0.22 m long.
struct BeeModel {
    engine::Mesh body;
    engine::Mesh wing;
    engine::Vec3 wingHinge{0};  ///< where the right wing is hinged on the body; the left one mirrors it in x
};
[[nodiscard]] BeeModel MakeBee();

/// A potting table: a plank top on four legs, terracotta pots and a watering can on it, a seed sack beside;
/// 1.6 m long along x and 2 m with the sack, its top at 0.9 m.
[[nodiscard]] engine::Mesh MakePottingTable(uint64_t seed);

/// The planting brush: a thin ring of radius 0.5 m lying flat, 0.04 m high, to be scaled to the brush's size.
[[nodiscard]] engine::Mesh MakeBrushRing();

/// A young tree for replanting, about 2.2 m tall: a round-crowned broadleaf or a slim pine. Kept to about a hundred
/// faces, since a replanted wood holds two hundred of them.
[[nodiscard]] engine::Mesh MakeSapling(bool pine, uint64_t seed);

/// A charred stump with a few burnt roots, 0.3 to 0.7 m high.
[[nodiscard]] engine::Mesh MakeBurntStump(uint64_t seed);

/// A fallen, charred trunk lying along x, 1.6 to 2.4 m long, with a stub of a branch.
[[nodiscard]] engine::Mesh MakeBurntLog(uint64_t seed);

/// The scorched earth of a burnt stretch, `width` (x) by `depth` (z) metres about the origin, lying `lift` metres
/// over the ground whose height `ground(x, z)` gives at each corner of its cells, patched with ash and charcoal, its
/// rim ragged where the fire burnt out.
[[nodiscard]] engine::Mesh MakeScorchedEarth(float width, float depth, float cell, float lift,
                                             const std::function<float(float, float)>& ground, uint64_t seed);

}  // namespace filiz
