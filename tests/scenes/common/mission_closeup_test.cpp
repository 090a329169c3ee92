// The close-up takes the view from the rig and gives it back, by the back button and by Escape alike.
#include "scenes/common/mission_closeup.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/game_manager.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_panels.h"
#include "input_events.h"
#include "scenes/common/player_rig.h"
#include "scenes/common/quest_panels.h"

namespace filiz {
namespace {

using engine::Vec3;

/// Hiding the rig must not move what it holds; a settled child may still shift by a hair.
void ExpectSamePlaces(const std::vector<Vec3>& now, const std::vector<Vec3>& before, const char* when) {
    // Lists of unequal length end the check here, before the loop could read past the shorter one.
    // The number in a failure message is the place in ChildPlaces: 0 for the boy, 1 for the girl.
    ASSERT_EQ(now.size(), before.size());
    for (size_t i = 0; i < now.size(); ++i) EXPECT_LT(glm::distance(now[i], before[i]), 0.01f) << when << " " << i;
}

// The world holds the objects that the pointers refer to. SetUp builds them in order of need: the
// guide, the rig and the canvas come before the close-up, which is built from them.
class CloseUp : public ::testing::Test {
protected:
    engine::World world;
    PlayerRig rig;
    PathController* guide = nullptr;
    MissionCloseUp* closeUp = nullptr;
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        engine::Prefs::Install(nullptr);
        engine::GameObject& floor = world.CreateObject("Floor");
        // The box is one unit thick, so a centre at -0.5 puts its top face at height 0, the height
        // at which the rig is placed.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>(Vec3(40, 1, 40));
        world.CreateObject("GameManager").AddComponent<GameManager>();
        guide = &world.CreateObject("Path guide").AddComponent<PathController>();
        rig = BuildPlayerRig(world, {.position = {1, 0, 2}});
        // The choice matters later: after coming back, the girl has to be shown again and the boy
        // still hidden.
        ShowCharacter(rig, CharacterKind::Girl);
        canvas = &world.CreateObject("Interface");
        canvas->AddComponent<engine::Canvas>();
        closeUp = &BuildMissionCloseUp(world, rig, guide, *canvas, {.position = {4, 2, 0}, .lookAt = {4, 0.8f, 2}});
        Frames(60);  // the child settles on the floor
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // This only queues the event; a following Frames call lets the world act on it.
    void Key(engine::Key key, bool down) { world.input().Push(testing::KeyEvent(key, down)); }
    std::vector<Vec3> ChildPlaces() const {
        std::vector<Vec3> places;
        for (const engine::GameObject* o : {rig.boy, rig.girl}) places.push_back(o->transform().localPosition());
        return places;
    }
};

TEST_F(CloseUp, EnteringHandsTheViewOverAndEitherWayBackRestoresIt) {
    // Both ways run in turn on the same close-up, so the second round also proves that it can be
    // entered again after leaving.
    const std::vector<std::pair<const char*, std::function<void()>>> waysBack = {
        {"back button", [this] { closeUp->backButton->Press(); }},
        {"Escape",
         [this] {
             Key(engine::Key::Escape, true);
             Frames(1);
             Key(engine::Key::Escape, false);
         }},
    };
    engine::Camera* follow = engine::Camera::main(world);
    ASSERT_NE(follow, nullptr);
    // Were they the same camera, the checks for the view going over and coming back would pass
    // without anything having changed.
    ASSERT_NE(follow, closeUp->camera.Get());
    for (const auto& [name, back] : waysBack) {
        SCOPED_TRACE(name);
        // Locked and hidden is the opposite of what entering sets, so both the freeing and the
        // restoring show up as changes.
        world.input().SetCursorLock(engine::CursorLockMode::Locked);
        world.input().SetCursorVisible(false);
        const std::vector<Vec3> before = ChildPlaces();

        closeUp->Enter();
        Frames(3);
        EXPECT_TRUE(closeUp->IsIn());
        EXPECT_EQ(engine::Camera::main(world), closeUp->camera.Get());
        EXPECT_FALSE(rig.root->activeInHierarchy());
        EXPECT_TRUE(guide->isInMission);
        EXPECT_EQ(world.input().CursorLock(), engine::CursorLockMode::None);
        EXPECT_TRUE(world.input().CursorVisible());
        EXPECT_TRUE(closeUp->backButton->gameObject().activeInHierarchy());
        ExpectSamePlaces(ChildPlaces(), before, "while hidden");

        back();
        Frames(2);
        EXPECT_FALSE(closeUp->IsIn());
        EXPECT_EQ(engine::Camera::main(world), follow);
        // The close-up's camera has to give up the tag as well, not merely lose its place to the
        // follow camera.
        EXPECT_FALSE(closeUp->camera->gameObject().CompareTag("MainCamera"));
        EXPECT_TRUE(rig.root->activeInHierarchy());
        EXPECT_TRUE(rig.girl->activeInHierarchy()) << "the chosen child comes back";
        EXPECT_FALSE(rig.boy->activeInHierarchy());
        EXPECT_FALSE(guide->isInMission);
        EXPECT_EQ(world.input().CursorLock(), engine::CursorLockMode::Locked);
        EXPECT_FALSE(world.input().CursorVisible());
        EXPECT_FALSE(closeUp->backButton->gameObject().activeInHierarchy());
        ExpectSamePlaces(ChildPlaces(), before, "after coming back");
    }
}

TEST_F(CloseUp, TheLastQuestsFactFoldsAwayWhileInAndAFactThatComesThenShows) {
    const QuestPanels panels = BuildQuestPanels(world, *canvas);
    Frames(2);
    // The fact is open before the first entry, so that folding on Enter and unfolding on Leave can
    // both be seen. Thirty frames are half a second.
    panels.manager->AddInfo(QuestAssets::Quest("home.tap"));
    Frames(30);
    ASSERT_TRUE(panels.info->IsOpen());

    closeUp->Enter();
    Frames(30);
    EXPECT_FALSE(panels.info->IsOpen()) << "the finished quest's fact would cover the play area";
    closeUp->Leave();
    Frames(30);
    EXPECT_TRUE(panels.info->IsOpen()) << "it comes back with the child";

    closeUp->Enter();
    Frames(5);
    // A fact that arrives during the close-up opens although the earlier one was folded, and
    // leaving must not close it.
    panels.manager->AddInfo(QuestAssets::Quest("home.dishwasher"));
    Frames(5);
    EXPECT_TRUE(panels.info->IsOpen()) << "the close-up's own fact shows";
    closeUp->Leave();
    Frames(5);
    EXPECT_TRUE(panels.info->IsOpen());

    panels.info->UpdateAnimatorMobile();  // the child folds it, as by T
    // The card is already closed when Enter comes, so Leave has nothing to reopen. In the first
    // round it was Enter that did the folding, and there Leave had to undo it.
    closeUp->Enter();
    Frames(5);
    closeUp->Leave();
    Frames(5);
    EXPECT_FALSE(panels.info->IsOpen()) << "a card the child folded stays folded";
}

TEST_F(CloseUp, EnteringTwiceAndLeavingTwiceChangeNothingMore) {
    // The signals are counted as well as the state, because listeners would run again if a
    // repeated call fired: two Enter and three Leave calls must give one signal of each kind.
    int entered = 0, left = 0;
    closeUp->onEnter.ConnectForever([&] { ++entered; });
    closeUp->onLeave.ConnectForever([&] { ++left; });
    closeUp->Leave();
    EXPECT_EQ(left, 0) << "leaving before entering";
    EXPECT_TRUE(rig.root->activeInHierarchy());

    world.input().SetCursorLock(engine::CursorLockMode::Locked);
    closeUp->Enter();
    closeUp->Enter();  // a second entry must not take the freed cursor as the one to restore
    closeUp->Leave();
    closeUp->Leave();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(world.input().CursorLock(), engine::CursorLockMode::Locked);
}

TEST_F(CloseUp, EscapeStaysWithAMissionThatWantsItAndWithATextField) {
    // The order matters: the typing case adds a field that the loop does not remove, so if it ran
    // first it could hide a failure of the flag.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"turned off", [this] { closeUp->escapeLeaves = false; }},
        {"typing",
         [this] {
             engine::GameObject& name = world.CreateObject("Name field", &canvas->transform());
             engine::RequireRect(name);
             name.AddComponent<engine::InputField>().ActivateInputField();
         }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        // Set back to true for each case, so that in the typing case the active field alone keeps
        // Escape from leaving.
        closeUp->escapeLeaves = true;
        setUp();
        closeUp->Enter();
        Key(engine::Key::Escape, true);
        Frames(2);
        Key(engine::Key::Escape, false);
        Frames(1);
        EXPECT_TRUE(closeUp->IsIn());
        EXPECT_EQ(engine::Camera::main(world), closeUp->camera.Get());
        closeUp->Leave();
    }
}

/// Remembers which camera was the main one when it woke.
class WakeWitness : public engine::Component {
public:
    // Stays null until Awake runs, so null means not woken yet, as long as a main camera exists.
    engine::Camera* seen = nullptr;
    void Awake() override { seen = engine::Camera::main(world()); }
};

TEST_F(CloseUp, APlayAreaEntersWithItsObjectAndLeavingSwitchesItOff) {
    MissionCloseUp& area = BuildMissionCloseUp(
        world, rig, guide, *canvas,
        {.position = {4, 2, 0}, .lookAt = {4, 0.8f, 2}, .controlsKey = "mission.back", .playArea = true});
    // Placed under the switched-off area, so its Awake waits until the area becomes active.
    engine::GameObject& tool = world.CreateObject("Tool", &area.transform());
    auto& witness = tool.AddComponent<WakeWitness>();
    Frames(2);
    EXPECT_FALSE(area.gameObject().activeSelf()) << "built switched off";
    EXPECT_FALSE(area.IsIn());
    EXPECT_EQ(witness.seen, nullptr) << "the tool has not woken yet";

    // A mission's rule switches the area on: the close-up's camera is the main one before the tool wakes.
    area.gameObject().SetActive(true);
    // No frame has run since the switch, so entering has to happen within SetActive itself and not
    // in a later update.
    EXPECT_TRUE(area.IsIn());
    EXPECT_EQ(witness.seen, area.camera.Get());
    EXPECT_FALSE(rig.root->activeInHierarchy());
    ASSERT_TRUE(area.controlsHint);
    EXPECT_TRUE(area.controlsHint->activeInHierarchy());
    Frames(2);

    // The back button leaves and switches the area off.
    area.backButton->Press();
    Frames(1);
    // Being in and being active go together both ways: here the button ends the close-up and the
    // object goes off, while further down the object goes off and the close-up ends.
    EXPECT_FALSE(area.IsIn());
    EXPECT_FALSE(area.gameObject().activeSelf());
    EXPECT_TRUE(rig.root->activeInHierarchy());
    EXPECT_FALSE(area.controlsHint->activeInHierarchy());

    // A rule that switches the area off, as a finished mission does, gives the view back as well.
    area.gameObject().SetActive(true);
    Frames(1);
    area.gameObject().SetActive(false);
    // Again no frame lies in between: the view has to be back by the time SetActive returns.
    EXPECT_FALSE(area.IsIn());
    EXPECT_TRUE(rig.root->activeInHierarchy());
    EXPECT_FALSE(guide->isInMission);
}

}  // namespace
}  // namespace filiz
