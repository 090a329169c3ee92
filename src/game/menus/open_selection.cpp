#include "game/menus/open_selection.h"

#include "engine/scene/game_object.h"
#include "game/accounts/nick_name_holder.h"

namespace filiz {

void OpenSelection::Start() {
    // The holder outlives the menu, so a player who comes back within this launch is known.
    const bool registered = !NickNameHolder::Instance->NickName.empty();
    LoginPanel->SetActive(!registered);
    IntroPanel->SetActive(registered);
}

}  // namespace filiz
