#include "engine/ui/overlay.h"

#include "engine/ui/text_engine.h"
#include "ui_fixture.h"

using namespace engine;
using engine::uitest::UiFixture;

namespace {

class Diagnostics : public Component {
public:
    Vec2 measured{0};
    void OnGUI() override {
        Overlay& gui = world().System<UiSystem>().overlay();
        const Color before = gui.color;
        gui.color = Color{1, 0, 0, 0.5f};
        gui.DrawTexture({10, 20, 30, 40}, 0, Color{1, 1, 1, 1});
        gui.color = before;
        GuiStyle style = Overlay::DefaultLabelStyle();
        style.fontSize = 18;
        measured = gui.CalcSize("<b>SCENE LOAD</b>", style);
        gui.Label({100, 50, measured.x, measured.y}, "<b>SCENE LOAD</b>", style);
    }
};

}  // namespace

using ImmediateOverlay = UiFixture;

TEST_F(ImmediateOverlay, DrawsFromOnGuiInTopLeftPixelsOverTheCanvases) {
    auto& d = root.AddComponent<Diagnostics>();
    Step(2);
    const CanvasDrawList& list = ui().drawList();
    ASSERT_FALSE(list.vertices.empty());
    // The first quad is the tinted texture: 20 pixels down from the top of a 720-pixel screen, 40 high.
    const CanvasVertex& corner = list.vertices[0];
    EXPECT_EQ(corner.position, Vec2(10, 720 - 20 - 40));
    EXPECT_EQ(list.vertices[2].position, Vec2(40, 720 - 20));
    EXPECT_EQ(corner.color, (Color{1, 0, 0, 0.5f}));
    // The label's glyphs sit inside the box that CalcSize gave, and rich text is honoured (no brackets drawn).
    EXPECT_GT(d.measured.x, 50);
    EXPECT_NEAR(d.measured.y, ui().text().LineHeight(18), 1);
    const size_t glyphQuads = list.vertices.size() / 4 - 1;
    EXPECT_EQ(glyphQuads, std::string("SCENELOAD").size());
    for (size_t v = 4; v < list.vertices.size(); ++v) {
        const Vec2 p = list.vertices[v].position;
        EXPECT_GE(p.x, 100 - 1);
        EXPECT_LE(p.x, 100 + d.measured.x + 1);
        EXPECT_LE(p.y, 720 - 50 + 1);
        EXPECT_GE(p.y, 720 - 50 - d.measured.y - 1);
    }
    // Outside the pass nothing is drawn.
    ui().overlay().Box({0, 0, 100, 100}, "x");
    EXPECT_FALSE(ui().overlay().InPass());
}
