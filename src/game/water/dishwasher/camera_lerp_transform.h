#pragma once
// Moves a camera to a point a share of the remaining way each frame and, on the way back, can hand the view
// back to the player when it arrives.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class CameraLerpTransform : public engine::Component {
public:
    static constexpr float kArrival = 0.01f;  ///< metres

    engine::Ref<engine::Transform> TargetObject;  ///< the object moved
    engine::Ref<engine::Transform> TargetPoint;
    float MovementSpeed = 0.05f;  ///< share of the remaining way per frame
    float RotationSpeed = 0.05f;  ///< share of the remaining turn per frame
    engine::Event<> OnTargetReachedEvent;
    bool OnTargetReached = false;
    bool NeedBurst = false;  ///< moving is on
    bool ReturnToPlayer = false;
    engine::Ref<engine::GameObject> Player;     ///< the player's rig
    engine::Ref<engine::GameObject> GameField;  ///< the close-up

    /// Aims at a new point and stops.
    void SetTarget(engine::Transform& target);
    /// Starts or stops the motion; a start arms the return to the player.
    void SetNeedBurst(bool needBurst);

    void Update() override;
};

}  // namespace filiz
