/*
 * Drives an AnimatorPlayback by hand, one Update at a time, and reads back its states, pose,
 * events and parameters. Each test builds a small AnimatorController; many of its clips hold the
 * bone "Hand" at a fixed height, so that the pose tells which clips are mixed and in what shares.
 * Playback begins in the first state of the controller's list, and conditions set between updates
 * are acted on in the next one. Time comes only from the steps passed in, so the expected values
 * can be worked out from the number of steps.
 */
#include "engine/animation/animator_playback.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

// A clip that holds the bone "Hand" at one height, so a blend shows in the pose as a height between.
ClipPtr Hold(std::string name, float height, float length = 1, bool loop = true) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    BoneTrack hand{"Hand"};
    hand.position = Vec3Curve{{{0, Vec3(0, height, 0)}, {length, Vec3(0, height, 0)}}};
    clip->tracks.push_back(hand);
    return clip;
}

// Wraps a single clip as a state. The motion can also hold a blend tree, and the test for that
// fills in its state itself.
AnimatorStateDesc State(std::string name, ClipPtr clip, std::vector<AnimatorTransition> transitions = {}) {
    AnimatorStateDesc s;
    s.name = std::move(name);
    s.motion = std::move(clip);
    s.transitions = std::move(transitions);
    return s;
}

// BoneNames and Pose run in parallel, so the index found in one is used in the other. The
// controller must have a clip with a "Hand" track.
float HandHeight(const AnimatorPlayback& a) {
    const auto& names = a.BoneNames();
    const auto it = std::find(names.begin(), names.end(), "Hand");
    return a.Pose()[it - names.begin()].position.y;
}

constexpr float kFrame = 1.0f / 60;

// Runs whole frames until the time is covered: 0.1 s takes 6 frames and 0.11 s takes 7. The small
// margin keeps rounding in the running sum from adding a frame when the time is an exact multiple.
void Frames(AnimatorPlayback& a, float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += kFrame) a.Update(kFrame);
}

}  // namespace

TEST(AnimatorPlayback, ConditionsOnEachParameterType) {
    using M = ConditionMode;
    struct Case {
        const char* name;
        ParameterType type;
        M mode;
        float threshold;
        // Sets the parameter so that the condition comes true; the test runs this only after
        // seeing that the state holds without it.
        std::function<void(AnimatorPlayback&)> meet;
    };
    const std::vector<Case> cases = {
        {"Open", ParameterType::Bool, M::If, 0, [](AnimatorPlayback& a) { a.SetBool("Open", true); }},
        {"Grounded", ParameterType::Bool, M::IfNot, 0, [](AnimatorPlayback& a) { a.SetBool("Grounded", false); }},
        {"Speed", ParameterType::Float, M::Greater, 0.5f, [](AnimatorPlayback& a) { a.SetFloat("Speed", 0.6f); }},
        {"Height", ParameterType::Float, M::Less, -1, [](AnimatorPlayback& a) { a.SetFloat("Height", -2); }},
        {"Step", ParameterType::Int, M::Equals, 3, [](AnimatorPlayback& a) { a.SetInteger("Step", 3); }},
        {"Mode", ParameterType::Int, M::NotEqual, 0, [](AnimatorPlayback& a) { a.SetInteger("Mode", 2); }},
        {"Jump", ParameterType::Trigger, M::If, 0, [](AnimatorPlayback& a) { a.SetTrigger("Jump"); }},
    };
    for (const Case& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        // Every condition has to be unmet at the start. A default of 0 does that for all modes but
        // IfNot, which would hold at once, so its parameter starts as true.
        controller->parameters.push_back({c.name, c.type, c.mode == M::IfNot ? 1.0f : 0.0f});
        AnimatorTransition go{"To"};
        go.conditions.push_back({c.name, c.mode, c.threshold});
        // Without a fade, the one Update that takes the transition also shows the new state's full
        // pose, so the height is exactly 1.
        go.duration = 0;
        controller->states = {State("From", Hold("from", 0), {go}), State("To", Hold("to", 1))};
        AnimatorPlayback a(controller);
        a.Update(kFrame);
        EXPECT_TRUE(a.CurrentStateInfo().IsName("From")) << c.name;
        c.meet(a);
        a.Update(kFrame);
        EXPECT_TRUE(a.CurrentStateInfo().IsName("To")) << c.name;
        EXPECT_NEAR(HandHeight(a), 1, 1e-5f) << c.name;
        // GetBool reads a trigger's flag as well. Taking the transition clears it, so that one
        // trigger does not set off a second change.
        if (c.type == ParameterType::Trigger) {
            EXPECT_FALSE(a.GetBool("Jump"));  // consumed
        }
    }
}

