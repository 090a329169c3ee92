// The dripping tap in the home: its entry, its close-up and the way back, the swap and the screws by mouse and by
// touch, leaving half-way, and a home built with the tap already mended.
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "game/core/game_manager.h"
#include "game/menus/screen_animation.h"
#include "game/quests/kitchen_interactable.h"
#include "game/water/common/mini_game_mouse_interactor.h"
#include "game/water/common/water_drop_animation_event.h"
#include "game/water/faucet/remove_kitchen_faucet.h"
#include "game/water/faucet/screw_click_manager.h"
#include "game/water/faucet/screw_controller.h"
#include "game/water/faucet/screw_placement_controller.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/mission_stage.h"

namespace filiz::testing {
namespace {

/// The tap mended and the next quest running, as a player who comes back finds them: the flags are set once the
/// home is built, before its first frame.
void BuildTapMended(HomeMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildTapMission);
    engine::GameObject& place = context.world.CreateObject("Next mission", &context.home.root->transform());
    place.transform().SetPosition(context.plan.playerStart);
    entry.questISO = &QuestAssets::Quest("home.dishwasher");
    entry.questISO->isActive = true;
    entry.PathTransform = place.transform();
}

class TapMission : public MissionStage {
protected:
    void Load(bool touch = false) { MissionStage::Load(BuildTapMission, touch); }

    [[nodiscard]] engine::GameObject* Find(const std::string& name) const { return world->Find(name); }
    [[nodiscard]] KitchenInteractable& Entry() const { return *world->FindObjectOfType<KitchenInteractable>(); }
    [[nodiscard]] MissionCloseUp& CloseUp() const {
        return *world->FindObjectOfType<MissionCloseUp>(/*includeInactive=*/true);
    }
    [[nodiscard]] ScrewPlacementController& Mission() const {
        return *world->FindObjectOfType<ScrewPlacementController>();
    }
    [[nodiscard]] RemoveKitchenFaucet& Swap() const { return *world->FindObjectOfType<RemoveKitchenFaucet>(true); }
    [[nodiscard]] ScrewController& Screw(int i) const { return *Mission().screws[i]; }
    [[nodiscard]] engine::Vec3 Hole(int i) const {
        return world->Find("Screw hole " + std::to_string(i + 1))->transform().position();
    }
    [[nodiscard]] std::string TapState() const {
        const auto* tap = Find("Tap")->GetComponent<engine::Animator>();
        for (const char* state : {"Dry", "Dripping", "Stopped", "Closed", "Fixed", "Repaired"})
            if (tap->GetCurrentAnimatorStateInfo().IsName(state)) return state;
        return "?";
    }
    [[nodiscard]] int Score() const { return GameManager::Instance->Score; }

    engine::CursorLockMode roomCursor_ = engine::CursorLockMode::None;

