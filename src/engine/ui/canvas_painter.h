#pragma once
// Turns rectangles, rounded cards and laid-out text into a canvas draw list. Coordinates are pixels from the bottom
// left of the target. Rounded shapes are drawn as nine quads over a small mask texture per radius and softness.
#include <map>
#include <utility>
#include <vector>

#include "engine/render/canvas_draw.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/texture_sink.h"

namespace engine {

class TextEngine;

/// The look of a rounded card; lengths in pixels.
struct CardStyle {
    Color fill = Color::Hex(0xFFFBF2);
    float radius = 16;
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x26332E, 0.15f);
    Color shadowColor = Color::Hex(0x26332E, 0.22f);
    Vec2 shadowOffset{0, -4};   ///< y up, so a shadow below the card has a negative y
    float shadowSoftness = 12;  ///< blur width of the shadow's edge; 0 draws no shadow

    /// Every length multiplied, for a canvas drawn at a scale.
    [[nodiscard]] CardStyle Scaled(float k) const;
};

class CanvasPainter {
public:
    CanvasPainter(TextEngine& text, TextureSink& sink);

    /// Starts filling a list, which is cleared; the list must outlive the matching Finish.
    void Begin(CanvasDrawList& list);
    /// Uploads what the atlas gained and settles the glyphs' texture coordinates against its final size.
    void Finish();

    /// Restricts what follows to a rectangle, within the clip already in force.
    void PushClip(const Rect& clip);
    void PopClip();

    void FillRect(const Rect& r, Color color, TextureId texture = 0, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    /// A rounded rectangle filling `r` with anti-aliased edges, or, with a softness, blurred across that width
    /// around its edge.
    void RoundedRect(const Rect& r, float radius, Color color, float softness = 0);
    void Card(const Rect& r, const CardStyle& style, float alpha = 1);
    /// Draws a layout whose box has its top-left corner at `topLeft`.
    void Text(const TextLayout& layout, Vec2 topLeft, float alpha = 1);

private:
    static constexpr TextureId kPendingAtlas = 0xFFFFFFFFu;  ///< stands for the atlas until Finish knows its id

    TextureId MaskTexture(int radius, int softness, int& extent);
    void AddQuad(Vec2 min, Vec2 max, Color color, TextureId texture, Vec2 uvMin, Vec2 uvMax);

    TextEngine& text_;
    TextureSink& sink_;
    CanvasDrawList* list_ = nullptr;
    std::vector<Vec4> clips_;
    std::map<std::pair<int, int>, std::pair<TextureId, int>> masks_;
    TextureId atlasTexture_ = 0;
    uint64_t atlasVersion_ = 0;
    std::vector<uint32_t> glyphVertices_;  ///< first vertex of each glyph quad, its uvs still in atlas pixels
};

}  // namespace engine
