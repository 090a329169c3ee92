#pragma once
// What every level shows over the world: the score counter with its flying points, the play-time clock and the
// message panel, with the components that drive them; and in a level, the desktop's row of key hints.
#include "engine/scene/world.h"

namespace filiz {

struct HudOptions {
    bool showFrameRate = false;  ///< the frame-rate counter, for --verbose
};

/// Builds the canvas and its parts into the active scene; returns the canvas object.
engine::GameObject& BuildHud(engine::World& world, const HudOptions& options = {});

/// A quiet row of key caps along the bottom of `canvas`: move, sprint, jump, use, the path guide and pause, in the
/// selected language. It shows only with keys and a mouse, while the child is on screen and free to move. Returns
/// the row.
engine::GameObject& BuildKeyHints(engine::World& world, engine::GameObject& canvas);

}  // namespace filiz
