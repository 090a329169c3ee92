/*
 * Checks that the child chosen in the menu is the one a level shows and follows, and that an
 * obstacle can take its box from a collider. The selection tests put a choice in Prefs or leave it
 * empty, build a Level and step it once, then read the result from the two children, the camera
 * and the static Instance pointers. Prefs outlive a single world, which is how a choice gets from
 * menu to level and why the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/player/character_selection.h"
#include "game/player/obstacle_paste.h"
#include "game/player/path_controller.h"
#include "game/player/v_third_person_camera.h"

using namespace engine;
using namespace filiz;

namespace {

/// A level as a scene builds it: the score keeper, the two children, the follow camera, the choice and,
/// when asked, the path guide; woken only once every reference is in place.
struct Level {
    // Owns the objects that the raw pointers below refer to, so those pointers are good only while
    // this level lives.
    World world;
    GameObject* boy = nullptr;
    GameObject* girl = nullptr;
    vThirdPersonCamera* cam = nullptr;
    CharacterSelectionGetter* getter = nullptr;

    explicit Level(bool withGuide) {
        World::WakeScope building(world);
        world.CreateObject("Game").AddComponent<GameManager>();
        if (withGuide) world.CreateObject("Path guide").AddComponent<PathController>();
        GameObject& rig = world.CreateObject("Player");
        boy = &world.CreateObject("Boy", &rig.transform());
        girl = &world.CreateObject("Girl", &rig.transform());
        // Both children start switched off, so a child found active after the step was switched on
        // by the getter and not by the setup.
        boy->SetActive(false);
        girl->SetActive(false);
        cam = &world.CreateObject("Camera", &rig.transform()).AddComponent<vThirdPersonCamera>();
        getter = &world.CreateObject("Character choice").AddComponent<CharacterSelectionGetter>();
        getter->Boy = *boy;
        getter->Girl = *girl;
        getter->cam = *cam;
    }
};

struct CharacterSelectionGetterTest : ::testing::Test {
    void SetUp() override { Prefs::Install(nullptr); }
    void TearDown() override { Prefs::Install(nullptr); }
};

}  // namespace

TEST_F(CharacterSelectionGetterTest, TheStoredChildIsShownAndHandedToCameraGuideAndScoreKeeper) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored yet
        bool boyShown;
    };
    const Case cases[] = {{"nothing chosen yet: the girl", -1, false}, {"the boy", 0, true}, {"the girl", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the choice written by the previous case, so the cases can stand in any order.
        Prefs::Install(nullptr);
        if (c.stored >= 0) Prefs::Current().SetInt(kCharacterSelectionKey, c.stored);
        Level level(true);
        level.world.Step(0.02f);
        GameObject& shown = c.boyShown ? *level.boy : *level.girl;
        GameObject& hidden = c.boyShown ? *level.girl : *level.boy;
        // The number runs against the name: 0 is the boy and 1 the girl. With nothing stored the
        // getter ends at 1.
        EXPECT_EQ(level.getter->isSelectedBoy, c.stored < 0 ? 1 : c.stored);
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE(hidden.activeSelf());
        EXPECT_EQ(level.cam->target.Get(), &shown.transform());
        EXPECT_EQ(PathController::Instance->PlayerPos.Get(), &shown.transform());
        EXPECT_EQ(GameManager::Instance->Player.Get(), &shown.transform());
    }
}

TEST_F(CharacterSelectionGetterTest, ChoosingInTheMenuCarriesToTheNextLevel) {
    {
        // The inner block destroys the menu world before the level is built, so the choice cannot
        // travel through an object of the menu.
        World menu;
        GameObject& panel = menu.CreateObject("Character panel");
        auto& setter = panel.AddComponent<CharacterSelectionSetter>();
        setter.OpenArea = menu.CreateObject("Open area");
        menu.Step(0.02f);
        setter.SetBoy();
    }
    Level level(true);
    level.world.Step(0.02f);
    EXPECT_TRUE(level.boy->activeSelf());
    EXPECT_EQ(GameManager::Instance->Player.Get(), &level.boy->transform());
    // Switching later works the same way.
    level.getter->SetGirl();
    // No step runs between SetGirl and these checks: the switch and the camera's new target must
    // take effect within the call itself.
    EXPECT_TRUE(level.girl->activeSelf());
    EXPECT_FALSE(level.boy->activeSelf());
    EXPECT_EQ(level.cam->target.Get(), &level.girl->transform());
}

TEST_F(CharacterSelectionGetterTest, WithoutAPathGuideTheRestIsStillWired) {
    Level level(false);
    LogCapture log;
    level.world.Step(0.02f);
    EXPECT_FALSE(PathController::Instance);
    EXPECT_TRUE(level.girl->activeSelf());
    EXPECT_EQ(level.cam->target.Get(), &level.girl->transform());
    EXPECT_EQ(GameManager::Instance->Player.Get(), &level.girl->transform());
    EXPECT_FALSE(log.Contains("CharacterSelectionGetter", LogLevel::Error));
}

TEST_F(CharacterSelectionGetterTest, AMissingCameraIsReportedByName) {
    LogCapture log;
    Level level(false);
    // Cleared after the level has woken but before its first step, so the error has to come from
    // the getter's work in that step.
    level.getter->cam.Reset();
    level.world.Step(0.02f);
    EXPECT_TRUE(log.Contains("CharacterSelectionGetter", LogLevel::Error));
}

TEST(ObstaclePaste, SetCopiesTheBoxIntoTheObstacle) {
    World world;
    GameObject& crate = world.CreateObject("Crate");
    crate.AddComponent<BoxCollider>(Vec3(1.2f, 0.8f, 0.6f), Vec3(0, 0.4f, 0.1f));
    auto& obstacle = crate.AddComponent<NavMeshObstacle>();
    auto& paste = crate.AddComponent<ObstaclePaste>();
    world.Step(0.02f);
    ASSERT_TRUE(paste.CallMethod("Set"));
    // The test never assigns this reference; the component has to find the obstacle on its own
    // object.
    EXPECT_EQ(paste.navMeshObstacle.Get(), &obstacle);
    // The three sizes differ from each other and from the centre, so swapped axes or a size mixed
    // up with the centre would fail.
    EXPECT_EQ(obstacle.size, Vec3(1.2f, 0.8f, 0.6f));
    EXPECT_EQ(obstacle.center, Vec3(0, 0.4f, 0.1f));
}
