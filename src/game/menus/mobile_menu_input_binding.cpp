#include "game/menus/mobile_menu_input_binding.h"

#include "engine/scene/world.h"
#include "game/menus/screen_animation.h"

namespace filiz {

bool MobileMenuInputBinding::FindTarget() {
    menuAnim = world().FindObjectOfType<ScreenAnimation>();
    // Bound even without a panel; a click then does nothing.
    return true;
}

void MobileMenuInputBinding::Menu() {
    if (ScreenAnimation* panel = menuAnim.Get()) panel->OpenClose();
}

}  // namespace filiz
