// The cork board in Greenholm's recycling yard: its entry, its view and the way back, half-way and at the end,
// dragging onto the right pocket, a wrong one and the bare cork, by mouse and by finger, and a city built with
// the board already sorted.
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/city/board/cork_board_interaction.h"
#include "game/city/board/recycle_manager.h"
#include "game/city/board/recycleable_object_interaction.h"
#include "game/core/ui_controller.h"
#include "game/menus/screen_animation.h"
#include "scenes/city/city_stage.h"
#include "scenes/city/missions/board_mission.h"
#include "scenes/common/mission_closeup.h"

namespace filiz::testing {
namespace {

/// The board's quest running, after the park: the litter is done.
void BuildBoardRunning(CityMissionContext& context, QuestData& entry) {
    QuestAssets::Quest("city.trash").isCompleted = true;
    BuildBoardMission(context, entry);
}

/// The board sorted and the compost's quest running, as a player who comes back finds them.
void BuildBoardDone(CityMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildBoardMission);
    engine::GameObject& place = context.world.CreateObject("Next mission", &context.city.root->transform());
    place.transform().SetPosition(context.plan.playerStart);
    entry.questISO = &QuestAssets::Quest("city.compost");
    entry.questISO->isActive = true;
    entry.PathTransform = place.transform();
}

class BoardMission : public CityStage {
protected:
    void Load(bool touch = false) { CityStage::Load(BuildBoardRunning, touch); }

    [[nodiscard]] CorkBoardInteraction& Entry() const { return *world->FindObjectOfType<CorkBoardInteraction>(); }
    [[nodiscard]] MissionCloseUp& View() const { return *world->FindObjectOfType<MissionCloseUp>(true); }
    [[nodiscard]] RecycleManager& Manager() const { return *world->FindObjectOfType<RecycleManager>(); }
    [[nodiscard]] std::vector<RecycleableObjectInteraction*> Objects() const {
        return world->FindObjectsOfType<RecycleableObjectInteraction>();
    }
    [[nodiscard]] static const char* Name(RecycleableType type) {
        switch (type) {
            case RecycleableType::Paper:
                return "paper";
            case RecycleableType::Plastic:
                return "plastic";
            case RecycleableType::Glass:
                return "glass";
            case RecycleableType::Metal:
                return "metal";
            case RecycleableType::CD:
                return "CD";
            case RecycleableType::Battery:
                return "battery";
        }
        return "?";
    }
    [[nodiscard]] engine::Vec3 Pocket(RecycleableType type) const {
        return world->Find(std::string("Pocket ") + Name(type))->transform().position();
    }

    engine::CursorLockMode yardCursor_ = engine::CursorLockMode::None;

    /// Walks up to the board and uses it.
    void Enter() {
        yardCursor_ = world->input().CursorLock();
        const engine::Vec3 at = Entry().transform().position();
        StandAt({at.x + 0.3f, 0, at.z}, 270);
        Press(engine::Key::E);
        Seconds(0.3);
    }
    /// Presses on an object, moves over to a point and lets go: the mouse, or the first finger.
    void Drag(const RecycleableObjectInteraction& o, engine::Vec3 to, bool touch = false) {
        DragAt(OnScreen(o.transform().position()), OnScreen(to), touch);
    }
    /// The child is back: shown, seen through its own camera, with the cursor as the yard has it.
    void ExpectChildBack() {
        EXPECT_FALSE(View().IsIn());
        EXPECT_TRUE(ChildHasTheView());
        EXPECT_EQ(world->input().CursorLock(), yardCursor_);
    }
};

TEST_F(BoardMission, TheBoardAnswersOnlyWhileItsQuestRunsAndGivesTheChildBackWhenLeft) {
    Load();
    ASSERT_TRUE(quest->isActive);
    EXPECT_TRUE(Entry().Interactable);
    // The quest set aside, the board is silent and E opens nothing.
    quest->isActive = false;
    Seconds(0.1);
    EXPECT_FALSE(Entry().Interactable);
    Enter();
    EXPECT_FALSE(View().IsIn());
    quest->isActive = true;
    Seconds(0.1);
    Enter();
    ASSERT_TRUE(View().IsIn());
    EXPECT_FALSE(kit.rig.root->activeSelf());
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::None);
    EXPECT_TRUE(world->input().CursorVisible());
    // Escape half-way: one object sorted stays sorted, and the child is back.
    RecycleableObjectInteraction& first = *Objects().front();
    Drag(first, Pocket(first.Type));
    Seconds(0.5);
    EXPECT_FALSE(first.Interactable);
    Press(engine::Key::Escape);
    ExpectChildBack();
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    EXPECT_FALSE(Entry().IsInBoardView());
    Seconds(2);
    // In again, and out by the back button.
    Enter();
    ASSERT_TRUE(View().IsIn());
    EXPECT_FALSE(first.Interactable);
    View().backButton->onClick.Raise();
    Seconds(0.2);
    ExpectChildBack();
    EXPECT_TRUE(quest->isActive);
}

