#pragma once
// The drawn figure over kerbs and steps. A capsule that takes a kerb at a sprint is thrown up by the edge and
// settles a moment later; the body has to, but the figure need not show it. While the child is on the ground the
// figure stands on the ground found under it and rises onto a step over a short, smooth moment; off the ground it
// goes exactly where the body goes.
#include "engine/scene/component.h"

namespace filiz {

class vThirdPersonMotor;

class StepSmoothing : public engine::Component {
public:
    /// The bone that carries the whole figure (the hips); nothing is done without one.
    engine::Ref<engine::Transform> figureRoot;
    float smoothTime = 0.07f;  ///< seconds: how long the drawn figure takes to settle onto a new ground height
    /// Metres: the most the drawn figure stands apart from the body. Further off the ground, the body is shown.
    float maxOffset = 0.2f;
    /// Metres: how far the body may have sunk into the ground under it and still be shown standing on it.
    float maxSink = 0.05f;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(float offset);

    engine::Ref<vThirdPersonMotor> motor_;
    bool placed_ = false;
    float shown_ = 0;    // drawn height of the figure's origin, world metres
    float speed_ = 0;    // of the smoothing, metres per second
    float applied_ = 0;  // offset added to the bone's pose this frame
    float written_ = 0;  // the bone's local height as last written here
};

}  // namespace filiz
