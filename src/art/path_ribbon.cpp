#include "art/path_ribbon.h"

#include "art/palette.h"
#include "engine/render/line_renderer.h"

namespace filiz {

void StylePathRibbon(engine::LineRenderer& line) {
    line.alignment = engine::LineAlignment::Ground;
    // Navigation corners hug walls and door posts; rounding them by a metre makes the line sweep through doors.
    line.cornerRadius = 1.0f;
    line.startWidth = kPathRibbonWidth;
    line.endWidth = kPathRibbonWidth;
    line.color = palette::kSun.WithAlpha(0.85f);
}

}  // namespace filiz
