/*
 * Follows the score from the stored "ScoreKey" through GameManager to the counter's text. The
 * fixture registers two scenes, a level built by score_display::Build and an almost empty one, and
 * the tests load them and step the world in frames of 0.02 s. Prefs is shared by the whole
 * process, so it is installed anew before and after each test, and a score to be restored has to
 * be stored before the level loads.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/floating_score_manager.h"
#include "game/core/game_manager.h"
#include "game/core/score_display.h"

using namespace engine;
using namespace filiz;

namespace {

struct ScoreFixture : ::testing::Test {
    World world;
    Text* counter = nullptr;

    void SetUp() override {
        Prefs::Install(nullptr);
        auto build = [this](World& w, const std::shared_ptr<void>&) {
            counter = &score_display::Build(w);
            // A dash is no score, so a counter left alone can be told from one that was set to 0.
            counter->text = "-";
        };
        world.catalog().Add({"Level", nullptr, build});
        world.catalog().Add(
            {"Other", nullptr, [](World& w, const std::shared_ptr<void>&) { w.CreateObject("empty"); }});
    }
    void TearDown() override { Prefs::Install(nullptr); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
};

}  // namespace

TEST_F(ScoreFixture, FirstStartCreatesTheKeyAndTheCounterKeepsItsText) {
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    Frames(2);
    EXPECT_TRUE(Prefs::Current().HasKey("ScoreKey"));
    EXPECT_EQ(Prefs::Current().GetInt("ScoreKey"), 0);
    EXPECT_EQ(counter->text, "-");
}

TEST_F(ScoreFixture, AStoredScoreShowsAtTheEndOfTheFirstFrame) {
    Prefs::Current().SetInt("ScoreKey", 35);
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    EXPECT_EQ(counter->text, "-");
    world.Step(0.02f);
    EXPECT_EQ(counter->text, "35");
}

TEST_F(ScoreFixture, FlightsAddTheirPointsWhenTheyArriveAndNotAfterTheirSceneIsGone) {
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    Frames(1);
    FloatingScoreManager::Instance->SpawnScoreEffectFromCanvas({0, 0}, 5);
    FloatingScoreManager::Instance->SpawnScoreEffectFromCanvas({100, -50}, 20);
    // 49 frames are 0.98 s and two more make 1.02 s: both flights land about a second after they
    // start, and only then do 5 and 20 count.
    Frames(49);
    EXPECT_EQ(GameManager::Instance->Score, 0);
    Frames(2);
    EXPECT_EQ(GameManager::Instance->Score, 25);
    EXPECT_EQ(counter->text, "25");
    EXPECT_EQ(Prefs::Current().GetInt("ScoreKey"), 25);

    FloatingScoreManager::Instance->SpawnScoreEffectFromCanvas({0, 0}, 10);
    world.LoadScene("Other");
    // 60 frames are 1.2 s, longer than a flight, so the 10 would have made 35 had it landed.
    Frames(60);
    EXPECT_EQ(Prefs::Current().GetInt("ScoreKey"), 25) << "a flight whose scene is gone adds nothing";
}

TEST_F(ScoreFixture, ASecondDisplayRemovesOnlyItsComponent) {
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    FloatingScoreManager* first = FloatingScoreManager::Instance.Get();
    GameObject& other = world.CreateObject("Other display");
    // A Ref turns false once its target is destroyed, which a plain reference cannot show.
    Ref<GameObject> object(other);
    Ref<FloatingScoreManager> second(other.AddComponent<FloatingScoreManager>());
    Frames(1);
    EXPECT_TRUE(object);
    EXPECT_FALSE(second);
    EXPECT_EQ(FloatingScoreManager::Instance.Get(), first);
}
