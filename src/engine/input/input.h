#pragma once
// The input of one frame, made from the queue of events that the window or the scripted player fills.
// Keys are physical positions; arrows double for WASD on the axes. A press lasts at least one frame: a release
// that arrives in the same frame as its press is held back to the next one.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int64_t fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    Phase phase = Phase::Began;
};

enum class CursorLockMode { None, Locked };

class Input {
public:
    /// Axis settings, in units per second, as for a keyboard stick.
    float axisSensitivity = 3.0f;
    float axisGravity = 3.0f;
    /// Mouse axes: motion in pixels times this.
    float mouseSensitivity = 0.1f;

    /// Queues an event; it takes effect at the start of the next frame.
    void Push(InputEvent event);
    /// Turns the queued events into this frame's state; the world calls it first in every frame.
    void BeginFrame(float unscaledDeltaTime);

    [[nodiscard]] bool GetKey(Key key) const;
    [[nodiscard]] bool GetKeyDown(Key key) const;
    [[nodiscard]] bool GetKeyUp(Key key) const;
    [[nodiscard]] bool AnyKeyDown() const;
    /// "Horizontal", "Vertical" (smoothed), "Mouse X", "Mouse Y", "Mouse ScrollWheel".
    [[nodiscard]] float GetAxis(std::string_view name) const;
    [[nodiscard]] float GetAxisRaw(std::string_view name) const;

    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    /// In pixels from the bottom left.
    [[nodiscard]] Vec2 MousePosition() const { return mousePosition_; }
    [[nodiscard]] Vec2 MouseScrollDelta() const { return scroll_; }

    [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.size()); }
    [[nodiscard]] const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
    [[nodiscard]] bool TouchSupported() const { return touchSupported_; }
    void SetTouchSupported(bool on) { touchSupported_ = on; }

    /// Text typed this frame, UTF-8.
    [[nodiscard]] const std::string& InputString() const { return text_; }
    /// True when a paste was asked for this frame (Ctrl+V).
    [[nodiscard]] bool PasteRequested() const { return paste_; }

    /// The cursor is captured only while locked, the window has focus and the device is not a touch device.
    void SetCursorLock(CursorLockMode mode) { lockMode_ = mode; }
    [[nodiscard]] CursorLockMode CursorLock() const { return lockMode_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    [[nodiscard]] bool CursorVisible() const { return cursorVisible_; }
    [[nodiscard]] bool CursorCaptured() const {
        return lockMode_ == CursorLockMode::Locked && focused_ && !touchSupported_;
    }
    [[nodiscard]] bool HasFocus() const { return focused_; }

    /// While a text field holds the focus, keys go to it alone; Enter still reaches the submit action.
    void SetTextFocus(bool focused) { textFocus_ = focused; }
    [[nodiscard]] bool TextFocus() const { return textFocus_; }
    /// Key state regardless of text focus, for the text field itself.
    [[nodiscard]] bool RawKeyDown(Key key) const { return Index(key) < kKeys && down_[Index(key)]; }
    [[nodiscard]] bool RawKey(Key key) const { return Index(key) < kKeys && held_[Index(key)]; }

    /// Something shown over the rest, such as a close-up, may take a key for itself while it is up: the key then
    /// reads as untouched for everyone else, whatever order they read it in, and its owner reads it with
    /// `ClaimedKeyDown`. The latest claim on a key holds until it is let go. Letting go keeps the press of that
    /// frame from the others, so one press never does two things.
    void ClaimKey(Key key, const void* owner);
    void ReleaseKey(Key key, const void* owner);
    [[nodiscard]] bool ClaimedKeyDown(Key key, const void* owner) const;

    [[nodiscard]] bool QuitRequested() const { return quit_; }
    [[nodiscard]] Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    /// Forgets every key, button and touch, as when the window loses focus.
    void ReleaseAll();

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    [[nodiscard]] bool KeyAllowed(Key k) const;
    [[nodiscard]] float RawMoveAxis(bool horizontal) const;

    std::vector<InputEvent> queue_;
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::vector<std::pair<Key, const void*>> claims_;  ///< oldest first
    std::array<bool, kKeys> spent_{};                  ///< let go of in this frame
    std::array<bool, 3> buttonHeld_{}, buttonDown_{}, buttonUp_{};
    Vec2 mousePosition_{0};
    Vec2 mouseDelta_{0};
    Vec2 scroll_{0};
    std::vector<Touch> touches_;
    std::optional<int64_t> mouseFinger_;
    std::string text_;
    bool paste_ = false;
    float smoothH_ = 0, smoothV_ = 0;
    CursorLockMode lockMode_ = CursorLockMode::None;
    bool cursorVisible_ = true;
    bool focused_ = true;
    bool textFocus_ = false;
    bool touchSupported_ = false;
    bool quit_ = false;
    Vec2 screenSize_{1280, 720};
};

}  // namespace engine
