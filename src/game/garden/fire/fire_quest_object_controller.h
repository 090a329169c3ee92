#pragma once
// One of the forest fires. Each time it is enabled one of its candidate animals is chosen and shown trapped in it;
// using it puts the fire out and sends the animal running to safety.
#include <string>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "game/player/interactable.h"

namespace engine {
class BoxCollider;
}

namespace filiz {

class FireQuestObjectController : public engine::Component, public IInteractable {
public:
    static constexpr float kRegisterDelay = 0.1f;  ///< seconds of game time after enabling

    /// The candidates for the trapped animal; each should carry an AnimalMovement.
    std::vector<engine::Ref<engine::GameObject>> Animals;
    /// The flames and smoke, hidden when the fire is out.
    engine::Ref<engine::GameObject> Effect;
    /// Found when the fire starts; disabled with the fire, so the player's checker no longer finds it.
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::GameObject> CurrentAnimal;
    bool OnInteracted = false;
    std::string InteractText = "Start Mission";
    engine::LocalizedString localizedString;

    [[nodiscard]] bool CanInteract() const override { return true; }
    /// Prompts while the fire burns.
    void Interact() override;
    void OnInteractExit() override {}
    /// Puts the fire out and checks the mission; once.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractText; }

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine RegisterLater();
    void ActiveRandomAnimal();
    void ClearFire();
};

}  // namespace filiz
