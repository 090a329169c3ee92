/*
 * Keeps the materials a mesh is drawn with, and keeps the component on the render system's list
 * while it is enabled. `ownsMaterial_` tells whether the first material is a private copy:
 * material() makes one once, and SetSharedMaterial clears the flag so that the next call copies
 * again.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

const MaterialPtr& MeshRenderer::sharedMaterial() const {
    static const MaterialPtr none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    if (materials.empty()) {
        materials.push_back(std::move(m));
    } else {
        materials.front() = std::move(m);
    }
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        auto own =
            std::make_shared<Material>(materials.empty() || !materials.front() ? Material{} : *materials.front());
        if (materials.empty()) {
            materials.push_back(std::move(own));
        } else {
            materials.front() = std::move(own);
        }
        ownsMaterial_ = true;
    }
    return *materials.front();
}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {transform().position(), transform().position()};
    return mesh->ComputeBounds().Transformed(transform().RenderMatrix());
}

void MeshRenderer::OnEnable() {
    world().System<RenderSystem>().Add(*this);
}

void MeshRenderer::OnDisable() {
    // Looked up with FindSystem and tested, so nothing is removed when the world has no render
    // system.
    if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
