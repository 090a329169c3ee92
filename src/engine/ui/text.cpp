#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text_engine.h"

namespace engine {
namespace {

bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.rich == b.rich &&
           a.wrap == b.wrap && a.lineSpacing == b.lineSpacing && a.markupScale == b.markupScale &&
           a.horizontal == b.horizontal && a.vertical == b.vertical;
}

}  // namespace

Text::Text() {
    color = Color::Hex(0x26332E);
    raycastTarget = false;
}

TextSettings Text::Settings(float scale) const {
    TextSettings s;
    s.size = fontSize * scale;
    s.color = Color{1, 1, 1, 1};  // the colour is applied when drawing, so that tints need no new layout
    s.bold = bold;
    s.italic = italic;
    s.rich = rich;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.markupScale = scale;
    s.horizontal = horizontal;
    s.vertical = vertical;
    return s;
}

const TextLayout& Text::LayoutFor(TextEngine& engine, const Rect& screen, float scale) {
    const TextSettings settings = Settings(scale);
    const Vec2 box = glm::round(screen.Size());
    if (!hasLayout_ || laidOutText_ != text || !SameSettings(settings, laidOutSettings_) || layout_.box != box ||
        layout_.atlasGeneration != engine.atlas().Generation()) {
        layout_ = engine.Layout(text, settings, box);
        laidOutText_ = text;
        laidOutSettings_ = settings;
        hasLayout_ = true;
    }
    laidOutIn_ = screen;
    return layout_;
}

void Text::Paint(PaintContext& context, const Rect& screen) {
    const TextLayout& layout = LayoutFor(context.text, screen, context.scale);
    const Color c = DrawColor(context.alpha);
    // Markup colours are kept and only faded; plain text takes the label's colour.
    TextLayout tinted = layout;
    for (PlacedGlyph& g : tinted.glyphs) {
        if (g.emoji) {
            g.color = Color{1, 1, 1, c.a};
        } else if (g.color == Color{1, 1, 1, 1}) {
            g.color = c;
        } else {
            g.color = {g.color.r * tint().r, g.color.g * tint().g, g.color.b * tint().b, g.color.a * c.a};
        }
    }
    context.painter.Text(tinted, {screen.x, screen.y + screen.height});
}

Vec2 Text::PreferredSize(TextEngine& engine, float width, float scale) {
    // Measured in pixels at the drawing scale, since glyphs snap to whole pixels, with a pixel to spare so that
    // the rectangle made from it never wraps the text once more.
    scale = std::max(scale, 1e-3f);
    const TextSettings settings = Settings(scale);
    const float pixelWidth = wrap && width > 0 ? width * scale : 0;
    for (const Measured& m : measured_) {
        if (m.width == pixelWidth && m.text == text && SameSettings(m.settings, settings)) return m.size;
    }
    const Vec2 pixels = engine.Measure(text, settings, pixelWidth);
    const Vec2 size = (glm::ceil(pixels) + Vec2(1, 0)) / scale;
    constexpr size_t kKept = 4;
    if (measured_.size() >= kKept) measured_.erase(measured_.begin());
    measured_.push_back({text, settings, pixelWidth, size});
    return size;
}

}  // namespace engine
