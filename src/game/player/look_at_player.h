#pragma once
// Turns its object smoothly toward the player, on all axes or on one.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

class LookAtPlayer : public engine::Component {
public:
    enum class LookAtMode { X = 0, Y = 1, Z = 2, All = 3 };

    /// How fast the object catches up with the player, as a fraction per second of the turn still to go.
    static constexpr float kTurnRate = 5;

    engine::Ref<engine::Transform> player;  ///< required
    LookAtMode lookAtMode = LookAtMode::All;

    void Update() override;
};

}  // namespace filiz
