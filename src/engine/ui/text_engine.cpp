/*
 * Turns a string into positioned glyph pictures, line boxes and caret stops. Layout runs the
 * chain: markup spans become runs of one face, HarfBuzz shapes them into items, BreakLines groups
 * the items into lines, and Rasterize has FreeType draw each glyph picture into the atlas unless
 * it is already cached. Shaping works in font units scaled to pixels, and byte offsets into the
 * text tie items, glyphs and carets together. The shaping buffer, the faces' current size and
 * slant, and the glyph cache are shared by all calls, so one layout must end before the next
 * begins. Cached pictures hold only for one atlas generation.
 */
#include "engine/ui/text_engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

constexpr float kItalicShear = 0.2f;        ///< x per unit of height for the slanted face that the font lacks
constexpr float kEmojiLineFraction = 0.9f;  ///< an emoji's height as a share of the text's ascent plus descent

// Indexes Impl::faces and is stored in every shaped glyph and cache key, because a glyph index
// means something only within its own face.
enum FaceIndex { kRegular = 0, kBold = 1, kEmoji = 2, kFaceCount = 3 };

// One font file opened twice: FreeType draws its pictures and HarfBuzz shapes its text. Both
// handles must exist before the face counts as loaded.
struct Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    // Font units per em. The HarfBuzz font is scaled to this number, so shaped positions come back
    // in font units.
    float upem = 1000;
    int strikeHeight = 0;  ///< pixels of a colour face's only bitmap strike
    float strikePpem = 0;
    // The size and slant last set on the FreeType face, which keeps them between loads. Rasterize
    // compares against these two and changes the face only when they differ, so any other code
    // that sets them on the face must update them too.
    int currentPixels = -1;
    bool currentItalic = false;

    [[nodiscard]] bool Loaded() const { return ft != nullptr && hb != nullptr; }
};

// Everything that changes a glyph's picture must be in this key, or two different pictures would
// share one cache entry. Colour is left out because text pictures are white and tinted when drawn.
struct GlyphKey {
    int face;
    uint32_t glyph;
    int pixels;
    bool italic;
    auto operator<=>(const GlyphKey&) const = default;
};

struct CachedGlyph {
    AtlasRect rect;
    float left = 0;  ///< from the pen to the picture's left edge, pixels
    float top = 0;   ///< from the baseline up to the picture's top edge
};

/// One glyph out of the shaper, in pixels.
struct Shaped {
    uint32_t glyph = 0;
    int face = kRegular;
    float advance = 0, offsetX = 0, offsetY = 0;
    float emojiScale = 0;  ///< output pixels per strike pixel, for colour glyphs
    int emojiHeight = 0;   ///< output pixel height key, for colour glyphs
};

/// A character, or a cluster the shaper would not split, with its glyphs.
struct Item {
    uint32_t byte = 0;
    float advance = 0;
    // Kept per item because line heights and rasterizing need the style after the spans it came
    // from are gone.
    SpanStyle style;
    bool space = false;
    // A line may end after this item, which then stays on the upper line.
    bool breakAfter = false;
    bool newline = false;
    std::vector<Shaped> glyphs;
};

// A carriage return is dropped here, so "\r\n" yields one line break. A tab is dropped as well and
// takes up no width.
bool IsSkipped(uint32_t cp) {
    // The variation selector asks for emoji presentation, which the emoji face gives anyway; control characters
    // other than the line break have no picture.
    return cp == 0xFE0F || cp == 0xFE0E || (cp < 0x20 && cp != '\n') || cp == 0x7F;
}

}  // namespace

struct TextEngine::Impl {
    FT_Library library = nullptr;
    Face faces[kFaceCount];
    GlyphAtlas atlas;
    std::map<GlyphKey, CachedGlyph> glyphs;
    // The atlas generation that the rectangles in the glyph cache belong to.
    uint64_t cachedGeneration = 0;
    hb_buffer_t* buffer = nullptr;
    float ascender = 0.8f, descender = 0.2f, lineHeight = 1.25f;  ///< of the text face, in ems

