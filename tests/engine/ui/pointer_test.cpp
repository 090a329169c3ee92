/*
 * Feeds mouse, wheel and touch input to a live UI and checks which element reacts, and in what
 * order. Each test builds elements, steps the world so they are laid out, then sends input and
 * steps again before it reads tints, click counts or scroll positions. A hit is resolved to the
 * topmost raycast target, and its events climb to the nearest ancestor that handles them. Buttons
 * answer through onClick counters, while plain elements carry a Listener that writes into a log
 * shared by the test, so the order across elements can be compared as one list.
 */
#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

using namespace engine;
using engine::uitest::UiFixture;

namespace {

/// Notes every pointer event it hears, as "name:Kind".
class Listener : public Component, public PointerHandler {
public:
    // The log is held by reference so that several listeners interleave their entries in one
    // vector; it must outlive every event delivered here.
    Listener(std::vector<std::string>& log, std::string name, uint32_t kinds = kAllPointerEvents)
        : log_(log), name_(std::move(name)), kinds_(kinds) {}
    // The list test narrows this mask to the two drag ends, so its log has no Enter, Down or Drag
    // entries although the pointer does all that over the list.
    uint32_t PointerEvents() const override { return kinds_; }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnScroll(PointerEventData&) override { Note("Scroll"); }

private:
    // Tests compare the whole log, so an extra, missing or reordered event fails them, not just a
    // wrong name.
    void Note(const char* what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
    uint32_t kinds_;
};

using Log = std::vector<std::string>;

}  // namespace

using Pointer = UiFixture;

TEST_F(Pointer, ButtonClicksOnceAndShowsHoverAndPress) {
    GameObject& o = Element("ok", {0.5f, 0.5f}, {0, 0}, {200, 56});
    auto& image = o.AddComponent<UiImage>();
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    auto connection = button.onClick.Connect([&] { ++clicks; });
    // Without a fade the tint reaches its target within one step; otherwise the exact colour
    // checks below could meet a blend.
    button.tints.fadeDuration = 0;
    const Vec2 centre{640, 360};

    // The button covers x 540 to 740 and y 332 to 388, so this point starts the test with nothing
    // hovered.
    MoveMouse({10, 10});
    Step();
    EXPECT_EQ(image.tint(), button.tints.normal);
    MoveMouse(centre);
    Step();
    EXPECT_TRUE(button.IsHovered());
    EXPECT_EQ(image.tint(), button.tints.highlighted);
    Press(centre);
    Step();
    EXPECT_EQ(image.tint(), button.tints.pressed);
    // The press alone must not count; the click comes with the release.
    EXPECT_EQ(clicks, 0);
    Release(centre);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
    // Pressed on the button, dragged off (no longer shown pressed) and let go elsewhere: no click.
    Press(centre);
    // This step lets the press land on the button before the pointer leaves it.
    Step();
    MoveMouse({10, 10});
    Step();
    EXPECT_EQ(image.tint(), button.tints.normal);
    Release({10, 10});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsHovered());
    // Not interactable, directly or through a group: no click, and the disabled tint.
    button.interactable = false;
    Click(centre);
    EXPECT_EQ(image.tint(), button.tints.disabled);
    button.interactable = true;
    // The button's own flag is back on by now, so only the ancestor group can stop this click. The
    // count below covers both disabled attempts.
    root.AddComponent<CanvasGroup>().interactable = false;
    Click(centre);
    EXPECT_EQ(clicks, 1);
    root.GetComponent<CanvasGroup>()->interactable = true;
    Click(centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, TopmostTargetWinsAndEventsBubbleToTheNearestHandler) {
    Log log;
    GameObject& panel = Element("panel", {0.5f, 0.5f}, {0, 0}, {600, 400});
    panel.AddComponent<UiImage>();
    panel.AddComponent<Listener>(log, "panel");
    GameObject& icon = Element("icon", {0.5f, 0.5f}, {0, 0}, {100, 100}, &panel);
    icon.AddComponent<UiImage>();  // a target without handlers: its events go up to the panel
    GameObject& label = Element("label", {0.5f, 0.5f}, {0, 0}, {100, 100}, &panel);
    // The label has the icon's rectangle and comes later among the siblings, so it would take the
    // hit if it were a target.
    label.AddComponent<UiImage>().raycastTarget = false;  // drawn on top but lets the pointer through

    GameObject& other = world.CreateObject("Popup");
    auto& top = other.AddComponent<Canvas>();
    top.sortOrder = 5;
    GameObject& cover = Element("cover", {0, 0}, {0, 0}, {300, 300}, &other);
    cover.AddComponent<UiImage>();
    cover.AddComponent<Listener>(log, "cover");
    Step();

    log.clear();  // the mouse began at the corner, over the cover, which it now leaves
    EXPECT_EQ(ui().Raycast({640, 360}), &icon);
    EXPECT_EQ(ui().Raycast({100, 100}), &cover);  // the higher sort order is on top
    // The cover ends at y 300 and the panel begins at x 340, so this point meets neither.
    EXPECT_EQ(ui().Raycast({5, 700}), nullptr);
    Click({640, 360});
    EXPECT_EQ(log, (Log{"cover:Exit", "panel:Enter", "panel:Down", "panel:Up", "panel:Click"}));
    EXPECT_TRUE(ui().IsPointerOverUI());

    // Where a person could press: the icon's centre is reachable, the covered part of the panel is not.
    EXPECT_EQ(ui().ReachablePoint(icon), Vec2(640, 360));
    const std::optional<Vec2> onPanel = ui().ReachablePoint(panel);
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(onPanel.has_value());
    EXPECT_EQ(ui().Raycast(*onPanel), &icon) << "the panel is reached through its child";
    GameObject& hidden = Element("hidden", {0, 0}, {0, 0}, {100, 100});
    hidden.AddComponent<UiImage>();
    Step();
    EXPECT_FALSE(ui().ReachablePoint(hidden).has_value()) << "wholly under the popup's cover";
    // Its corner is at (100, 100), the point probed next, so left active it could be hit once the
    // cover lets the pointer through.
    hidden.SetActive(false);

    // A group that does not block raycasts takes its subtree out; lower canvases show through.
    log.clear();
    other.AddComponent<CanvasGroup>().blocksRaycasts = false;
    MoveMouse({100, 100});
    Step();
    EXPECT_EQ(ui().Raycast({100, 100}), nullptr);
    EXPECT_FALSE(ui().IsPointerOverUI());
    EXPECT_EQ(log, (Log{"panel:Exit"}));
}

TEST_F(Pointer, DragInsideAListCancelsTheButtonPressAndScrollsTheList) {
    Log log;
    GameObject& view = Element("list", {0.5f, 0.5f}, {0, 0}, {400, 300});
    view.AddComponent<UiImage>();
    auto& scroll = view.AddComponent<ScrollRect>();
    view.AddComponent<Listener>(log, "list", kBeginDrag | kEndDrag);
    GameObject& content = Element("content", {0.5f, 1}, {0, 0}, {400, 1200}, &view);
    content.GetComponent<RectTransform>()->pivot = {0.5f, 1};
    scroll.content = *content.GetComponent<RectTransform>();
    GameObject& item = Element("item", {0.5f, 1}, {0, -50}, {300, 80}, &content);
    item.AddComponent<UiImage>();
    auto& button = item.AddComponent<Button>();
    int clicks = 0;
    auto connection = button.onClick.Connect([&] { ++clicks; });
    Step();

    // The view's top is at y 510 and the item spans 380 to 460, so the drag starts at (640, 420).
    const Vec2 start = item.GetComponent<RectTransform>()->ScreenRect().Center();
    const float before = content.GetComponent<RectTransform>()->CanvasRect().y;
    MoveMouse(start);
    Press(start);
    Step();
    // Four moves of 30 make 120. The last reaches y 540, above the view's top edge, and the list
    // must still follow it.
    for (int i = 1; i <= 4; ++i) {
        MoveMouse(start + Vec2(0, 30.0f * i));
        Step();
    }
    Release(start + Vec2(0, 120));
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (Log{"list:BeginDrag", "list:EndDrag"}));
    // The content moves by the full 120, so no distance is lost to recognising the drag. Of the
    // 900 units of travel (1200 - 300) that leaves a normalised position of about 0.87.
    EXPECT_NEAR(content.GetComponent<RectTransform>()->CanvasRect().y - before, 120, 0.5f);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1);

    // The wheel scrolls what lies under the pointer; it stops at the top.
    const Vec2 over = view.GetComponent<RectTransform>()->ScreenRect().Center();
    // The drag ended outside the view, so the pointer is brought back for the wheel to find the
    // list.
    MoveMouse(over);
    Push({.type = InputEvent::Type::MouseWheel, .delta = {0, 10}});
    Step(2);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(content.GetComponent<RectTransform>()->CanvasRect().y - before, 0, 0.5f);
}

