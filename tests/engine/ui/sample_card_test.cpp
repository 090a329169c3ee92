// A quest card as the game shows it, drawn on the processor and, where a graphics context can be made, by the
// renderer, and written to pictures that can be looked at.
#include "engine/render/renderer.h"
#include "engine/ui/canvas_raster.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/render_bridge.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_image.h"
#include "engine/window/window.h"
#include "ui_fixture.h"

using namespace engine;
using engine::uitest::UiFixture;

namespace {

// In fractions this is about r 0.43, g 0.73, b 0.94. The pixel checks compare against it, both to
// find bare sky and to rule sky out.
const Color kSky = Color::Hex(0x6DB9F0);
const Color kAction = Color::Hex(0x1B7F74);

/// Draws a frame counter through the immediate overlay, as diagnostics do.
class FrameCounter : public Component {
public:
    // The text is measured with the same style it is drawn with. If the two styles or strings
    // drift apart, the box no longer fits its text.
    void OnGUI() override {
        Overlay& gui = world().System<UiSystem>().overlay();
        GuiStyle style = Overlay::DefaultBoxStyle();
        style.fontSize = 16;
        const Vec2 size = gui.CalcSize("<b>FPS:</b> 60", style);
        gui.Box({10, 10, size.x, size.y}, "<b>FPS:</b> 60", style);
    }
};

// Builds an opaque RGBA picture of four bytes per pixel. Adding 0.5 before the cast rounds to the
// nearest byte; a channel that came back as 108.9999 would otherwise be cut to 108.
Image Sky(int w, int h) {
    Image image{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = uint8_t(kSky.r * 255 + 0.5f);
        image.pixels[i + 1] = uint8_t(kSky.g * 255 + 0.5f);
        image.pixels[i + 2] = uint8_t(kSky.b * 255 + 0.5f);
        image.pixels[i + 3] = 255;
    }
    return image;
}

// Interface coordinates count up from the bottom, while the picture stores its top row first, so y
// is flipped: with a height of 720, y 0 reads row 719 and y 360 reads row 359. There is no bounds
// check, so the point must lie inside the image.
Vec3 At(const Image& image, Vec2 bottomLeft) {
    const size_t i = (size_t(image.height - 1 - int(bottomLeft.y)) * image.width + size_t(bottomLeft.x)) * 4;
    return {image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f, image.pixels[i + 2] / 255.0f};
}

class SampleCard : public UiFixture {
protected:
    // Only the width of 560 is fixed here. The height starts at 0 and comes from the content size
    // fitter once a layout has run. The initializer may use `Element` because the base fixture,
    // with its world and canvas, is constructed first.
    GameObject& card = Element("card", {0.5f, 0.5f}, {0, 0}, {560, 0});
    GameObject* button = nullptr;
    Text* body = nullptr;

    void SetUp() override {
        auto& look = card.AddComponent<UiImage>();
        look.style = ImageStyle::Card;
        look.card.radius = 20;
        auto& column = card.AddComponent<VerticalLayoutGroup>();
        column.padding = {28, 28, 24, 24};
        column.spacing = 14;
        card.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;

        // The title must stay the first child of the card: the processor test finds it with
        // `GetChild(0)`.
        auto& title = world.CreateObject("title", &card.transform()).AddComponent<Text>();
        title.text = "💧 Suyu koru!";
        title.fontSize = 30;
        title.bold = true;
        body = &world.CreateObject("body", &card.transform()).AddComponent<Text>();
        body->text = "Dişlerini fırçalarken musluğu kapat. Böylece her dakika <b>altı litre</b> su kazanırsın! 🌱";
        body->fontSize = 22;

        button = &world.CreateObject("ok", &card.transform());
        auto& fill = button->AddComponent<UiImage>();
        fill.style = ImageStyle::Card;
        fill.card.fill = kAction;
        fill.card.radius = 16;
        fill.card.shadowSoftness = 6;
        fill.card.shadowOffset = {0, -2};
        button->AddComponent<Button>();
        button->AddComponent<LayoutElement>().preferredHeight = 56;
        GameObject& caption = world.CreateObject("caption", &button->transform());
        // The caption fills the whole button, so centring the label in its own rect centres it on
        // the button.
        RequireRect(caption).Stretch();
        auto& label = caption.AddComponent<Text>();
        label.text = "Tamam, söz! ✅";
        label.color = Color::Hex(0xFFFBF2);
        label.bold = true;
        label.fontSize = 22;
        label.horizontal = HorizontalAlign::Center;
        label.vertical = VerticalAlign::Middle;
        root.AddComponent<FrameCounter>();
        Step();
        // The button has no usable place until a step has laid the card out, hence the step before
        // this line. Ten more frames, about 0.17 seconds, then pass with the pointer resting on it
        // before a test samples its hovered colour.
        MoveMouse(button->GetComponent<RectTransform>()->ScreenRect().Center());
        Step(10);
    }
};

}  // namespace

