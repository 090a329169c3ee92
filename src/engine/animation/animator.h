#pragma once
// Plays a controller on an object: poses the child transforms named by its clips' bones, calls the methods that
// its animation events name, and hands the root bone's travel to the object or to its components.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_playback.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,          ///< once a frame, by game time, after the routines
    AnimatePhysics,  ///< in each physics step, before the simulation, so root motion moves a body smoothly
};

class Animator final : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// The root bone's travel is taken out of the pose and moves the object: through its rigid body when it has
    /// one, else its transform. Components hear of each root-motion step in OnAnimatorMove first.
    bool applyRootMotion = false;
    /// With applyRootMotion: the travel is still taken out of the pose, but OnAnimatorMove handlers move the
    /// object themselves from deltaPosition and deltaRotation (or rootPosition and rootRotation).
    bool rootMotionByComponents = false;
    float speed = 1;  ///< multiplies the passing of time

    Animator() = default;
    explicit Animator(ControllerPtr controller);

    /// Starts the controller afresh at its default state.
    void SetController(ControllerPtr controller);
    [[nodiscard]] const AnimatorController* controller() const;

    void SetFloat(std::string_view name, float value);
    /// Moves a float parameter towards `value`, reaching it in about `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    void Play(std::string_view state, float normalizedTime = 0);
    /// Cross-fades over a fixed number of seconds.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo() const;
    [[nodiscard]] bool IsInTransition() const;

    /// The root bone's travel in the last update, in world space.
    [[nodiscard]] Vec3 deltaPosition() const { return deltaPosition_; }
    [[nodiscard]] Quat deltaRotation() const { return deltaRotation_; }
    /// Where the last update's root motion takes the object.
    [[nodiscard]] Vec3 rootPosition() const;
    [[nodiscard]] Quat rootRotation() const;
    /// Moves the object by the last update's root motion, as applyRootMotion does.
    void ApplyBuiltinRootMotion();

    /// Advances by `seconds`: the animation system calls it each frame or physics step, by updateMode.
    void Tick(float seconds);
    /// Finds the bones again, after the object's children have changed.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void PoseBones();
    void FireEvents();

    std::unique_ptr<AnimatorPlayback> playback_;
    std::vector<Ref<Transform>> bones_;
    bool bound_ = false;
    float lastStep_ = 0;
    Vec3 deltaPosition_{0};
    Quat deltaRotation_{1, 0, 0, 0};
};

}  // namespace engine
