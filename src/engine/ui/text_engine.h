#pragma once
// Fonts, shaping and line breaking. Text is shaped with its kerning and ligatures, Turkish letters included, and
// characters that the text face lacks (emoji) come from the colour emoji face, scaled to the line.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"

namespace engine {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
    std::string bold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

class TextEngine {
public:
    explicit TextEngine(FontFiles files = {});
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    /// The one engine that every canvas shares, made on first use, so fonts load once.
    static TextEngine& Shared();

    /// False when the text face could not be loaded (an error was logged); text then lays out empty.
    [[nodiscard]] bool Ready() const;

    /// Lays text out in a box; a box width of 0 or less means no limit (and no wrapping).
    [[nodiscard]] TextLayout Layout(std::string_view text, const TextSettings& settings, Vec2 box = {0, 0});
    /// The size the text would take, wrapped within `maxWidth` if that is above 0.
    [[nodiscard]] Vec2 Measure(std::string_view text, const TextSettings& settings, float maxWidth = 0);
    /// Height of one line of plain text at this size, in pixels.
    [[nodiscard]] float LineHeight(float size) const;

    [[nodiscard]] GlyphAtlas& atlas();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
