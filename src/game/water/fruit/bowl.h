#pragma once
// The fruit-wash bowl. The tap's stream fills it while it touches it; once it is full and the tap has been closed
// it scores once and locks the tap. A fruit that enters its water is washed.
#include <string>

#include "engine/core/event.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace engine {
class Camera;
}

namespace filiz {

class RotatorTab;
class WaterLeakController;

class Bowl : public engine::Component, public IInteractable {
public:
    /// The level at or above which an entering fruit is washed.
    static constexpr float kWashLevel = 0.07f;
    /// The tag that the fruits carry.
    static constexpr const char* kFruitTag = "MiniGame";

    float waterFillSpeed = 0.1f;  ///< level gained per second while the stream touches the bowl
    float currentWaterLevel = 0;
    float waterLevel = 2.5f;  ///< the full level
    /// The visible water; its local vertical scale follows the level.
    engine::Ref<engine::GameObject> WaterObject;
    bool IFileedWithWater = false;
    int ScoreAmount = 10;  ///< points for the full bowl with the tap closed
    /// The camera for the score flight; the main camera when enabled, if unset, or the main camera of the moment
    /// when it is off by then.
    engine::Ref<engine::Camera> CurrentCamera;
    engine::Ref<RotatorTab> rotatorTab;
    /// The last state change of the tap reported it closed.
    bool isTabClosed = false;
    /// The bowl has scored.
    bool OneTimeScore = false;
    engine::Ref<WaterLeakController> waterLeakController;
    std::string interactText = "Taşımak için sol cliğe bas.";
    engine::LocalizedString localizedInteractText;

    [[nodiscard]] bool CanInteract() const override { return true; }
    /// The fill step: the stream calls it at every physics step in which it touches the bowl.
    void Interact() override;
    void OnInteractExit() override {}
    void InteractAction(engine::GameObject* /*player*/) override {}
    [[nodiscard]] std::string GetInteractionText() const override { return interactText; }

    void HandleTabStateChanged(RotatorTab* sender, bool isOpen);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Connection tabConnection_;
};

}  // namespace filiz
