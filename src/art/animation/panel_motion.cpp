/*
 * Builds a four-state controller that scales one bone between the closed scale and full size. Two
 * triggers start the growing and shrinking clips, from rest as well as in mid-change, and each of
 * those clips hands over to a resting state when it ends. The shape functions agree at their ends,
 * so only a reversal in mid-change needs a blend.
 */
#include "art/animation/panel_motion.h"

#include <memory>

namespace filiz {

namespace {

constexpr const char* kOpening = "Opening";
constexpr const char* kClosing = "Closing";
constexpr int kKeys = 9;

/// The card's scale over a clip, from the shape of its change: u from 0 to 1.
engine::ClipPtr ScaleClip(const std::string& name, const std::string& bone, float seconds, bool loop,
                          float (*shape)(float u, const PanelMotion& m), const PanelMotion& m) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    clip->loop = loop;
    engine::Vec3Curve scale;
    scale.interpolation = engine::Interpolation::Linear;
    for (int i = 0; i < kKeys; ++i) {
        const float u = static_cast<float>(i) / (kKeys - 1);
        const float s = shape(u, m);
        scale.keys.push_back({u * seconds, engine::Vec3(s, s, 1)});
    }
    clip->tracks.push_back({bone, std::nullopt, std::nullopt, scale});
    return clip;
}

// Ignores u, but must accept it to fit the shape pointer that ScaleClip takes.
float Closed(float, const PanelMotion& m) {
    return m.closedScale;
}
float Open(float, const PanelMotion&) {
    return 1;
}
/// Up past full size by the bounce at two thirds of the way, then back to it.
float Grow(float u, const PanelMotion& m) {
    const float peak = 2.0f / 3.0f;
    if (u < peak) {
        const float t = u / peak;
        // t * (2 - t) slows to a stop at the peak and the second piece leaves it with zero slope,
        // so the curve has no kink there. With the defaults, u = 1/3 gives t = 0.5 and 0.001 +
        // 1.059 * 0.75, about 0.795.
        return m.closedScale + (m.bounce - m.closedScale) * t * (2 - t);
    }
    const float t = (u - peak) / (1 - peak);
    return m.bounce + (1 - m.bounce) * t * t * (3 - 2 * t);
}
float Shrink(float u, const PanelMotion& m) {
    // The square makes it start slowly and speed up: with the defaults the scale is still about
    // 0.75 at half time.
    return 1 + (m.closedScale - 1) * u * u;
}

engine::TransitionCondition On(std::string_view trigger) {
    return {std::string(trigger), engine::ConditionMode::If, 0};
}

}  // namespace

engine::ControllerPtr MakePanelController(const PanelMotion& m) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Panel";
    c->rootBone = {};
    c->parameters = {{std::string(panel_params::kSetOpen), engine::ParameterType::Trigger, 0},
                     {std::string(panel_params::kSetClose), engine::ParameterType::Trigger, 0}};
    const std::string closed(panel_params::kClosedState), open(panel_params::kOpenState);
    engine::AnimatorStateDesc rest{closed, ScaleClip(closed, m.bone, 1, true, Closed, m), 1, {}};
    rest.transitions.push_back({kOpening, {On(panel_params::kSetOpen)}, false, 1, 0});
    engine::AnimatorStateDesc grow{kOpening, ScaleClip(kOpening, m.bone, m.openSeconds, false, Grow, m), 1, {}};
    // Closing starts from scale 1 whatever size the card has reached, so a blend of 0.05 s softens
    // the change.
    grow.transitions.push_back({kClosing, {On(panel_params::kSetClose)}, false, 1, 0.05f});
    grow.transitions.push_back({open, {}, true, 1, 0});
    engine::AnimatorStateDesc held{open, ScaleClip(open, m.bone, 1, true, Open, m), 1, {}};
    held.transitions.push_back({kClosing, {On(panel_params::kSetClose)}, false, 1, 0});
    engine::AnimatorStateDesc shrink{kClosing, ScaleClip(kClosing, m.bone, m.closeSeconds, false, Shrink, m), 1, {}};
    shrink.transitions.push_back({kOpening, {On(panel_params::kSetOpen)}, false, 1, 0.05f});
    shrink.transitions.push_back({closed, {}, true, 1, 0});
    c->states = {rest, grow, held, shrink};
    c->defaultState = closed;
    return c;
}

}  // namespace filiz
