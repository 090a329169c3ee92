#pragma once
// The faucet swap of the leaking-tap close-up: a click on the worn faucet lifts it away, the new one takes its
// place, and the screws can go in. A second click does nothing.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
}

namespace filiz {

class ScrewPlacementController;

class RemoveKitchenFaucet : public engine::Component {
public:
    static constexpr float kPause = 0.5f;   ///< seconds before and after the lift
    static constexpr float kMotion = 1.0f;  ///< seconds of each move
    static constexpr float kRayLength = 100;

    engine::Ref<engine::GameObject> RemoveableFaucet;    ///< the worn faucet
    engine::Ref<engine::Transform> RemoveableMovePoint;  ///< where it is lifted to
    engine::Ref<engine::Transform> PlaceableMovePoint;   ///< where the new one ends
    engine::Ref<engine::GameObject> RepairedFaucet;      ///< the new faucet, hidden at first
    engine::Ref<engine::Animator> Controller;            ///< the tap: "StopWaterTab" and "CloseTap"
    bool isClicked = false;
    engine::Ref<ScrewPlacementController> missioncontroller;  ///< found among the parents at start

    /// Whether the pointer is over the worn faucet; starts the removal on the first hit.
    void RayCast();
    /// Stops the water, lifts the worn faucet away and shows the new one.
    engine::Routine RemoveFaucet();
    /// Moves the new faucet into place and closes the tap.
    engine::Routine PlaceFaucet();

    /// The new faucet is in place.
    [[nodiscard]] bool IsSwapped() const { return swapped; }

    void Start() override;
    void Update() override;

private:
    /// Moves the object to the point's position in kMotion seconds.
    static engine::Routine Slide(engine::Ref<engine::Transform> object, engine::Vec3 to);

    bool swapped = false;
};

}  // namespace filiz
