#pragma once
// What a window, or the scripted player, feeds into the input queue. Screen points count from the bottom left.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// Physical key positions, named after the US layout; any layout maps onto them.
enum class Key : uint16_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Return,
    Escape,
    Backspace,
    Tab,
    Space,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backslash,
    Semicolon,
    Apostrophe,
    Grave,
    Comma,
    Period,
    Slash,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Insert,
    Home,
    PageUp,
    Delete,
    End,
    PageDown,
    Right,
    Left,
    Down,
    Up,
    KeypadEnter,
    LeftCtrl,
    LeftShift,
    LeftAlt,
    RightCtrl,
    RightShift,
    RightAlt,
    Count
};

enum class MouseButton : uint8_t { Left, Right, Middle };

struct InputEvent {
    enum class Type : uint8_t {
        KeyDown,
        KeyUp,
        MouseMove,    ///< position: the new pointer position
        MouseDown,    ///< button, position
        MouseUp,      ///< button, position
        MouseMotion,  ///< delta: relative motion while the cursor is captured
        MouseWheel,   ///< delta.y: notches, positive away from the user
        TouchDown,    ///< finger, position
        TouchMove,    ///< finger, position
        TouchUp,      ///< finger, position
        Text,         ///< text: UTF-8 typed by the user
        FocusGained,
        FocusLost,
        Resized,  ///< size: the new drawable size in pixels
        Quit,
    };
    Type type = Type::KeyDown;
    Key key = Key::None;
    MouseButton button = MouseButton::Left;
    int64_t finger = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 size{0};
    bool ctrl = false;  ///< a control key was held (for paste and copy)
    std::string text;
};

}  // namespace engine
