/*
 * Checks a panel that slides between a closed place off the left edge and an open position: its
 * easing, a reversal halfway, missing end points and changes of window size. Build() creates the
 * panel and Listen() starts counting its open and close events. Listen() comes after Build()
 * because the panel closes itself when it wakes, and that close would otherwise be counted.
 */
#include "game/menus/screen_animation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui_image.h"
#include "menu_fixture.h"

using namespace engine;
using namespace filiz;

namespace {

// Four steps of 0.125 s add up to exactly the 0.5 s slide, with no rounding, as 0.125 is a power
// of two.
constexpr float kFrame = 0.125f;

/// A 400-unit pause panel at the left of the canvas, opened at x = 0.
struct SlidingPanel : menutest::MenuFixture {
    GameObject* panelObject = nullptr;
    ScreenAnimation* panel = nullptr;
    RectTransform* rect = nullptr;
    int opens = 0;
    int closes = 0;
    Connection onOpen, onClose;

    /// A stretched panel covers the whole canvas, however wide the window makes it.
    void Build(bool withEnd = true, bool stretched = false) {
        World::WakeScope scope(world);
        GameObject& open = Element("Open position", {0, 0.5f}, {0, 0}, {400, 600});
        panelObject = &Element("Pause", {0, 0.5f}, {0, 0}, {400, 600});
        panelObject->AddComponent<UiImage>();
        rect = panelObject->GetComponent<RectTransform>();
        if (stretched) rect->Stretch();
        panel = &panelObject->AddComponent<ScreenAnimation>();
        if (withEnd) panel->EndPos = open.GetComponent<RectTransform>();
        panel->Key = engine::Key::Escape;
    }
    void Listen() {
        onOpen = panel->OnOpen.Connect([this] { ++opens; });
        onClose = panel->OnClose.Connect([this] { ++closes; });
    }
    float X() const { return rect->anchoredPosition.x; }
    void Step(int n = 1) { Frames(n, kFrame); }
};

TEST_F(SlidingPanel, WakesClosedOffTheLeftEdgeAndSlidesInWithOutCubicEasing) {
    Build();
    Listen();
    EXPECT_EQ(X(), -1280) << "one screen width to the left, at once";
    EXPECT_FALSE(panel->IsOpen());
    panel->OpenClose();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(opens, 1) << "raised as the slide begins";
    Step(2);  // 0.25 s of 0.5
    // OutCubic is 1 - (1 - t)^3, so at t = 0.5 the panel has covered 0.875 of the way and 1280 x
    // 0.125 = 160 units are left.
    EXPECT_NEAR(X(), -1280 * (1 - Evaluate(Ease::OutCubic, 0.5f)), 0.01f);
    EXPECT_NEAR(X(), -160, 0.01f);
    Step(2);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(panel->IsSliding());
    // Steps well past the end show that the panel neither overshoots nor starts to move again.
    Step(4);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(closes, 0);
}

TEST_F(SlidingPanel, TheKeyReversesASlideFromWhereThePanelIs) {
    Build();
    Listen();
    Step(1);
    PressKey(engine::Key::Escape);  // pressed in this frame: opens, and the slide takes its first step
    EXPECT_TRUE(panel->IsOpen());
    // PressKey advances a frame of 1/60 s and queues the key release afterwards, so this step also
    // delivers the release before the second press. After about 0.142 s of sliding, X is near
    // -471.
    Step(1);
    const float midway = X();
    EXPECT_GT(midway, -1280);
    EXPECT_LT(midway, 0);
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
    const float back = X();
    EXPECT_LT(back, midway) << "heading back at once, with no jump to the open end";
    // One frame of 1/60 s covers about a tenth of the 809 units back to -1280, which puts the
    // panel near -549. The bound of 640 units catches a jump.
    EXPECT_GT(back, midway - 1280 * 0.5f);
    Step(4);
    EXPECT_EQ(X(), -1280) << "closed after one full slide from the turning point";
    EXPECT_FALSE(panel->IsSliding());
}

TEST_F(SlidingPanel, WithoutAnOpenPositionItWarnsAndNothingMoves) {
    LogCapture log;
    Build(false);
    Listen();
    // The refusal has to come before any change of state: no open flag, no event and no movement.
    panel->SetOpen();
    Step(4);
    EXPECT_TRUE(log.Contains("ScreenAnimation.SetOpen: EndPos atanmadı.", LogLevel::Warning));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(X(), -1280);
}

TEST_F(SlidingPanel, WithoutAClosedPositionHolderItWarnsAndNothingMoves) {
    LogCapture log;
    Build();
    GameObject& holder = Element("Closed position", {0, 0.5f}, {0, 0}, {400, 600});
    panel->StartPos = holder.GetComponent<RectTransform>();
    panel->SetOpen();
    Step(4);
    Listen();
    // The holder is destroyed while the panel is open, so StartPos no longer has a target when
    // SetClose uses it. The panel must then stay open instead of closing to an unknown place.
    world.Destroy(holder);
    Step(1);
    panel->SetClose();
    Step(4);
    EXPECT_TRUE(log.Contains("ScreenAnimation.SetClose: StartPos atanmadı.", LogLevel::Warning));
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(X(), 0);
}

TEST_F(SlidingPanel, AClosedPanelStaysOutOfSightWhenTheWindowChangesSize) {
    Build(true, true);
    Step(4);  // the close at wake is a slide too
    UiSystem& ui = world.System<UiSystem>();
    // Wider, smaller and back to the first size: the closed place has to follow the window each
    // time, with the panel's right edge at or left of x = 0.
    for (const Vec2 size : {Vec2{2560, 1080}, Vec2{800, 600}, Vec2{1280, 720}}) {
        Resize(size);
        Step(1);
        // Layout is forced so that ScreenRect() reflects the new size before it is read.
        ui.ForceLayout();
        EXPECT_LE(rect->ScreenRect().Max().x, 0) << size.x << "x" << size.y;
    }
    // Open while the window grows, then closed: out of sight again once the slide ends.
    panel->SetOpen();
    Step(4);
    Resize({2560, 1080});
    Step(1);
    EXPECT_EQ(X(), 0) << "an open panel stays open";
    panel->SetClose();
    // One step more than the slide needs.
    Step(5);
    ui.ForceLayout();
    EXPECT_LE(rect->ScreenRect().Max().x, 0);
    // One width of the grown window, not the 1280 at which the panel was first closed.
    EXPECT_EQ(X(), -2560);
    EXPECT_GE(rect->ScreenRect().width, 2560) << "the panel spans the window";
}

}  // namespace
