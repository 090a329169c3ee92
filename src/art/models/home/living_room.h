#pragma once
// The living room's furniture and the small things that make it lived in. Each model stands on y = 0, is centred
// on the origin and faces -z (a sofa's seat, a shelf's open side), unless its comment says otherwise.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace filiz {

[[nodiscard]] engine::Mesh MakeSofa(float width, engine::Color cover, uint64_t seed);
[[nodiscard]] engine::Mesh MakeArmchair(engine::Color cover, uint64_t seed);
[[nodiscard]] engine::Mesh MakeCoffeeTable(uint64_t seed);
/// A flat rug with a border and a pattern, lying on the floor.
[[nodiscard]] engine::Mesh MakeRug(float width, float depth, engine::Color main, engine::Color border, uint64_t seed);
/// Shelves with books leaning and standing, a pot and a box or two.
[[nodiscard]] engine::Mesh MakeBookshelf(float width, float height, uint64_t seed);
[[nodiscard]] engine::Mesh MakeFloorLamp(uint64_t seed);
/// A plant in a pot, from a small one for a sill to a tall one for a corner.
[[nodiscard]] engine::Mesh MakePottedPlant(float height, uint64_t seed);
/// A low cabinet with a television on it.
[[nodiscard]] engine::Mesh MakeTvCabinet(uint64_t seed);
/// A framed picture hanging on a wall along x: it stands off the wall towards -z, centred on the origin.
[[nodiscard]] engine::Mesh MakePicture(float width, float height, uint64_t seed);
/// A pot with a sunflower's stem and leaves; the head is apart so that it can turn.
[[nodiscard]] engine::Mesh MakeSunflowerStem();
/// The sunflower's head, centred on the origin and looking along +z.
[[nodiscard]] engine::Mesh MakeSunflowerHead();

}  // namespace filiz
