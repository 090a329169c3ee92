#pragma once
// The on-screen jump button: once bound, a click asks the active character for a jump.
#include "game/menus/mobile_button_binding.h"

namespace filiz {

class vThirdPersonInput;

class MobileJumpBind : public MobileButtonBinding {
public:
    /// Found on the active character when binding.
    engine::Ref<vThirdPersonInput> controller;
    /// The button on this object, taken when binding.
    engine::Ref<engine::Button> jumpButton;

protected:
    bool FindTarget() override;
    engine::Ref<engine::Button>& ButtonField() override { return jumpButton; }
    void OnButtonClick() override { Jump(); }

private:
    void Jump();
};

}  // namespace filiz
