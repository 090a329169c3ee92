// The dish-washer in the home: its entry, its close-up and what the panel's presses lead to, played with the
// hands a child has.
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/ui_controller.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/mission_stage.h"

namespace filiz::testing {
namespace {

class DishWasherMission : public MissionStage {
protected:
    void Open() {
        engine::GameObject* door = world->Find("Dish-washer");
        ASSERT_NE(door, nullptr);
        // On the floor in front of the machine, facing it.
        engine::Vec3 at = door->transform().TransformPoint({0, 0, -0.2f});
        at.y = plan_->Room(HomeRoom::Kitchen).floor.min.y;
        StandAt(at, 0);
        Press(engine::Key::E);
        Seconds(0.2);
    }
    [[nodiscard]] MissionCloseUp* CloseUp() const { return world->FindObjectOfType<MissionCloseUp>(true); }
    [[nodiscard]] bool In() const { return CloseUp() && CloseUp()->IsIn(); }
    [[nodiscard]] std::string Display() const {
        engine::GameObject* o = world->Find("Dish-washer panel display");
        return o ? o->GetComponent<engine::Text>()->text : "(no display)";
    }
    [[nodiscard]] std::string Message() const {
        const UIController* ui = UIController::Instance.Get();
        return ui && ui->textComponent ? ui->textComponent->text : std::string();
    }
    /// A click (or a tap: the first finger is the mouse) where a button shows through the close-up's camera.
    void Click(const char* button) {
        engine::GameObject* o = world->Find(button);
        ASSERT_NE(o, nullptr) << button;
        ASSERT_NE(engine::Camera::main(*world), nullptr);
        PressAt(OnScreen(o->transform().TransformPoint({0, 0, -0.01f})));
        Seconds(0.9);  // the press goes in and out
    }
    [[nodiscard]] int Score() const { return GameManager::Instance->Score; }
};

TEST_F(DishWasherMission, EcoThenStartRunsTheMachineOncePaysOnceAndGivesEverythingBack) {
    Load(BuildDishWasherMission);
    ASSERT_TRUE(quest->isActive);
    EXPECT_EQ(Display(), "Intensive");
    const engine::CursorLockMode lockBefore = world->input().CursorLock();
    Open();
    ASSERT_TRUE(In());
    EXPECT_TRUE(CloseUpHasTheView(*CloseUp()));
    EXPECT_TRUE(world->input().CursorVisible());

    // Start before eco, then another programme: answered, and the quest still runs.
    const MissionTipArrow* arrow = world->FindObjectOfType<MissionTipArrow>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->IsShowing());
    Click("Dish-washer start");
    EXPECT_TRUE(quest->isActive);
    EXPECT_NE(Message().find("eco"), std::string::npos) << Message();
    EXPECT_TRUE(arrow->IsShowing());
    Click("Dish-washer quick");
    EXPECT_NE(Message().find("more water"), std::string::npos) << Message();
    Click("Dish-washer start");
    EXPECT_FALSE(quest->isCompleted);
    EXPECT_EQ(Score(), 0);

    Click("Dish-washer eco");
    EXPECT_EQ(Display(), "🍃 Eco");
    EXPECT_FALSE(arrow->IsShowing());
    Click("Dish-washer quick");  // a wrong choice after eco keeps eco
    EXPECT_EQ(Display(), "🍃 Eco");
    Click("Dish-washer start");
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_EQ(Display(), "▶ Eco");
    Click("Dish-washer start");  // the machine runs: nothing more is paid

    // A moment later the child, the camera and the cursor are back, and the entry no longer answers.
    Seconds(2.5);
    EXPECT_EQ(Score(), 20);
    EXPECT_FALSE(In());
    EXPECT_TRUE(kit.rig.root->activeSelf());
    EXPECT_NE(engine::Camera::main(*world), CloseUp() ? CloseUp()->camera.Get() : nullptr);
    EXPECT_EQ(world->input().CursorLock(), lockBefore);
    EXPECT_EQ(world->Find("Dish-washer"), nullptr);
}

TEST_F(DishWasherMission, LeftHalfWayItGivesBackAndKeepsTheChoiceForTheNextVisit) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "keys and mouse");
        Load(BuildDishWasherMission, touch);
        const engine::CursorLockMode lockBefore = world->input().CursorLock();
        Open();
        ASSERT_TRUE(In());
        Click("Dish-washer eco");
        // Leave by Escape on a desktop, by the back button on a touch device.
        if (touch) {
            CloseUp()->backButton->onClick.Raise();
        } else {
            Press(engine::Key::Escape);
        }
        Seconds(0.2);
        EXPECT_FALSE(In());
        EXPECT_TRUE(kit.rig.root->activeSelf());
        EXPECT_EQ(world->input().CursorLock(), lockBefore);
        EXPECT_TRUE(quest->isActive);

        // The quest given again, as after a return, leaves the panel as it was; a second visit finishes it.
        kit.giver->questList.back().onQuestGive.Raise();
        EXPECT_EQ(Display(), "🍃 Eco");
        Open();
        ASSERT_TRUE(In());
        Click("Dish-washer start");
        EXPECT_TRUE(quest->isCompleted);
        Seconds(2.5);
        EXPECT_FALSE(In());
        EXPECT_EQ(Score(), 20);
        TearDown();
        SetUp();
    }
}

/// The dish-washer behind another quest that still runs, so that the giver does not start the list over.
void BuildAfterAnotherQuest(HomeMissionContext& context, QuestData& entry) {
    QuestData& first = context.kit.giver->questList.emplace_back();
    first.questISO = &QuestAssets::Quest("home.tap");
    first.PathTransform = context.home.start->transform();
    BuildDishWasherMission(context, entry);
}

TEST_F(DishWasherMission, AHomeBuiltWithTheQuestDoneShowsTheMachineRunningAndTheEntryStaysSilent) {
    QuestAssets::Quest("home.dishwasher").isCompleted = true;
    Load(BuildAfterAnotherQuest);
    EXPECT_TRUE(QuestAssets::Quest("home.tap").isActive);
    EXPECT_EQ(Display(), "▶ Eco");
    // No entry stands in front of the machine, to be used or to come between the child and the sink next to it.
    EXPECT_EQ(world->Find("Dish-washer"), nullptr);
    EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace filiz::testing
