/*
 * Puts an animal's card on the shared panel. Enabling schedules GetRef, which copies the panel and
 * screen from the mission controller; SendInfo then uses them, so they must be in place before it
 * is called.
 */
#include "game/garden/animals/animal_info_sender.h"

#include "engine/core/log.h"
#include "game/garden/animals/animal_info_iso.h"
#include "game/garden/animals/animal_mission_controller.h"
#include "game/menus/screen_animation.h"
#include "game/quests/quest_panels.h"

namespace filiz {

void AnimalInfoSender::OnEnable() {
    Invoke("GetRef", kFetchDelay);
}

void AnimalInfoSender::ExposeMethods(engine::MethodList& methods) {
    // This name has to match the one that OnEnable passes to Invoke.
    methods.Add("GetRef", [this] { GetRef(); });
}

void AnimalInfoSender::GetRef() {
    const AnimalMissionController* mission = AnimalMissionController::instance.Get();
    if (!mission) {
        engine::LogError("{}: no animal mission to take the information panel from", DebugName());
        return;
    }
    AnimalInfoCanvasController = mission->infoCanvasController;
    ScreenAnimation = mission->ScreenAnimation;
}

void AnimalInfoSender::SendInfo() {
    if (!animalInfoISO) {
        engine::LogError("{}: the animal has no card", DebugName());
        return;
    }
    // The old card goes first: once the new one exists it would be the newest, and this call would
    // take it away instead.
    AnimalInfoCanvasController->RemoveLastQuest();
    AnimalInfoCanvasController->CreateInfo(*animalInfoISO);
    ScreenAnimation->SetOpen();
}

}  // namespace filiz
