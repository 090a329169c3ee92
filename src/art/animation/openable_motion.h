#pragma once
// The motion of furniture that opens: a door or an oven door that swings on a hinge, a glass door that slides.
// Each controller has a resting "Closed" state and the two states that the furniture's rule plays by name; the
// opening and closing clips end on their pose and hold it.
//
// The moving part is a bone, a child object of the animator's object, named as the controller's `bone`: put the
// bone where the hinge is (or where the slide starts) and the panel's mesh under it, offset from the hinge.
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"

namespace filiz {

struct HingeMotion {
    std::string bone = "Hinge";
    engine::Vec3 axis{0, 1, 0};               ///< in the bone's parent frame; y for a door, x for an oven door
    float openAngle = 95;                     ///< degrees, signed: which way it swings
    engine::Quat closedRotation{1, 0, 0, 0};  ///< the bone's rotation when closed
    float seconds = 0.8f;                     ///< length of one swing
};

struct SlideMotion {
    std::string bone = "Slider";
    engine::Vec3 closedPosition{0};  ///< the bone's local position when closed, metres
    engine::Vec3 travel{1, 0, 0};    ///< from closed to open, metres in the bone's parent frame
    float seconds = 1.0f;            ///< length of one slide
};

/// A controller with the states "Closed", `openingState` and `closingState`.
[[nodiscard]] engine::ControllerPtr MakeHingeController(const HingeMotion& motion, const std::string& openingState,
                                                        const std::string& closingState);
/// The same for several leaves that swing together, such as a closet's pair of doors; each has its own bone.
[[nodiscard]] engine::ControllerPtr MakeHingeController(const std::vector<HingeMotion>& leaves,
                                                        const std::string& openingState,
                                                        const std::string& closingState);
[[nodiscard]] engine::ControllerPtr MakeSlideController(const SlideMotion& motion, const std::string& openingState,
                                                        const std::string& closingState);

}  // namespace filiz
