#pragma once
// The hill's wind turbine: when it starts it glides to its place in one second, then its rotor turns for good.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

class WindTurbuneAnim : public engine::Component {
public:
    engine::Ref<engine::Transform> windTurbineBlades;  ///< the rotor
    engine::Ref<engine::Transform> PlacementPos;       ///< where the turbine moves to
    float rotationSpeed = 100.0f;                      ///< degrees per second of the rotor
    static constexpr float kMoveSeconds = 1.0f;

    void Start() override;

private:
    engine::Routine SpinRotor();
};

}  // namespace filiz
