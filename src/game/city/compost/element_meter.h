#pragma once
// One compost heap's meter: nitrogen and carbon, adding up to 100, start at a random split. Using the meter
// switches to its camera and hides the character until the setter's buttons have balanced the heap.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class LocalizationTitleSetter;

class ElementMeter : public engine::Component, public IInteractable {
public:
    engine::Ref<engine::GameObject> myCamera;  ///< active while the player adjusts this meter
    engine::Ref<engine::GameObject> Player;    ///< the character's rig, hidden while adjusting
    int azotLevel = 0;                         ///< nitrogen, 0 to 100; random at start
    int karbonLevel = 100;                     ///< carbon, always 100 - azotLevel
    std::string InteractionText;               ///< the prompt, taken from interactionText at start
    engine::LocalizedString interactionText;
    engine::Ref<LocalizationTitleSetter> AzotLevel;    ///< shows nitrogen
    engine::Ref<LocalizationTitleSetter> CarbonLevel;  ///< shows carbon
    bool SetNormal = false;                            ///< balanced for good

    [[nodiscard]] bool CanInteract() const override { return true; }
    /// Shows the prompt while the heap is unbalanced.
    void Interact() override;
    void OnInteractExit() override {}
    /// Hands this meter to the setter, shows its camera, hides the rig of `player` and frees the cursor.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    /// The heap is balanced: the character and its camera come back.
    void Reset();
    /// Stores both levels and shows them.
    void SetValues(int AzotLevel, int CarbonLevel);

    void Start() override;

private:
    void ShowLevels();
};

}  // namespace filiz
