// The school's computers: each switched to eco mode once by the interact key, the path guide led to the first one
// still on, and the quest completed once when the last is switched.
#include <gtest/gtest.h>

#include "../message_panel_stage.h"
#include "../quests/quest_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/energy/school/computer_controller.h"
#include "game/energy/school/computer_mission_controller.h"
#include "game/player/path_controller.h"
#include "game/player/player_interactable_checker.h"

using namespace quest_test;

namespace {

struct ComputersFixture : QuestScene {
    QuestISO* mission = nullptr;
    QuestISO* next = nullptr;
    QuestISO* later = nullptr;
    ComputerMissionController* controller = nullptr;
    PathController* guide = nullptr;
    GameObject* character = nullptr;
    std::unique_ptr<filiz::testing::MessagePanelStage> messages;
    std::vector<ComputerController*> desks;
    int done = 0;
    /// What the panels held when OnMissionDone was raised.
    std::vector<std::string> questsAtDone, infosAtDone;

    /// Three computers A, B, C two metres apart along x, registered in that order, and the character far away.
    /// With `computersFirst` the computers come before the mission in the scene, and so are enabled before it wakes.
    void Build(const std::function<void(World&)>& extra = {}, bool computersFirst = false) {
        mission = &Quest("Computers");
        next = &Quest("Green");
        later = &Quest("Later");
        Load([this, extra, computersFirst](QuestGiver& g) {
            World& w = g.world();
            for (QuestISO* q : {mission, next, later}) g.questList.push_back(Entry(*q));
            messages = std::make_unique<filiz::testing::MessagePanelStage>(w);
            guide = &w.CreateObject("Path guide").AddComponent<PathController>();
            auto place = [&] {
                for (const char* name : {"A", "B", "C"})
                    desks.push_back(&Computer(w, name, {2.0f * desks.size(), 0, 0}));
            };
            if (computersFirst) place();
            controller = &w.CreateObject("Computers mission").AddComponent<ComputerMissionController>();
            controller->myQuest = mission;
            controller->OnMissionDone.Connect(*controller, [this] {
                ++done;
                questsAtDone = QuestCards();
                infosAtDone = InfoCards();
            });
            if (!computersFirst) place();
            character = &w.CreateObject("Character");
            character->transform().SetPosition({0, 0, -50});
            auto& checker = character->AddComponent<PlayerInteractableChecker>();
            checker.detectionCenter = character->transform();
            checker.detectionRadius = 0.8f;
            checker.interactableLayer = 1u << kInteractableLayer;
            if (extra) extra(w);
        });
    }
    ComputerController& Computer(World& w, const std::string& name, Vec3 at) {
        GameObject& desk = w.CreateObject(name);
        desk.layer = kInteractableLayer;
        desk.transform().SetPosition(at);
        desk.AddComponent<SphereCollider>(0.3f);
        w.CreateObject(name + " screen", &desk.transform()).AddComponent<SpriteRenderer>();
        auto& computer = desk.AddComponent<ComputerController>();
        computer.interactionText = "Switch " + name;
        return computer;
    }
    /// The character steps up to a computer and presses E: pressed in one frame, released in the next.
    void SwitchAt(const ComputerController& computer) {
        character->transform().SetPosition(computer.transform().position());
        world.Step(0.02f);
        world.input().Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::E});
        world.Step(0.02f);
        world.input().Push({.type = InputEvent::Type::KeyUp, .key = engine::Key::E});
        world.Step(0.02f);
    }
    Transform* GuideTarget() const { return guide->TargetMission.Get(); }
};

}  // namespace

TEST_F(ComputersFixture, TheGuideGoesToTheFirstRegisteredComputerStillOnAndTheLastSwitchCompletesOnce) {
    Build();
    ComputerController& a = *desks[0];
    ComputerController& b = *desks[1];
    ComputerController& c = *desks[2];
    for (const ComputerController* desk : desks) {
        EXPECT_TRUE(desk->screenRenderer->enabled());
        EXPECT_FLOAT_EQ(desk->screenRenderer->color.g, 0) << "the screen glows red";
    }
    ASSERT_EQ(QuestCards(), std::vector<std::string>{"Computers"});

    SwitchAt(b);  // the middle one first: the guide goes back to A, not on to the nearer C
    EXPECT_TRUE(b.isEcoMode);
    EXPECT_FALSE(b.screenRenderer->enabled());
    EXPECT_EQ(GuideTarget(), &a.transform());

    // Again at B: nothing changes and the mission is not asked again, yet the prompt still shows.
    guide->SetNewTarget(&c.transform());
    SwitchAt(b);
    EXPECT_EQ(GuideTarget(), &c.transform());
    EXPECT_EQ(messages->Shown(), "Switch B");

    SwitchAt(a);
    EXPECT_EQ(GuideTarget(), &c.transform());
    EXPECT_EQ(done, 0);
    SwitchAt(c);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(questsAtDone, std::vector<std::string>{"Green"}) << "removed and the next given before the event";
    EXPECT_EQ(infosAtDone, std::vector<std::string>{"Computers fact"});
    EXPECT_TRUE(mission->isCompleted);

    SwitchAt(c);
    SwitchAt(a);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Green"}) << "a second completion would give the quest after";
}

TEST_F(ComputersFixture, AComputerEnabledTwiceIsListedTwiceAndTheMissionStillCompletes) {
    Build();
    desks[1]->SetEnabled(false);
    desks[1]->SetEnabled(true);
    ASSERT_EQ(controller->computers.size(), 4u);
    for (ComputerController* desk : desks) SwitchAt(*desk);
    EXPECT_EQ(done, 1);
}

TEST_F(ComputersFixture, AComputerSwitchedBeforeItsQuestStillCounts) {
    // The mission holds no quest state of its own: switching every computer completes the quest the scene set,
    // whichever quest is showing.
    Build();
    QuestManager::Instance->RemoveQuest(*mission);
    for (ComputerController* desk : desks) desk->InteractAction(nullptr);
    EXPECT_EQ(done, 1);
}

TEST_F(ComputersFixture, ComputersPlacedBeforeTheMissionAreCountedToo) {
    Build({}, /*computersFirst=*/true);
    ASSERT_EQ(controller->computers.size(), 3u);
    for (ComputerController* desk : desks) SwitchAt(*desk);
    EXPECT_EQ(done, 1);
}

TEST_F(ComputersFixture, ASecondMissionControllerRemovesItselfAndLeavesItsObject) {
    GameObject* second = nullptr;
    Build([&](World& w) {
        second = &w.CreateObject("Second mission");
        second->AddComponent<ComputerMissionController>();
    });
    EXPECT_EQ(ComputerMissionController::Instance.Get(), controller);
    EXPECT_EQ(second->GetComponent<ComputerMissionController>(), nullptr);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(controller->computers.size(), 3u);
}

TEST_F(ComputersFixture, MissingSettingsEndTheirStepWithAnErrorAndTheFrameGoesOn) {
    GameObject* bare = nullptr;
    Build([&](World& w) {
        bare = &w.CreateObject("No screen");
        bare->AddComponent<ComputerController>();
    });
    EXPECT_TRUE(log.Contains("No screen", LogLevel::Error)) << "a computer without a screen is named";
    bare->GetComponent<ComputerController>()->isEcoMode = true;
    controller->myQuest = nullptr;
    for (ComputerController* desk : desks) desk->InteractAction(nullptr);
    EXPECT_TRUE(log.Contains("no quest is set", LogLevel::Error));
    EXPECT_EQ(done, 0);
    world.Step(0.02f);
}