    explicit Impl(const FontFiles& files) {
        if (FT_Init_FreeType(&library) != 0) {
            LogError("Text: FreeType could not start; no text will be drawn");
            // Leaves the buffer null and every face unloaded. Layout then skips shaping, and the
            // destructor tests each handle before releasing it.
            return;
        }
        buffer = hb_buffer_create();
        Load(faces[kRegular], files.regular, false);
        Load(faces[kBold], files.bold, false);
        Load(faces[kEmoji], files.emoji, true);
        if (!faces[kBold].Loaded()) faces[kBold] = Face{};
        if (const Face& r = faces[kRegular]; r.Loaded()) {
            ascender = r.ft->ascender / r.upem;
            // FreeType gives the descender as a negative number below the baseline, so it is
            // negated here. For 1000 units per em, an ascender of 1000, a descender of -250 and a
            // height of 1250 become 1.0, 0.25 and 1.25. The maximum keeps lines from being shorter
            // than their own glyph range.
            descender = -r.ft->descender / r.upem;
            lineHeight = std::max(r.ft->height / r.upem, ascender + descender);
        }
        cachedGeneration = atlas.Generation();
    }

    ~Impl() {
        // Faces go before the library, because FT_Done_FreeType also frees any face still open and
        // would leave these pointers dangling.
        for (Face& f : faces) {
            if (f.hb) hb_font_destroy(f.hb);
            if (f.ft) FT_Done_Face(f.ft);
        }
        if (buffer) hb_buffer_destroy(buffer);
        if (library) FT_Done_FreeType(library);
    }

    void Load(Face& face, const std::string& path, bool color) {
        if (FT_New_Face(library, path.c_str(), 0, &face.ft) != 0) {
            face.ft = nullptr;
            LogError("Text: cannot open the font '{}'; install its package (see scripts/packages.txt)", path);
            return;
        }
        if (color) {
            // A bitmap face has no free scaling: a strike must be selected before glyphs load. It
            // stays selected for the life of the face, as Rasterize sets pixel sizes for text
            // faces only.
            if (face.ft->num_fixed_sizes < 1 || FT_Select_Size(face.ft, 0) != 0) {
                LogError("Text: the emoji font '{}' has no bitmap strike; emoji will not show", path);
                FT_Done_Face(face.ft);
                // The null handle makes Loaded() false, so PickFace never chooses this face and
                // the destructor does not free it again.
                face.ft = nullptr;
                return;
            }
            face.strikeHeight = face.ft->available_sizes[0].height;
            face.strikePpem = face.ft->size->metrics.y_ppem;
        }
        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
        hb_face_t* hbFace = hb_face_create(blob, 0);
        // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the
        // face. Dropping our own references here leaves the font as the sole owner, so destroying
        // it later frees the whole chain.
        hb_blob_destroy(blob);
        face.hb = hb_font_create(hbFace);
        face.upem = float(hb_face_get_upem(hbFace));
        hb_face_destroy(hbFace);
        hb_font_set_scale(face.hb, int(face.upem), int(face.upem));
    }

    int TextFace(const SpanStyle& style) const { return style.bold && faces[kBold].Loaded() ? kBold : kRegular; }

    bool Has(int face, uint32_t cp) const { return faces[face].Loaded() && FT_Get_Char_Index(faces[face].ft, cp) != 0; }

    // The text face wins whenever it has the character, so digits stay text even if the emoji face
    // has them too. A character that neither face has also stays with the text face, whose glyph 0
    // then stands in for it.
    int PickFace(uint32_t cp, const SpanStyle& style) const {
        const int text = TextFace(style);
        if (Has(text, cp) || !Has(kEmoji, cp)) return text;
        return kEmoji;
    }

