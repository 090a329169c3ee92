/*
 * Checks text shaping, wrapping, alignment, markup and emoji through the numbers a layout reports,
 * such as glyphs, lines, caret stops and sizes, with no picture to compare against. The layout
 * tests share one text engine, reached through a helper that first checks its fonts are ready.
 * Expected positions are worked out from measured widths and line heights, so they hold whatever
 * the exact font metrics are. Byte offsets in a layout refer to the UTF-8 source string, which is
 * why many checks ask where a character starts. The atlas test fills a separate atlas of its own
 * and leaves the shared one alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_engine.h"

using namespace engine;

namespace {

// Uses an expectation because gtest's fatal assertions can't be used in a function that returns a
// value. Without the fonts the failure is recorded and the test carries on, so later failures in
// the same test may only be a result of this one.
TextEngine& Fonts() {
    TextEngine& engine = TextEngine::Shared();
    EXPECT_TRUE(engine.Ready()) << "the interface fonts are missing; install the packages in scripts/packages.txt";
    return engine;
}

// UTF-8 continuation bytes have the form 10xxxxxx. For "ş", stored as C5 9F, byte 0 is a start and
// byte 1 is not. An offset at or past the end counts as a start, because the end of a line may be
// one past the last byte.
bool IsCharacterStart(const std::string& s, uint32_t byte) {
    return byte >= s.size() || (static_cast<unsigned char>(s[byte]) & 0xC0) != 0x80;
}

}  // namespace

TEST(Text, TurkishLettersHaveRealGlyphsAndKerningApplies) {
    const std::string letters = "çğıİöşüÇĞIÖŞÜ";
    const TextLayout layout = Fonts().Layout(letters, {});
    ASSERT_EQ(layout.glyphs.size(), 13u);
    for (const PlacedGlyph& g : layout.glyphs) {
        // Glyph 0 is the font's "missing character" box, so a letter the face lacks would show up
        // here.
        EXPECT_NE(g.glyph, 0u) << "missing glyph at byte " << g.byte;
        EXPECT_FALSE(g.emoji);
    }
    // Loose bounds on the average advance, 5 to 20 units per letter. They catch collapsed or
    // wildly spaced text without tying the test to exact metrics.
    EXPECT_GT(layout.size.x, 13 * 5.0f);
    EXPECT_LT(layout.size.x, 13 * 20.0f);
    // Dotted and dotless i are different letters with different pictures.
    EXPECT_NE(Fonts().Layout("ı", {}).glyphs.at(0).glyph, Fonts().Layout("i", {}).glyphs.at(0).glyph);
    EXPECT_NE(Fonts().Layout("İ", {}).glyphs.at(0).glyph, Fonts().Layout("I", {}).glyphs.at(0).glyph);
    // The pair is kerned only when shaped together.
    TextSettings big;
    // The large size makes the kerning wide enough to clear the margin of one unit checked below.
    big.size = 60;
    const float apart = Fonts().Measure("A", big).x + Fonts().Measure("V", big).x;
    EXPECT_LT(Fonts().Measure("AV", big).x, apart - 1);
}

TEST(Text, SizeScalesWidthAndLineHeight) {
    TextSettings small, large;
    large.size = small.size * 2;
    const Vec2 a = Fonts().Measure("Suyu boşa akıtma", small);
    const Vec2 b = Fonts().Measure("Suyu boşa akıtma", large);
    EXPECT_NEAR(b.x / a.x, 2.0f, 0.1f);
    EXPECT_NEAR(b.y / a.y, 2.0f, 0.1f);
    // With no box given the text stays on a single line, so its measured height is one line
    // height.
    EXPECT_NEAR(a.y, Fonts().LineHeight(small.size), 0.5f);
}

TEST(Text, WrapsAtSpacesAndBreaksLongWordsOnlyBetweenCharacters) {
    struct Case {
        std::string text;
        float width;
    };
    // The cases cover ordinary words, one long word of two-byte letters, four-byte emoji, a long
    // word between short ones, and a box of width 1 that not even one letter fits. The last must
    // still give a line.
    for (const Case& c : {Case{"Musluğu kapatınca dişlerini fırçalarken su boşa gitmez.", 160},
                          Case{"şşşşşşşşşşşşğğğğğğğğğğİİİİİİİİİİ", 50}, Case{"💧💧💧💧💧💧💧💧 çöp ağacı", 60},
                          Case{"a ççççççççççççççççççççç b", 40}, Case{"ğ", 1}}) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = Fonts().Layout(c.text, {}, {c.width, 0});
        ASSERT_FALSE(layout.lines.empty());
        for (const TextLine& line : layout.lines) {
            EXPECT_TRUE(IsCharacterStart(c.text, line.firstByte)) << line.firstByte;
            EXPECT_TRUE(IsCharacterStart(c.text, line.endByte)) << line.endByte;
        }
        for (const CaretStop& stop : layout.carets) EXPECT_TRUE(IsCharacterStart(c.text, stop.byte)) << stop.byte;
        for (const PlacedGlyph& g : layout.glyphs) EXPECT_TRUE(IsCharacterStart(c.text, g.byte)) << g.byte;
        // Only a single character wider than the box may stick out.
        for (const TextLine& line : layout.lines) {
            // Counts the bytes that begin a character, so a line holding only "ğ" is two bytes
            // long but counts as one character. Such a line may be wider than the box, since it
            // can't be broken further.
            const bool oneCharacter = layout.carets.size() > 0 && line.endByte > line.firstByte &&
                                      std::count_if(c.text.begin() + line.firstByte, c.text.begin() + line.endByte,
                                                    [](char ch) { return (ch & 0xC0) != 0x80; }) == 1;
            if (!oneCharacter) {
                EXPECT_LE(line.width, c.width + 0.01f);
            }
        }
    }
    // Word wrapping keeps words whole: every line but the first starts just after a space.
    const std::string sentence = "Musluğu kapatınca dişlerini fırçalarken su boşa gitmez.";
    const TextLayout wrapped = Fonts().Layout(sentence, {}, {160, 0});
    ASSERT_GT(wrapped.lines.size(), 2u);
    // The space at a break belongs to the line before it, so the byte just ahead of each later
    // line is that space. The loop starts at 1 because the first line has no byte before it.
    for (size_t i = 1; i < wrapped.lines.size(); ++i) EXPECT_EQ(sentence[wrapped.lines[i].firstByte - 1], ' ');
    // Without wrapping the same text is one line, and a line break still starts a new one.
    TextSettings noWrap;
    noWrap.wrap = false;
    EXPECT_EQ(Fonts().Layout(sentence, noWrap, {160, 0}).lines.size(), 1u);
    // The final line break opens a third, empty line after "bir" and "iki".
    EXPECT_EQ(Fonts().Layout("bir\niki\n", noWrap).lines.size(), 3u);
}

TEST(Text, AlignmentPlacesLinesInTheBox) {
    TextSettings s;
    const Vec2 box{400, 200};
    const float width = Fonts().Measure("Merhaba", s).x;
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float left;
        float top;
    };
    // Tops are measured downwards from the upper edge of the box, so a line at the bottom of a box
    // 200 high is expected at 200 less one line height.
    const float lineHeight = Fonts().LineHeight(s.size);
    for (const Case& c :
         {Case{HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
          Case{HorizontalAlign::Center, VerticalAlign::Middle, (400 - width) / 2, (200 - lineHeight) / 2},
          Case{HorizontalAlign::Right, VerticalAlign::Bottom, 400 - width, 200 - lineHeight}}) {
        s.horizontal = c.h;
        s.vertical = c.v;
        const TextLayout layout = Fonts().Layout("Merhaba", s, box);
        EXPECT_NEAR(layout.lines[0].left, c.left, 1.0f);
        EXPECT_NEAR(layout.lines[0].top, c.top, 1.0f);
    }
}

TEST(Text, MarkupIsHonouredInRichTextAndShownAsTypedInLiteralText) {
    const std::string typed = "<b>kalın</b> <color=#FF0000>kırmızı</color>";
    TextSettings literal;
    literal.rich = false;
    const TextLayout shown = Fonts().Layout(typed, literal);
    // Every visible character of the source is drawn, brackets and all.
    size_t visible = 0;
    // Counts characters by their first bytes and leaves out spaces, which place no glyph. "kalın"
    // is six bytes but adds five. Brackets and tag names count too, since literal text draws them.
    for (size_t i = 0; i < typed.size(); ++i) visible += typed[i] != ' ' && (typed[i] & 0xC0) != 0x80;
    EXPECT_EQ(shown.glyphs.size(), visible);
    for (const PlacedGlyph& g : shown.glyphs) EXPECT_FALSE(g.bold);

    const TextLayout rich = Fonts().Layout(typed, {});
    ASSERT_EQ(rich.glyphs.size(), 12u);  // "kalın" and "kırmızı"
    // The five letters of "kalın" come first; the seven of "kırmızı" follow and take the colour
    // checked below.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(rich.glyphs[i].bold);
    EXPECT_EQ(rich.glyphs.back().color, Color::Hex(0xFF0000));
}

TEST(Text, MarkupParsing) {
    const SpanStyle base;
    struct Case {
        std::string in;
        std::string stripped;
    };
    // A tag is removed only if its name is known and its value valid: a colour name, five hex
    // digits or a negative size leave the text as typed, and so does a closing tag with nothing to
    // close. An opening tag that is never closed is still removed.
    for (const Case& c : {
             Case{"<b>a</b>b", "ab"},
             Case{"<i><b>a</b></i>", "a"},
             Case{"<size=30>büyük</size>", "büyük"},
             Case{"<color=#1B7F74>a</color><color=#1B7F7480>b</color>", "ab"},
             Case{"3 < 4 and 5 > 2", "3 < 4 and 5 > 2"},
             Case{"<color=red>a</color>", "<color=red>a</color>"},
             Case{"<color=#12345>a</color>", "<color=#12345>a</color>"},
             Case{"<size=-2>a</size>", "<size=-2>a</size>"},
             Case{"</b>a<u>b</u>", "</b>a<u>b</u>"},
             Case{"<b>açık", "açık"},
             Case{"<b", "<b"},
         }) {
        EXPECT_EQ(StripMarkup(c.in), c.stripped) << c.in;
    }
    // The text splits into "a", "b", "c" and "d", one span for each change of style. Closing the
    // colour brings back the base colour but keeps size 30 for "c"; closing the size then restores
    // the base for "d".
    const auto spans = ParseMarkup("a<size=30><color=#1B7F7480>b</color>c</size>d", base);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[1].style.size, 30);
    // Eight hex digits carry the alpha last: 80 is 128, so the alpha is 128/255, about 0.5.
    EXPECT_EQ(spans[1].style.color, Color::Hex(0x1B7F74, 128 / 255.0f));
    EXPECT_EQ(spans[2].style.color, base.color);
    EXPECT_EQ(spans[2].style.size, 30);
    EXPECT_EQ(spans[3].style.size, base.size);
    EXPECT_EQ(ParseMarkup("<b>x</b>", base, false).size(), 1u);
}

TEST(Text, EmojiComeFromTheColourFaceScaledToTheLine) {
    TextSettings s;
    s.size = 40;
    const std::string text = "Su 💧 ve ❤️";
    const TextLayout layout = Fonts().Layout(text, s);
    int emoji = 0;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!g.emoji) continue;
        ++emoji;
        // Emoji carry their own colours, so the glyph's tint has to be plain white to leave the
        // picture unchanged.
        EXPECT_EQ(g.color, Color(1, 1, 1, 1));
        const float height = g.max.y - g.min.y;
        // At size 40 the picture must be taller than 32 units yet lower than the line, so it
        // matches the letters without pushing lines apart.
        EXPECT_GT(height, s.size * 0.8f);
        EXPECT_LT(height, Fonts().LineHeight(s.size));
        // The picture keeps its colours: some texel is neither white nor grey.
        const Image& atlas = Fonts().atlas().image();
        bool coloured = false;
        for (int y = 0; y < g.source.height && !coloured; ++y) {
            for (int x = 0; x < g.source.width && !coloured; ++x) {
                const uint8_t* p = &atlas.pixels[(size_t(g.source.y + y) * atlas.width + g.source.x + x) * 4];
                // In white and grey the channels are about equal, so a gap of more than 60 to blue
                // means real colour: 220, 40, 50 passes with 170. Texels with low alpha are passed
                // over, so faint edges don't decide the result.
                coloured = p[3] > 200 && (std::abs(p[0] - p[2]) > 60 || std::abs(p[1] - p[2]) > 60);
            }
        }
        EXPECT_TRUE(coloured) << "emoji at byte " << g.byte;
    }
    // The variation selector after the heart draws nothing of its own.
    EXPECT_EQ(emoji, 2);
    EXPECT_EQ(layout.glyphs.size(), 6u);  // S u 💧 v e ❤
}

TEST(Text, InvalidUtf8IsRepairedNotCut) {
    // C3 opens a two-byte character that never follows, and FF is never valid in UTF-8. The
    // literal is split before "cd" because c and d are hex digits and would be read as part of the
    // FF escape.
    const std::string broken = std::string("ab\xC3") + "\xFF" + "cd";
    const TextLayout layout = Fonts().Layout(broken, {});
    // The four plain letters have to survive. How many replacement glyphs stand for the bad bytes
    // is left open.
    EXPECT_GE(layout.glyphs.size(), 4u);
}

TEST(GlyphAtlas, GrowsKeepingWhatItHoldsAndMarksItselfDirty) {
    GlyphAtlas atlas;
    atlas.ClearDirty();
    const uint64_t version = atlas.Version();
    AtlasRect first;
    ASSERT_TRUE(atlas.Allocate(10, 10, first));
    std::vector<uint8_t> red(10 * 10 * 4, 0);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    // The last argument is the length of a source row in bytes: 10 pixels of 4 bytes.
    atlas.Write(first, red.data(), 40);
    EXPECT_TRUE(atlas.dirty());
    EXPECT_GT(atlas.Version(), version);
    AtlasRect r;
    // These tiles need two million texels together, enough to make the atlas grow past its initial
    // height.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(atlas.Allocate(100, 100, r));
    EXPECT_GT(atlas.image().height, GlyphAtlas::kInitialHeight);
    // The pointer is taken only after the growth, because growing may move the pixel storage. The
    // texel at 5, 5 lies inside the red tile and shows that its contents kept their place.
    const uint8_t* p = &atlas.image().pixels[(size_t(first.y + 5) * atlas.image().width + first.x + 5) * 4];
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[3], 255);
    // Too large for any atlas, and full at the largest size.
    EXPECT_FALSE(atlas.Allocate(GlyphAtlas::kWidth + 1, 4, r));
    // Fills the atlas until it refuses. The loop ends because the height can't pass the maximum
    // checked next.
    while (atlas.Allocate(500, 500, r)) {
    }
    EXPECT_EQ(atlas.image().height, GlyphAtlas::kMaxHeight);
    const uint64_t generation = atlas.Generation();
    atlas.Reset();
    // After a reset the space is handed out again, so rectangles from before no longer describe
    // their old contents. The higher generation is the sign of that.
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_TRUE(atlas.Allocate(500, 500, r));
}
