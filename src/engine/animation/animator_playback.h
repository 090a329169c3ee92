#pragma once
// One animator's running state machine: parameter values, the current state and cross-fade, the blended pose
// of every bone that the controller's clips name, root motion and the events passed in the last update.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;  ///< passes through the state; grows past 1 as a looping state repeats
    float length = 0;          ///< seconds of one pass
    bool loop = false;
    [[nodiscard]] bool IsName(std::string_view n) const { return name == n; }
};

struct FiredEvent {
    const AnimationEvent* event = nullptr;
    std::string_view state;
};

class AnimatorPlayback {
public:
    float speed = 1;  ///< multiplies every update's time
    /// Takes the root bone's travel out of the pose and reports it as DeltaPosition and DeltaRotation.
    bool extractRootMotion = false;

    explicit AnimatorPlayback(ControllerPtr controller);

    [[nodiscard]] const AnimatorController& Controller() const { return *controller_; }

    // Parameters. An unknown name, or one of another type, is reported once and otherwise ignored.
    void SetFloat(std::string_view name, float value);
    /// Moves the parameter towards `value`, smoothly reaching it in about `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;  ///< also reads a trigger
    /// Stays set until a transition that tests it is taken.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool HasParameter(std::string_view name) const;
    [[nodiscard]] bool HasState(std::string_view name) const;

    /// Jumps to a state at once, ending any cross-fade.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Cross-fades to a state over `seconds`, starting it at `normalizedTime`.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    /// Advances time, takes the transitions that are due and blends the pose.
    void Update(float seconds);

    [[nodiscard]] AnimatorStateInfo CurrentStateInfo() const;
    [[nodiscard]] AnimatorStateInfo NextStateInfo() const;  ///< empty name when not in transition
    [[nodiscard]] bool IsInTransition() const { return next_.state >= 0; }
    /// 0 to 1 through the cross-fade under way.
    [[nodiscard]] float TransitionProgress() const;

    /// Every bone named by the controller's clips, in a fixed order; Pose() is indexed alike.
    [[nodiscard]] const std::vector<std::string>& BoneNames() const { return boneNames_; }
    [[nodiscard]] const std::vector<BonePose>& Pose() const { return pose_; }
    /// The root bone's travel in the last update, in the animated object's frame.
    [[nodiscard]] Vec3 DeltaPosition() const { return deltaPosition_; }
    [[nodiscard]] Quat DeltaRotation() const { return deltaRotation_; }
    /// Events whose time was passed in the last update, in order.
    [[nodiscard]] const std::vector<FiredEvent>& Events() const { return events_; }

private:
    struct Param {
        ParameterType type;
        float value = 0;
        float velocity = 0;  // for damping
    };
    struct Layer {
        int state = -1;
        float normalized = 0;  // passes through the state, unwrapped
        float previous = 0;    // as it was before the last update
        bool fresh = true;     // entered since the last update: what lies exactly at its start still counts
    };
    struct Weighted {
        const AnimationClip* clip;
        float weight;
    };

    Param* Find(std::string_view name, ParameterType type);
    const Param* Find(std::string_view name, ParameterType type) const;
    void Report(std::string_view what, std::string_view name) const;
    int StateIndex(std::string_view name) const;
    float StateLength(int state) const;
    bool StateLoops(int state) const;
    void Motion(int state, std::vector<Weighted>& out) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const Layer& layer) const;
    void Begin(const AnimatorTransition& t, int to);
    void StartCrossFade(int to, float seconds, float normalizedTime);
    void CheckTransitions();
    void Advance(Layer& layer, float seconds);
    void CollectEvents(const Layer& layer);
    void Blend(const Layer& layer, float weight);
    void ComposePose();

    ControllerPtr controller_;
    std::unordered_map<std::string, int> stateIndex_;
    std::unordered_map<std::string, Param> params_;
    std::unordered_map<std::string, int> boneIndex_;
    std::vector<std::string> boneNames_;
    int defaultState_ = -1;
    Layer current_;
    Layer next_;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;

    std::vector<BonePose> pose_;
    std::vector<float> channelWeight_;  // three a bone: position, rotation, scale
    Vec3 deltaPosition_{0};
    Quat deltaRotation_{1, 0, 0, 0};
    std::vector<Vec4> rotationSum_;
    struct CurveSum {
        float value = 0;
        float weight = 0;
    };
    std::unordered_map<std::string, CurveSum> curveSums_;
    struct RootSum {
        Vec3 position{0};
        Vec4 rotation{0};
        float weight = 0;
    } rootSum_;
    std::vector<FiredEvent> events_;
    mutable std::vector<std::string> reported_;
    std::vector<Weighted> scratch_;
};

}  // namespace engine
