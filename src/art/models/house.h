#pragma once
// A family house: plinth, walls with corner trims, framed windows, a door of 2.2 by 1.2 metres with its steps, an
// overhanging tiled roof and a chimney. Its footprint is centred on the origin, it stands on y = 0 and its door
// faces -z. The seed varies its size, storeys, colours and details.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

struct HouseModel {
    engine::Mesh shell;          ///< everything but the glass
    engine::Mesh windows;        ///< the panes, which light up at night
    engine::Vec3 size{0};        ///< width (x) and depth (z) of the walls, and the height of the ridge
    engine::Vec3 doorstep{0};    ///< on the ground in front of the door
    engine::Vec3 chimneyTop{0};  ///< where smoke leaves the chimney pot
    float doorWidth = 1.2f;      ///< metres
    float doorHeight = 2.2f;     ///< metres
};

[[nodiscard]] HouseModel MakeHouse(uint64_t seed);

}  // namespace filiz