TEST_F(BoardMission, GivenAgainWhileTheViewIsOpenItGivesTheChildBack) {
    Load();
    Enter();
    ASSERT_TRUE(View().IsIn());
    RecycleableObjectInteraction& first = *Objects().front();
    Drag(first, Pocket(first.Type));
    kit.giver->questList[0].onQuestGive.Raise();
    Seconds(0.1);
    ExpectChildBack();
    EXPECT_FALSE(Entry().IsInBoardView());
    // What was sorted stays sorted.
    Seconds(2.2);
    EXPECT_FALSE(first.Interactable);
    EXPECT_LT(glm::distance(first.transform().position(), Pocket(first.Type)), 0.12f);
}

TEST_F(BoardMission, OnlyTheRightPocketTakesAnObjectAndTheLastEndsTheViewOnce) {
    Load();
    int given = 0;
    kit.giver->questList[0].onQuestGive.Connect(*kit.giver, [&given] { ++given; });
    Enter();
    ASSERT_TRUE(View().IsIn());
    ASSERT_EQ(Objects().size(), 8u);
    RecycleableObjectInteraction* found = nullptr;
    for (RecycleableObjectInteraction* o : Objects())
        if (o->Type == RecycleableType::Battery) found = o;
    ASSERT_NE(found, nullptr);
    RecycleableObjectInteraction& battery = *found;
    // Over the glass pocket, and over the bare cork, it stays where it was let go, still to be dragged.
    for (engine::Vec3 to :
         {Pocket(RecycleableType::Glass), battery.transform().position() + engine::Vec3(0, 0.2f, 0.1f)}) {
        Drag(battery, to);
        Seconds(2.5);
        EXPECT_TRUE(battery.Interactable);
        // Where it was let go, on its own plane in front of the pockets.
        EXPECT_LT(glm::distance(battery.transform().position(), to), 0.2f);
    }
    // Dragged far beyond the board, it stops at the cork's edge.
    Drag(battery, battery.transform().position() + engine::Vec3(0, 3, 0));
    EXPECT_LT(battery.transform().position().y, 2.3f);
    EXPECT_TRUE(battery.Interactable);
    // Over its own pocket it glides in, and a click on it then starts no drag.
    Drag(battery, Pocket(RecycleableType::Battery));
    EXPECT_FALSE(battery.Interactable);
    Seconds(2.2);
    const engine::Vec3 rest = battery.transform().position();
    EXPECT_LT(glm::distance(rest, Pocket(RecycleableType::Battery)), 0.12f);
    Drag(battery, Pocket(RecycleableType::Paper));
    Seconds(0.3);
    EXPECT_EQ(battery.transform().position(), rest);

    // The rest quickly one after the other: their glides overlap, and the board completes once, after the last.
    for (RecycleableObjectInteraction* o : Objects())
        if (o->Interactable) Drag(*o, Pocket(o->Type));
    EXPECT_TRUE(View().IsIn());
    EXPECT_FALSE(quest->isCompleted);
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_TRUE(Manager().IsCompleted());
    ExpectChildBack();
    EXPECT_FALSE(Entry().Interactable);
    EXPECT_EQ(given, 0);
    Enter();
    EXPECT_FALSE(View().IsIn());
}

TEST_F(BoardMission, ByFingerTheBoardIsSortedAndTheTouchControlsComeBack) {
    Load(/*touch=*/true);
    engine::GameObject* controls = world->Find("TouchControls");
    ASSERT_NE(controls, nullptr);
    Enter();
    ASSERT_TRUE(View().IsIn());
    EXPECT_FALSE(controls->activeSelf());
    for (RecycleableObjectInteraction* o : Objects()) {
        // Each a moment after the last, while the one before still glides.
        Drag(*o, Pocket(o->Type), /*touch=*/true);
        Seconds(0.4);
        EXPECT_FALSE(o->Interactable) << o->gameObject().name;
    }
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(View().IsIn());
    EXPECT_TRUE(kit.rig.root->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(BoardMission, ACityBuiltWithTheBoardSortedShowsEveryObjectInItsPocket) {
    CityStage::Load(BuildBoardDone);
    for (RecycleableObjectInteraction* o : Objects()) {
        EXPECT_FALSE(o->Interactable);
        EXPECT_LT(glm::distance(o->transform().position(), Pocket(o->Type)), 0.12f) << o->gameObject().name;
    }
    EXPECT_FALSE(Entry().Interactable);
    Enter();
    EXPECT_FALSE(View().IsIn());
}

}  // namespace
}  // namespace filiz::testing
