#pragma once
// Draws canvas lists on the processor, without a graphics device: for tests, and for pictures of the interface
// where no renderer runs. It follows the renderer's conventions: straight-alpha blending in sRGB, bilinear filtering,
// clamped edges, texture 0 white.
#include <map>
#include <string>

#include "engine/render/canvas_draw.h"
#include "engine/ui/texture_sink.h"

namespace engine {

/// Keeps a copy of every picture it is given; ids start at 1.
class MemoryTextureSink : public TextureSink {
public:
    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId id, const Image& image) override;
    void DestroyTexture(TextureId id) override { images_.erase(id); }

    /// Keeps a copy under an id handed out elsewhere, for a sink that passes pictures on and keeps them too.
    void Store(TextureId id, const Image& image) { images_[id] = image; }
    [[nodiscard]] const Image* Find(TextureId id) const;
    [[nodiscard]] int Creates() const { return creates_; }
    [[nodiscard]] int Updates() const { return updates_; }

private:
    std::map<TextureId, Image> images_;
    TextureId next_ = 1;
    int creates_ = 0;
    int updates_ = 0;
};

/// Blends the list over the target picture.
void RasterizeCanvas(const CanvasDrawList& list, const MemoryTextureSink& textures, Image& target);

/// Writes a picture as PNG; false (with a console error) if the file cannot be written.
bool WritePng(const Image& image, const std::string& path);

}  // namespace engine
