#include "engine/ui/render_bridge.h"

#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace engine {

TextureId RendererTextureSink::CreateTexture(const Image& image) {
    return renderer_.CreateTexture(image);
}

void RendererTextureSink::UpdateTexture(TextureId id, const Image& image) {
    renderer_.UpdateTexture(id, image);
}

void AddInterfaceToFrame(const UiSystem& ui, RenderFrame& frame) {
    for (const WorldCanvasDraw& draw : ui.worldCanvasLists()) {
        frame.worldCanvases.push_back({&draw.list, draw.world, draw.layer});
    }
    frame.screenCanvases.push_back(&ui.drawList());
}

}  // namespace engine
