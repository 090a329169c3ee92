#pragma once
// A fruit of the fruit wash: dragged into the bowl's water it is washed once, for 2 points. One that falls below
// the worktop is put back where it was.
#include <string>

#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"

namespace engine {
class Camera;
}

namespace filiz {

class FruitInteractable : public engine::Component, public IInteractable {
public:
    static constexpr int kWashScore = 2;

    bool isWashed = false;
    /// The camera for the score flight; the main camera when enabled, if unset, or the main camera of the moment
    /// when it is off by then.
    engine::Ref<engine::Camera> currentCam;
    /// Where the fruit lay when enabled; it goes back there when it falls.
    engine::Vec3 InitialPos{0};
    float yLimit = 0.646f;  ///< metres, world height at or below which the fruit is put back
    engine::LocalizedString localizedInteractionText;
    std::string InteractionText = "Taşımak için sol cliğe bas";

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    void InteractAction(engine::GameObject* /*player*/) override {}
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    /// Washes the fruit and starts its score flight, the first time only.
    void SetWashedMode();

    void OnEnable() override;
    void Update() override;
};

}  // namespace filiz
