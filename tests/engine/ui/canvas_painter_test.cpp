#include <gtest/gtest.h>

#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_raster.h"
#include "engine/ui/text_engine.h"

using namespace engine;

namespace {

Image Blank(int w, int h, Color c) {
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * h * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = uint8_t(c.r * 255);
        image.pixels[i + 1] = uint8_t(c.g * 255);
        image.pixels[i + 2] = uint8_t(c.b * 255);
        image.pixels[i + 3] = 255;
    }
    return image;
}

/// The pixel at (x, y) counted from the bottom left, as canvas coordinates are.
Color At(const Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(image.height - 1 - y) * image.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float Luma(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

}  // namespace

TEST(CanvasPainter, CardHasRoundedCornersASoftShadowAndCrispText) {
    TextEngine& text = TextEngine::Shared();
    MemoryTextureSink sink;
    CanvasPainter painter(text, sink);
    CanvasDrawList list;

    const Color sky = Color::Hex(0x6DB9F0);
    const Rect card{40, 40, 400, 200};
    CardStyle style;
    style.radius = 24;
    TextSettings body;
    body.size = 22;
    const TextLayout layout =
        text.Layout("Dişlerini fırçalarken musluğu kapat 💧 Böylece her gün litrelerce su kazanırsın! 🌱", body,
                    {card.width - 48, 0});
    painter.Begin(list);
    painter.Card(card, style);
    painter.Text(layout, {card.x + 24, card.y + card.height - 24});
    painter.Finish();

    Image image = Blank(480, 280, sky);
    RasterizeCanvas(list, sink, image);
    WritePng(image, ::testing::TempDir() + "canvas_card.png");

    EXPECT_EQ(At(image, 60, 60).ToHexRGB(), "FFFBF2");  // inside, away from text
    // The very corner is outside the rounding, so it shows sky or shadow, never paper.
    EXPECT_NE(At(image, 41, 239).ToHexRGB(), "FFFBF2");
    EXPECT_EQ(At(image, 240, 239).ToHexRGB(), "FFFBF2");  // top edge, middle
    // Below the card the shadow darkens the sky, fading with distance.
    const float nearShadow = Luma(At(image, 240, 36)), farShadow = Luma(At(image, 240, 22));
    EXPECT_LT(nearShadow, Luma(sky) - 0.02f);
    EXPECT_LT(nearShadow, farShadow);
    EXPECT_NEAR(Luma(At(image, 240, 5)), Luma(sky), 0.01f);

    // The text is ink-dark somewhere in its lines, and wrapped inside the card.
    bool ink = false;
    for (int y = 150; y < 216 && !ink; ++y) {
        for (int x = 64; x < 200 && !ink; ++x) ink = Luma(At(image, x, y)) < 0.35f;
    }
    EXPECT_TRUE(ink);
    EXPECT_GE(layout.lines.size(), 3u);
    EXPECT_LE(layout.size.x, card.width - 48);
    // The atlas went up once and the glyph quads point at it with normalised coordinates.
    EXPECT_EQ(sink.Creates(), 3);  // the atlas, the card's mask and its shadow's
    for (const CanvasVertex& v : list.vertices) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
    }
}

TEST(CanvasPainter, ClipsAndUploadsTheAtlasOnlyWhenItChanged) {
    TextEngine& text = TextEngine::Shared();
    MemoryTextureSink sink;
    CanvasPainter painter(text, sink);
    CanvasDrawList list;
    const TextLayout layout = text.Layout("Geri dönüşüm", {});

    painter.Begin(list);
    painter.PushClip({0, 0, 100, 100});
    painter.FillRect({10, 10, 20, 20}, Color::Hex(0xF0705A));
    painter.FillRect({200, 200, 20, 20}, Color::Hex(0xF0705A));  // wholly outside: dropped
    painter.PopClip();
    painter.Text(layout, {0, 50});
    painter.Finish();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].clip, Vec4(0, 0, 100, 100));
    EXPECT_EQ(list.commands[0].indexCount, 6u);
    EXPECT_EQ(list.commands[1].clip, Vec4(0));
    const int updates = sink.Updates();

    painter.Begin(list);
    painter.Text(layout, {0, 50});
    painter.Finish();
    EXPECT_EQ(sink.Updates(), updates);  // nothing new was rasterized
    (void)text.Layout("Yepyeni harfler: ẞ Ω ж", {});
    painter.Begin(list);
    painter.Finish();
    EXPECT_EQ(sink.Updates(), updates + 1);
}
