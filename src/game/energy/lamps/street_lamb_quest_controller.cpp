/*
 * Works with two lists: the shared one of glaring lamps steers the path guide, while
 * `lightProbInteractables` decides completion. A restored lamp calls `RemoveBright` and then
 * `CheckQuest`; in the other order the guide could be aimed at the lamp just restored. Once no
 * lamp in the second list glares, the quest completes and `OnQuestEnd` closes the mission.
 */
#include "game/energy/lamps/street_lamb_quest_controller.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/core/world_controller.h"
#include "game/energy/lamps/light_prob_interactable.h"
#include "game/energy/lamps/tps_fps_changer.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<StreetLambQuestController> StreetLambQuestController::Instance;

void StreetLambQuestController::Awake() {
    Instance = this;
}

void StreetLambQuestController::OnEnable() {
    WorldController::Instance->ChangeState(WorldController::DayState::Night);
}

void StreetLambQuestController::Initialize(std::shared_ptr<std::vector<engine::Ref<LightProbInteractable>>> activated) {
    // A null list is replaced by an empty one, since the search and the removal dereference it
    // unchecked.
    activatedLightProbInteractables =
        activated ? std::move(activated) : std::make_shared<std::vector<engine::Ref<LightProbInteractable>>>();
    // Needed before the next line, whose search measures from the player.
    player = GameManager::Instance->Player;
    PathController::Instance->SetNewTarget(FindClosestlightProbInteractable());
}

engine::Transform* StreetLambQuestController::FindClosestlightProbInteractable() {
    float best = kSearchDistance;
    for (const engine::Ref<LightProbInteractable>& lamp : *activatedLightProbInteractables) {
        LightProbInteractable* l = lamp.Get();
        if (!l) continue;
        const float d = glm::distance(player->position(), l->transform().position());
        // The best starts at the limit, so a lamp at exactly 10000 is passed over. With lamps at
        // 30, 12 and 12, the second is kept.
        if (d < best) {
            closest = l->transform();
            best = d;
        }
    }
    return closest.Get();
}

void StreetLambQuestController::RemoveBright(LightProbInteractable& bright) {
    // Matches by address and removes every entry of this lamp. Entries that read null stay, and
    // the search skips them.
    std::erase_if(*activatedLightProbInteractables,
                  [&bright](const engine::Ref<LightProbInteractable>& l) { return l.Get() == &bright; });
}

void StreetLambQuestController::CheckQuest() {
    if (!myQuest) return;
    PathController::Instance->SetNewTarget(FindClosestlightProbInteractable());
    // A completed quest stops here, so a later call cannot end it twice; the guide has been aimed
    // anew by then.
    if (!myQuest->isActive || myQuest->isCompleted) return;
    const bool anyBright =
        std::any_of(lightProbInteractables.begin(), lightProbInteractables.end(),
                    [](const engine::Ref<LightProbInteractable>& l) { return l && l->isThisBright; });
    if (anyBright) return;
    CompleteQuest(*myQuest);
    OnQuestEnd();
}

void StreetLambQuestController::OnQuestEnd() {
    if (TPS_FPS_Changer* glasses = viewChanger.Get()) glasses->LeaveGlasses();
    gameObject().SetActive(false);
    PathController::Instance->isInMission = false;
    // Raised last, so listeners find the mission already inactive and the guide's flag cleared.
    OnQuestEnded.Raise();
}

}  // namespace filiz
