#include "game/player/mobile_jump_bind.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_input.h"

namespace filiz {

void MobileJumpBind::OnEnable() {
    StartRoutine(Bind());
}

void MobileJumpBind::OnDisable() {
    // Each disabling takes away one binding, the latest.
    if (jumpButton && !connections_.empty()) connections_.pop_back();
}

engine::Routine MobileJumpBind::Bind() {
    // The character choice hands the active character to the score keeper in the first frames.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    GameManager* keeper = GameManager::Instance.Get();
    engine::Transform* player = keeper ? keeper->Player.Get() : nullptr;
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!player || !button) co_return;
    controller = player->gameObject().GetComponent<vThirdPersonInput>();
    jumpButton = button;
    std::function<void()> onClick = [this] { Jump(); };
    engine::Connection connection = button->onClick.Connect(std::move(onClick));
    connections_.push_back(std::move(connection));
}

void MobileJumpBind::Jump() {
    if (vThirdPersonInput* input = controller.Get()) input->MobileJumpPush();
}

}  // namespace filiz
