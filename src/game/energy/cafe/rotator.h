#pragma once
// A prop that spins about its own up axis and travels back and forth between two points.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/tween.h"

namespace filiz {

class Rotator : public engine::Component {
public:
    float rotationSpeed = 90;  ///< degrees per second
    engine::Ref<engine::Transform> pointA;
    engine::Ref<engine::Transform> pointB;
    float moveDuration = 2;  ///< seconds per leg

    void Start() override;
    void Update() override;

private:
    /// Starts the leg to `toB ? pointB : pointA`; at its end the next leg starts.
    void MoveLeg(bool toB);

    engine::TweenHandle leg_;
};

}  // namespace filiz
