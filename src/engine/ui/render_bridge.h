#pragma once
// Where the interface meets the renderer directly. (Its lists reach the renderer through the render system, to
// which the interface submits them in its drawing step.)
#include "engine/ui/texture_sink.h"

namespace engine {

class Renderer;

/// Makes and updates the interface's textures (glyph atlas, card masks, pictures) in a renderer, which must
/// outlive it. Give it to UiSystem::SetTextureSink to skip the render system's copies kept in memory.
class RendererTextureSink final : public TextureSink {
public:
    explicit RendererTextureSink(Renderer& renderer) : renderer_(renderer) {}
    [[nodiscard]] TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId id, const Image& image) override;
    void DestroyTexture(TextureId id) override;

private:
    Renderer& renderer_;
};

}  // namespace engine
