/*
 * Passes a click to the current path guide, if there is one.
 */
#include "game/menus/mobile_path_binding.h"

#include "game/player/path_controller.h"

namespace filiz {

void MobilePathBinding::Interact() {
    if (PathController* guide = PathController::Instance.Get()) guide->SetHelp();
}

}  // namespace filiz
