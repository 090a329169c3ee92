#pragma once
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a mesh at its object's pose. An object marked static is merged into the static batches and cast into the
/// cached shadow map, so it must not move once its scene is built.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    /// Each material draws the mesh once; the first is the main one. Empty draws in plain white.
    std::vector<MaterialPtr> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Metres from the camera beyond which it is not drawn; 0 draws it at any distance. For small props.
    float cullDistance = 0;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr m, MaterialPtr material = nullptr) : mesh(std::move(m)) {
        if (material) materials.push_back(std::move(material));
    }

    /// The main material, shared with every renderer that holds it.
    [[nodiscard]] const MaterialPtr& sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    /// A copy of the main material that only this renderer uses, made on first call, for recolouring one object.
    [[nodiscard]] Material& material();

    /// World-space box around the drawn mesh.
    [[nodiscard]] Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