    // Must run before any cache lookup in a layout. Once the atlas has been emptied, the cached
    // rectangles point at space that other pictures may take.
    void SyncGeneration() {
        if (cachedGeneration != atlas.Generation()) {
            glyphs.clear();
            cachedGeneration = atlas.Generation();
        }
    }

    /// Shapes text[begin, end) in one face and style into items, one per cluster.
    void Shape(std::string_view text, uint32_t begin, uint32_t end, int faceIndex, const SpanStyle& style,
               std::vector<Item>& items) {
        Face& face = faces[faceIndex];
        hb_buffer_clear_contents(buffer);
        // The whole text is passed with a range to shape, so clusters come back as byte offsets
        // into the full text and can index it directly. The shaper also sees the neighbouring
        // characters as context.
        hb_buffer_add_utf8(buffer, text.data(), int(text.size()), begin, int(end - begin));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        // Fills in only what is still unset, here script and language, so the left-to-right
        // direction above stands and clusters arrive in rising byte order.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(face.hb, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);

        // Pixels per font unit: at size 20 with 1000 units per em, an advance of 550 becomes 11
        // pixels.
        float unit = style.size / face.upem;
        float emojiScale = 0;
        int emojiHeight = 0;
        if (faceIndex == kEmoji) {
            // Emoji are sized from the text face's measures, not their own. With ascender 0.8,
            // descender 0.2 and size 20 the height is 18 pixels, so a strike 120 pixels high gets
            // a scale of 0.15. The scale comes from the rounded height, which lets that height
            // alone identify the picture in the cache. Advances shrink by the same scale through
            // the strike's pixels per em.
            const float height = kEmojiLineFraction * (ascender + descender) * style.size;
            emojiHeight = std::max(1, int(std::lround(height)));
            emojiScale = float(emojiHeight) / float(face.strikeHeight);
            unit = face.strikePpem * emojiScale / face.upem;
        }
        for (unsigned i = 0; i < count; ++i) {
            // Glyphs of one cluster share an item, so a base letter and its separate accent move
            // and wrap together. A ligature is likewise a single item, starting at its first
            // letter's byte.
            if (items.empty() || items.back().byte != info[i].cluster || items.back().newline) {
                Item item;
                item.byte = info[i].cluster;
                item.style = style;
                const char c = text[info[i].cluster];
                item.space = c == ' ';
                item.breakAfter = c == ' ' || c == '-' || c == '/';
                items.push_back(std::move(item));
            }
            Shaped g;
            g.glyph = info[i].codepoint;
            g.face = faceIndex;
            g.advance = pos[i].x_advance * unit;
            g.offsetX = pos[i].x_offset * unit;
            g.offsetY = pos[i].y_offset * unit;
            g.emojiScale = emojiScale;
            g.emojiHeight = emojiHeight;
            items.back().advance += g.advance;
            items.back().glyphs.push_back(g);
        }
    }

