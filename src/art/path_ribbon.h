#pragma once
// The look of the path guide's line: a wide, flowing ribbon that lies just above the floor, in the colour of
// the things a player can use now.
namespace engine {
class LineRenderer;
}

namespace filiz {

/// Metres across; wide enough to read from the follow camera, narrow enough to fit through a door.
inline constexpr float kPathRibbonWidth = 0.5f;

/// Lays the line on the ground, rounds its corners and colours it.
void StylePathRibbon(engine::LineRenderer& line);

}  // namespace filiz
