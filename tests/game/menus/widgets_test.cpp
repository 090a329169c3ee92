/*
 * Tests three small interface components, driven by a simulated mouse and by frames of a sixtieth
 * of a second: a card that grows under the pointer, a button that repeats while held, and a marker
 * pinned to a point in the world. The fixtures share the canvas and the mouse helpers of
 * MenuFixture. MoveMouse and MouseDown take effect before they return, so a check right after them
 * sees the first reaction, and Frames then carries it on. Expected values are worked out from
 * frame counts, so adding or removing a frame changes them.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "game/menus/game_hover_quest.h"
#include "game/menus/ui_repeat_button.h"
#include "game/menus/world_to_canvas_position.h"
#include "menu_fixture.h"

using namespace engine;
using namespace filiz;

namespace {

// The first point lies on the card that Card makes, the second well clear of it.
constexpr Vec2 kOver{150, 140};
constexpr Vec2 kAway{900, 600};

struct WidgetFixture : menutest::MenuFixture {
    GameObject& Card(const std::string& name) {
        GameObject& o = Element(name, {0, 0}, {100, 100}, {200, 80});
        o.AddComponent<UiImage>();
        return o;
    }
};

using HoverScale = WidgetFixture;

TEST_F(HoverScale, GrowsAlongSmoothstepAndShrinksBackFromWhereItIs) {
    GameObject& card = Card("Quest card");
    auto& hover = card.AddComponent<Game_HoverQuest>();
    Frames(1);
    MoveMouse(kOver);  // the first step is taken in this frame
    // With the step in MoveMouse this makes 6 of the 12 frames of the animation. Smoothstep at one
    // half is one half, so the scale is 1 + 0.1 * 0.5 = 1.05.
    Frames(5);         // 0.1 s: half way along the curve
    EXPECT_NEAR(card.transform().localScale().x, 1.05f, 1e-4f);
    EXPECT_NEAR(card.transform().localScale().y, 1.05f, 1e-4f);
    EXPECT_EQ(card.transform().localScale().z, 1);
    Frames(2);  // 0.133 s: smoothstep is ahead of a straight line here
    // After 8 of 12 frames smoothstep gives 3 * (2/3)^2 - 2 * (2/3)^3, about 0.741, against 0.667
    // for a straight line; so about 1.074 against 1.067.
    EXPECT_GT(card.transform().localScale().x, 1 + 0.1f * (8.0f / 12));
    // That makes 14 frames, past the end, so the scale must sit exactly on its target and the
    // routine must have let go of itself.
    Frames(6);
    EXPECT_EQ(card.transform().localScale(), Vec3(1.1f, 1.1f, 1)) << "the target exactly";
    EXPECT_FALSE(hover.scaleRoutine);

    Frames(1);
    MoveMouse(kAway);
    Frames(5);
    EXPECT_NEAR(card.transform().localScale().x, 1.05f, 1e-4f);
    MoveMouse(kOver);  // back before the end: grows again from 1.05
    // One step has been taken since the turn. Growing again from the start scale would give a
    // value well below 1.05.
    EXPECT_GT(card.transform().localScale().x, 1.05f);
    MoveMouse(kAway);
    Frames(14);
    EXPECT_EQ(card.transform().localScale(), Vec3(1, 1, 1));
}

// The growth is a tenth of the card's own start scale, in x and y only: 2 * 1.1 = 2.2, while z
// stays 2. With a duration of zero there is no curve to step through, so the value is there in the
// frame of the mouse move.
TEST_F(HoverScale, WithNoDurationTheScaleIsSetAtOnceFromItsOwnStart) {
    GameObject& card = Card("Quest card");
    card.transform().SetLocalScale({2, 2, 2});
    auto& hover = card.AddComponent<Game_HoverQuest>();
    hover.animationDuration = 0;
    Frames(1);
    MoveMouse(kOver);
    EXPECT_EQ(card.transform().localScale(), Vec3(2.2f, 2.2f, 2));
    MoveMouse(kAway);
    EXPECT_EQ(card.transform().localScale(), Vec3(2, 2, 2));
}

struct RepeatButton : WidgetFixture {
    GameObject* object = nullptr;
    Button* button = nullptr;
    UI_RepeatButton* repeat = nullptr;
    int raised = 0;
    Connection hold;

    /// Added while the world runs, and subscribed straight away, as the compost mission does.
    void Make(bool withButton) {
        // The Button is optional, since the repeat must also work on an object that has none.
        object = &Card("Compost handle");
        if (withButton) button = &object->AddComponent<Button>();
        Frames(1);
        repeat = &object->AddComponent<UI_RepeatButton>();
        hold = repeat->onHold.Connect([this] { ++raised; });
    }
};

TEST_F(RepeatButton, HeldForASecondAtSixtyFramesItFiresTenOrElevenTimesTheFirstAtThePress) {
    for (const bool withButton : {true, false}) {
        Make(withButton);
        MouseDown(kOver);
        EXPECT_EQ(raised, 1) << "at the press";
        // The press and these 59 frames make up one second. Ten or eleven signals mean about one
        // every 0.1 s, counting the one at the press; whether the last still falls within the
        // second is a matter of rounding.
        Frames(59);
        EXPECT_GE(raised, 10) << withButton;
        EXPECT_LE(raised, 11) << withButton;
        MouseUp(kOver);
        const int atRelease = raised;
        Frames(30);
        EXPECT_EQ(raised, atRelease);
        // The old handle is removed before the next pass, which puts a new one in the same place.
        world.Destroy(*object);
        Frames(1);
        raised = 0;
    }
}

TEST_F(RepeatButton, ANonInteractableButtonNeitherStartsNorKeepsAHold) {
    Make(true);
    button->interactable = false;
    MouseDown(kOver);
    Frames(10);
    EXPECT_EQ(raised, 0) << "pressing does nothing";
    MouseUp(kOver);

    button->interactable = true;
    MouseDown(kOver);
    Frames(6);
    const int held = raised;
    EXPECT_GE(held, 1);
    button->interactable = false;
    // The mouse stays down from here on. The button is off for 0.1 s and then on for 0.2 s, long
    // enough for more signals if the hold had only been paused.
    Frames(6);
    button->interactable = true;
    Frames(12);
    EXPECT_EQ(raised, held) << "the hold ended; a new press is needed";
    EXPECT_FALSE(repeat->isPressed);
}

struct PinnedElement : WidgetFixture {
    GameObject* target = nullptr;
    GameObject* marker = nullptr;
    WorldToCanvasPosition* pin = nullptr;

    void SetUp() override {
        GameObject& eye = world.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.AddComponent<Camera>();
        target = &world.CreateObject("Tap");
        target->transform().SetPosition({0, 0, 5});
        marker = &Element("Marker", {0.5f, 0.5f}, {0, 0}, {40, 40});
        // The rule sits on an object of its own, so hiding the marker does not switch off the
        // component that has to show it again.
        GameObject& holder = Element("Marker rule", {0.5f, 0.5f}, {0, 0}, {1, 1});
        pin = &holder.AddComponent<WorldToCanvasPosition>();
        pin->target = target->transform();
        pin->uiElement = marker->GetComponent<RectTransform>();
        Frames(1);
    }
};

TEST_F(PinnedElement, FollowsItsPointHidesBehindTheCameraAndShowsAgainInFront) {
    ASSERT_TRUE(pin->mainCamera) << "the main camera by default";
    ASSERT_EQ(pin->canvasRect.Get(), root.GetComponent<RectTransform>()) << "the canvas above it by default";
    LogCapture log;
    Frames(1);
    const Vec2 centre = marker->GetComponent<RectTransform>()->anchoredPosition;
    EXPECT_NEAR(centre.x, 0, 0.01f) << "a marker anchored at the middle sits there";
    EXPECT_NEAR(centre.y, 0, 0.01f);
    EXPECT_TRUE(log.Contains("Target is bal bla (640.00, 360.00)", LogLevel::Info));

    target->transform().SetPosition({1, 0.5f, 5});
    Frames(1);
    // The frame has moved the anchor, but ScreenRect comes from the layout, so the layout is
    // brought up to date before it is read.
    world.System<UiSystem>().ForceLayout();
    const Vec3 onScreen = pin->mainCamera->WorldToScreenPoint(target->transform().position());
    const Vec2 drawn = marker->GetComponent<RectTransform>()->ScreenRect().Center();
    // The middle of the screen is at 640, so this makes sure the point has really moved before the
    // two positions are compared.
    EXPECT_GT(onScreen.x, 700);
    EXPECT_NEAR(drawn.x, onScreen.x, 0.01f);
    EXPECT_NEAR(drawn.y, onScreen.y, 0.01f);

    target->transform().SetPosition({0, 0, -5});
    Frames(1);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(log.Contains("Target is behind the camera, hiding UI element. (", LogLevel::Info));
    target->transform().SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(PinnedElement, DoesNothingWhileAReferenceIsMissing) {
    LogCapture log;
    pin->target.Reset();
    // A position the rule would not choose for this target, so any write by it would show. The
    // capture began after the frame in SetUp, so messages from that frame do not count.
    marker->GetComponent<RectTransform>()->anchoredPosition = {7, 7};
    Frames(3);
    EXPECT_EQ(marker->GetComponent<RectTransform>()->anchoredPosition, Vec2(7, 7));
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
