#include "game/menus/mobile_button_binding.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"

namespace filiz {

void MobileButtonBinding::OnEnable() {
    StartRoutine(Bind());
}

void MobileButtonBinding::OnDisable() {
    click_.Disconnect();
}

engine::Routine MobileButtonBinding::Bind() {
    // The character choice hands the active character to the score keeper during the first frames.
    for (int i = 0; i < kSettleFrames; ++i) co_await engine::EndOfFrame();
    // Disabled while waiting: the enabling that follows binds by itself.
    if (!isActiveAndEnabled()) co_return;
    const bool found = FindTarget();
    if (!found) co_return;
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) co_return;
    ButtonField() = button;
    std::function<void()> onClick = [this] { OnButtonClick(); };
    // A new binding replaces the one before, so a click is heard once however often the button was enabled.
    click_ = button->onClick.Connect(std::move(onClick));
}

}  // namespace filiz
