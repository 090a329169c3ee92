/*
 * Keeps a sprite registered with its world's RenderSystem from OnEnable until OnDisable.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    world().System<RenderSystem>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    // The world may have no render system at this point; then there is nothing to leave.
    if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
