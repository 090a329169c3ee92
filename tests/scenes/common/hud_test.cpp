#include "scenes/common/hud.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/floating_score_manager.h"
#include "game/core/game_manager.h"

using namespace engine;
using namespace filiz;

TEST(Hud, TheFlyingScoreLandsOnTheCounterAtEveryWindowSize) {
    for (Vec2 screen : {Vec2(800, 600), Vec2(1280, 720), Vec2(2560, 1080), Vec2(3840, 2160)}) {
        Prefs::Install(nullptr);
        World world;
        world.input().SetScreenSize(screen);
        world.catalog().Add({"Level", nullptr, [](World& w, const std::shared_ptr<void>&) { BuildHud(w); }});
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Step(1 / 50.0f);
        FloatingScoreManager& flying = *FloatingScoreManager::Instance;
        flying.SpawnScoreEffectFromCanvas({-200, -100}, 7);
        GameObject* label = world.Find("Flying score(Clone)");
        ASSERT_NE(label, nullptr);
        Ref<GameObject> labelRef(label);
        for (int i = 0; i < 49; ++i) world.Step(1 / 50.0f);
        world.System<UiSystem>().ForceLayout();
        ASSERT_TRUE(labelRef);
        const Rect landed = RequireRect(*label).ScreenRect();
        const Rect counter = flying.scoreTargetUI->ScreenRect();
        EXPECT_NEAR(landed.Center().x, counter.Center().x, counter.width * 0.05f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(landed.Center().y, counter.Center().y, counter.height * 0.1f) << screen.x << "x" << screen.y;
        world.Step(1 / 50.0f);
        world.Step(1 / 50.0f);
        EXPECT_EQ(GameManager::Instance->Score, 7);
        EXPECT_FALSE(labelRef);
        EXPECT_EQ(flying.scoreTargetUI->gameObject().GetComponent<Text>()->text, "7");
        EXPECT_EQ(world.Find("Score")->transform().Find("Icon")->gameObject().GetComponent<Text>()->text, "⭐");
    }
    Prefs::Install(nullptr);
}
