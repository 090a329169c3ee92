#pragma once
// One of the animals to find. Using it marks it found, moves the path guide on to the next one and shows its card.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/player/interactable.h"

namespace filiz {

class AnimalInfoSender;

class AnimalInteractable : public engine::Component, public IInteractable {
public:
    static constexpr float kRegisterDelay = 0.1f;  ///< seconds of game time after enabling

    std::string InteractText;
    engine::LocalizedString LocalInteractText;
    /// The sender on the same object, found when the animal starts.
    engine::Ref<AnimalInfoSender> animalInfoSender;

    [[nodiscard]] bool isFinded() const { return isFinded_; }

    /// The checker does not ask; an animal can always be looked at.
    [[nodiscard]] bool CanInteract() const override { return true; }
    /// Prompts while the animal is not found.
    void Interact() override;
    void OnInteractExit() override {}
    /// Marks the animal found, checks the mission, then shows its card; once only.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractText; }

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine RegisterLater();

    bool isFinded_ = false;
};

}  // namespace filiz
