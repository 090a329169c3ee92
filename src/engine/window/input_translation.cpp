/*
 * Turns SDL's scancodes and coordinates into the engine's keys and drawable pixels. The functions
 * keep no state and ask SDL for nothing: callers pass the sizes in, so they can run without a
 * window. Both position functions turn the y axis over, because SDL counts down from the top and
 * the game counts up from the bottom.
 */
#include "engine/window/input_translation.h"

#include <SDL_scancode.h>

namespace engine {

// Runs of neighbouring scancodes are mapped by their offset from the first; the rest go through
// the switch. This needs Key to list A to Z, Num1 to Num9 and F1 to F12 without gaps and in the
// same order. SDL_SCANCODE_C, two past A, becomes Key::A + 2.
Key KeyFromScancode(int scancode) {
    const auto s = static_cast<SDL_Scancode>(scancode);
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    }
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Num1) + (s - SDL_SCANCODE_1));
    }
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    }
    switch (s) {
        // Zero has its own case because its scancode follows that of 9 instead of preceding that
        // of 1.
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Apostrophe;
        case SDL_SCANCODE_GRAVE:
            return Key::Grave;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_KP_ENTER:
            return Key::KeypadEnter;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::None;
    }
}

// With a 1280x720 window on a 2560x1440 drawable both scales are 2, so (100, 50) becomes (200,
// 1440 - 100) = (200, 1340).
Vec2 WindowPointToPixels(Vec2 point, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // A window without width or height gives scale 1 instead of a division by zero.
    const float sx = windowSize.x > 0 ? static_cast<float>(drawableSize.x) / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0 ? static_cast<float>(drawableSize.y) / windowSize.y : 1.0f;
    return {point.x * sx, static_cast<float>(drawableSize.y) - point.y * sy};
}

Vec2 FingerToPixels(Vec2 normalised, Vec2 drawableSize) {
    // (0.25, 0.25) on 1000x800 becomes (250, 600).
    return {normalised.x * drawableSize.x, (1.0f - normalised.y) * drawableSize.y};
}

}  // namespace engine