TEST_F(Pointer, SeveralFingersPressSeveralButtonsAtOnce) {
    world.input().SetTouchSupported(true);
    int left = 0, right = 0;
    GameObject& a = Element("jump", {0, 0}, {100, 100}, {120, 120});
    a.AddComponent<UiImage>();
    auto connA = a.AddComponent<Button>().onClick.Connect([&] { ++left; });
    GameObject& b = Element("use", {1, 0}, {-100, 100}, {120, 120});
    b.AddComponent<UiImage>();
    auto connB = b.AddComponent<Button>().onClick.Connect([&] { ++right; });
    Step();

    const Vec2 pa = a.GetComponent<RectTransform>()->ScreenRect().Center();
    const Vec2 pb = b.GetComponent<RectTransform>()->ScreenRect().Center();
    // Both touches arrive in the same step, so each finger needs its own pressed target.
    Push({.type = InputEvent::Type::TouchDown, .finger = 1, .position = pa});
    Push({.type = InputEvent::Type::TouchDown, .finger = 2, .position = pb});
    Step();
    EXPECT_TRUE(a.GetComponent<Button>()->IsPressed());
    EXPECT_TRUE(b.GetComponent<Button>()->IsPressed());
    EXPECT_TRUE(ui().IsPointerOverUI(1));
    EXPECT_TRUE(ui().IsPointerOverUI(2));
    EXPECT_TRUE(ui().IsPointerOverUI());  // the first finger is the mouse
    // The second finger lifts first, which shows that a release clicks only its own button and
    // leaves the other press alone.
    Push({.type = InputEvent::Type::TouchUp, .finger = 2, .position = pb});
    Step();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    Push({.type = InputEvent::Type::TouchUp, .finger = 1, .position = pa});
    Step();
    EXPECT_EQ(left, 1);  // the mouse that the first finger moved does not click a second time
    // One more frame gives a late duplicate click the chance to show up.
    Step();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(a.GetComponent<Button>()->IsHovered());  // a lifted finger hovers nothing
}

TEST_F(Pointer, AFailingHandlerIsReportedAndTheFrameGoesOn) {
    GameObject& o = Element("broken", {0.5f, 0.5f}, {0, 0}, {200, 56});
    o.AddComponent<UiImage>();
    auto& button = o.AddComponent<Button>();
    // Never assigned, so the first listener fails when it goes through this reference.
    Ref<GameObject> gone;
    int after = 0;
    auto c1 = button.onClick.Connect([&] { gone->SetActive(false); });
    auto c2 = button.onClick.Connect([&] { ++after; });
    LogCapture capture;
    Click({640, 360});
    // The report is an error that names the object whose handler failed.
    EXPECT_TRUE(capture.Contains("broken", LogLevel::Error));
    Step();
    EXPECT_EQ(after, 0);  // the raise stopped at the failing listener, but the world keeps running
}
