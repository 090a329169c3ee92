// A mission's entry as the child meets it: the checker finds it from in front, and pressing E opens the play area,
// always for the plain entry and only while its quest runs for the gated one.
#include "scenes/common/mission_entry.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"
#include "game/player/player_interactable_checker.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_interactable_starter.h"
#include "game/quests/quest_iso.h"

namespace filiz {
namespace {

class Entry : public ::testing::Test {
protected:
    engine::World world;
    engine::GameObject* station = nullptr;
    engine::GameObject* area = nullptr;
    engine::GameObject* hall = nullptr;
    PlayerInteractableChecker* checker = nullptr;
    PathController* guide = nullptr;

    void SetUp() override {
        guide = &world.CreateObject("Path guide").AddComponent<PathController>();
        station = &world.CreateObject("Sink");
        station->transform().SetPosition({0, 0, 2});
        area = &world.CreateObject("Play area");
        area->SetActive(false);
        hall = &world.CreateObject("Hall");
        // The child stands a step in front of the entry, reaching as far as it does indoors.
        engine::GameObject& child = world.CreateObject("Girl");
        child.transform().SetPosition({0, 0.9f, 0.9f});
        checker = &child.AddComponent<PlayerInteractableChecker>();
        checker->detectionCenter = child.transform();
        checker->detectionRadius = 0.9f;
    }
    void PressE() {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = engine::Key::E;
        world.input().Push(e);
        world.Step(0.02f);
        e.type = engine::InputEvent::Type::KeyUp;
        world.input().Push(e);
        world.Step(0.02f);
    }
};

TEST_F(Entry, ThePlainEntryIsFoundAndOpensItsArea) {
    QuestInteractableStarter& entry = MakeStarterEntry(*station, {.promptKey = "quest.home.tap.title"}, {*area},
                                                       {*hall}, {}, engine::CursorLockMode::None);
    EXPECT_EQ(station->layer, kInteractableLayer);
    auto* box = station->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger) << "an entry must not block the child";
    world.Step(0.02f);
    EXPECT_EQ(checker->CurrentTarget(), static_cast<IInteractable*>(&entry));
    PressE();
    EXPECT_TRUE(area->activeSelf());
    EXPECT_FALSE(hall->activeSelf());
    EXPECT_TRUE(guide->isInMission);
}

TEST_F(Entry, TheGatedEntryAnswersOnlyWhileItsQuestRuns) {
    QuestISO quest;
    KitchenInteractable& entry = MakeQuestEntry(*station, {.promptKey = "quest.home.tap.title"}, quest, area);
    int opened = 0;
    entry.OnInteract.ConnectForever([&] { ++opened; });
    world.Step(0.02f);
    PressE();
    EXPECT_EQ(opened, 0) << "the quest has not been given";
    EXPECT_FALSE(entry.isInteracted());

    EXPECT_EQ(checker->CurrentTarget(), nullptr) << "an entry of a quest that does not run is out of reach";

    quest.isActive = true;
    world.Step(0.02f);  // the entry comes within reach at the end of the frame
    PressE();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(entry.isInteracted());
    EXPECT_EQ(checker->CurrentTarget(), static_cast<IInteractable*>(&entry));
}

TEST_F(Entry, AnEntryOutOfReachIsNotFound) {
    station->transform().SetPosition({0, 0, 4});
    MakeStarterEntry(*station, {.promptKey = "quest.home.tap.title"}, {*area}, {});
    world.Step(0.02f);
    EXPECT_EQ(checker->CurrentTarget(), nullptr);
    PressE();
    EXPECT_FALSE(area->activeSelf());
}

}  // namespace
}  // namespace filiz
