#pragma once
// Something an interface element draws: a picture, a card or a label. Graphics draw in hierarchy order, so a
// child covers its parent, and a graphic that is a raycast target takes the pointer where it is drawn.
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/rect.h"

namespace engine {

class TextEngine;
class TextureSink;

struct PaintContext {
    CanvasPainter& painter;
    TextureSink& textures;
    TextEngine& text;
    float scale = 1;  ///< screen pixels per canvas unit
    /// Moves on whenever textures start going somewhere new; ids made for an older one must be made again.
    uint64_t textureGeneration = 0;
    float alpha = 1;  ///< of the canvas groups above
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    void Awake() override;

    /// Draws into `screen`, the element's rectangle in pixels.
    virtual void Paint(PaintContext& context, const Rect& screen) = 0;
    /// The size this graphic would like, in canvas units, when `width` (0: any) is available, drawn at `scale`
    /// pixels per unit.
    [[nodiscard]] virtual Vec2 PreferredSize(TextEngine& /*text*/, float /*width*/, float /*scale*/) { return {0, 0}; }

    /// Set by a button or another control to show hover and press; multiplies the colour.
    void SetTint(Color tint) { tint_ = tint; }
    [[nodiscard]] Color tint() const { return tint_; }
    [[nodiscard]] Color DrawColor(float alpha) const;

private:
    Color tint_{1, 1, 1, 1};
};

}  // namespace engine
