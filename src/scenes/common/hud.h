#pragma once
// What every level shows over the world: the score counter with its flying points, the play-time clock and the
// message panel, with the components that drive them.
#include "engine/scene/world.h"

namespace filiz {

struct HudOptions {
    bool showFrameRate = false;  ///< the frame-rate counter, for --verbose
};

/// Builds the canvas and its parts into the active scene; returns the canvas object.
engine::GameObject& BuildHud(engine::World& world, const HudOptions& options = {});

}  // namespace filiz