TEST(AnimatorPlayback, ExitTimesOnOneShotAndLoopingStates) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Wave", ParameterType::Bool});
    AnimatorTransition afterOnce{"Loop"};
    afterOnce.hasExitTime = true;
    // Exit times are shares of the clip's length: 0.75 of this 2 s clip is 1.5 s. The checks at
    // 1.45 s and 1.55 s lie on either side of it.
    afterOnce.exitTime = 0.75f;
    afterOnce.duration = 0;
    AnimatorTransition wave{"Done"};
    wave.hasExitTime = true;
    // In a looping state the mark comes round again in every pass, and the transition needs its
    // condition to hold when a mark is crossed.
    wave.exitTime = 0.5f;
    wave.duration = 0;
    wave.conditions.push_back({"Wave", ConditionMode::If});
    controller->states = {State("Once", Hold("once", 0, 2, false), {afterOnce}), State("Loop", Hold("loop", 1), {wave}),
                          State("Done", Hold("done", 2))};
    AnimatorPlayback a(controller);
    Frames(a, 1.45f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Once"));
    EXPECT_NEAR(a.CurrentStateInfo().normalizedTime, 1.45f / 2, 0.01f);
    Frames(a, 0.1f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Loop"));

    // The wave is asked for after this pass's half-way mark: it waits for the next pass's.
    Frames(a, 0.7f);
    // The loop is now about 0.75 into its first pass. Half a second later it is at 1.25, still
    // short of the next mark at 1.5, and the last 0.35 s carries it to 1.6 and over.
    a.SetBool("Wave", true);
    Frames(a, 0.5f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Loop"));
    EXPECT_LT(a.CurrentStateInfo().normalizedTime, 1.5f);
    Frames(a, 0.35f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Done"));
}

TEST(AnimatorPlayback, CrossFadeTakesItsTimeAndBlendsThePose) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {State("Low", Hold("low", 0)), State("High", Hold("high", 2))};
    AnimatorPlayback a(controller);
    a.Update(kFrame);
    a.CrossFade("High", 0.5f);
    EXPECT_TRUE(a.IsInTransition());
    // These 15 frames are half of the 0.5 s fade, so the hand is half-way between 0 and 2. Until
    // the fade ends the old state remains the current one, while the next state's own clock
    // already stands at 0.25 of its 1 s clip.
    for (int i = 0; i < 15; ++i) a.Update(kFrame);  // a quarter second
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_NEAR(a.TransitionProgress(), 0.5f, 1e-3f);
    EXPECT_NEAR(HandHeight(a), 1.0f, 1e-3f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Low"));
    EXPECT_TRUE(a.NextStateInfo().IsName("High"));
    EXPECT_NEAR(a.NextStateInfo().normalizedTime, 0.25f, 1e-3f);
    for (int i = 0; i < 15; ++i) a.Update(kFrame);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.CurrentStateInfo().IsName("High"));
    EXPECT_NEAR(HandHeight(a), 2.0f, 1e-5f);

    // Play jumps at once; an unknown state is reported once and changes nothing.
    a.Play("Low", 0.5f);
    // A step of zero works out the pose without moving time on, so the normalized time stays at
    // the 0.5 that Play asked for.
    a.Update(0);
    EXPECT_NEAR(HandHeight(a), 0, 1e-5f);
    EXPECT_NEAR(a.CurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
    // Made just before the two bad calls so that it counts only their messages. Both name the same
    // unknown state, and the second adds no warning.
    LogCapture log;
    a.CrossFade("Nowhere", 0.2f);
    a.Play("Nowhere");
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Warning));
}

TEST(AnimatorPlayback, AnyStateTriggerLeavesEveryStateButNotItself) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Hit", ParameterType::Trigger});
    AnimatorTransition hit{"Hurt"};
    hit.conditions.push_back({"Hit", ConditionMode::If});
    hit.duration = 0.1f;
    // Belongs to no single state, so it can be taken from Idle although Idle lists no transitions
    // of its own.
    controller->anyStateTransitions.push_back(hit);
    AnimatorTransition back{"Idle"};
    // Leaves only when the 0.5 s one-shot has played through, with no condition needed.
    back.hasExitTime = true;
    back.exitTime = 1;
    back.duration = 0;
    controller->states = {State("Idle", Hold("idle", 0)), State("Hurt", Hold("hurt", 1, 0.5f, false), {back})};
    AnimatorPlayback a(controller);
    a.Update(kFrame);
    a.SetTrigger("Hit");
    a.Update(kFrame);
    EXPECT_TRUE(a.NextStateInfo().IsName("Hurt"));
    Frames(a, 0.15f);
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Hurt"));
    // Set again while in the state it leads to: it waits unconsumed until the state has ended by its exit time,
    // and then leads straight back.
    a.SetTrigger("Hit");
    // Records a name only when it changes, and during a fade counts the state being entered. The
    // 36 frames, 0.6 s, cover the rest of Hurt, the brief stay in Idle and part of the second
    // Hurt, but not its end.
    std::vector<std::string> seen;
    for (int i = 0; i < 36; ++i) {
        a.Update(kFrame);
        const std::string now(a.IsInTransition() ? a.NextStateInfo().name : a.CurrentStateInfo().name);
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Hurt", "Idle", "Hurt"}));
    EXPECT_FALSE(a.GetBool("Hit"));
}

TEST(AnimatorPlayback, DampedFloatsApproachWithoutOvershoot) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Speed", ParameterType::Float});
    AnimatorPlayback a(controller);
    float last = 0;
    // Sampled after 6 frames, which is half the damping time. The value must have started to move
    // by then but not have jumped; after 60 frames, five damping times, it has almost arrived.
    float at100ms = 0;
    for (int i = 1; i <= 60; ++i) {
        a.SetFloat("Speed", 1, 0.2f, kFrame);
        const float v = a.GetFloat("Speed");
        EXPECT_GE(v, last);
        EXPECT_LE(v, 1.0f);
        last = v;
        if (i == 6) at100ms = v;
    }
    EXPECT_GT(at100ms, 0.1f);
    EXPECT_LT(at100ms, 0.5f);
    EXPECT_GT(last, 0.98f);
    // A damping time of zero sets the value at once.
    a.SetFloat("Speed", 0.25f, 0, kFrame);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.25f);

    // Three bad calls give two warnings: the unknown name is reported once for both uses, and the
    // wrong type once. Neither mistake may change the real parameter.
    LogCapture log;
    a.SetFloat("Sped", 1);
    a.SetFloat("Sped", 2);
    a.SetBool("Speed", true);  // of another type
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.25f);
}

