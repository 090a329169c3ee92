/*
 * Turns a closed and an open pose into eased key curves and wraps them in a three-state
 * controller. The hinge and slide makers work out their own poses, then share the easing and the
 * final assembly; a hinge fills the bone's rotation track, a slide its position track. The
 * controllers get no parameters or transitions, so the opening and closing states start only when
 * something plays them by name.
 */
#include "art/animation/openable_motion.h"

#include <algorithm>
#include <memory>

namespace filiz {

namespace {

// Eases in and out, so that a swing starts and stops softly, as a hand moves a door. Keys on a smoothstep, joined
// straight, never overshoot the open or closed pose.
constexpr int kKeys = 9;

// `mix` blends two poses by a weight, since positions and rotations combine differently. The
// weight is 0 at the first key and 1 at the last; for a 0.8 s swing, key 2 has u = 0.25, so it
// lies at 0.2 s with a weight of 0.156.
template <class T, class Mix>
engine::Curve<T> Ease(T from, T to, float seconds, Mix mix) {
    engine::Curve<T> curve;
    curve.interpolation = engine::Interpolation::Linear;
    for (int i = 0; i < kKeys; ++i) {
        const float u = static_cast<float>(i) / (kKeys - 1);
        curve.keys.push_back({u * seconds, mix(from, to, u * u * (3 - 2 * u))});
    }
    return curve;
}

engine::Vec3Curve EasePosition(engine::Vec3 from, engine::Vec3 to, float seconds) {
    return Ease(from, to, seconds, [](engine::Vec3 a, engine::Vec3 b, float s) { return a + (b - a) * s; });
}

// slerp takes the shorter way round, so an `openAngle` beyond 180 degrees would swing to the open
// pose from the other side.
engine::QuatCurve EaseRotation(engine::Quat from, engine::Quat to, float seconds) {
    return Ease(from, to, seconds, [](engine::Quat a, engine::Quat b, float s) { return glm::slerp(a, b, s); });
}

engine::ClipPtr Clip(std::string name, float seconds, engine::BoneTrack track) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = seconds;
    clip->loop = false;
    clip->tracks.push_back(std::move(track));
    return clip;
}

engine::ControllerPtr Controller(engine::ClipPtr closed, const std::string& openingState, engine::ClipPtr opening,
                                 const std::string& closingState, engine::ClipPtr closing) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = opening->name;
    controller->states.push_back({"Closed", closed, 1, {}});
    controller->states.push_back({openingState, opening, 1, {}});
    controller->states.push_back({closingState, closing, 1, {}});
    controller->defaultState = "Closed";
    // Nothing here travels the object itself.
    controller->rootBone = {};
    return controller;
}

}  // namespace

// Naming the vector type selects the overload for several leaves; passing the bare motion would
// make this function call itself.
engine::ControllerPtr MakeHingeController(const HingeMotion& motion, const std::string& openingState,
                                          const std::string& closingState) {
    return MakeHingeController(std::vector<HingeMotion>{motion}, openingState, closingState);
}

engine::ControllerPtr MakeHingeController(const std::vector<HingeMotion>& leaves, const std::string& openingState,
                                          const std::string& closingState) {
    auto rest = std::make_shared<engine::AnimationClip>();
    auto opening = std::make_shared<engine::AnimationClip>();
    auto closing = std::make_shared<engine::AnimationClip>();
    rest->name = "Closed";
    rest->length = 0.1f;
    opening->name = openingState;
    closing->name = closingState;
    // A floor for the length: an empty list still gets clips of 0.1 s.
    opening->length = closing->length = 0.1f;
    for (const HingeMotion& leaf : leaves) {
        const engine::Quat closed = leaf.closedRotation;
        // The opening turn stands on the left, so it applies after the closed rotation and its
        // axis stays in the parent's frame. Normalizing allows an axis of any length except zero,
        // which has no direction.
        const engine::Quat open =
            glm::angleAxis(glm::radians(leaf.openAngle), glm::normalize(leaf.axis)) * leaf.closedRotation;
        rest->tracks.push_back({leaf.bone, std::nullopt, engine::QuatCurve{{{0, closed}}}, std::nullopt});
        opening->tracks.push_back({leaf.bone, std::nullopt, EaseRotation(closed, open, leaf.seconds), std::nullopt});
        closing->tracks.push_back({leaf.bone, std::nullopt, EaseRotation(open, closed, leaf.seconds), std::nullopt});
        // The longest leaf sets both lengths: with leaves of 0.8 s and 1.2 s the clips last 1.2 s,
        // and the first leaf's keys end at 0.8 s.
        opening->length = closing->length = std::max(opening->length, leaf.seconds);
    }
    return Controller(rest, openingState, opening, closingState, closing);
}

engine::ControllerPtr MakeSlideController(const SlideMotion& motion, const std::string& openingState,
                                          const std::string& closingState) {
    const engine::Vec3 closed = motion.closedPosition;
    const engine::Vec3 open = motion.closedPosition + motion.travel;

    engine::BoneTrack rest{motion.bone, engine::Vec3Curve{{{0, closed}}}, std::nullopt, std::nullopt};
    engine::BoneTrack opening{motion.bone, EasePosition(closed, open, motion.seconds), std::nullopt, std::nullopt};
    engine::BoneTrack closing{motion.bone, EasePosition(open, closed, motion.seconds), std::nullopt, std::nullopt};
    return Controller(Clip("Closed", 0.1f, std::move(rest)), openingState,
                      Clip(openingState, motion.seconds, std::move(opening)), closingState,
                      Clip(closingState, motion.seconds, std::move(closing)));
}

}  // namespace filiz
