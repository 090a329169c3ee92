// The on-screen sticks, the input mode and the sprint requests.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/menus/mobile_jump_bind.h"
#include "game/player/mobile_input.h"
#include "game/player/motion_fixture.h"
#include "game/player/virtual_joystick.h"

namespace filiz::testing {
namespace {

using engine::InputEvent;
using engine::Vec2;
using engine::Vec3;

/// A stick of 200 by 200 whose background has its pivot at the bottom right, at (260, 60) on a 1280×720 screen:
/// it spans x 60..260 and y 60..260.
struct Stick {
    engine::GameObject* object = nullptr;
    VirtualJoystick* joystick = nullptr;
    engine::RectTransform* knob = nullptr;
};

// Builds the stick as a scene would hold it: background with image, a knob of 80 by 80 anchored at
// the centre, and the joystick component last, when the parts it works with exist. The returned
// pointers are borrowed from the world.
Stick MakeStick(engine::World& world, engine::Transform& canvas, const char* name) {
    Stick s;
    s.object = &world.CreateObject(name, &canvas);
    engine::RectTransform& bg = engine::RequireRect(*s.object);
    bg.Place({0, 0}, {260, 60}, {200, 200});
    bg.pivot = {1, 0};
    s.object->AddComponent<engine::UiImage>();
    engine::GameObject& knob = world.CreateObject("Knob", &s.object->transform());
    s.knob = &engine::RequireRect(knob);
    s.knob->Place({0.5f, 0.5f}, {0, 0}, {80, 80});
    knob.AddComponent<engine::UiImage>();
    s.joystick = &s.object->AddComponent<VirtualJoystick>();
    return s;
}

class Sticks : public ::testing::Test {
protected:
    // The members are initialised in this order and each needs the one before it: the canvas
    // object comes from the world, and the canvas sits on that object.
    engine::World world;
    engine::GameObject& canvasObject = world.CreateObject("Canvas");
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    GameManager& keeper = world.CreateObject("GameManager").AddComponent<GameManager>();

