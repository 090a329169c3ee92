/*
 * Splits marked-up text into byte ranges that each carry a fully resolved style. WalkMarkup looks
 * for '<', asks ReadTag whether a well-formed tag starts there, and keeps a stack of the open tags
 * with the style that held before each. ParseMarkup collects the stretches it reports as spans,
 * while StripMarkup joins their text, so both agree on what counts as a tag. Ranges index the
 * source text, which must therefore be kept to make use of the spans.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color{};
    float size = 0;
    size_t length = 0;  ///< bytes of source text the tag takes, brackets included
};

// Demands that parsing stop exactly at the end, so a stray character after valid digits fails, as
// does an empty string.
std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    const auto bits = ParseHex(v.substr(1));
    if (!bits) return std::nullopt;
    if (v.size() == 7) return Color::Hex(*bits);
    // For #11223380 the shift leaves 0x112233 as the colour, and the low byte 0x80 gives an alpha
    // of 128/255, about 0.5.
    return Color::Hex(*bits >> 8, (*bits & 0xFF) / 255.0f);
}

std::optional<float> ParseSize(std::string_view v) {
    float size = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
    // Written as !(size > 0) so that NaN, which from_chars can read, is refused along with zero
    // and negatives; the upper bound also stops infinity.
    if (error != std::errc() || end != v.data() + v.size() || !(size > 0) || size > 1000) return std::nullopt;
    return size;
}

/// Reads a tag that starts at text[0] == '<'.
std::optional<Tag> ReadTag(std::string_view text) {
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // For <size=30> the bracket is found at 8, so the body is the 7 bytes size=30 and the length
    // is 9.
    std::string_view body = text.substr(1, close - 1);
    Tag tag{TagKind::Bold};
    tag.length = close + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    // Without '=', eq is npos and substr takes the whole body as the name.
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    // Kept apart from an empty value, so that <b=> is refused rather than read as <b>.
    const bool hasValue = eq != std::string_view::npos;
    if (name == "b" && !hasValue) {
        tag.kind = TagKind::Bold;
    } else if (name == "i" && !hasValue) {
        tag.kind = TagKind::Italic;
    } else if (name == "color" && (tag.closing ? !hasValue : hasValue)) {
        tag.kind = TagKind::Color;
        if (!tag.closing) {
            const auto c = ParseColor(value);
            if (!c) return std::nullopt;
            tag.color = *c;
        }
    } else if (name == "size" && (tag.closing ? !hasValue : hasValue)) {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            const auto s = ParseSize(value);
            if (!s) return std::nullopt;
            tag.size = *s;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

/// Walks the text, calling `onText(begin, end, style)` for each untagged stretch.
template <class F>
void WalkMarkup(std::string_view text, const SpanStyle& base, float sizeScale, F&& onText) {
    struct Open {
        TagKind kind;
        SpanStyle before;
    };
    // Each entry holds the style from before its tag, so closing restores a nested colour or size
    // without working it out again.
    std::vector<Open> open;
    SpanStyle style = base;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) break;
        const auto tag = ReadTag(text.substr(lt));
        if (!tag) {
            // Steps past this '<' alone, since a real tag may follow inside the refused text: in
            // <<b> the second bracket opens bold. start stays put, so the first bracket is still
            // shown.
            i = lt + 1;
            continue;
        }
        SpanStyle next = style;
        if (tag->closing) {
            // Only the innermost open tag of the same kind may close; a stray end tag reads as text.
            auto it = open.rbegin();
            while (it != open.rend() && it->kind != tag->kind) ++it;
            if (it == open.rend()) {
                i = lt + 1;
                continue;
            }
            // Closing an outer tag also drops those opened inside it. In <b>x<i>y</b>z the z is
            // plain again, and a later </i> finds nothing to close and reads as text.
            next = it->before;
            open.erase(std::next(it).base(), open.end());
        } else {
            open.push_back({tag->kind, style});
            switch (tag->kind) {
                case TagKind::Bold:
                    next.bold = true;
                    break;
                case TagKind::Italic:
                    next.italic = true;
                    break;
                case TagKind::Color:
                    next.color = tag->color;
                    break;
                case TagKind::Size:
                    next.size = tag->size * sizeScale;
                    break;
            }
        }
        // The stretch before the tag goes out in the old style, so this must come before style
        // changes. Adjacent tags leave no empty stretch.
        if (lt > start) onText(start, lt, style);
        style = next;
        i = start = lt + tag->length;
    }
    // Text after the last tag; a tag left open simply holds to the end.
    if (text.size() > start) onText(start, text.size(), style);
}

}  // namespace

std::vector<StyledSpan> ParseMarkup(std::string_view text, const SpanStyle& base, bool rich, float sizeScale) {
    std::vector<StyledSpan> spans;
    if (!rich) {
        // Empty text gives no span at all, the same as in the rich case.
        if (!text.empty()) spans.push_back({0, text.size(), base});
        return spans;
    }
    WalkMarkup(text, base, sizeScale, [&](size_t b, size_t e, const SpanStyle& s) { spans.push_back({b, e, s}); });
    return spans;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    WalkMarkup(text, SpanStyle{}, 1, [&](size_t b, size_t e, const SpanStyle&) { out.append(text.substr(b, e - b)); });
    return out;
}

}  // namespace engine