    /// Walks the child to the entry and uses it.
    void Enter() {
        roomCursor_ = world->input().CursorLock();
        const engine::Vec3 at = Entry().transform().position();
        StandAt({at.x - 0.2f, 0, at.z}, 90);
        Press(engine::Key::E);
        Seconds(0.3);
    }
    /// A click, or on a touch screen a tap, where a point of the world shows.
    void PressOn(engine::Vec3 at, bool touch = false) { PressAt(OnScreen(at), touch); }
    void DragScrew(int screw, engine::Vec3 to) { DragAt(OnScreen(Screw(screw).transform().position()), OnScreen(to)); }
    void ClickWornFaucet(bool touch = false) {
        PressOn(Find("Worn faucet")->transform().position() + engine::Vec3(0, 0.09f, 0), touch);
    }
    /// The child is back: shown, looked at through its own camera, with the cursor as the room has it.
    void ExpectChildBack() {
        EXPECT_FALSE(CloseUp().IsIn());
        EXPECT_TRUE(ChildHasTheView());
        EXPECT_EQ(world->input().CursorLock(), roomCursor_);
    }
};

TEST_F(TapMission, TheTapDripsWhileItsQuestRunsAndItsEntryAnswersOnlyThen) {
    Load();
    ASSERT_TRUE(quest->isActive);
    EXPECT_EQ(TapState(), "Dripping");
    EXPECT_TRUE(Entry().CanInteract());
    // The quest set aside, the entry has nothing to say and E opens nothing.
    quest->isActive = false;
    Enter();
    EXPECT_FALSE(CloseUp().IsIn());
    quest->isActive = true;
    Enter();
    EXPECT_TRUE(CloseUp().IsIn());
    EXPECT_TRUE(CloseUpHasTheView(CloseUp()));
    EXPECT_TRUE(world->input().CursorVisible());
    // By keys and mouse the screws are dragged; the tap tool is not there to act on the same press.
    EXPECT_NE(world->FindObjectOfType<MiniGameMouseInteractor>(), nullptr);
    EXPECT_EQ(world->FindObjectOfType<ScrewClickManager>(true), nullptr);
}

TEST_F(TapMission, DropsLandWhileItDripsAndAnArrowShowsTheNextStepToAChildWhoWaits) {
    Load();
    int drops = 0;
    auto& relay = *Find("Tap")->GetComponent<WaterDropAnimationEvent>();
    relay.OnWaterDrop.Connect(relay, [&drops] { ++drops; });
    Seconds(4);
    EXPECT_GE(drops, 2);
    Enter();
    auto arrows = world->FindObjectsOfType<MissionTipArrow>(true);
    ASSERT_EQ(arrows.size(), 2u);
    const auto showing = [&] {
        int n = 0;
        for (MissionTipArrow* a : arrows) n += a->IsShowing() ? 1 : 0;
        return n;
    };
    Seconds(3);
    EXPECT_EQ(showing(), 0);
    Seconds(4);
    ASSERT_EQ(showing(), 1);
    // Over the worn faucet; the click that takes it off takes the arrow away.
    EXPECT_LT(glm::distance(arrows[0]->IsShowing() ? arrows[0]->restPoint : arrows[1]->restPoint,
                            Find("Worn faucet")->transform().position()),
              0.3f);
    ClickWornFaucet();
    EXPECT_EQ(showing(), 0);
    Seconds(3.2);
    drops = 0;
    Seconds(9);
    EXPECT_EQ(drops, 0);
    // Then over a loose screw, until the child gets on with it.
    ASSERT_EQ(showing(), 1);
    DragScrew(0, Screw(0).transform().position() * engine::Vec3(0, 1, 1) + Hole(0) * engine::Vec3(1, 0, 0));
    EXPECT_EQ(showing(), 0);
    // Leaving takes every arrow with it.
    Seconds(7);
    ASSERT_EQ(showing(), 1);
    Press(engine::Key::Escape);
    EXPECT_EQ(showing(), 0);
}

TEST_F(TapMission, BySwapAndDragItCompletesOncePaysOnceAndGivesTheChildBack) {
    Load();
    Enter();
    // Screws cannot be had before the new faucet is in place.
    EXPECT_EQ(Find("Screw 1"), nullptr);
    ClickWornFaucet();
    EXPECT_TRUE(Swap().isClicked);
    EXPECT_EQ(TapState(), "Stopped");
    Seconds(3.2);
    ASSERT_TRUE(Swap().IsSwapped());
    EXPECT_EQ(Find("Worn faucet"), nullptr);
    EXPECT_EQ(TapState(), "Closed");
    ASSERT_NE(Find("Screw 1"), nullptr);
    // Let go away from every hole, a screw stays where it was dropped.
    const engine::Vec3 before = Screw(0).transform().position();
    DragScrew(0, before + engine::Vec3(0, 0.04f, 0));
    EXPECT_TRUE(Screw(0).IsLoose());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Each screw lies level with a hole across the view; that is where a drag takes it.
        DragScrew(i, Screw(i).transform().position() * engine::Vec3(0, 1, 1) + Hole(i) * engine::Vec3(1, 0, 0));
        Seconds(0.6);
        EXPECT_TRUE(Screw(i).isPlaced);
    }
    EXPECT_TRUE(Mission().IsCompleting());
    EXPECT_EQ(TapState(), "Fixed");
    EXPECT_TRUE(quest->isActive);
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(quest->isActive);
    ExpectChildBack();
    EXPECT_EQ(Score(), 40);
    // Used again afterwards, nothing more happens: the entry is silent, the score stays.
    Enter();
    EXPECT_FALSE(CloseUp().IsIn());
    Seconds(3);
    EXPECT_EQ(Score(), 40);
    EXPECT_NE(TapState(), "Dripping");
}

