#pragma once
// Moves its object, such as a butterfly, along a path of a spline set at a speed drawn when it starts, looping
// and turning with the path.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class SplineSet;
}

namespace filiz {

class ButterflyPath : public engine::Component {
public:
    static constexpr float kMinSpeed = 1;  ///< units per second
    static constexpr float kMaxSpeed = 3;
    static constexpr float kMinLength = 0.0001f;

    engine::Ref<engine::SplineSet> splineContainer;
    int splineIndex = 0;                ///< which spline of the set; a bad one falls back to the main spline
    float speed = 5;                    ///< units per second; drawn afresh in [1, 3] when it starts
    bool loop = true;                   ///< wrap at the path's end; otherwise stop there
    bool recalcLengthIfNeeded = false;  ///< measure the path every frame, for a path that changes
    bool alignToTangent = true;
    engine::Vec3 offset{0};  ///< from the path point, turned with the object when aligned
    float travelledDistance = 0;
    float splineLength = 1;

    /// Back to the path's start on the next frame.
    void ResetDistanceToStart() { travelledDistance = 0; }

    void Start() override;
    void Update() override;
    void ExposeMethods(engine::MethodList& methods) override;

private:
    [[nodiscard]] float MeasuredLength() const;
};

}  // namespace filiz
