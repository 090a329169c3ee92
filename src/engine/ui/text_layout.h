#pragma once
// Text laid out in pixels, from the top left of its box with y running down, ready to be drawn or measured.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextSettings {
    float size = 20;  ///< pixels of the em
    Color color = Color::Hex(0x26332E);
    bool bold = false;
    bool italic = false;
    bool rich = true;       ///< honour markup; off for whatever a player or a server wrote
    bool wrap = true;       ///< at word boundaries, within the box's width
    float lineSpacing = 1;  ///< multiple of the font's own line height
    float markupScale = 1;  ///< pixels per unit of a <size=N> tag
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
};

struct PlacedGlyph {
    Vec2 min{0};         ///< top left, pixels
    Vec2 max{0};         ///< bottom right
    AtlasRect source;    ///< where its picture sits in the atlas
    Color color{};       ///< white for colour emoji, which keep their own colours
    uint32_t byte = 0;   ///< offset of its character in the source text
    uint32_t glyph = 0;  ///< index in its face; 0 is the face's "missing" box
    bool emoji = false;  ///< from the colour emoji face
    bool bold = false;
};

struct TextLine {
    uint32_t firstByte = 0;  ///< the first character on the line
    uint32_t endByte = 0;    ///< one past the last, trailing spaces and the line break included
    float top = 0;
    float baseline = 0;
    float height = 0;
    float left = 0;   ///< where the first character starts, after alignment
    float width = 0;  ///< without trailing spaces
};

/// A place between characters where a caret may stand.
struct CaretStop {
    uint32_t byte = 0;
    float x = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    /// One for each character boundary in source order, the end of the text included; none inside a character.
    std::vector<CaretStop> carets;
    Vec2 size{0};                  ///< width of the longest line and height of all lines
    Vec2 box{0};                   ///< the box that alignment used
    uint64_t atlasGeneration = 0;  ///< the layout must be redone if the atlas has since been emptied

    /// The caret stop nearest to a point in layout coordinates.
    [[nodiscard]] const CaretStop* NearestCaret(Vec2 point) const;
    /// The stop at a byte offset, or the last one before it.
    [[nodiscard]] const CaretStop* CaretAt(uint32_t byte) const;
};

}  // namespace engine
