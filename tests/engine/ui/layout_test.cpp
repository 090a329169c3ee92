#include "engine/ui/layout_group.h"

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

using namespace engine;
using engine::uitest::UiFixture;

namespace {

void ExpectRect(const Rect& r, Rect expected, float tolerance = 0.5f) {
    EXPECT_NEAR(r.x, expected.x, tolerance);
    EXPECT_NEAR(r.y, expected.y, tolerance);
    EXPECT_NEAR(r.width, expected.width, tolerance);
    EXPECT_NEAR(r.height, expected.height, tolerance);
}

}  // namespace

using Layout = UiFixture;

TEST_F(Layout, CanvasScalesFromTheReferenceWithMatchHalf) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    // Half-way in log space: the geometric mean of the width and height ratios.
    for (const Case& c : {Case{{1280, 720}, 1}, Case{{2560, 1440}, 2}, Case{{800, 600}, std::sqrt(0.625f * 600 / 720)},
                          Case{{3840, 2160}, 3}, Case{{2560, 1080}, std::sqrt(2.0f * 1.5f)}}) {
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    canvas.matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas.ScaleFor({2560, 1080}), 2, 1e-4f);
    canvas.matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas.ScaleFor({2560, 1080}), 1.5f, 1e-4f);
}

TEST_F(Layout, AnchorsPivotAndSizeDeltaPlaceElementsAndFollowTheScreen) {
    GameObject& topRight = Element("score", {1, 1}, {-10, -10}, {200, 60});
    GameObject& stretched = world.CreateObject("panel", &root.transform());
    RectTransform& panel = RequireRect(stretched);
    panel.anchorMin = {0, 0};
    panel.anchorMax = {1, 0.5f};
    panel.sizeDelta = {-40, -20};  // 20 in from each side, 10 off top and bottom
    GameObject& child = Element("badge", {0, 0}, {5, 5}, {10, 10}, &stretched);
    Step();
    ExpectRect(topRight.GetComponent<RectTransform>()->CanvasRect(), {1280 - 210, 720 - 70, 200, 60});
    ExpectRect(panel.CanvasRect(), {20, 10, 1240, 340});
    ExpectRect(panel.rect(), {-620, -170, 1240, 340});
    ExpectRect(child.GetComponent<RectTransform>()->CanvasRect(), {25, 15, 10, 10});

    // A scale on the transform scales about the pivot, children included.
    stretched.transform().SetLocalScale({0.5f, 0.5f, 1});
    Step();
    ExpectRect(panel.CanvasRect(), {20 + 310, 10 + 85, 620, 170});
    ExpectRect(child.GetComponent<RectTransform>()->CanvasRect(), {330 + 2.5f, 95 + 2.5f, 5, 5});
    stretched.transform().SetLocalScale({1, 1, 1});

    // Twice the pixels: the same canvas units, twice the screen rectangle.
    Resize({2560, 1440});
    ExpectRect(topRight.GetComponent<RectTransform>()->CanvasRect(), {1280 - 210, 720 - 70, 200, 60});
    ExpectRect(topRight.GetComponent<RectTransform>()->ScreenRect(), {2 * 1070, 2 * 650, 400, 120});
    // A 4:3 screen keeps the same element on screen, anchored to its corner.
    Resize({800, 600});
    const Rect screen = topRight.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(screen.x + screen.width, 800 - 10 * canvas.scaleFactor(), 0.5f);
    EXPECT_NEAR(screen.y + screen.height, 600 - 10 * canvas.scaleFactor(), 0.5f);
    // The pivot is the top-right corner, so the centre lies half a size below and to the left of it.
    const Vec2 local = topRight.GetComponent<RectTransform>()->ScreenToLocal(screen.Center());
    EXPECT_NEAR(local.x, -100, 1e-3f);
    EXPECT_NEAR(local.y, -30, 1e-3f);
}

