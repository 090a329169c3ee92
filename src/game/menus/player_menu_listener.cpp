#include "game/menus/player_menu_listener.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/accounts/score_show_manager.h"
#include "game/core/cursor_keeper.h"
#include "game/core/game_manager.h"
#include "game/menus/screen_animation.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"

namespace filiz {

void PlayerMenuListener::Awake() {
    ScreenAnimation = gameObject().GetComponent<filiz::ScreenAnimation>();
    if (filiz::ScreenAnimation* panel = ScreenAnimation.Get()) {
        std::function<void()> opened = [this] { OnMenuOpen(); };
        std::function<void()> closed = [this] { OnMenuClose(); };
        open_ = panel->OnOpen.Connect(std::move(opened));
        close_ = panel->OnClose.Connect(std::move(closed));
    }
    if (!_camera) _camera = world().FindObjectOfType<vThirdPersonCamera>();
}

void PlayerMenuListener::Start() {
    Invoke("DelayedStart", 0.2f);
}

void PlayerMenuListener::OnDestroy() {
    open_.Disconnect();
    close_.Disconnect();
    // A claim lapses by itself once its owner is gone.
}

void PlayerMenuListener::ExposeMethods(engine::MethodList& methods) {
    methods.Add("DelayedStart", [this] { DelayedStart(); });
}

void PlayerMenuListener::DelayedStart() {
    if (_input) return;
    const GameManager* keeper = GameManager::Instance.Get();
    const engine::Transform* player = keeper ? keeper->Player.Get() : nullptr;
    if (player) _input = player->gameObject().GetComponent<vThirdPersonController>();
}

void PlayerMenuListener::ShowList() {
    ScoreShowManager::Instance->GetScores();
}

void PlayerMenuListener::OnMenuOpen() {
    engine::Input& input = world().input();
    if (input.CursorLock() == engine::CursorLockMode::Locked) isCursorLocked = true;
    // The panel holds the cursor free while it is open, whatever else opens or closes meanwhile.
    CursorKeeper::Of(world()).Claim(*this);
    if (vThirdPersonCamera* camera = _camera.Get(); camera && camera->enabled()) {
        camera->SetEnabled(false);
        isCameraOpen = false;
    }
    if (vThirdPersonController* controller = _input.Get(); controller && controller->enabled()) {
        controller->forceStop = true;
        controller->SetEnabled(false);
        isInputOpen = false;
    }
}

void PlayerMenuListener::OnMenuClose() {
    CursorKeeper& keeper = CursorKeeper::Of(world());
    // The close at wake finds nothing of ours to undo, the cursor included.
    const bool claimed = keeper.IsClaimedBy(*this);
    keeper.Release(*this);
    isCursorLocked = false;
    if (!isCameraOpen) {
        if (vThirdPersonCamera* camera = _camera.Get()) camera->SetEnabled(true);
        isCameraOpen = true;
    }
    if (!isInputOpen) {
        if (vThirdPersonController* controller = _input.Get()) {
            controller->SetEnabled(true);
            controller->forceStop = false;
        }
        isInputOpen = true;
    }
    // Not the lock saved at opening, which may no longer fit: captured only for a player walking under no panel.
    if (claimed) keeper.Settle();
}

}  // namespace filiz
