/*
 * Keeps the light registered with the world's render system from enabling until disabling.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

void Light::OnEnable() {
    world().System<RenderSystem>().Add(*this);
}

void Light::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