    std::vector<Item> Itemize(std::string_view text, const TextSettings& settings) {
        SpanStyle base{settings.size, settings.color, settings.bold, settings.italic};
        std::vector<Item> items;
        for (const StyledSpan& span : ParseMarkup(text, base, settings.rich, settings.markupScale)) {
            // Runs of one face, cut at line breaks and skipped characters.
            uint32_t runStart = uint32_t(span.begin);
            int runFace = -1;
            // Shapes the pending run, if there is one, up to the given byte. The face is reset to
            // -1, so the next character always opens a new run.
            auto flush = [&](uint32_t upTo) {
                if (runFace >= 0 && upTo > runStart) Shape(text, runStart, upTo, runFace, span.style, items);
                runFace = -1;
            };
            auto it = text.begin() + span.begin;
            const auto end = text.begin() + span.end;
            while (it != end) {
                // The offset is taken before the iterator moves, so it marks the character's first
                // byte. Where the text face lacks the emoji, "Hi 😀!" splits into bytes 0 to 3 for
                // text, 3 to 7 for the emoji and 7 to 8 for text.
                const auto at = uint32_t(it - text.begin());
                const uint32_t cp = utf8::unchecked::next(it);
                if (cp == '\n' || IsSkipped(cp)) {
                    flush(at);
                    if (cp == '\n') {
                        Item item;
                        item.byte = at;
                        item.style = span.style;
                        // The break is an item of its own with no glyphs and no advance, so it
                        // ends a line in BreakLines and still gets a caret stop.
                        item.newline = true;
                        items.push_back(item);
                    }
                    runStart = uint32_t(it - text.begin());
                    continue;
                }
                // Joiners and modifiers stay with the emoji they follow, so that the shaper can combine them.
                const bool joins = cp == 0x200D || (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
                const int face = joins && runFace == kEmoji ? kEmoji : PickFace(cp, span.style);
                if (face != runFace) {
                    flush(at);
                    runStart = at;
                    runFace = face;
                }
            }
            flush(uint32_t(span.end));
        }
        return items;
    }

    struct LineSpan {
        size_t first = 0, end = 0;  ///< items
    };

    // Greedy line filling; a maxWidth of 0 breaks at newlines only. With items 10 wide and a limit
    // of 35, "ab cd" reaches 40 at "c", goes back to the space and gives "ab " and "cd". Together
    // the lines cover every item once, in order.
    std::vector<LineSpan> BreakLines(const std::vector<Item>& items, float maxWidth) const {
        std::vector<LineSpan> lines;
        size_t start = 0;
        size_t i = 0;
        float pen = 0;
        long lastBreak = -1;
        while (i < items.size()) {
            const Item& item = items[i];
            if (item.newline) {
                lines.push_back({start, i + 1});
                start = ++i;
                pen = 0;
                lastBreak = -1;
                continue;
            }
            pen += item.advance;
            // Spaces hang past the edge; anything else that crosses it moves down.
            if (maxWidth > 0 && !item.space && pen > maxWidth + 0.01f && i > start) {
                if (lastBreak >= long(start)) {
                    lines.push_back({start, size_t(lastBreak) + 1});
                    // Goes back to the item after the break, so the part of the word already
                    // passed is measured again on the new line.
                    start = i = size_t(lastBreak) + 1;
                } else {
                    // A word longer than the line breaks between characters.
                    lines.push_back({start, i});
                    start = i;
                }
                pen = 0;
                lastBreak = -1;
                continue;
            }
            if (item.breakAfter) lastBreak = long(i);
            ++i;
        }
        // Empty text still gets one line, and text ending in a newline gets an empty last line, so
        // the caret has somewhere to stand.
        if (start < items.size() || lines.empty() || items.back().newline) lines.push_back({start, items.size()});
        return lines;
    }

    // Returns the cached picture, drawing it first if needed. The pointer lives in the map and
    // dies when the map is cleared, which the next call may do, so the caller copies what it needs
    // at once. On null the glyph is not drawn, though Layout still moves the pen by its advance.
    const CachedGlyph* Rasterize(const Shaped& g, const SpanStyle& style) {
        const bool emoji = g.face == kEmoji;
        // Text is drawn at whole pixel sizes, so 19.6 and 20.4 share the pictures for 20 while
        // their advances keep the exact size.
        const int pixels = emoji ? g.emojiHeight : std::max(1, int(std::lround(style.size)));
        const bool italic = !emoji && style.italic;
        const GlyphKey key{g.face, g.glyph, pixels, italic};
        if (auto found = glyphs.find(key); found != glyphs.end()) return &found->second;
        Face& face = faces[g.face];
        CachedGlyph cached;
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (emoji) {
            if (FT_Load_Glyph(face.ft, g.glyph, FT_LOAD_COLOR) != 0) return nullptr;
            const FT_Bitmap& bm = face.ft->glyph->bitmap;
            if (bm.pixel_mode != FT_PIXEL_MODE_BGRA) return nullptr;
            w = std::max(1, int(std::lround(bm.width * g.emojiScale)));
            h = std::max(1, int(std::lround(bm.rows * g.emojiScale)));
            rgba = Downsample(bm, w, h);
            cached.left = face.ft->glyph->bitmap_left * g.emojiScale;
            cached.top = face.ft->glyph->bitmap_top * g.emojiScale;
        } else {
            if (face.currentPixels != pixels) {
                FT_Set_Pixel_Sizes(face.ft, 0, FT_UInt(pixels));
                face.currentPixels = pixels;
            }
            if (face.currentItalic != italic) {
                // The matrix is in 16.16 fixed point, where 0x10000 is 1. A point 10 pixels above
                // the baseline moves 2 pixels right, and the baseline itself stays put.
                FT_Matrix shear{0x10000, FT_Fixed(kItalicShear * 0x10000), 0, 0x10000};
                FT_Set_Transform(face.ft, italic ? &shear : nullptr, nullptr);
                face.currentItalic = italic;
            }
            // Unhinted, so that the pictures match the shaper's unhinted advances.
            if (FT_Load_Glyph(face.ft, g.glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return nullptr;
            const FT_Bitmap& bm = face.ft->glyph->bitmap;
            w = int(bm.width);
            h = int(bm.rows);
            rgba.resize(size_t(w) * h * 4);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
                    // White with the glyph's coverage as alpha, so one picture serves every text
                    // colour. Source rows are found through the pitch, which may be larger than
                    // the width.
                    p[0] = p[1] = p[2] = 255;
                    p[3] = bm.buffer[y * bm.pitch + x];
                }
            }
            cached.left = float(face.ft->glyph->bitmap_left);
            cached.top = float(face.ft->glyph->bitmap_top);
        }
        // A blank glyph such as a space takes no atlas room but is still cached, so it is not
        // loaded again.
        if (w > 0 && h > 0) {
            if (!atlas.Allocate(w, h, cached.rect)) {
                // Full at its largest: start over; layouts made before see the new generation and are redone.
                atlas.Reset();
                glyphs.clear();
                cachedGeneration = atlas.Generation();
                if (!atlas.Allocate(w, h, cached.rect)) return nullptr;
            }
            atlas.Write(cached.rect, rgba.data(), w * 4);
        }
        return &glyphs.emplace(key, cached).first->second;
    }

    /// Averages a premultiplied BGRA strike picture down to w × h, and returns straight-alpha RGBA.
    static std::vector<uint8_t> Downsample(const FT_Bitmap& bm, int w, int h) {
        std::vector<uint8_t> out(size_t(w) * h * 4);
        const float sx = float(bm.width) / w, sy = float(bm.rows) / h;
        for (int y = 0; y < h; ++y) {
            // Each output pixel averages every source pixel it touches, and at least one, so the
            // division below is never by zero. Going from 10 pixels to 4 gives steps of 2.5, and
            // output pixel 1 covers source pixels 2, 3 and 4.
            const int y0 = int(y * sy), y1 = std::max(y0 + 1, std::min(int(bm.rows), int(std::ceil((y + 1) * sy))));
            for (int x = 0; x < w; ++x) {
                const int x0 = int(x * sx),
                          x1 = std::max(x0 + 1, std::min(int(bm.width), int(std::ceil((x + 1) * sx))));
                float sum[4] = {0, 0, 0, 0};
                for (int yy = y0; yy < y1; ++yy) {
                    const uint8_t* row = bm.buffer + yy * bm.pitch;
                    for (int xx = x0; xx < x1; ++xx) {
                        for (int c = 0; c < 4; ++c) sum[c] += row[xx * 4 + c];
                    }
                }
                const float n = float((y1 - y0) * (x1 - x0));
                const float a = sum[3] / n;
                uint8_t* p = &out[(size_t(y) * w + x) * 4];
                for (int c = 0; c < 3; ++c) {
                    // BGRA in, RGBA out; premultiplied in, straight out.
                    const float v = a > 0 ? sum[2 - c] / n * 255.0f / a : 0;
                    p[c] = uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
                }
                p[3] = uint8_t(std::clamp(a + 0.5f, 0.0f, 255.0f));
            }
        }
        return out;
    }

    TextLayout Layout(std::string_view source, const TextSettings& settings, Vec2 box) {
        SyncGeneration();
        // Read before any glyph is drawn, so a reset during this layout shows up as a mismatch
        // with the atlas.
        const uint64_t generation = atlas.Generation();
        TextLayout layout;
        layout.box = box;
        std::string repaired;
        std::string_view text = source;
        if (!utf8::is_valid(source.begin(), source.end())) {
            // Itemize decodes without checks and could run past the end of a broken sequence. The
            // repaired string must outlive the view that now points into it.
            repaired = utf8::replace_invalid(std::string(source));
            text = repaired;
        }
        std::vector<Item> items;
        if (faces[kRegular].Loaded()) items = Itemize(text, settings);
        const bool wraps = settings.wrap && box.x > 0;
        const auto spans = BreakLines(items, wraps ? box.x : 0);

        float top = 0;
        for (const LineSpan& span : spans) {
            TextLine line;
            line.firstByte = span.first < items.size() ? items[span.first].byte : uint32_t(text.size());
            line.endByte = span.end < items.size() ? items[span.end].byte : uint32_t(text.size());
            float size = 0;
            float width = 0, pen = 0;
            for (size_t i = span.first; i < span.end; ++i) {
                // The largest style on a line sets its height and baseline. An empty line has no
                // items to ask and falls back to the size in the settings.
                size = std::max(size, items[i].style.size);
                pen += items[i].advance;
                // Width follows the pen only at visible items, so trailing spaces do not shift
                // centred or right-aligned text, while spaces between words count.
                if (!items[i].space && !items[i].newline) width = pen;
            }
            if (size == 0) size = span.first < items.size() ? items[span.first].style.size : settings.size;
            line.height = lineHeight * size * settings.lineSpacing;
            line.top = top;
            // The spare height is split evenly above and below the text. At size 20 with ascender
            // 0.8, descender 0.2, line height 1.25 and spacing 2, the line is 50 high and the
            // baseline lies 15 + 16 = 31 below its top.
            line.baseline = std::round(top + (line.height - (ascender + descender) * size) * 0.5f + ascender * size);
            line.width = width;
            top += line.height;
            layout.size.x = std::max(layout.size.x, width);
            layout.lines.push_back(line);
        }
        layout.size.y = top;

        // Alignment needs the size of the whole block, hence a second pass over the lines. Without
        // a box width, shorter lines align against the longest one.
        const float blockWidth = box.x > 0 ? box.x : layout.size.x;
        const float blockHeight = box.y > 0 ? box.y : layout.size.y;
        const float vertical = settings.vertical == VerticalAlign::Top      ? 0.0f
                               : settings.vertical == VerticalAlign::Middle ? 0.5f
                                                                            : 1.0f;
        const float horizontal = settings.horizontal == HorizontalAlign::Left     ? 0.0f
                                 : settings.horizontal == HorizontalAlign::Center ? 0.5f
                                                                                  : 1.0f;
        // Negative when the text is taller than its box: 60 pixels centred in 40 start at -10 and
        // overflow equally at both ends.
        const float shiftY = std::round((blockHeight - layout.size.y) * vertical);

        for (size_t l = 0; l < spans.size(); ++l) {
            TextLine& line = layout.lines[l];
            line.top += shiftY;
            line.baseline += shiftY;
            line.left = std::round((blockWidth - line.width) * horizontal);
            float pen = line.left;
            for (size_t i = spans[l].first; i < spans[l].end; ++i) {
                const Item& item = items[i];
                // One stop before each item, the newline included, so the caret can stand at the
                // end of a line that has a break. The end of the text gets its own stop after the
                // last line.
                layout.carets.push_back({item.byte, pen, int(l)});
                if (item.newline) continue;
                for (const Shaped& g : item.glyphs) {
                    const CachedGlyph* cached = Rasterize(g, item.style);
                    if (cached && cached->rect.width > 0) {
                        PlacedGlyph placed;
                        // Only the picture is rounded to whole pixels; the pen keeps its fraction,
                        // so rounding errors do not add up along the line. Font offsets point up
                        // and the layout's y runs down, hence the subtraction from the baseline.
                        placed.min = {std::round(pen + g.offsetX + cached->left),
                                      line.baseline - std::round(g.offsetY + cached->top)};
                        placed.max = placed.min + Vec2(cached->rect.width, cached->rect.height);
                        placed.source = cached->rect;
                        placed.color = g.face == kEmoji ? Color{1, 1, 1, item.style.color.a} : item.style.color;
                        placed.byte = item.byte;
                        placed.glyph = g.glyph;
                        placed.emoji = g.face == kEmoji;
                        placed.bold = g.face == kBold;
                        layout.glyphs.push_back(placed);
                    }
                    pen += g.advance;
                }
            }
            if (l + 1 == spans.size()) layout.carets.push_back({uint32_t(text.size()), pen, int(l)});
        }
        // Rasterizing may have emptied a full atlas halfway; the caller then sees a stale generation and lays out
        // again.
        layout.atlasGeneration = generation;
        return layout;
    }
};

// Picks the line by y first, then the closest stop on it by x. A point above the text uses the
// first line, one below it the last, and a tie goes to the earlier stop. The pointer is valid only
// while the carets stay unchanged.
const CaretStop* TextLayout::NearestCaret(Vec2 point) const {
    if (carets.empty() || lines.empty()) return nullptr;
    int line = int(lines.size()) - 1;
    for (size_t l = 0; l < lines.size(); ++l) {
        if (point.y < lines[l].top + lines[l].height) {
            line = int(l);
            break;
        }
    }
    const CaretStop* best = nullptr;
    for (const CaretStop& c : carets) {
        if (c.line != line) continue;
        if (!best || std::abs(c.x - point.x) < std::abs(best->x - point.x)) best = &c;
    }
    return best ? best : &carets.back();
}

// With stops at 0, 3 and 7, byte 5 gives the stop at 3. A byte before the first stop gets the
// first one, and null comes back only when there are no stops.
const CaretStop* TextLayout::CaretAt(uint32_t byte) const {
    const CaretStop* best = nullptr;
    for (const CaretStop& c : carets) {
        if (c.byte <= byte && (!best || c.byte >= best->byte)) best = &c;
    }
    return best ? best : (carets.empty() ? nullptr : &carets.front());
}

TextEngine::TextEngine(FontFiles files) : impl_(std::make_unique<Impl>(files)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
TextEngine::~TextEngine() = default;

TextEngine& TextEngine::Shared() {
    static TextEngine engine;
    return engine;
}

bool TextEngine::Ready() const {
    return impl_->faces[kRegular].Loaded();
}

TextLayout TextEngine::Layout(std::string_view text, const TextSettings& settings, Vec2 box) {
    TextLayout layout = impl_->Layout(text, settings, box);
    // One retry covers the atlas being emptied halfway through.
    if (layout.atlasGeneration != impl_->atlas.Generation()) {
        layout = impl_->Layout(text, settings, box);
    }
    return layout;
}

Vec2 TextEngine::Measure(std::string_view text, const TextSettings& settings, float maxWidth) {
    // Runs a full layout, so measuring also draws any new glyphs into the atlas.
    return Layout(text, settings, {settings.wrap ? maxWidth : 0, 0}).size;
}

float TextEngine::LineHeight(float size) const {
    // Leaves out the line spacing from the settings, which Layout multiplies in separately.
    return impl_->lineHeight * size;
}

GlyphAtlas& TextEngine::atlas() {
    return impl_->atlas;
}

}  // namespace engine
