#pragma once
// The on-screen interact button: once bound, a click makes the active character use the nearest usable thing.
#include "game/menus/mobile_button_binding.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {

class MobileInteractBinding : public MobileButtonBinding {
public:
    /// Found on the active character when binding.
    engine::Ref<PlayerInteractableChecker> controller;
    /// The button on this object, taken when binding.
    engine::Ref<engine::Button> interact;

protected:
    bool FindTarget() override;
    engine::Ref<engine::Button>& ButtonField() override { return interact; }
    void OnButtonClick() override { Interact(); }

private:
    void Interact();
};

}  // namespace filiz
