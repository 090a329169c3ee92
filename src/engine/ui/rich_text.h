#pragma once
// Markup for labels written by designers: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>, and <size=N>, each closed
// by its end tag. Anything that is not a well-formed tag stays in the text as typed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct SpanStyle {
    float size = 20;  ///< pixels
    Color color{};
    bool bold = false;
    bool italic = false;
};

/// A stretch of the source text, by byte range, drawn in one style.
struct StyledSpan {
    size_t begin = 0;
    size_t end = 0;
    SpanStyle style;
};

/// Splits marked-up text into styled spans; the tags themselves fall between the spans. With `rich` off the whole
/// text is one span, shown literally: use that for whatever a player or a server wrote.
/// A <size=N> tag gives N times `sizeScale` pixels, so that sizes written for a canvas scale with it.
[[nodiscard]] std::vector<StyledSpan> ParseMarkup(std::string_view text, const SpanStyle& base, bool rich = true,
                                                  float sizeScale = 1);

/// The text with every tag that ParseMarkup would honour removed.
[[nodiscard]] std::string StripMarkup(std::string_view text);

}  // namespace engine
