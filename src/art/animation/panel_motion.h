#pragma once
// How a quiz card comes and goes: it grows from nothing with a little bounce when it opens, and shrinks away when
// it closes. The moving part is a bone, a child of the animator's object named as `bone`, holding the card.
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"

namespace filiz {

/// The vocabulary that the panel rules drive.
namespace panel_params {
inline constexpr std::string_view kSetOpen = "SetOpen";    ///< trigger
inline constexpr std::string_view kSetClose = "SetClose";  ///< trigger
inline constexpr std::string_view kClosedState = "Closed";
inline constexpr std::string_view kOpenState = "Open";
}  // namespace panel_params

struct PanelMotion {
    std::string bone = "Card";
    float openSeconds = 0.35f;   ///< of growing; under about 0.2 the bounce no longer reads
    float closeSeconds = 0.22f;  ///< of shrinking away
    float bounce = 1.06f;        ///< the largest scale on the way open
    float closedScale = 0.001f;  ///< at rest while closed: too small to see or to press
};

/// A controller resting in "Closed", growing to "Open" on "SetOpen" and shrinking back on "SetClose", also from
/// half-way.
[[nodiscard]] engine::ControllerPtr MakePanelController(const PanelMotion& motion = {});

}  // namespace filiz
