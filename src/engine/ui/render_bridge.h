#pragma once
// Where the interface meets the renderer: its textures go to the renderer, and its drawing goes into the frame.
#include "engine/render/render_frame.h"
#include "engine/ui/texture_sink.h"

namespace engine {

class Renderer;
class UiSystem;

/// Makes and updates the interface's textures (glyph atlas, card masks, pictures) in a renderer, which must
/// outlive it. Give it to UiSystem::SetTextureSink once the renderer is up.
class RendererTextureSink final : public TextureSink {
public:
    explicit RendererTextureSink(Renderer& renderer) : renderer_(renderer) {}
    [[nodiscard]] TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId id, const Image& image) override;

private:
    Renderer& renderer_;
};

/// Adds the interface's last drawing to a frame: world-space canvases among the world's, the screen canvases and
/// the overlay over everything. The lists stay owned by the interface and live until its next drawing step.
void AddInterfaceToFrame(const UiSystem& ui, RenderFrame& frame);

}  // namespace engine
