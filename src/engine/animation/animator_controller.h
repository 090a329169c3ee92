#pragma once
// The description of a state machine of clips: its parameters, states and transitions. Made once by the art
// layer and shared read-only by every animator that uses it; the playing happens in AnimatorPlayback.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  ///< for bools and triggers, non-zero is set
};

enum class ConditionMode {
    If,        ///< bool or trigger set
    IfNot,     ///< bool clear
    Greater,   ///< float or int above the threshold
    Less,      ///< float or int below it
    Equals,    ///< int equal to it
    NotEqual,  ///< int not equal to it
};

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;                               ///< destination state
    std::vector<TransitionCondition> conditions;  ///< all must hold
    bool hasExitTime = false;
    /// In the source state's normalised time. Below 1 on a looping state, it is met once each pass.
    float exitTime = 1;
    float duration = 0.25f;            ///< seconds of cross-fade
    float offset = 0;                  ///< normalised time at which the destination starts
    bool canTransitionToSelf = false;  ///< any-state transitions only
};

/// Clips blended by one float parameter; each weighs most at its threshold.
struct BlendTree1D {
    struct Child {
        ClipPtr clip;
        float threshold = 0;
    };
    std::string parameter;
    std::vector<Child> children;
};

struct AnimatorStateDesc {
    std::string name;
    std::variant<std::monostate, ClipPtr, BlendTree1D> motion;
    float speed = 1;                              ///< multiplies the passing of time
    std::vector<AnimatorTransition> transitions;  ///< checked in order
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDesc> states;
    std::vector<AnimatorTransition> anyStateTransitions;  ///< checked before the current state's
    std::string defaultState;                             ///< empty: the first state
    /// The bone whose motion becomes root motion when the animator applies it.
    std::string rootBone = "Root";
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
