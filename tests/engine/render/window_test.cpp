/*
 * Checks the window layer: opening a window with its graphics context, pacing frames, and
 * translating raw input into engine keys and pixel positions. The window tests depend on the
 * machine and skip themselves when the context or video driver they need is absent. The limiter
 * test measures real time, and the translation test calls plain functions that need no window.
 */
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/window/frame_limiter.h"
#include "engine/window/input_translation.h"

namespace engine {
namespace {

TEST(Window, OpensHiddenWithAContextAndDescribesTheDevice) {
    WindowOptions options;
    options.width = 200;
    options.height = 150;
    options.hidden = true;
    std::string error;
    auto window = Window::Open(options, error);
    // A null window with a filled error string is how Open reports failure. A machine without a
    // suitable context skips the test instead of failing it.
    if (!window) GTEST_SKIP() << "No OpenGL ES 3 context: " << error;
    EXPECT_EQ(window->DrawableSize(), Vec2(200, 150));
    const GraphicsDeviceInfo& d = window->Device();
    EXPECT_FALSE(d.gpuName.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the version string is free.
    EXPECT_EQ(d.apiVersion.rfind("OpenGL ES 3", 0), 0u) << d.apiVersion;
    EXPECT_GE(d.maxTextureSize, 2048);
    EXPECT_TRUE(d.npotTextures);
    EXPECT_GE(window->DisplayDpi(), 0);
    std::vector<InputEvent> events;
    window->PollEvents(events);  // nothing typed: only window bookkeeping, if anything
    for (const InputEvent& e : events) EXPECT_NE(e.type, InputEvent::Type::KeyDown);
}

TEST(Window, RefusesTheOffscreenFallbackWhenADisplayIsRequired) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // getenv returns null for an unset variable, which must be ruled out before a std::string is
    // built from it.
    if (!driver || std::string(driver) != "offscreen") GTEST_SKIP() << "needs the offscreen video driver";
    WindowOptions options;
    options.hidden = true;
    options.requireDisplay = true;
    std::string error;
    EXPECT_EQ(Window::Open(options, error), nullptr);
    EXPECT_NE(error.find("No display"), std::string::npos) << error;
}

TEST(FrameLimiter, HoldsFramesToTheRateAndZeroMeansNoLimit) {
    using Clock = std::chrono::steady_clock;
    FrameLimiter limiter(200);
    const auto start = Clock::now();
    for (int i = 0; i < 10; ++i) limiter.Wait();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    EXPECT_GE(ms, 45.0);  // ten frames of 5 ms, the first of them partly spent before the loop
    EXPECT_LT(ms, 200.0);

    limiter.SetMaxFps(0);
    const auto free = Clock::now();
    for (int i = 0; i < 1000; ++i) limiter.Wait();
    const double freeMs = std::chrono::duration<double, std::milli>(Clock::now() - free).count();
    // The old limit of 200 would make these 1000 waits last about five seconds, so staying under
    // 20 ms shows that 0 removed it.
    EXPECT_LT(freeMs, 20.0);
}

TEST(InputTranslation, PhysicalKeysAndPositionsFromTheBottomLeft) {
    // USB HID usage numbers, whatever the keyboard layout prints on the keys.
    struct Case {
        int scancode;
        Key key;
    };
    // Return (40) and KeypadEnter (88) stay distinct keys, and the last two codes, 0 and 127, must
    // give None.
    for (const Case& c :
         {Case{4, Key::A}, Case{26, Key::W}, Case{29, Key::Z}, Case{30, Key::Num1}, Case{38, Key::Num9},
          Case{39, Key::Num0}, Case{40, Key::Return}, Case{41, Key::Escape}, Case{44, Key::Space}, Case{58, Key::F1},
          Case{69, Key::F12}, Case{79, Key::Right}, Case{82, Key::Up}, Case{225, Key::LeftShift},
          Case{228, Key::RightCtrl}, Case{88, Key::KeypadEnter}, Case{0, Key::None}, Case{127, Key::None}}) {
        EXPECT_EQ(KeyFromScancode(c.scancode), c.key) << c.scancode;
    }
    // A high-density window: 640x360 points over 1280x720 pixels.
    EXPECT_EQ(WindowPointToPixels({0, 0}, {640, 360}, {1280, 720}), Vec2(0, 720));
    // Two pixels per point: x is 320 * 2 = 640, and y is 90 * 2 = 180 from the top, hence 720 -
    // 180 = 540 from the bottom.
    EXPECT_EQ(WindowPointToPixels({320, 90}, {640, 360}, {1280, 720}), Vec2(640, 540));
    // Finger positions are fractions of the drawable size: 0.25 * 800 = 200, and 600 - 0.25 * 600
    // = 450 because y is flipped.
    EXPECT_EQ(FingerToPixels({0.25f, 0.25f}, {800, 600}), Vec2(200, 450));
    EXPECT_EQ(FingerToPixels({1, 1}, {800, 600}), Vec2(800, 0));
}

}  // namespace
}  // namespace engine
