/*
 * Forwards each texture call unchanged to the renderer it refers to, so the ids are the renderer's
 * own and no image is kept here.
 */
#include "engine/ui/render_bridge.h"

#include "engine/render/renderer.h"

namespace engine {

TextureId RendererTextureSink::CreateTexture(const Image& image) {
    return renderer_.CreateTexture(image);
}

void RendererTextureSink::UpdateTexture(TextureId id, const Image& image) {
    renderer_.UpdateTexture(id, image);
}

void RendererTextureSink::DestroyTexture(TextureId id) {
    renderer_.DestroyTexture(id);
}

}  // namespace engine
