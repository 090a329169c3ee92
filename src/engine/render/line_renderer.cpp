#include "engine/render/line_renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

void LineRenderer::OnEnable() {
    world().System<RenderSystem>().Add(*this);
}

void LineRenderer::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
