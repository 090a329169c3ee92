/*
 * Loads the whole energy scene through the world's catalog, steps it at 30 frames a second and
 * checks the result, with no stage fixture in between. The first test goes over the opening state,
 * the interface and the switch between day and night; the second sets quest flags before loading
 * and measures where the child ends up. Both capture the log from before the load, so a warning or
 * error while building or stepping fails them.
 */
#include "scenes/energy/energy_scene.h"

#include <gtest/gtest.h>

#include "art/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/floating_score_manager.h"
#include "game/core/game_manager.h"
#include "game/core/play_time.h"
#include "game/core/sound_controller.h"
#include "game/core/ui_controller.h"
#include "game/core/world_controller.h"
#include "game/player/v_third_person_controller.h"
#include "game/quests/quest_iso.h"
#include "scenes/common/resume_start.h"
#include "scenes/energy/town_layout.h"

using namespace engine;
using namespace filiz;

TEST(EnergyScene, OpensOnTheStreetWithTheChildTheCounterClockAndMessagePanelAndTurnsToNight) {
    LogCapture log;
    // The holder is shared and outlives a world, so time left by another test would shift the
    // clock read below.
    TimeHolderISO::Shared().Time = 0;
    World world;
    world.catalog().Add(EnergySceneDefinition({}));
    ASSERT_TRUE(world.LoadSceneNow("EnergyScene"));
    for (int i = 0; i < 70; ++i) world.Step(1 / 30.0f);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    ASSERT_NE(Camera::main(world), nullptr);
    // The child stands on the pavement where it started, held up by the ground.
    auto* child = world.FindObjectOfType<vThirdPersonController>();
    ASSERT_NE(child, nullptr);
    // Over two seconds have been stepped by now, so a child with no ground under it would have
    // fallen well below the 0.10 to 0.20 accepted here.
    EXPECT_NEAR(child->transform().position().y, 0.15f, 0.05f);
    EXPECT_LT(child->transform().position().x, -80);
    ASSERT_TRUE(UIController::Instance);
    ASSERT_TRUE(FloatingScoreManager::Instance);
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_TRUE(SoundController::instance);
    SoundController::instance->PlayUIClip(sounds::Click());
    SoundController::instance->PlayUIClip(sounds::Chime());
    EXPECT_TRUE(SoundController::instance->UISounds->isPlaying());
    EXPECT_NE(world.Find("Clock"), nullptr);
    // 70 steps of 1/30 s make about 2.33 s, shown as whole seconds.
    EXPECT_EQ(world.FindObjectOfType<TimeConnector>()->TimeText->text, "0:02");

    UIController::Instance->ShowMessage("Kapıyı aç");
    EXPECT_TRUE(world.Find("Message panel"));

    WorldController& dayNight = *WorldController::Instance;
    auto* lighting = world.FindObjectOfType<TownLighting>();
    ASSERT_NE(lighting, nullptr);
    // No step follows the call, so lights, scenario and stars must all have changed by the time it
    // returns.
    dayNight.ForceNight();
    EXPECT_TRUE(lighting->night());
    EXPECT_EQ(world.System<RenderSystem>().scenario(), "Night");
    EXPECT_GT(world.System<RenderSystem>().environment().stars, 0);
    dayNight.ForceDay();
    EXPECT_FALSE(lighting->night());
    EXPECT_EQ(world.System<RenderSystem>().environment().stars, 0);
}

// A child back in the town at the hill's quest starts on the way up to Engineer Ece, not by the road from home,
// and stands on the ground there.
TEST(EnergyScene, AChildBackAtALaterQuestStartsAShortWalkFromIt) {
    LogCapture log;
    QuestAssets::ClearAllFlags();
    // The flags must be in place before the load and stay through the steps, so that the scene is
    // built for a returning child.
    for (const char* done : {"energy.lamps", "energy.cafe", "energy.computers"})
        QuestAssets::Quest(done).isCompleted = true;
    World world;
    world.catalog().Add(EnergySceneDefinition({}));
    ASSERT_TRUE(world.LoadSceneNow("EnergyScene"));
    for (int i = 0; i < 60; ++i) world.Step(1 / 30.0f);
    // Quest assets are shared between tests; clearing comes ahead of the checks because a failed
    // ASSERT leaves the test at once.
    QuestAssets::ClearAllFlags();
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    auto* child = world.FindObjectOfType<vThirdPersonController>();
    ASSERT_NE(child, nullptr);
    GameObject* talk = world.Find("Engineer talk");
    ASSERT_NE(talk, nullptr);
    NavMeshPath rest;
    ASSERT_TRUE(world.System<NavigationSystem>().CalculatePath(child->transform().position(),
                                                               talk->transform().position(), kAllAreas, rest));
    // Measured along the walkable path, not straight across; the 3 allows some slack over the
    // intended walk.
    EXPECT_LT(rest.Length(), kResumeWalk + 3);
    EXPECT_GT(rest.Length(), kResumeWalk / 2) << "a walk is left, with the path line to follow";
    EXPECT_TRUE(child->isGrounded);
}