TEST(AnimatorPlayback, BlendTreeWeighsItsClipsByTheParameter) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Speed", ParameterType::Float});
    AnimatorStateDesc move;
    move.name = "Move";
    // Each entry is a clip and the parameter value at which it plays alone. They are listed out of
    // order on purpose of the check: the blend must still find the neighbours on either side of
    // the value.
    move.motion = BlendTree1D{"Speed", {{Hold("run", 3, 0.5f), 2}, {Hold("idle", 0, 2), 0}, {Hold("walk", 1, 1), 1}}};
    controller->states.push_back(move);
    AnimatorPlayback a(controller);
    struct Case {
        float speed;
        float height;
        float length;
    };
    // At 1.5 walk and run share equally: height (1 + 3) / 2 = 2 and length (1 + 0.5) / 2 = 0.75.
    // Values of -1 and 9 lie outside the entries and give idle or run alone.
    for (const Case& c : {Case{-1, 0, 2}, Case{0.5f, 0.5f, 1.5f}, Case{1.5f, 2, 0.75f}, Case{9, 3, 0.5f}}) {
        a.SetFloat("Speed", c.speed);
        a.Update(0);
        EXPECT_NEAR(HandHeight(a), c.height, 1e-5f) << c.speed;
        EXPECT_NEAR(a.CurrentStateInfo().length, c.length, 1e-5f) << c.speed;
    }
    // Time passes through the blend at the blended length.
    const float before = a.CurrentStateInfo().normalizedTime;
    a.SetFloat("Speed", 1.5f);
    // At a blended length of 0.75 s, a step of 0.375 s is half a pass.
    a.Update(0.375f);
    EXPECT_NEAR(a.CurrentStateInfo().normalizedTime - before, 0.5f, 1e-4f);
}

