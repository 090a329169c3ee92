/*
 * Start ties the button's click to OnButtonClick, which stores the level type before it calls
 * LevelStart, so the choice is in place when the level starts.
 */
#include "game/menus/button_level_type_sender.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "game/menus/main_menu_button_controller.h"

namespace filiz {

void ButtonLevelTypeSender::Start() {
    myButton = gameObject().GetComponent<engine::Button>();
    engine::Button* button = myButton.Get();
    if (!button) return;
    std::function<void()> onClick = [this] { OnButtonClick(); };
    click_ = button->onClick.Connect(std::move(onClick));
}

void ButtonLevelTypeSender::OnButtonClick() {
    if (LevelCommunitionHolder* holder = LevelCommunitionHolder::Instance.Get()) {
        holder->SetLevelType(levelType);
    } else {
        // Without a holder the type is written straight to the shared record, so the choice is
        // kept.
        LevelCommunication::Shared().ActiveLevelType = levelType;
    }
    MainMenuButtonController::Instance->LevelStart();
}

}  // namespace filiz
