// The figures' state machine. Free movement blends the gaits by "InputMagnitude" at the caps the controller
// uses (walk 0.5, run 1, sprint 1.5). Strafing picks sideways, forward or backward stepping by "InputVertical"
// and blends within each by the input along it; the thresholds overlap so that a diagonal does not flicker
// between two states. Jumps are entered by the controller's cross-fades and end in a landing once the ground
// is near again; walking off an edge falls.
#include <memory>

#include "art/characters/characters.h"

namespace filiz {

using namespace engine;
namespace cp = character_params;

namespace {

constexpr const char* kFree = "Free Locomotion";
constexpr const char* kSideways = "Strafe Sideways";
constexpr const char* kForward = "Strafe Forward";
constexpr const char* kBackward = "Strafe Backward";
constexpr const char* kFall = "Fall";
constexpr const char* kLand = "Land";

/// Near enough to the ground for the feet to take the weight, metres.
constexpr float kLandingDistance = 0.1f;

TransitionCondition Is(std::string_view flag) {
    return {std::string(flag), ConditionMode::If, 0};
}
TransitionCondition IsNot(std::string_view flag) {
    return {std::string(flag), ConditionMode::IfNot, 0};
}
TransitionCondition Above(std::string_view value, float threshold) {
    return {std::string(value), ConditionMode::Greater, threshold};
}
TransitionCondition Below(std::string_view value, float threshold) {
    return {std::string(value), ConditionMode::Less, threshold};
}

AnimatorTransition To(const char* state, std::vector<TransitionCondition> conditions, float seconds) {
    AnimatorTransition t;
    t.to = state;
    t.conditions = std::move(conditions);
    t.duration = seconds;
    return t;
}

AnimatorTransition AfterExit(const char* state, float exitTime, std::vector<TransitionCondition> conditions,
                             float seconds) {
    AnimatorTransition t = To(state, std::move(conditions), seconds);
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

BlendTree1D Tree(std::string_view parameter, std::initializer_list<std::pair<CharacterClip, float>> children) {
    BlendTree1D tree;
    tree.parameter = std::string(parameter);
    for (auto [clip, threshold] : children) tree.children.push_back({MakeCharacterClip(clip), threshold});
    return tree;
}

AnimatorStateDesc State(const char* name, std::variant<std::monostate, ClipPtr, BlendTree1D> motion,
                        std::vector<AnimatorTransition> transitions) {
    AnimatorStateDesc s;
    s.name = name;
    s.motion = std::move(motion);
    s.transitions = std::move(transitions);
    return s;
}

std::shared_ptr<AnimatorController> Make() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Child";
    c->parameters = {
        {std::string(cp::kInputHorizontal), ParameterType::Float, 0},
        {std::string(cp::kInputVertical), ParameterType::Float, 0},
        {std::string(cp::kInputMagnitude), ParameterType::Float, 0},
        {std::string(cp::kIsGrounded), ParameterType::Bool, 1},
        {std::string(cp::kIsStrafing), ParameterType::Bool, 0},
        {std::string(cp::kIsSprinting), ParameterType::Bool, 0},
        {std::string(cp::kGroundDistance), ParameterType::Float, 0},
    };
    const auto falling = [] { return To(kFall, {IsNot(cp::kIsGrounded)}, 0.25f); };
    const auto landing = [](float exitTime) {
        std::vector<TransitionCondition> nearGround = {Is(cp::kIsGrounded),
                                                       Below(cp::kGroundDistance, kLandingDistance)};
        return exitTime > 0 ? AfterExit(kLand, exitTime, std::move(nearGround), 0.1f)
                            : To(kLand, std::move(nearGround), 0.1f);
    };

    c->states.push_back(State(kFree,
                              Tree(cp::kInputMagnitude, {{CharacterClip::Idle, 0},
                                                         {CharacterClip::Walk, cp::kWalkMagnitude},
                                                         {CharacterClip::Run, cp::kRunMagnitude},
                                                         {CharacterClip::Sprint, cp::kSprintMagnitude}}),
                              {To(kSideways, {Is(cp::kIsStrafing)}, 0.2f), falling()}));
    c->states.push_back(
        State(kSideways,
              Tree(cp::kInputHorizontal,
                   {{CharacterClip::StrafeLeft, -1}, {CharacterClip::Idle, 0}, {CharacterClip::StrafeRight, 1}}),
              {To(kFree, {IsNot(cp::kIsStrafing)}, 0.2f), To(kForward, {Above(cp::kInputVertical, 0.4f)}, 0.2f),
               To(kBackward, {Below(cp::kInputVertical, -0.4f)}, 0.2f), falling()}));
    c->states.push_back(State(kForward,
                              Tree(cp::kInputVertical, {{CharacterClip::Idle, 0},
                                                        {CharacterClip::Walk, cp::kWalkMagnitude},
                                                        {CharacterClip::Run, cp::kRunMagnitude}}),
                              {To(kFree, {IsNot(cp::kIsStrafing)}, 0.2f),
                               To(kSideways, {Below(cp::kInputVertical, 0.3f)}, 0.2f), falling()}));
    c->states.push_back(State(kBackward,
                              Tree(cp::kInputVertical, {{CharacterClip::StrafeBack, -1}, {CharacterClip::Idle, 0}}),
                              {To(kFree, {IsNot(cp::kIsStrafing)}, 0.2f),
                               To(kSideways, {Above(cp::kInputVertical, -0.3f)}, 0.2f), falling()}));
    // The jump's push lasts 0.3 s, and the ground is still near at its start: look for it only after that.
    c->states.push_back(State(cp::kJumpState.data(), MakeCharacterClip(CharacterClip::Jump),
                              {landing(0.45f), AfterExit(kFall, 1, {}, 0.2f)}));
    c->states.push_back(State(cp::kJumpMoveState.data(), MakeCharacterClip(CharacterClip::JumpMove),
                              {landing(0.45f), AfterExit(kFall, 1, {}, 0.2f)}));
    c->states.push_back(State(kFall, MakeCharacterClip(CharacterClip::Fall), {landing(0)}));
    // A landing in motion hands over to the gaits early, so the first steps are not held up.
    c->states.push_back(State(kLand, MakeCharacterClip(CharacterClip::Land),
                              {AfterExit(kFree, 0.25f, {Above(cp::kInputMagnitude, 0.3f)}, 0.15f),
                               AfterExit(kFree, 0.8f, {}, 0.2f), falling()}));
    c->defaultState = kFree;
    c->rootBone = "Root";  // no clip moves a bone of that name: the figure travels by its body alone
    return c;
}

}  // namespace

ControllerPtr MakeCharacterController() {
    static const ControllerPtr controller = Make();
    return controller;
}

}  // namespace filiz
