#pragma once
// Where the interface's pictures go: the renderer implements this, tests use a recording fake.
#include "engine/render/canvas_draw.h"

namespace engine {

class TextureSink {
public:
    virtual ~TextureSink() = default;
    /// Makes a texture from the picture, which the caller keeps; bilinear filtering, clamped edges.
    [[nodiscard]] virtual TextureId CreateTexture(const Image& image) = 0;
    /// Replaces a texture's pixels; the picture may have grown since it was made.
    virtual void UpdateTexture(TextureId id, const Image& image) = 0;
    /// Gives a texture back; its id means nothing afterwards.
    virtual void DestroyTexture(TextureId id) = 0;
};

}  // namespace engine
