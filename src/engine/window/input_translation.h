#pragma once
// From what the platform reports to what the game reads: physical keys, and positions in drawable pixels from the
// bottom left.
#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {

/// A physical key from its USB HID usage number (the platform's scancode); Key::None for keys the game ignores.
Key KeyFromScancode(int scancode);
/// Window points, from the top left, to drawable pixels from the bottom left (they differ on high-density screens).
Vec2 WindowPointToPixels(Vec2 point, glm::ivec2 windowSize, glm::ivec2 drawableSize);
/// A finger's position, reported from 0 to 1 across the window from the top left, to drawable pixels.
Vec2 FingerToPixels(Vec2 normalised, Vec2 drawableSize);

}  // namespace engine
