/*
 * Steps two quest-bound interactables through a live World and checks what each use changes: the
 * message on display, the areas switched, the events raised and the path guide's mission flag.
 * EntryFixture supplies the world, the message stage and a guide; KitchenFixture adds an entry
 * whose prompt and use depend on a QuestISO that the tests flip by hand. The sink entry and the
 * bath starter are built inside a WakeScope and stepped one frame before their first use.
 * InteractAction with a player stands for the player's use, and with null for the mission's own
 * call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../message_panel_stage.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"
#include "game/quests/kitchen_interactable.h"
#include "game/quests/quest_interactable_starter.h"
#include "game/quests/quest_iso.h"

using namespace engine;
using namespace filiz;
using filiz::testing::MessagePanelStage;
using filiz::testing::TestWords;

namespace {

// The expected prompts come from the "tr" table; "en" holds the sink prompt alone, so a test in
// English would have no bath text to compare.
const std::map<std::string, std::map<std::string, std::string>> kWords = {
    {"tr",
     {{"sink.prompt", "Lavaboyu onarmak için E"},
      {"bath.prompt", "Banyoya girmek için E"},
      {"bath.after", "Musluğu aç"}}},
    {"en", {{"sink.prompt", "Press E to fix the sink"}}},
};

/// A finishing animation that a trigger starts.
ControllerPtr FinishStates() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Finish", ParameterType::Trigger});
    auto still = std::make_shared<AnimationClip>();
    still->name = "Still";
    AnimatorTransition toDone{"Done", {{"Finish", ConditionMode::If}}};
    // With no blend to wait out, the one frame stepped after the trigger is enough for Finishing()
    // to see "Done".
    toDone.duration = 0;
    controller->states.push_back({"Idle", still, 1, {toDone}});
    // "Done" has no way out, and both states share one clip, so the state's name is the only sign
    // that the trigger fired.
    controller->states.push_back({"Done", still, 1, {}});
    return controller;
}

// Members are destroyed in reverse order, so messages, declared after world, goes while the world
// it was built on still exists.
struct EntryFixture : ::testing::Test {
    TestWords words{kWords};
    World world;
    std::optional<MessagePanelStage> messages;
    // Points into world, so it must not be used once a test has destroyed the guide's object.
    PathController* guide = nullptr;
    QuestISO quest;
    GameObject* player = nullptr;

    void SetUp() override {
        messages.emplace(world);
        guide = &world.CreateObject("Path guide").AddComponent<PathController>();
        player = &world.CreateObject("Boy");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
};

struct KitchenFixture : EntryFixture {
    KitchenInteractable* entry = nullptr;
    Animator* animator = nullptr;
    GameObject* area = nullptr;
    int opened = 0;

    /// The entry as a scene builds it, woken only once every setting is in place.
    void Build(bool withAnimator = true) {
        // The scope ends when Build returns, so a test that wants the entry to wake with its quest
        // running sets quest.isActive before the call.
        World::WakeScope building(world);
        GameObject& sink = world.CreateObject("Sink");
        area = &world.CreateObject("Sink play area");
        entry = &sink.AddComponent<KitchenInteractable>();
        if (withAnimator) {
            animator = &sink.AddComponent<Animator>(FinishStates());
            entry->animator = *animator;
        }
        entry->TriggerName = "Finish";
        entry->myQuest = &quest;
        entry->localizedInteractionText = LocalizedString("sink.prompt");
        entry->CloseableArea = *area;
        entry->OnInteract.Connect(*entry, [this] { ++opened; });
    }
    // Dereferences animator, so call it only after Build(true).
    [[nodiscard]] bool Finishing() const { return animator->GetCurrentAnimatorStateInfo().IsName("Done"); }
};

}  // namespace

TEST_F(KitchenFixture, BeforeItsQuestTheEntryIsSilentAndInertYetClearsTheGuidesMissionMode) {
    Build();
    Frames(1);
    EXPECT_FALSE(area->activeSelf()) << "a fresh visit hides the play area";
    // Raised by hand, so the false checked below has to be Interact's doing, although it shows no
    // text.
    guide->isInMission = true;
    entry->Interact();
    EXPECT_EQ(messages->Shown(), "");
    EXPECT_FALSE(guide->isInMission);
    EXPECT_FALSE(entry->CanInteract());
    entry->InteractAction(player);
    entry->InteractAction(nullptr);
    Frames(1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Finishing());
    EXPECT_FALSE(entry->isInteracted());
}

// One entry goes through running and done. The player's call takes opened from 0 to 1, and the
// null call leaves it at 1 but fires the trigger, so the two callers have separate effects.
TEST_F(KitchenFixture, WhileItsQuestRunsThePlayerOpensTheAreaAndTheMissionPlaysTheFinish) {
    quest.isActive = true;
    Build();
    Frames(1);
    EXPECT_TRUE(area->activeSelf()) << "a visit that resumes the quest keeps the area";
    entry->Interact();
    EXPECT_EQ(messages->Shown(), "Lavaboyu onarmak için E");
    EXPECT_EQ(entry->GetInteractionText(), "Lavaboyu onarmak için E");

    entry->InteractAction(player);
    Frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Finishing()) << "the player never fires the finish";
    EXPECT_TRUE(entry->isInteracted());

    entry->InteractAction(nullptr);
    Frames(1);
    EXPECT_TRUE(Finishing());
    EXPECT_EQ(opened, 1) << "the mission's own call does not reopen the area";

    // Done: silent and inert again, and it stays marked as used.
    quest.isActive = false;
    quest.isCompleted = true;
    // With the quest no longer active the call is refused: opened keeps its 1, and the earlier
    // mark of use is not taken back.
    entry->InteractAction(player);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(entry->isInteracted());
}

TEST_F(KitchenFixture, TheMissionsCallWithoutAnAnimatorFiresNothingButCounts) {
    quest.isActive = true;
    Build(/*withAnimator=*/false);
    Frames(1);
    entry->InteractAction(nullptr);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(entry->isInteracted());
}