TEST_F(TapMission, LeftHalfWayItKeepsWhatWasDoneAndFinishesOnTheSecondVisit) {
    Load();
    Enter();
    ClickWornFaucet();
    // Escape in the middle of the swap: the child is back, and the swap still ends.
    Seconds(0.3);
    Press(engine::Key::Escape);
    ExpectChildBack();
    // The close-up had Escape to itself: the same press did not pause the game.
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    Seconds(3.5);
    EXPECT_TRUE(Swap().IsSwapped());
    EXPECT_TRUE(quest->isActive);
    // Given again, as after a return through the menu, the mended part stays mended and dry.
    kit.giver->questList[0].onQuestGive.Raise();
    Seconds(0.1);
    EXPECT_TRUE(Swap().IsSwapped());
    EXPECT_EQ(Find("Worn faucet"), nullptr);
    EXPECT_NE(TapState(), "Dripping");

    Enter();
    ASSERT_TRUE(CloseUp().IsIn());
    DragScrew(0, Screw(0).transform().position() * engine::Vec3(0, 1, 1) + Hole(0) * engine::Vec3(1, 0, 0));
    Seconds(0.6);
    ASSERT_TRUE(Screw(0).isPlaced);
    const engine::Vec3 placed = Screw(0).transform().position();
    // Out by the back button this time.
    CloseUp().backButton->onClick.Raise();
    Seconds(0.2);
    ExpectChildBack();

    Enter();
    ASSERT_TRUE(CloseUp().IsIn());
    EXPECT_EQ(Screw(0).transform().position(), placed);
    EXPECT_TRUE(Screw(1).IsLoose());
    // A placed screw stays in its hole when pressed again.
    DragScrew(0, placed + engine::Vec3(0.1f, 0.05f, 0));
    EXPECT_EQ(Screw(0).transform().position(), placed);
    for (int i = 1; i < 4; ++i) {
        DragScrew(i, Screw(i).transform().position() * engine::Vec3(0, 1, 1) + Hole(i) * engine::Vec3(1, 0, 0));
        Seconds(0.6);
    }
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    ExpectChildBack();
    EXPECT_EQ(Score(), 40);
}

TEST_F(TapMission, ByTouchEachTappedScrewFindsAHoleOfItsOwn) {
    Load(/*touch=*/true);
    Enter();
    ASSERT_TRUE(CloseUp().IsIn());
    EXPECT_NE(world->FindObjectOfType<ScrewClickManager>(), nullptr);
    EXPECT_EQ(world->FindObjectOfType<MiniGameMouseInteractor>(true), nullptr);
    ClickWornFaucet(/*touch=*/true);
    Seconds(3.2);
    ASSERT_TRUE(Swap().IsSwapped());
    for (int i = 0; i < 4; ++i) PressOn(Screw(i).transform().position(), /*touch=*/true);
    Seconds(3);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Screw(i).isPlaced);
        // Four screws, four holes: none shares one.
        for (int j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(Screw(i).transform().position(), Screw(j).transform().position()), 0.05f);
    }
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(CloseUp().IsIn());
    EXPECT_TRUE(kit.rig.root->activeSelf());
    EXPECT_EQ(Score(), 40);
}

TEST_F(TapMission, AHomeBuiltWithTheTapMendedShowsItMendedAndSilent) {
    MissionStage::Load(BuildTapMended);
    EXPECT_EQ(Find("Worn faucet"), nullptr);
    ASSERT_NE(Find("New faucet"), nullptr);
    EXPECT_EQ(TapState(), "Repaired");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Screw(i).isPlaced);
    EXPECT_FALSE(Entry().CanInteract());
    Enter();
    EXPECT_FALSE(CloseUp().IsIn());
    EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace filiz::testing