TEST_F(SampleCard, DrawsWrappedTurkishTextAButtonAndEmojiOnTheProcessor) {
    // The picture has to match the size of the screen the canvas was laid out for, because the
    // rects read below are used directly as pixel positions in it.
    Image image = Sky(1280, 720);
    RasterizeCanvas(ui().drawList(), ui().memoryTextures(), image);
    WritePng(image, ::testing::TempDir() + "sample_card.png");

    const Rect c = card.GetComponent<RectTransform>()->ScreenRect();
    const Rect b = button->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(body->LastLayout().lines.size(), 2u);
    EXPECT_LE(body->LastLayout().size.y, body->LastRect().height + 0.5f);  // nothing clipped
    EXPECT_GE(b.height, 56);                                               // a touch target
    // Paper in the card's margin, the hovered button a little darker than the action colour, sky outside.
    const Vec3 paper = At(image, {c.x + 8, c.y + c.height / 2});
    EXPECT_NEAR(paper.r, 1.0f, 0.01f);
    // Six pixels in at half height is clear of the rounded corners and of the centred caption, so
    // this reads plain fill. The green of the action colour is about 0.498 and 0.93 of that is
    // 0.463; with a tolerance of 0.03 an unhovered button would fail.
    const Vec3 hovered = At(image, {b.x + 6, b.Center().y});
    EXPECT_NEAR(hovered.g, kAction.g * 0.93f, 0.03f);
    EXPECT_NEAR(At(image, {5, 360}).b, kSky.b, 0.01f);
    // The overlay's box sits at the top left.
    EXPECT_LT(At(image, {12, 720 - 12}).b, kSky.b - 0.2f);
    // Colour emoji came through: some strongly blue pixel in the title line that is not sky.
    bool blueDrop = false;
    const Rect title = card.transform().GetChild(0).gameObject().GetComponent<RectTransform>()->ScreenRect();
    for (float x = title.x; x < title.x + 40 && !blueDrop; ++x) {
        for (float y = title.y; y < title.y + title.height && !blueDrop; ++y) {
            const Vec3 p = At(image, {x, y});
            // Sky alone meets the first two conditions, with blue 0.94 and red 0.43. The summed
            // distance of more than 0.1 from the sky colour is what makes a hit mean the emoji.
            blueDrop = p.b > 0.8f && p.r < 0.5f && std::abs(p.b - kSky.b) + std::abs(p.r - kSky.r) > 0.1f;
        }
    }
    EXPECT_TRUE(blueDrop);
}

TEST_F(SampleCard, DrawsTheSameThroughTheRenderer) {
    WindowOptions options;
    options.hidden = true;
    std::string error;
    auto window = Window::Open(options, error);
    // A machine without a graphics context skips here, before the sink is attached to the
    // interface.
    if (!window) GTEST_SKIP() << "No OpenGL ES 3 context: " << error;
    Renderer renderer;
    RendererTextureSink sink(renderer);
    ui().SetTextureSink(&sink);
    // The sink is set before this step, so the frame assembled below comes from an interface
    // update that already had the renderer's textures to write to.
    Step();
    RenderFrame frame;
    frame.width = 1280;
    frame.height = 720;
    frame.windowClear = kSky;
    AddInterfaceToFrame(ui(), frame);
    renderer.Render(frame);
    const Image image = renderer.ReadPixels();
    SavePng(image, ::testing::TempDir() + "sample_card_gl.png");
    EXPECT_EQ(renderer.TakeErrors(), "");
    const Rect c = card.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(At(image, {c.x + 8, c.y + c.height / 2}).r, 1.0f, 0.02f);
    // The sink is a local, while the interface belongs to the fixture's world and lives on after
    // this body, so it has to be detached. The checks above are expectations rather than
    // assertions, so a failed one still reaches this line.
    ui().SetTextureSink(nullptr);
}