TEST_F(EntryFixture, AStarterSwitchesTheAreasAtEveryUseAndShowsItsFollowUp) {
    GameObject* bath = nullptr;
    GameObject* rig = nullptr;
    QuestInteractableStarter* starter = nullptr;
    {
        World::WakeScope building(world);
        bath = &world.CreateObject("Bath area");
        // The bath starts off and the rig on, so both switches show as a change.
        bath->SetActive(false);
        rig = &world.CreateObject("Rig");
        starter = &world.CreateObject("Bath").AddComponent<QuestInteractableStarter>();
        starter->OpenableArea = {*bath};
        starter->ClosableAreas = {*rig};
        starter->localizedInteractText = LocalizedString("bath.prompt");
        starter->localizedAfterInteractText = LocalizedString("bath.after");
        starter->mode = CursorLockMode::Locked;
    }
    Frames(1);
    starter->Interact();
    EXPECT_EQ(messages->Shown(), "Banyoya girmek için E");

    // The follow-up replaces the prompt on display.
    starter->InteractAction(player);
    EXPECT_EQ(messages->Shown(), "Musluğu aç");
    EXPECT_TRUE(bath->activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_TRUE(guide->isInMission);
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::Locked);

    // It keeps no state: a second use switches the same objects again.
    bath->SetActive(false);
    rig->SetActive(true);
    // Areas and mission flag are put back by hand, so the checks below see the second use alone.
    // This time the caller is null, and the starter acts just as it does for a player.
    guide->isInMission = false;
    Frames(10);
    starter->InteractAction(nullptr);
    EXPECT_TRUE(bath->activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_TRUE(guide->isInMission);
    EXPECT_EQ(messages->Shown(), "Musluğu aç");
    EXPECT_TRUE(starter->CanInteract());
}

TEST_F(EntryFixture, AStarterWithoutAFollowUpShowsNothingAfterItsUseAndWorksWithoutAGuide) {
    // The frame lets the destruction take effect before the starter looks for a guide; the
    // fixture's guide pointer is stale from here on.
    world.Destroy(guide->gameObject());
    Frames(1);
    auto& starter = world.CreateObject("Door").AddComponent<QuestInteractableStarter>();
    starter.InteractAction(player);
    EXPECT_EQ(messages->Shown(), "");
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
}
