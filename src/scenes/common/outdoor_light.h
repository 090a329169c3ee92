#pragma once
// Outdoor lighting by day and by night, for the scenes that are out of doors.
#include "engine/render/render_frame.h"

namespace filiz {

/// A warm sun about 45 degrees up, a cool sky above, a warm bounce below, and fog of the horizon's colour.
[[nodiscard]] engine::Environment DayLight();
/// Blue and readable: moonlight, a starry sky and fog of the night horizon; the lamps and windows do the rest.
[[nodiscard]] engine::Environment NightLight();

}  // namespace filiz
