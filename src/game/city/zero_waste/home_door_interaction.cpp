/*
 * Drives a house door's screen fade and what is switched behind it. InteractAction freezes the
 * character and starts FadeInOut, which covers the screen, swaps the scene's objects, waits,
 * clears the screen and then either finishes the quiz entry or starts the menu load. The three
 * ForMainScene steps must run in their numbered order around those waits. ExitTheHouse is the way
 * back and uses the same CoverScreen routine.
 */
#include "game/city/zero_waste/home_door_interaction.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/city/zero_waste/object_controller_zero_waste.h"
#include "game/city/zero_waste/zero_waste_questio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/scene_load_manager.h"
#include "game/core/ui_controller.h"
#include "game/player/path_controller.h"
#include "game/player/v_third_person_controller.h"

namespace filiz {

namespace {

// Returns the player's object whether or not it is active, which ExitTheHouse needs in order to
// switch it back on.
engine::GameObject* ActivePlayer() {
    GameManager* game = GameManager::Instance.Get();
    engine::Transform* player = game ? game->Player.Get() : nullptr;
    return player ? &player->gameObject() : nullptr;
}

void FreezePlayer(bool frozen) {
    if (engine::GameObject* player = ActivePlayer())
        if (vThirdPersonController* controller = player->GetComponent<vThirdPersonController>())
            controller->forceStop = frozen;
}

}  // namespace

void HomeDoorInteraction::Start() {
    if (!localizedString.IsEmpty()) interactionText = localizedString.GetLocalizedString();
}

void HomeDoorInteraction::ExposeMethods(engine::MethodList& methods) {
    // These strings are the names the methods are reached by, so changing one breaks whatever
    // refers to it even though the method still exists.
    methods.Add("SetPAthHere", [this] { SetPAthHere(); });
    methods.Add("ActivateMission", [this] { SetIsMissionActive(true); });
    methods.Add("DeactivateMission", [this] { SetIsMissionActive(false); });
}

void HomeDoorInteraction::Interact() {
    // CanInteract returns true regardless of the mission, so this test is what keeps an inactive
    // door silent.
    if (!isMissionActive_) return;
    if (UIController::Instance) UIController::Instance->ShowMessage(interactionText);
}

void HomeDoorInteraction::InteractAction(engine::GameObject* /*player*/) {
    if (!isMissionActive_) return;
    // Frozen before the fade starts, so the character cannot walk off while the screen darkens.
    FreezePlayer(true);
    engine::Routine fade = FadeInOut(kEnterFade);
    StartRoutine(std::move(fade));
}

void HomeDoorInteraction::SetPAthHere() {
    if (PathController* guide = PathController::Instance.Get()) guide->SetNewTarget(&transform());
}

// Static and given references by value, so the routine keeps its own copies and can notice between
// frames that the door or the overlay is gone.
engine::Routine HomeDoorInteraction::CoverScreen(engine::Ref<HomeDoorInteraction> self,
                                                 engine::Ref<engine::CanvasGroup> overlay, float duration) {
    // Keeps the division below valid for a duration of 0: a frame of 0.02 seconds then adds 20000,
    // and the screen is covered in one step. With a duration of 1 the same frame adds 0.02, about
    // 50 frames in all.
    const float step = duration > 0 ? duration : 1e-6f;
    if (engine::CanvasGroup* group = overlay.Get()) {
        // Cleared before the object is shown, or an alpha left from an earlier fade would flash
        // up.
        group->alpha = 0;
        group->gameObject().SetActive(true);
    }
    while (self && overlay && overlay->alpha < 1) {
        overlay->alpha += self->world().time().deltaTime / step;
        co_await engine::NextFrame();
    }
    // Trims the overshoot of the last step, so the fade back starts from exactly 1.
    if (overlay) overlay->alpha = 1;
}

engine::Routine HomeDoorInteraction::FadeInOut(float duration) {
    // Held by reference: the routine may run on the quiz manager and outlive nothing of this door's but it.
    engine::Ref<HomeDoorInteraction> self(this);
    engine::Ref<engine::CanvasGroup> overlay = canvasGroup;
    co_await CoverScreen(self, overlay, duration);
    // CoverScreen also ends when the door is destroyed, so the door must be tested before its
    // fields are used.
    if (!self) co_return;
    const float step = duration > 0 ? duration : 1e-6f;  // the same pace back to clear
    for (const engine::Ref<engine::GameObject>& area : self->OpenAbleAreas)
        if (engine::GameObject* o = area.Get()) o->SetActive(true);
    // The first room is set up and the player hidden while the screen is covered, so neither
    // change is seen.
    if (self->ForMainSceneOnly) self->ForMainScene_1();
    co_await engine::Seconds(kCoveredPause);
    if (!self) co_return;
    // The quiz starts after the pause but before the overlay clears, so its first question is
    // already there when the room appears.
    if (self->ForMainSceneOnly) self->ForMainScene_2();
    while (overlay && overlay->alpha > 0) {
        overlay->alpha -= self->world().time().deltaTime / step;
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (overlay) overlay->alpha = 0;
    if (self->ForMainSceneOnly) {
        self->ForMainScene_3();
    } else {
        // LoadMainMenu waits 8 seconds of its own. With a fade of 1 second the load is asked for
        // about 1 + 0.6 + 1 + 8 = 10.6 seconds after E. It is started and not awaited, so the
        // areas below are hidden without that delay.
        engine::Routine load = self->LoadMainMenu();
        self->StartRoutine(std::move(load));
    }
    for (const engine::Ref<engine::GameObject>& area : self->CloseAbleAreas)
        if (engine::GameObject* o = area.Get()) o->SetActive(false);
}

void HomeDoorInteraction::ForMainScene_1() {
    if (ObjectControllerZeroWaste* rooms = objectController.Get()) rooms->SetUp();
    if (engine::GameObject* player = ActivePlayer()) player->SetActive(false);
}

void HomeDoorInteraction::ForMainScene_2() {
    if (ZeroWasteQuestioManager* quiz = questionManager.Get()) {
        quiz->gameObject().SetActive(true);
        // Reset before ShowQuestion, so that entering again begins with the first question.
        quiz->currentQuestionIndex = 0;
        quiz->ShowQuestion();
    }
}

void HomeDoorInteraction::ForMainScene_3() {
    engine::GameObject* player = ActivePlayer();
    engine::LogInfo("Player name: {}", player ? player->name : std::string());
    // Only lifts the freeze; the player's object was deactivated in ForMainScene_1 and is switched
    // on again by ExitTheHouse.
    FreezePlayer(false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->gameObject().SetActive(false);
    engine::Input& input = world().input();
    // The quiz is played with a free, visible pointer.
    input.SetCursorLock(engine::CursorLockMode::None);
    input.SetCursorVisible(true);
}

engine::Routine HomeDoorInteraction::LoadMainMenu() {
    co_await engine::Seconds(kMenuDelay);
    if (SceneLoadManager* loader = SceneLoadManager::Instance.Get()) {
        engine::Routine load = loader->LoadSceneRoutine(kMenuScene);
        loader->StartRoutine(std::move(load));
    }
}

engine::Routine HomeDoorInteraction::ExitTheHouse(float duration) {
    engine::Ref<HomeDoorInteraction> self(this);
    engine::Ref<engine::CanvasGroup> overlay = canvasGroup;
    co_await CoverScreen(self, overlay, duration);
    if (!self) co_return;
    const float step = duration > 0 ? duration : 1e-6f;  // the same pace back to clear
    // Hidden while the overlay covers the screen, so the house is not seen to vanish.
    if (engine::GameObject* house = self->House.Get()) house->SetActive(false);
    co_await engine::Seconds(kCoveredPause);
    while (overlay && overlay->alpha > 0) {
        overlay->alpha -= self->world().time().deltaTime / step;
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (overlay) overlay->alpha = 0;
    // The character appears once the view is clear but stays frozen for another 0.6 seconds before
    // control returns.
    if (engine::GameObject* player = ActivePlayer()) player->SetActive(true);
    co_await engine::Seconds(kCoveredPause);
    if (!self) co_return;
    FreezePlayer(false);
    // Left to the end because this routine may be running on the quiz manager, whose deactivation
    // could cut it short.
    if (ZeroWasteQuestioManager* quiz = self->questionManager.Get()) quiz->gameObject().SetActive(false);
}

}  // namespace filiz
