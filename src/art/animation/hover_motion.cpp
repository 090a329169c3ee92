/*
 * Samples small shape functions into scale clips for one bone and joins them in a four-state
 * controller. The bool condition turns it towards growing or settling, even in the middle of a
 * clip, while the two moving clips pass on to a resting state when they end. Each of those resting
 * states begins at the scale where the moving clip finishes, so the change at a clip's end needs
 * no blend.
 */
#include "art/animation/hover_motion.h"

#include <cmath>
#include <memory>

#include "engine/core/math.h"

namespace filiz {

namespace {

constexpr const char* kGrowState = "HoverGrow";
constexpr const char* kSettleState = "HoverSettle";
// An odd count puts a key at u = 0.5, the crest of the breath; an even count would cut the crest
// off between two keys.
constexpr int kKeys = 7;

engine::ClipPtr ScaleClip(const std::string& name, const std::string& bone, float seconds, bool loop,
                          float (*shape)(float u, float from, float to), float from, float to) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    clip->loop = loop;
    engine::Vec3Curve scale;
    scale.interpolation = engine::Interpolation::Linear;
    for (int i = 0; i < kKeys; ++i) {
        const float u = static_cast<float>(i) / (kKeys - 1);
        scale.keys.push_back({u * seconds, engine::Vec3(shape(u, from, to), shape(u, from, to), 1)});
    }
    clip->tracks.push_back({bone, std::nullopt, std::nullopt, scale});
    return clip;
}

/// Eases in and out, never past either end.
float Eased(float u, float from, float to) {
    // From 1 to 1.07, u = 0.5 gives a weight of 0.5 and a scale of 1.035. With equal ends the
    // result is constant, which the held state relies on.
    return from + (to - from) * u * u * (3 - 2 * u);
}

/// One slow breath out and back in, joined without a seam.
float Breath(float u, float from, float amount) {
    return from + amount * 0.5f * (1 - std::cos(u * 2 * engine::kPi));
}

engine::TransitionCondition In(bool inside) {
    return {std::string(hover_params::kIsInButton), inside ? engine::ConditionMode::If : engine::ConditionMode::IfNot,
            0};
}

}  // namespace

engine::ControllerPtr MakeHoverController(const HoverMotion& m) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Hover";
    c->rootBone = {};
    c->parameters = {{std::string(hover_params::kIsInButton), engine::ParameterType::Bool, 0},
                     {std::string(hover_params::kOnHoverEnter), engine::ParameterType::Trigger, 0},
                     {std::string(hover_params::kOnHoverExit), engine::ParameterType::Trigger, 0}};
    const std::string idle(hover_params::kIdleState);
    const std::string hover(hover_params::kHoverState);
    constexpr float kBlend = 0.05f;  // seconds; short, so that a quick pass still reads

    engine::AnimatorStateDesc rest{idle, ScaleClip(idle, m.bone, m.breathePeriod, true, Breath, 1, m.breathe), 1, {}};
    rest.transitions.push_back({kGrowState, {In(true)}, false, 1, kBlend});
    engine::AnimatorStateDesc grow{
        kGrowState, ScaleClip(kGrowState, m.bone, m.seconds, false, Eased, 1, m.grow), 1, {}};
    // Settling starts from the full `grow` scale, so when the pointer leaves at 1.035 this blend
    // softens the step up to 1.07.
    grow.transitions.push_back({kSettleState, {In(false)}, false, 1, kBlend});
    grow.transitions.push_back({hover, {}, true, 1, 0});
    engine::AnimatorStateDesc held{hover, ScaleClip(hover, m.bone, 1, true, Eased, m.grow, m.grow), 1, {}};
    held.transitions.push_back({kSettleState, {In(false)}, false, 1, kBlend});
    engine::AnimatorStateDesc settle{
        kSettleState, ScaleClip(kSettleState, m.bone, m.seconds, false, Eased, m.grow, 1), 1, {}};
    settle.transitions.push_back({kGrowState, {In(true)}, false, 1, kBlend});
    settle.transitions.push_back({idle, {}, true, 1, 0});
    c->states = {rest, grow, held, settle};
    c->defaultState = idle;
    return c;
}

}  // namespace filiz
