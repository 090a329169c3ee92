#include "game/player/path_button_binding.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "game/player/path_controller.h"

namespace filiz {

void MobilePathBinding::OnEnable() {
    StartRoutine(Bind());
}

void MobilePathBinding::OnDisable() {
    if (path && !connections_.empty()) connections_.pop_back();
}

engine::Routine MobilePathBinding::Bind() {
    // Bound a few frames late, like the other touch buttons, once the scene has settled.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) co_return;
    path = button;
    std::function<void()> onClick = [this] { Interact(); };
    engine::Connection connection = button->onClick.Connect(std::move(onClick));
    connections_.push_back(std::move(connection));
}

void MobilePathBinding::Interact() {
    // The guide is looked up at each press, so a scene's new guide is found.
    if (PathController* guide = PathController::Instance.Get()) guide->SetHelp();
}

}  // namespace filiz
