#pragma once
// A trapped animal's escape: once given a target it walks there over the navigation mesh and disappears on
// arrival.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace filiz {

class AnimalMovement : public engine::Component {
public:
    static constexpr float kArrivalDistance = 3;  ///< metres from the target at which the animal disappears

    /// The animal's agent, found and disabled when it starts.
    engine::Ref<engine::NavMeshAgent> controller;
    engine::Vec3 targetPos{0};

    /// Sends the animal walking to `target`.
    void GoToTarget(engine::Transform& target);

    void Start() override;
    void Update() override;

private:
    bool hasTarget_ = false;  ///< without a target there is nothing to arrive at
};

}  // namespace filiz
