#pragma once
// The immediate overlay: boxes, labels and pictures drawn from components' OnGUI, over every canvas, in pixels
// from the top left of the screen. Outside the overlay pass the calls draw nothing.
#include <string_view>

#include "engine/render/canvas_draw.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"

namespace engine {

class CanvasPainter;
class TextEngine;

struct GuiStyle {
    float fontSize = 14;  ///< pixels
    Color textColor{1, 1, 1, 1};
    bool rich = true;
    bool wrap = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    Color background{0, 0, 0, 0};  ///< a box's fill; clear for labels
    float radius = 0;              ///< of a box's corners, pixels
    Vec2 padding{0, 0};            ///< between a box's edge and its text, pixels
};

class Overlay {
public:
    /// Multiplies everything drawn after it is set, as a tint.
    Color color{1, 1, 1, 1};

    [[nodiscard]] static GuiStyle DefaultLabelStyle();
    [[nodiscard]] static GuiStyle DefaultBoxStyle();

    /// A filled box, with text centred in it if there is any.
    void Box(const Rect& topLeftRect, std::string_view text = {});
    void Box(const Rect& topLeftRect, std::string_view text, const GuiStyle& style);
    void Label(const Rect& topLeftRect, std::string_view text);
    void Label(const Rect& topLeftRect, std::string_view text, const GuiStyle& style);
    /// A texture (0: white) tinted by `tint` and by the overlay colour.
    void DrawTexture(const Rect& topLeftRect, TextureId texture, Color tint = {1, 1, 1, 1});
    /// The size a label needs for the text, without wrapping.
    [[nodiscard]] Vec2 CalcSize(std::string_view text, const GuiStyle& style) const;

    /// Opens and closes the pass in which calls draw; the interface system does this around the OnGUI calls.
    void Begin(CanvasPainter& painter, TextEngine& text, Vec2 screenSize);
    void End();
    [[nodiscard]] bool InPass() const { return painter_ != nullptr; }

private:
    [[nodiscard]] Rect ToScreen(const Rect& topLeftRect) const;
    [[nodiscard]] TextSettings Settings(const GuiStyle& style) const;

    CanvasPainter* painter_ = nullptr;
    TextEngine* text_ = nullptr;
    Vec2 screen_{0, 0};
};

}  // namespace engine
