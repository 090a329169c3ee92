#pragma once
// Textures that a scene makes for itself (a mirror's picture, a screen's), given back when their object goes.
#include <vector>

#include "engine/render/canvas_draw.h"
#include "engine/scene/component.h"

namespace filiz {

/// Gives its textures back to the renderer when its object is destroyed, so that a scene built again on every visit
/// does not pile them up.
class OwnedTextures : public engine::Component {
public:
    std::vector<engine::TextureId> textures;

    void OnDestroy() override;
};

}  // namespace filiz
