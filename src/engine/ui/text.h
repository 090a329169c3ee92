#pragma once
// A label: wrapped, aligned text in its rectangle, rich or literal. Sizes are in canvas units and scale with the
// canvas; the layout is kept until the text, its settings or its rectangle change.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 20;  ///< canvas units
    bool bold = false;
    bool italic = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
    /// Off for what a player or a server wrote, which is then shown exactly as typed.
    bool rich = true;
    /// Pixels the text is moved to the left by: a one-line text field longer than itself keeps its caret in view.
    float scrollX = 0;

    Text();

    void Paint(PaintContext& context, const Rect& screen) override;
    [[nodiscard]] Vec2 PreferredSize(TextEngine& engine, float width, float scale) override;

    /// The layout of the last drawing, in pixels from the rectangle's top left, and that rectangle.
    [[nodiscard]] const TextLayout& LastLayout() const { return layout_; }
    [[nodiscard]] const Rect& LastRect() const { return laidOutIn_; }
    /// Lays the text out now for a rectangle in pixels at a scale, if anything changed.
    const TextLayout& LayoutFor(TextEngine& engine, const Rect& screen, float scale);

private:
    [[nodiscard]] TextSettings Settings(float scale) const;

    struct Measured {
        std::string text;
        TextSettings settings;
        float width = 0;
        Vec2 size{0};
    };
    /// The last few measurements; a layout pass asks the same questions several times, and every frame.
    std::vector<Measured> measured_;

    TextLayout layout_;
    Rect laidOutIn_{};
    std::string laidOutText_;
    TextSettings laidOutSettings_{};
    bool hasLayout_ = false;
};

}  // namespace engine