TEST_F(Layout, VerticalGroupStacksWrappedTextAndAFitterGrowsToIt) {
    GameObject& column = Element("column", {0, 1}, {0, 0}, {300, 0});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 8, 8};
    group.spacing = 6;
    auto& fitter = column.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject& title = world.CreateObject("title", &column.transform());
    title.AddComponent<Text>().text = "Su tasarrufu";
    GameObject& body = world.CreateObject("body", &column.transform());
    body.AddComponent<Text>().text =
        "Dişlerini fırçalarken musluğu kapatırsan her dakika altı litre suyu boşa akıtmamış olursun.";
    GameObject& fixed = world.CreateObject("button", &column.transform());
    fixed.AddComponent<LayoutElement>().preferredHeight = 56;
    GameObject& hidden = world.CreateObject("hidden", &column.transform());
    hidden.AddComponent<LayoutElement>().preferredHeight = 500;
    hidden.SetActive(false);
    Step();

    const Rect t = title.GetComponent<RectTransform>()->CanvasRect();
    const Rect b = body.GetComponent<RectTransform>()->CanvasRect();
    const Rect f = fixed.GetComponent<RectTransform>()->CanvasRect();
    const Rect c = column.GetComponent<RectTransform>()->CanvasRect();
    // Children fill the inner width, in order from the top, with the spacing between them.
    for (const Rect& r : {t, b, f}) {
        EXPECT_NEAR(r.x, 10, 0.01f);
        EXPECT_NEAR(r.width, 280, 0.01f);
    }
    EXPECT_NEAR(t.y + t.height, 720 - 8, 0.01f);
    EXPECT_NEAR(b.y + b.height, t.y - 6, 0.01f);
    EXPECT_NEAR(f.y + f.height, b.y - 6, 0.01f);
    EXPECT_NEAR(f.height, 56, 0.01f);
    // The body wraps into several lines, and its height holds them all: nothing is clipped.
    const Text& text = *body.GetComponent<Text>();
    EXPECT_GE(text.LastLayout().lines.size(), 3u);
    EXPECT_LE(text.LastLayout().size.y, b.height + 0.5f);
    EXPECT_NEAR(c.height, 8 + t.height + 6 + b.height + 6 + 56 + 8, 0.01f);
    EXPECT_NEAR(c.y, 720 - c.height, 0.01f);
}

TEST_F(Layout, HorizontalGroupAlignsAndExpandsAndGridWrapsIntoRows) {
    GameObject& row = Element("row", {0, 0}, {0, 0}, {400, 100});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.spacing = 10;
    h.childForceExpandWidth = false;
    h.childControlHeight = false;
    h.childAlignment = ChildAlignment::MiddleRight;
    GameObject& a = world.CreateObject("a", &row.transform());
    a.AddComponent<LayoutElement>().preferredWidth = 50;
    RequireRect(a).sizeDelta = {0, 40};
    GameObject& b = world.CreateObject("b", &row.transform());
    b.AddComponent<LayoutElement>().preferredWidth = 70;
    RequireRect(b).sizeDelta = {0, 20};

    GameObject& grid = Element("grid", {1, 1}, {0, 0}, {330, 0});
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    grid.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&world.CreateObject("cell", &grid.transform()));
    Step();

    // Packed to the right and centred vertically: 400 - (50 + 10 + 70) = 270 to the left of them.
    ExpectRect(a.GetComponent<RectTransform>()->CanvasRect(), {270, 30, 50, 40});
    ExpectRect(b.GetComponent<RectTransform>()->CanvasRect(), {330, 40, 70, 20});
    // With expansion the room is shared out.
    h.childForceExpandWidth = true;
    Step();
    EXPECT_NEAR(a.GetComponent<RectTransform>()->CanvasRect().width, 50 + 135, 0.01f);
    EXPECT_NEAR(b.GetComponent<RectTransform>()->CanvasRect().x, 195, 0.01f);

    // Three columns fit in 330; seven cells take three rows and the fitter makes room for them.
    const Rect gr = grid.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(gr.height, 3 * 50 + 2 * 5, 0.01f);
    const Rect c4 = cells[4]->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(c4.x - gr.x, 110, 0.01f);
    EXPECT_NEAR(gr.y + gr.height - (c4.y + c4.height), 55, 0.01f);
}