TEST(AnimatorPlayback, EventsFireOncePerPassIncludingTheStart) {
    // A copy of the held clip, so that events can be added to it.
    auto clip = std::make_shared<AnimationClip>(*Hold("steps", 0));
    clip->events = {{0, "FootDown", "left"}, {0.5f, "FootDown", "right"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {State("Walk", clip)};
    AnimatorPlayback a(controller);
    std::vector<std::string> heard;
    // The steps end at 0.3, 0.6, 0.9 and so on, so no step needs to land on an event. The events
    // due by 2.1 s are at 0, 0.5, 1, 1.5 and 2, which makes five. Events holds those of the latest
    // Update, so it is read after each one.
    for (int i = 0; i < 7; ++i) {  // 2.1 seconds in steps of 0.3
        a.Update(0.3f);
        for (const FiredEvent& e : a.Events()) {
            heard.push_back(e.event->stringParameter);
            EXPECT_EQ(e.state, "Walk");
            EXPECT_EQ(e.event->function, "FootDown");
        }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "right", "left", "right", "left"}));
}

TEST(AnimatorPlayback, RootMotionMovesTheObjectNotTheBone) {
    auto walk = std::make_shared<AnimationClip>();
    walk->length = 1;
    walk->loop = true;
    BoneTrack root{"Root"};
    // Each pass carries the bone 1 m along z and lifts it by 0.1 at the middle, which tells travel
    // apart from bobbing.
    root.position = Vec3Curve{{{0, Vec3(0, 1, 0)}, {0.5f, Vec3(0, 1.1f, 0.5f)}, {1, Vec3(0, 1, 1)}}};
    walk->tracks.push_back(root);
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {State("Walk", walk)};
    AnimatorPlayback a(controller);
    a.extractRootMotion = true;
    float travelled = 0;
    // The clip wraps after 1 s, where the raw z falls from 1 back to 0. The sum comes to 1.5 only
    // if the wrap counts as going forward.
    for (int i = 0; i < 75; ++i) {  // 1.5 s in physics steps
        a.Update(0.02f);
        travelled += a.DeltaPosition().z;
        EXPECT_NEAR(a.Pose()[0].position.z, 0, 1e-6f);
    }
    EXPECT_NEAR(travelled, 1.5f, 1e-3f);
    EXPECT_NEAR(a.Pose()[0].position.y, 1.1f, 1e-3f);  // the bob stays in the pose

    a.extractRootMotion = false;
    a.Update(0.25f);
    // After 1.75 s the clip is at 0.75 of its second pass, and with extraction off that z stays in
    // the bone. The step's travel is still reported.
    EXPECT_NEAR(a.Pose()[0].position.z, 0.75f, 1e-3f);
    EXPECT_NEAR(a.DeltaPosition().z, 0.25f, 1e-3f);
}

TEST(AnimatorPlayback, ClipCurvesDriveFloatParametersOfTheirName) {
    // A panel that fades in when opened, as interface animations do.
    auto hidden = std::make_shared<AnimationClip>();
    // A single key makes the curve constant, so the parameter is held at 0 for as long as this
    // state plays.
    hidden->curves.push_back({"Opacity", FloatCurve{{{0, 0.0f}}}});
    auto shown = std::make_shared<AnimationClip>();
    shown->length = 0.5f;
    shown->curves.push_back({"Opacity", FloatCurve{{{0, 0.0f}, {0.5f, 1.0f}}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Opacity", ParameterType::Float, 1}, {"Open", ParameterType::Trigger}};
    AnimatorTransition open{"Shown"};
    open.conditions.push_back({"Open", ConditionMode::If});
    open.duration = 0;
    controller->states = {State("Hidden", hidden, {open}), State("Shown", shown)};
    AnimatorPlayback a(controller);
    EXPECT_FLOAT_EQ(a.GetFloat("Opacity"), 0);  // the clip overrides the default at once
    a.SetTrigger("Open");
    a.Update(kFrame);
    // Half-way through the 0.5 s clip the curve gives 0.5. One frame is worth about 0.033 here, so
    // the tolerance allows for a frame either way.
    Frames(a, 0.25f);
    EXPECT_NEAR(a.GetFloat("Opacity"), 0.5f, 0.04f);
    // Now well past the clip's end; it does not loop, so the curve holds its last value.
    Frames(a, 0.5f);
    EXPECT_FLOAT_EQ(a.GetFloat("Opacity"), 1);
}
