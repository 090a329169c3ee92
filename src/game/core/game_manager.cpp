/*
 * Loads the stored score on waking and writes it back with each gain, so the total carries over
 * between runs. A second keeper leaves Awake before it touches the store.
 */
#include "game/core/game_manager.h"

#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/floating_score_manager.h"

namespace filiz {

engine::Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.Get() != this) {
        // The first keeper serves on; this one's object is kept across loads, as it always was.
        world().DontDestroyOnLoad(gameObject());
        world().Destroy(*this);
        return;
    }
    engine::KeyValueStore& store = engine::Prefs::Current();
    if (store.HasKey(kScoreKey)) {
        Score = store.GetInt(kScoreKey);
        StartRoutine(LayzScoreUpdate());
    } else {
        store.SetInt(kScoreKey, 0);
        Score = 0;
    }
}

engine::Routine GameManager::LayzScoreUpdate() {
    // FloatingScoreManager sets its Instance in its own Awake, which may run after this one;
    // waiting for the frame's end gives it time to do so.
    co_await engine::EndOfFrame();
    FloatingScoreManager::Instance->UpdateScoreText(std::to_string(Score));
}

void GameManager::AddScore(int points) {
    Score += points;
    engine::Prefs::Current().SetInt(kScoreKey, Score);
    FloatingScoreManager::Instance->UpdateScoreText(std::to_string(Score));
}

}  // namespace filiz
