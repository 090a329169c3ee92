#pragma once
// A surface's look, shared by every renderer that holds it: recolouring a shared material recolours them all.
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/render_frame.h"

namespace engine {

class Material {
public:
    std::string name;
    Color color{};                       ///< sRGB, multiplies the vertex colours; alpha is opacity when transparent
    Color emission = Color{0, 0, 0, 1};  ///< sRGB
    float emissionIntensity = 0;         ///< 0 none; 1 shows the emission colour whatever the light
    bool transparent = false;
    bool unlit = false;
    TextureId mainTexture = 0;  ///< for sprites and statistics; meshes are coloured per vertex

    Material() = default;
    explicit Material(std::string materialName, Color c = Color{}) : name(std::move(materialName)), color(c) {}

    [[nodiscard]] MaterialParams Params(bool castShadows, bool receiveShadows) const {
        MaterialParams p;
        p.tint = color;
        p.emission = emission;
        p.emissionIntensity = emissionIntensity;
        p.transparent = transparent;
        p.unlit = unlit;
        p.castShadows = castShadows && !transparent;
        p.receiveShadows = receiveShadows;
        return p;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