TEST_F(Layout, ScrollRectClampsContentAndMovesToANormalisedPosition) {
    GameObject& view = Element("view", {0.5f, 0.5f}, {0, 0}, {400, 300});
    view.AddComponent<UiImage>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = world.CreateObject("content", &view.transform());
    RectTransform& c = RequireRect(content);
    c.anchorMin = {0, 1};
    c.anchorMax = {1, 1};
    c.pivot = {0.5f, 1};
    c.sizeDelta = {0, 1000};
    scroll.content = c;
    Step();
    const Rect v = view.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(c.CanvasRect().y + c.CanvasRect().height, v.y + v.height, 0.01f);  // starts at the top
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);

    scroll.SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_NEAR(c.CanvasRect().y, v.y, 0.01f);  // the bottom end shows
    c.anchoredPosition.y += 5000;               // pushed past the end: pulled back
    Step();
    EXPECT_NEAR(c.CanvasRect().y, v.y, 0.01f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_NEAR(c.CanvasRect().y, v.y - 350, 0.01f);
    // The viewport clips its content.
    EXPECT_NE(view.GetComponent<RectMask>(), nullptr);
}

TEST_F(Layout, GroupsFadeTheirSubtreeAndCanvasesDrawInSortOrder) {
    GameObject& panel = Element("panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
    panel.AddComponent<UiImage>().color = Color::Hex(0xF0705A, 0.8f);
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = Element("inner", {0.5f, 0.5f}, {0, 0}, {50, 50}, &panel);
    inner.AddComponent<UiImage>();
    GameObject& own = Element("own", {0.5f, 0.5f}, {0, 0}, {20, 20}, &panel);
    own.AddComponent<UiImage>();
    auto& ownGroup = own.AddComponent<CanvasGroup>();
    ownGroup.alpha = 0.9f;
    ownGroup.ignoreParentGroups = true;

    GameObject& under = world.CreateObject("Under");
    under.AddComponent<Canvas>().sortOrder = -1;
    Element("back", {0, 0}, {0, 0}, {10, 10}, &under).AddComponent<UiImage>().color = Color::Hex(0x4FC3E8);
    Step();

    // One quad each, in drawing order: the lower canvas first, then the panel, its child and grandchild.
    const auto& v = ui().drawList().vertices;
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(v[0].color, Color::Hex(0x4FC3E8));
    EXPECT_NEAR(v[4].color.a, 0.4f, 1e-5f);
    EXPECT_NEAR(v[8].color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(v[12].color.a, 0.9f, 1e-5f);
    // A group at alpha 0 still blocks the pointer unless told not to.
    panel.GetComponent<CanvasGroup>()->alpha = 0;
    Step();
    EXPECT_EQ(ui().Raycast({640, 360}), &own);
    EXPECT_EQ(ui().Raycast({640 + 20, 360}), &inner);
}

TEST_F(Layout, LabelsAndTheirSizeTagsScaleWithTheCanvas) {
    GameObject& o = Element("label", {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto& label = o.AddComponent<Text>();
    label.text = "Küçük <size=40>BÜYÜK</size>";
    Step();
    const float small = label.LastLayout().size.y;
    const float glyph = label.LastLayout().glyphs.back().max.y - label.LastLayout().glyphs.back().min.y;
    Resize({2560, 1440});
    EXPECT_NEAR(label.LastLayout().size.y, 2 * small, 2);
    EXPECT_NEAR(label.LastLayout().glyphs.back().max.y - label.LastLayout().glyphs.back().min.y, 2 * glyph, 2);
    EXPECT_EQ(label.LastLayout().lines.size(), 1u);  // the same breaks at every scale
}
