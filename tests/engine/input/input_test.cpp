/*
 * Feeds hand-made events to an Input and checks the keys, axes, pointer and touches it reports.
 * The tests push events, call BeginFrame to have them take effect, and then read the state of that
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

using namespace engine;

namespace {
InputEvent KeyEvent(InputEvent::Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}
}  // namespace

TEST(Input, APressLastsAtLeastOneFrameAndArrowsDoubleWasd) {
    Input in;
    in.Push(KeyEvent(InputEvent::Type::KeyDown, Key::E));
    in.Push(KeyEvent(InputEvent::Type::KeyUp, Key::E));
    // Press and release both arrive before this frame. The key still reads as held now, and the
    // release shows in the next frame, though nothing more is pushed.
    in.BeginFrame(0.016f);
    EXPECT_TRUE(in.GetKeyDown(Key::E));
    EXPECT_TRUE(in.GetKey(Key::E));
    in.BeginFrame(0.016f);
    EXPECT_TRUE(in.GetKeyUp(Key::E));
    EXPECT_FALSE(in.GetKey(Key::E));

    in.Push(KeyEvent(InputEvent::Type::KeyDown, Key::Up));
    in.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Vertical"), 1.0f);
    // The raw axis jumps to 1 at once, while the smoothed one has climbed for 0.1 s at 3 per
    // second, which gives 0.3.
    EXPECT_NEAR(in.GetAxis("Vertical"), 0.3f, 1e-5f) << "the keyboard stick rises at its sensitivity";
    in.Push(KeyEvent(InputEvent::Type::KeyDown, Key::S));
    in.BeginFrame(0.1f);
    // Up is still held and S pulls the other way, so 1 - 1 = 0.
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Vertical"), 0.0f);
}

TEST(Input, MouseAxesOnlyWhileCapturedAndTextFocusTakesKeysButEnter) {
    Input in;
    InputEvent motion;
    motion.type = InputEvent::Type::MouseMotion;
    motion.delta = {10, 0};
    in.Push(motion);
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    in.SetCursorLock(CursorLockMode::Locked);
    in.Push(motion);
    in.BeginFrame(0.016f);
    EXPECT_GT(in.GetAxis("Mouse X"), 0.0f);
    in.SetTouchSupported(true);
    EXPECT_FALSE(in.CursorCaptured()) << "never captured on a touch device";
    in.SetTouchSupported(false);
    InputEvent lost;
    lost.type = InputEvent::Type::FocusLost;
    // Losing focus is an event like a key press, so the capture is checked after the next
    // BeginFrame.
    in.Push(lost);
    in.BeginFrame(0.016f);
    EXPECT_FALSE(in.CursorCaptured()) << "nor without window focus";

    in.SetTextFocus(true);
    in.Push(KeyEvent(InputEvent::Type::KeyDown, Key::W));
    in.Push(KeyEvent(InputEvent::Type::KeyDown, Key::Return));
    in.BeginFrame(0.016f);
    EXPECT_FALSE(in.GetKeyDown(Key::W));
    EXPECT_TRUE(in.RawKeyDown(Key::W));
    EXPECT_TRUE(in.GetKeyDown(Key::Return));
}

TEST(Input, FirstFingerActsAsTheMouseAndSeveralFingersWorkAtOnce) {
    Input in;
    InputEvent down;
    down.type = InputEvent::Type::TouchDown;
    down.finger = 7;
    down.position = {100, 200};
    in.Push(down);
    down.finger = 8;
    down.position = {900, 300};
    in.Push(down);
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.TouchCount(), 2);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    // Finger 8 landed later at (900, 300), but the pointer stays with finger 7.
    EXPECT_EQ(in.MousePosition(), Vec2(100, 200)) << "the pointer moved before it pressed";
    InputEvent up;
    up.type = InputEvent::Type::TouchUp;
    up.finger = 7;
    up.position = {110, 200};
    in.Push(up);
    in.BeginFrame(0.016f);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    // A lifted finger stays listed with phase Ended for one frame and is gone in the next, leaving
    // finger 8.
    EXPECT_EQ(in.GetTouch(0).phase, Touch::Phase::Ended);
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.TouchCount(), 1);
}
