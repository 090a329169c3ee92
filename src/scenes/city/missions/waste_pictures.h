#pragma once
// The waste kinds' pictures as textures of a world, for the bins, the board's pockets and the counter panel.
#include "art/models/city/recycling.h"
#include "engine/render/canvas_draw.h"

namespace engine {
class World;
}

namespace filiz {

/// The kind's round picture as a texture of `world`'s renderer; made once a world and kind.
[[nodiscard]] engine::TextureId WastePictureTexture(engine::World& world, WasteKind kind);

}  // namespace filiz
