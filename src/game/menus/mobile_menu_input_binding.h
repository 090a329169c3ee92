#pragma once
// The touch menu button: it toggles the scene's first sliding panel, the pause panel.
#include "game/menus/mobile_button_binding.h"

namespace filiz {

class ScreenAnimation;

class MobileMenuInputBinding : public MobileButtonBinding {
public:
    /// Found by a search of the scene when binding.
    engine::Ref<ScreenAnimation> menuAnim;
    /// The button on this object, taken when binding.
    engine::Ref<engine::Button> menu;

protected:
    bool FindTarget() override;
    engine::Ref<engine::Button>& ButtonField() override { return menu; }
    void OnButtonClick() override { Menu(); }

private:
    void Menu();
};

}  // namespace filiz
