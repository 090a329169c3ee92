#pragma once
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/canvas_draw.h"
#include "engine/scene/component.h"

namespace engine {

/// A picture on a quad in the world: in the object's x-y plane, or always facing the camera as a billboard.
/// Sorted with the transparent surfaces.
class SpriteRenderer : public Component {
public:
    TextureId texture = 0;
    Color color{};
    Vec2 size{1, 1};          ///< metres, before the object's scale
    Vec2 pivot{0.5f, 0.5f};   ///< the point of the quad at the object's position
    Vec4 uvRect{0, 0, 1, 1};  ///< u, v, width, height of the picture; v runs down
    bool billboard = false;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
