/*
 * Destroys each texture whose id is set, then empties the list so that none is destroyed twice.
 */
#include "scenes/common/owned_textures.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace filiz {

void OwnedTextures::OnDestroy() {
    auto& render = world().System<engine::RenderSystem>();
    for (engine::TextureId id : textures)
        if (id) render.DestroyTexture(id);
    textures.clear();
}

}  // namespace filiz
