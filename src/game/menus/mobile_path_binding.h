#pragma once
// The touch button that toggles the path guide. The guide is reached at each press through its instance, so a
// scene's new guide is found.
#include "game/menus/mobile_button_binding.h"

namespace filiz {

class MobilePathBinding : public MobileButtonBinding {
public:
    /// The button on this object, taken when binding.
    engine::Ref<engine::Button> path;

protected:
    bool FindTarget() override { return true; }
    engine::Ref<engine::Button>& ButtonField() override { return path; }
    void OnButtonClick() override { Interact(); }

private:
    void Interact();
};

}  // namespace filiz
