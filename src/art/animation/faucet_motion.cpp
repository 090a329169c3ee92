/*
 * Builds a faucet's animation clips and the controller that switches between them, all from the
 * bones and measures in the motion it is given. Each clip has a track for the drop, the worn
 * faucet and the new one, so every state sets all three and none keeps a pose from the state
 * before. Triggers lead to Stopped, Closed and Fixed from any state, and Fixed runs on into
 * Repaired by itself. No transition here leads to Dripping.
 */
#include "art/animation/faucet_motion.h"

#include <cmath>
#include <memory>
#include <utility>

namespace filiz {

namespace {

using engine::Quat;
using engine::Vec3;

constexpr float kFallSeconds = 0.28f;  // a drop from about a third of a metre
constexpr float kTwist = 12;           // degrees each way as the worn faucet is worked loose
constexpr float kGestureSeconds = 0.5f;

engine::BoneTrack Still(const std::string& bone, Vec3 position, Vec3 scale) {
    return {bone, engine::Vec3Curve{{{0, position}}}, std::nullopt, engine::Vec3Curve{{{0, scale}}}};
}

engine::BoneTrack Unturned(const std::string& bone) {
    return {bone, std::nullopt, engine::QuatCurve{{{0, Quat(1, 0, 0, 0)}}}, engine::Vec3Curve{{{0, Vec3(1)}}}};
}

/// Turns about the upright axis back and forth, `turns` half-swings in `seconds`, ending unturned.
engine::BoneTrack Twist(const std::string& bone, int turns, float seconds) {
    engine::QuatCurve rotation;
    for (int i = 0; i <= turns + 1; ++i) {
        const float t = seconds * static_cast<float>(i) / static_cast<float>(turns + 1);
        // With 3 turns in 0.5 s the keys are 0, 12, -12, 12 and 0 degrees, 0.125 s apart; with 1
        // turn they are 0, 12 and 0, 0.25 s apart. The zero at both ends lets the clip start and
        // stop without a jump.
        const float angle = (i == 0 || i == turns + 1) ? 0 : (i % 2 ? kTwist : -kTwist);
        rotation.keys.push_back({t, glm::angleAxis(glm::radians(angle), Vec3(0, 1, 0))});
    }
    return {bone, std::nullopt, std::move(rotation), engine::Vec3Curve{{{0, Vec3(1)}}}};
}

std::shared_ptr<engine::AnimationClip> Clip(std::string name, float seconds, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = seconds;
    clip->loop = loop;
    return clip;
}

engine::AnimatorTransition On(const std::string& to, const std::string& trigger) {
    engine::AnimatorTransition t;
    t.to = to;
    // The trigger is the sole condition, and the zero duration below makes the change a cut, not a
    // blend.
    t.conditions = {{trigger, engine::ConditionMode::If, 0}};
    t.duration = 0;
    return t;
}

}  // namespace

engine::ControllerPtr MakeFaucetController(const FaucetMotion& motion) {
    const Vec3 hidden(0);
    const Vec3 at = motion.dropAt;

    auto dry = Clip("Dry", 0.1f, true);
    dry->tracks = {Still(motion.dropBone, at, hidden), Unturned(motion.wornBone), Unturned(motion.newBone)};

    // A drop swells at the spout, stretches as it falls, and is gone as it lands, with the drip's event.
    const float land = motion.swell + kFallSeconds;
    auto dripping = Clip("Dripping", land + motion.pause, true);
    engine::Vec3Curve dropPosition, dropScale;
    dropPosition.keys.push_back({0, at});
    dropScale.keys.push_back({0, Vec3(0.35f)});
    dropPosition.keys.push_back({motion.swell, at});
    dropScale.keys.push_back({motion.swell, Vec3(1)});
    constexpr int kFallKeys = 5;
    // Starts at 1 because the key at `motion.swell` already stands for u = 0.
    for (int i = 1; i <= kFallKeys; ++i) {
        const float u = static_cast<float>(i) / kFallKeys;
        // The distance grows with the square of the time, as in a fall from rest: the five keys
        // lie at 0.04, 0.16, 0.36, 0.64 and 1 of `motion.fall`.
        dropPosition.keys.push_back({motion.swell + u * kFallSeconds, at - Vec3(0, motion.fall * u * u, 0)});
        dropScale.keys.push_back({motion.swell + u * kFallSeconds, Vec3(0.85f, 1.25f, 0.85f)});
    }
    // Within 0.01 s of landing the drop shrinks to nothing and returns to the spout, where it
    // waits out the pause unseen until the loop starts again. The pause must be longer than 0.01
    // s, or the last keys would come before these.
    dropPosition.keys.push_back({land + 0.01f, at});
    dropScale.keys.push_back({land + 0.01f, hidden});
    dropPosition.keys.push_back({land + motion.pause, at});
    dropScale.keys.push_back({land + motion.pause, hidden});
    dripping->tracks = {{motion.dropBone, std::move(dropPosition), std::nullopt, std::move(dropScale)},
                        Unturned(motion.wornBone),
                        Unturned(motion.newBone)};
    dripping->events.push_back({land, kDripEvent, {}, 0, 0});

    auto stopped = Clip("Stopped", kGestureSeconds, false);
    stopped->tracks = {Still(motion.dropBone, at, hidden), Twist(motion.wornBone, 3, kGestureSeconds),
                       Unturned(motion.newBone)};

    auto closed = Clip("Closed", kGestureSeconds, false);
    closed->tracks = {Still(motion.dropBone, at, hidden), Unturned(motion.wornBone),
                      Twist(motion.newBone, 1, kGestureSeconds)};
    // Halfway is 0.25 s, the moment the single twist reaches its full 12 degrees.
    closed->events.push_back({kGestureSeconds * 0.5f, kTightenEvent, {}, 0, 0});

    // The finish: the new faucet springs up a little and settles.
    auto fixed = Clip("Fixed", 0.6f, false);
    fixed->tracks = {Still(motion.dropBone, at, hidden),
                     Unturned(motion.wornBone),
                     {motion.newBone, std::nullopt, engine::QuatCurve{{{0, Quat(1, 0, 0, 0)}}},
                      engine::Vec3Curve{{{0, Vec3(1)}, {0.2f, Vec3(1.08f, 1.12f, 1.08f)}, {0.6f, Vec3(1)}}}}};

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "faucet";
    controller->parameters = {{"StopWaterTab", engine::ParameterType::Trigger, 0},
                              {"CloseTap", engine::ParameterType::Trigger, 0},
                              {kFixedTrigger, engine::ParameterType::Trigger, 0}};
    engine::AnimatorTransition rest;
    rest.to = "Repaired";
    rest.hasExitTime = true;
    // Exit time 1 is the end of the clip, so the spring plays out in full. It ends at scale 1 and
    // Repaired holds the same pose, so the cut does not show.
    rest.exitTime = 1;
    rest.duration = 0;
    // Repaired shares the dry clip but is a state of its own, so a mended faucet can be told from
    // one that has not dripped yet.
    controller->states = {{"Dry", dry, 1, {}},       {"Dripping", dripping, 1, {}}, {"Stopped", stopped, 1, {}},
                          {"Closed", closed, 1, {}}, {"Fixed", fixed, 1, {rest}},   {"Repaired", dry, 1, {}}};
    controller->anyStateTransitions = {On("Stopped", "StopWaterTab"), On("Closed", "CloseTap"),
                                       On("Fixed", kFixedTrigger)};
    controller->defaultState = "Dry";
    controller->rootBone = {};
    return controller;
}

}  // namespace filiz
