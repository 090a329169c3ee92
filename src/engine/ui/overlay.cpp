/*
 * Draws boxes, labels and textures at once through the painter lent by Begin, which is held by
 * pointer and must stay alive until End. Callers give rectangles with y running down from the top,
 * and these are flipped to the painter's upward y just before drawing. The current colour is
 * multiplied into each fill, text and texture.
 */
#include "engine/ui/overlay.h"

#include "engine/ui/canvas_painter.h"
#include "engine/ui/text_engine.h"

namespace engine {
namespace {

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

GuiStyle Overlay::DefaultLabelStyle() {
    return GuiStyle{};
}

GuiStyle Overlay::DefaultBoxStyle() {
    GuiStyle s;
    s.background = Color::Hex(0x26332E, 0.75f);
    s.horizontal = HorizontalAlign::Center;
    s.vertical = VerticalAlign::Top;
    s.radius = 4;
    s.padding = {6, 4};
    return s;
}

void Overlay::Begin(CanvasPainter& painter, TextEngine& text, Vec2 screenSize) {
    painter_ = &painter;
    text_ = &text;
    screen_ = screenSize;
    // Starts each pass untinted, so a colour set in the previous one doesn't carry over.
    color = {1, 1, 1, 1};
}

void Overlay::End() {
    painter_ = nullptr;
}

Rect Overlay::ToScreen(const Rect& r) const {
    // The result's y is the rectangle's lower edge: on a screen 600 high, y 10 with height 40
    // becomes 550.
    return {r.x, screen_.y - r.y - r.height, r.width, r.height};
}

TextSettings Overlay::Settings(const GuiStyle& style) const {
    TextSettings s;
    s.size = style.fontSize;
    s.color = style.textColor;
    s.rich = style.rich;
    s.wrap = style.wrap;
    s.horizontal = style.horizontal;
    s.vertical = style.vertical;
    return s;
}

void Overlay::Box(const Rect& r, std::string_view text) {
    Box(r, text, DefaultBoxStyle());
}

void Overlay::Box(const Rect& r, std::string_view text, const GuiStyle& style) {
    if (!painter_) return;
    const Rect s = ToScreen(r);
    const Color fill = Times(style.background, color);
    if (style.radius > 0) {
        painter_->RoundedRect(s, style.radius, fill);
    } else {
        painter_->FillRect(s, fill);
    }
    if (!text.empty()) {
        // Passes on the unflipped rectangle and the untinted style, since Label does both
        // conversions itself.
        Label({r.x + style.padding.x, r.y + style.padding.y, r.width - 2 * style.padding.x,
               r.height - 2 * style.padding.y},
              text, style);
    }
}

void Overlay::Label(const Rect& r, std::string_view text) {
    Label(r, text, DefaultLabelStyle());
}

void Overlay::Label(const Rect& r, std::string_view text, const GuiStyle& style) {
    if (!painter_ || text.empty()) return;
    TextSettings settings = Settings(style);
    settings.color = Times(settings.color, color);
    const TextLayout layout = text_->Layout(text, settings, {style.wrap ? r.width : r.width, r.height});
    painter_->Text(layout, {r.x, screen_.y - r.y});
}

void Overlay::DrawTexture(const Rect& r, TextureId texture, Color tint) {
    if (!painter_) return;
    painter_->FillRect(ToScreen(r), Times(tint, color), texture);
}

Vec2 Overlay::CalcSize(std::string_view text, const GuiStyle& style) const {
    // Lets sizes be asked for before the first Begin.
    TextEngine& engine = text_ ? *text_ : TextEngine::Shared();
    TextSettings settings = Settings(style);
    settings.wrap = false;
    // Rounds up to whole pixels, then adds padding on both sides: 50.2 by 16 with a padding of (6,
    // 4) gives 63 by 24.
    return glm::ceil(engine.Measure(text, settings)) + style.padding * 2.0f;
}

}  // namespace engine
