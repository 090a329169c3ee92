#pragma once
// A city terrace house of three or four storeys: a plinth, a front of one colour with bands between the storeys,
// framed windows, a cornice and a flat roof behind a parapet, with chimney stacks and roof boxes above. Its ground
// floor is either a front door with steps or a shop front: a wide window, a glazed door, a striped awning and a
// sign with a picture of what the shop sells. In its own frame the front wall's foot is at the origin's middle,
// the front faces -z and the house reaches back along +z; neighbours stand side by side along x.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace filiz {

enum class ShopKind : uint8_t { None, Grocer, Bakery, Books, Cafe, Bikes };

struct TerraceSettings {
    int storeys = 3;   ///< 3 or 4, of 3.2 metres each
    float width = 8;   ///< metres along the street, 6 to 10
    float depth = 10;  ///< metres back from the front
    ShopKind shop = ShopKind::None;
};

struct TerraceHouseModel {
    engine::Mesh shell;          ///< everything but the glass
    engine::Mesh windows;        ///< the panes, which light up at night
    engine::Vec3 size{0};        ///< width (x), height to the parapet's top (y), depth (z)
    engine::Vec3 chimneyTop{0};  ///< where smoke leaves the chimney pots
    /// What a shop sets out before its front (a stand of goods, a table), as boxes in the house's frame.
    std::vector<engine::Bounds> outside;
};

[[nodiscard]] TerraceHouseModel MakeTerraceHouse(const TerraceSettings& settings, uint64_t seed);

/// Windows for the bare side wall at the end of a row: framed windows (and their glass, in `windows`) on each
/// storey, looking along +x from the wall's plane at x = 0, spread between z = 0 and `depth`.
struct TerraceSideModel {
    engine::Mesh frames;
    engine::Mesh windows;
};
[[nodiscard]] TerraceSideModel MakeTerraceSide(int storeys, float depth, uint64_t seed);

}  // namespace filiz
