#pragma once
// The component on the character: which movement modes apply, the move direction relative to the camera, and the
// requests to sprint, strafe, jump and stop. It has no steps of its own; the input component beside it calls it.
#include "game/player/v_third_person_animator.h"

namespace filiz {

class vThirdPersonController : public vThirdPersonAnimator {
public:
    /// The root-motion step; does nothing while this component is switched off.
    virtual void ControlAnimatorRootMotion();
    /// The physics step: speeds for the current mode, then the body's velocity.
    virtual void ControlLocomotionType();
    virtual void ControlRotationType();
    /// The frame step: input turned into a world direction, relative to `referenceTransform` (the camera).
    virtual void UpdateMoveDirection(engine::Transform* referenceTransform);
    virtual void Sprint(bool value);
    virtual void Strafe();
    virtual void Jump();

    /// Freezes the character where it stands.
    void StopMove();
};

}  // namespace filiz
