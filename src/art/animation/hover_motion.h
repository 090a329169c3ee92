#pragma once
// How a menu button answers the pointer: it grows a little while the pointer is on it and settles back when the
// pointer leaves, and at rest it breathes so slightly that the menu never looks frozen.
//
// The moving part is a bone, a child of the animator's object named as `bone`, holding the button's card and
// label; the button's own rectangle stays put, so the place that takes the pointer does not move under it.
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"

namespace filiz {

/// The vocabulary that the hover rules drive.
namespace hover_params {
inline constexpr std::string_view kIsInButton = "IsInButton";      ///< bool: the pointer is on the button
inline constexpr std::string_view kOnHoverEnter = "OnHoverEnter";  ///< trigger
inline constexpr std::string_view kOnHoverExit = "OnHoverExit";    ///< trigger
inline constexpr std::string_view kIdleState = "StartButtonNormalIdle";
inline constexpr std::string_view kHoverState = "HoverIdle";
}  // namespace hover_params

struct HoverMotion {
    std::string bone = "Hover";
    float grow = 1.07f;          ///< scale while hovered; more than about 1.1 crowds the neighbours
    float seconds = 0.14f;       ///< of growing or settling back
    float breathe = 0.012f;      ///< fraction of size gained and lost at rest
    float breathePeriod = 2.6f;  ///< seconds of one breath at rest
};

/// A controller with the resting state "StartButtonNormalIdle", growing and settling states between it and the
/// hovered state "HoverIdle", driven by "IsInButton"; the two triggers are declared, for the rules to clear.
[[nodiscard]] engine::ControllerPtr MakeHoverController(const HoverMotion& motion = {});

}  // namespace filiz