    void SetUp() override { engine::Prefs::Install(nullptr); }
    void Frame() { world.Step(kFrame); }
    // Runs a frame for each event, so a move has been handled before the press that follows it.
    void Mouse(InputEvent::Type type, Vec2 p) {
        InputEvent e;
        e.type = type;
        e.position = p;
        world.input().Push(e);
        Frame();
    }
};

TEST_F(Sticks, DraggingMapsTheBackgroundOntoAUnitDisc) {
    Stick s = MakeStick(world, canvasObject.transform(), VirtualJoystick::kMovementName);
    Frame();
    struct Case {
        Vec2 at;
        Vec3 expected;
    };
    // One over the square root of two: the corner (1, -1) scaled back to length 1.
    const float d = 0.70710678f;
    const Case cases[] = {
        {{160, 160}, {0, 0, 0}},     // the centre
        {{260, 160}, {1, 0, 0}},     // the middle of the right edge
        {{260, 60}, {d, 0, -d}},     // the bottom right corner, limited to length 1
        {{60, 260}, {-d, 0, d}},     // the top left corner
        {{160, 210}, {0, 0, 0.5f}},  // half way up
    };
    // The pointer is brought over the stick before the press, so that the press lands on the
    // background and starts the drag.
    Mouse(InputEvent::Type::MouseMove, {160, 160});
    Mouse(InputEvent::Type::MouseDown, {160, 160});
    for (const Case& c : cases) {
        Mouse(InputEvent::Type::MouseMove, c.at);
        EXPECT_NEAR(s.joystick->inputVector.x, c.expected.x, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_EQ(s.joystick->inputVector.y, 0);
        EXPECT_NEAR(s.joystick->inputVector.z, c.expected.z, 1e-3f) << c.at.x << "," << c.at.y;
        // The knob travels a third of the background's 200 units: 66.7 at the right edge, and
        // 0.7071 of that, about 47.1, on each axis at a corner.
        EXPECT_NEAR(s.knob->anchoredPosition.x, c.expected.x * 200 / 3, 0.1f);
        EXPECT_NEAR(s.knob->anchoredPosition.y, c.expected.z * 200 / 3, 0.1f);
    }
    Mouse(InputEvent::Type::MouseUp, {60, 260});
    EXPECT_EQ(s.joystick->Horizontal(), 0);
    EXPECT_EQ(s.joystick->Vertical(), 0);
    // Negative zero compares equal to zero, so the checks above would accept it; the sign bit is
    // looked at separately.
    EXPECT_FALSE(std::signbit(s.joystick->Horizontal()));
    EXPECT_EQ(s.knob->anchoredPosition, Vec2(0, 0));
}

TEST_F(Sticks, ThePressAloneSetsTheStickAndSensitivityReachesTheRimSooner) {
    Stick s = MakeStick(world, canvasObject.transform(), VirtualJoystick::kMovementName);
    s.joystick->Sensitivity = 2;
    Frame();
    // 50 units right of the centre on a half width of 100 gives 0.5, which the sensitivity of 2
    // raises to 1. No move follows the press, so the press itself has to set the value.
    Mouse(InputEvent::Type::MouseMove, {210, 160});
    Mouse(InputEvent::Type::MouseDown, {210, 160});
    EXPECT_NEAR(s.joystick->Horizontal(), 1, 1e-3f) << "half way to the edge, doubled";
}

TEST_F(Sticks, EachStickTakesItsSlotInTheScoreKeeper) {
    Stick move = MakeStick(world, canvasObject.transform(), VirtualJoystick::kMovementName);
    // The two sticks are built alike apart from their object names, so it is the name that decides
    // the slot.
    Stick look = MakeStick(world, canvasObject.transform(), "LookStick");
    Frame();
    EXPECT_EQ(keeper.MovementJoystick.Get(), move.joystick);
    EXPECT_EQ(keeper.CameraJoystick.Get(), look.joystick);
}

TEST(InputMode, TheCheckerStoresTouchOrDesktopAndShowsTheConfirmButtonOnTouch) {
    for (bool touch : {true, false}) {
        // Clears the stored mode on each pass, so the desktop pass cannot read what the touch pass
        // wrote. The default of -1 below would show that nothing was stored.
        engine::Prefs::Install(nullptr);
        engine::World world;
        world.input().SetTouchSupported(touch);
        engine::LogCapture log;
        engine::GameObject& confirm = world.CreateObject("NickNameApply");
        engine::GameObject& start = world.CreateObject("Start");
        // Kept inactive while the button is assigned, because the checker does its work on waking;
        // activating the object then runs it with the field set.
        start.SetActive(false);
        start.AddComponent<MobileInputChecker>().NickNameApply = &confirm;
        start.SetActive(true);
        EXPECT_EQ(engine::Prefs::Current().GetInt("UsingMobileControls", -1), touch ? 1 : 0);
        EXPECT_EQ(confirm.activeSelf(), touch);
        EXPECT_TRUE(
            log.Contains(touch ? "Tespit Edilen Cihaz: MOBİL" : "Tespit Edilen Cihaz: PC", engine::LogLevel::Info));

        // Created after the checker has stored the mode that decides whether these controls stay
        // visible.
        engine::GameObject& controls = world.CreateObject("TouchControls");
        controls.AddComponent<MobileInputGetter>();
        world.Step(kFrame);
        EXPECT_EQ(controls.activeSelf(), touch) << "the touch controls hide on a desktop";
    }
}

class MobileInput : public MotionFixture {
protected:
    // The base has to run first: `input` is null until it has built the character.
    void SetUp() override {
        MotionFixture::SetUp();
        input->useMobileInput = true;
    }
};

TEST_F(MobileInput, AHeldSprintButtonTogglesOnlyWithContinuousSprint) {
    // The character is already walking when the sprint is asked for, so the checks concern the
    // button and not a standing start.
    Key(engine::Key::W, true);
    Seconds(0.5f);
    // Set once and then held through both passes. With continuous sprint the held request flips
    // isSprinting back and forth, so six frames see both values; without it they see true alone.
    input->SetMobileSprint(true);
    for (bool continuous : {false, true}) {
        cc->useContinuousSprint = continuous;
        bool seen[2] = {false, false};
        for (int i = 0; i < 6; ++i) {
            Frames(1);
            seen[cc->isSprinting ? 1 : 0] = true;
        }
        EXPECT_TRUE(seen[1]);
        EXPECT_EQ(seen[0], continuous) << (continuous ? "continuous sprint should flicker" : "held sprint dropped");
    }
    // Toggling is turned off again before the release, so one frame is enough to show that letting
    // go ends the sprint.
    cc->useContinuousSprint = false;
    input->SetMobileSprint(false);
    Frames(1);
    EXPECT_FALSE(cc->isSprinting);
}

TEST_F(MobileInput, WithoutSticksMoveAndLookFallBackToTheAxes) {
    // Guards the premise of the test: with a joystick assigned, the W key would not be what moves
    // the character.
    ASSERT_FALSE(input->moveJoystick);
    Key(engine::Key::W, true);
    Seconds(0.5f);
    EXPECT_GT(cc->input.z, 0.5f);
}

TEST_F(MobileInput, TheStrafeButtonTogglesOnceAPush) {
    input->MobileStrafePush();
    Frames(3);
    EXPECT_TRUE(cc->isStrafing);
    input->MobileStrafePush();
    Frames(1);
    EXPECT_FALSE(cc->isStrafing);
}

TEST_F(MobileInput, TheSticksWalkTheCharacterAndTurnTheCamera) {
    // These sticks have no canvas and nobody drags them, so the vectors written below stay as set
    // and stand for a thumb held still.
    auto& move = world.CreateObject(VirtualJoystick::kMovementName).AddComponent<VirtualJoystick>();
    auto& look = world.CreateObject(VirtualJoystick::kCameraName).AddComponent<VirtualJoystick>();
    input->moveJoystick = &move;
    input->cameraJoystick = &look;
    move.inputVector = {0, 0, 1};
    look.inputVector = {0.5f, 0, 0};
    const float yaw = follow->mouseX;
    Frames(1);
    // Twice the stick, times three degrees a unit.
    EXPECT_NEAR(follow->mouseX - yaw, 3, 1e-3f);
    // Stops the turning before the walk, so the character keeps one heading while it gains speed.
    look.inputVector = Vec3(0);
    Seconds(1);
    EXPECT_GT(HorizontalSpeed(), 3.5f);
    EXPECT_FLOAT_EQ(cc->input.z, 1);
}

TEST_F(MobileInput, AHeldLookStickTurnsTheViewAsFarASecondAtEveryFrameRate) {
    auto& look = world.CreateObject(VirtualJoystick::kCameraName).AddComponent<VirtualJoystick>();
    input->cameraJoystick = &look;
    look.inputVector = {0.5f, 0, 0};
    for (const int rate : {20, 60, 144}) {
        SCOPED_TRACE(rate);
        const float yaw = follow->mouseX;
        // 10, 30 and 72 steps, each half a second in total, so the same turn is expected from all
        // three rates.
        for (int i = 0; i < rate / 2; ++i) world.Step(1.0f / static_cast<float>(rate));
        // Half a second at 60 frames a second of three degrees each; the yaw reads back within 0 to 360.
        float turned = follow->mouseX - yaw;
        // Undoes a wrap past 360: from 300 to 30 the difference is -270, and adding 360 gives the
        // 90 degrees turned.
        if (turned < 0) turned += 360;
        EXPECT_NEAR(turned, 90, 0.5f);
    }
}

TEST_F(MobileInput, TheJumpButtonBindsToTheActiveCharacterOnce) {
    GameManager& keeper = world.CreateObject("GameManager").AddComponent<GameManager>();
    // The binding looks up the character through the keeper, so this must be set before its wait
    // is over.
    keeper.Player = &character->transform();
    engine::GameObject& jump = world.CreateObject("JumpButton");
    auto& button = jump.AddComponent<engine::Button>();
    auto& bind = jump.AddComponent<MobileJumpBind>();
    Frames(1);
    EXPECT_EQ(button.onClick.ListenerCount(), 0u) << "binds only after three frames have ended";
    Frames(3);
    EXPECT_EQ(button.onClick.ListenerCount(), 1u);
    EXPECT_EQ(bind.controller.Get(), input);

    // Binding again must replace the listener and not add a second one; the count below would
    // otherwise be 2.
    bind.SetEnabled(false);
    bind.SetEnabled(true);
    Frames(4);
    EXPECT_EQ(button.onClick.ListenerCount(), 1u);

    // Raising the event runs the listener at once, which just sets a request. The next frame turns
    // it into a jump, which works because SetUp let the character settle on the floor.
    button.onClick.Raise();
    EXPECT_TRUE(input->_mobileJump);
    Frames(1);
    EXPECT_TRUE(cc->isJumping);
}

}  // namespace
}  // namespace filiz::testing
