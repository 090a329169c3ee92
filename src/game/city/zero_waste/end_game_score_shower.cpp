/*
 * Chains the end of a run in one routine: wait for the holder's flag, fetch the scores, pause,
 * load the menu. It holds references and tests them, since either object may go during a wait.
 */
#include "game/city/zero_waste/end_game_score_shower.h"

#include "game/accounts/nick_name_holder.h"
#include "game/accounts/score_show_manager.h"
#include "game/core/scene_load_manager.h"

namespace filiz {

void EndGameScoreShower::ShowScore(ScoreShowManager* shower, NickNameHolder* holder) {
    engine::Routine scores = ShowScores(engine::Ref<ScoreShowManager>(shower), engine::Ref<NickNameHolder>(holder));
    StartRoutine(std::move(scores));
}

engine::Routine EndGameScoreShower::ShowScores(engine::Ref<ScoreShowManager> shower,
                                               engine::Ref<NickNameHolder> holder) {
    if (!holder) co_return;
    // The holder raises the flag when the upload has ended, also when it failed or timed out.
    while (holder && !holder->SettedScore) co_await engine::NextFrame();
    if (!holder) co_return;
    if (ScoreShowManager* board = shower.Get()) board->GetScores();
    // Lowered again so that a later wait on the same holder does not pass at once on this result.
    holder->SettedScore = false;
    co_await engine::Seconds(kMenuDelay);
    if (SceneLoadManager* loader = SceneLoadManager::Instance.Get()) {
        engine::Routine load = loader->LoadSceneRoutine(kMenuScene);
        // Started on the loader, so the load does not depend on this component staying alive.
        loader->StartRoutine(std::move(load));
    }
}

}  // namespace filiz
