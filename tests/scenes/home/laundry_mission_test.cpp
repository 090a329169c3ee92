// The washing machine in the home: its entry, its close-up and its two groups of buttons, played through the
// close-up's camera with the pointer as a child plays them.
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/ui_controller.h"
#include "game/menus/screen_animation.h"
#include "game/player/virtual_joystick.h"
#include "game/quests/kitchen_interactable.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"
#include "scenes/home/mission_stage.h"
#include "scenes/home/missions/laundry_panel.h"

namespace filiz::testing {
namespace {

/// The laundry with a quest after it, as in the home, so that a giver whose quests are all done does not start
/// them over.
void BuildLaundryThenMore(HomeMissionContext& context, QuestData& entry) {
    BuildLaundryMission(context, entry);
    QuestData& after = context.kit.giver->questList.emplace_back();
    after.questISO = &QuestAssets::Quest("home.bath");
    after.PathTransform = context.home.start->transform();
}

class LaundryMission : public MissionStage {
protected:
    void Load(bool touch = false) { MissionStage::Load(BuildLaundryMission, touch); }
    void LoadWithMore() { MissionStage::Load(BuildLaundryThenMore); }

    KitchenInteractable& Entry() { return *world->Find("Laundry corner")->GetComponent<KitchenInteractable>(); }
    LaundryPanelStory& Story() { return *world->FindObjectOfType<LaundryPanelStory>(); }
    [[nodiscard]] bool InCloseUp() { return world->Find("Laundry close-up") != nullptr; }

    void Enter() {
        Entry().InteractAction(&Child());
        Seconds(0.3);
    }
    /// A click, or a tap on a touch device, where the named button shows through the camera of the moment.
    void PressButton(const std::string& name) {
        engine::GameObject* button = world->Find(name);
        ASSERT_NE(button, nullptr) << name;
        engine::Camera* eye = engine::Camera::main(*world);
        ASSERT_NE(eye, nullptr);
        const engine::Vec3 p = eye->WorldToScreenPoint(button->transform().position());
        ASSERT_GT(p.z, 0) << name << " is behind the camera";
        engine::InputEvent e;
        e.position = {p.x, p.y};
        if (world->input().TouchSupported()) {
            e.finger = 2;
            for (auto type : {engine::InputEvent::Type::TouchDown, engine::InputEvent::Type::TouchUp}) {
                e.type = type;
                world->input().Push(e);
                world->Step(1.0f / 60);
            }
        } else {
            e.type = engine::InputEvent::Type::MouseMove;
            world->input().Push(e);
            world->Step(1.0f / 60);
            e.button = engine::MouseButton::Left;
            for (auto type : {engine::InputEvent::Type::MouseDown, engine::InputEvent::Type::MouseUp}) {
                e.type = type;
                world->input().Push(e);
                world->Step(1.0f / 60);
            }
        }
        Seconds(0.7);  // the press goes in and out before the next
    }
    [[nodiscard]] int Score() const { return GameManager::Instance ? GameManager::Instance->Score : -1; }
    [[nodiscard]] std::string Display() { return Story().display ? Story().display->text : std::string(); }
    [[nodiscard]] int Chosen(int group) { return Story().Chosen(group); }
    /// The line the child reads at the bottom of the screen.
    [[nodiscard]] std::string Message() {
        const UIController* ui = UIController::Instance.Get();
        return ui && ui->textComponent ? ui->textComponent->text : std::string();
    }
    [[nodiscard]] bool FollowCameraIsMain() {
        engine::Camera* eye = engine::Camera::main(*world);
        return eye && &eye->gameObject() == kit.rig.camera;
    }
};

TEST_F(LaundryMission, TheEntryAnswersOnlyWhileItsQuestRuns) {
    Load();
    ASSERT_TRUE(quest->isActive);
    EXPECT_TRUE(Entry().CanInteract());
    quest->isActive = false;
    EXPECT_FALSE(Entry().CanInteract());
    Entry().InteractAction(&Child());
    Seconds(0.2);
    EXPECT_FALSE(InCloseUp());
}

// The whole play, by mouse and by touch: a start before anything is chosen does nothing; the right programme and
// temperature, then the start, complete the quest once with its points, and the close-up gives everything back.
class LaundryPlay : public LaundryMission, public ::testing::WithParamInterface<bool> {};

TEST_P(LaundryPlay, BothGroupsRightThenStartCompletesOnceAndGivesBackTheChild) {
    Load(GetParam());
    const engine::CursorLockMode cursorBefore = world->input().CursorLock();
    const int scoreBefore = Score();
    Enter();
    ASSERT_TRUE(InCloseUp());
    EXPECT_FALSE(kit.rig.root->activeSelf());
    EXPECT_FALSE(FollowCameraIsMain());
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::None);
    EXPECT_EQ(Chosen(0), 2);  // cotton
    EXPECT_EQ(Chosen(1), 3);  // 90°
    EXPECT_EQ(world->Find(VirtualJoystick::kMovementName), nullptr) << "the sticks steer no one in the close-up";

    EXPECT_NE(Display().find("Cotton"), std::string::npos) << Display();
    PressButton("Laundry start");
    EXPECT_EQ(Message(), "Not yet: choose eco and 30° first.");
    PressButton("Laundry programme eco");
    PressButton("Laundry start");  // the temperature is still wrong
    EXPECT_FALSE(quest->isCompleted);
    EXPECT_EQ(Message(), "Not yet: choose 30° first.") << "a start that did not work says what is still wrong";
    EXPECT_EQ(Story().NextStep(), LaundryPanelStory::Step::Temperature);
    Press(engine::Key::H);
    EXPECT_EQ(Message(), "Press the blue button with one dot: 30°.") << "H says the next step";

    PressButton("Laundry temperature 30");
    PressButton("Laundry start");
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(quest->isActive);
    PressButton("Laundry start");  // a press on the running machine pays nothing more
    Seconds(4);
    EXPECT_FALSE(InCloseUp()) << "the close-up closes once the machine is seen running";
    EXPECT_TRUE(ChildHasTheView());
    EXPECT_EQ(world->input().CursorLock(), cursorBefore);
    EXPECT_EQ(Score() - scoreBefore, DishwasherInteractableController::kPoints);
    EXPECT_FALSE(Entry().CanInteract());
    EXPECT_EQ(world->Find(VirtualJoystick::kMovementName) != nullptr, GetParam()) << "the sticks come back on touch";
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, LaundryPlay, ::testing::Bool());

TEST_F(LaundryMission, LeftHalfWayItKeepsTheChoicesAndTheRightOneStaysChosen) {
    Load();
    const engine::CursorLockMode cursorBefore = world->input().CursorLock();
    Enter();
    PressButton("Laundry programme eco");
    PressButton("Laundry programme quick");  // the right one is kept
    EXPECT_EQ(Chosen(0), 0);
    EXPECT_EQ(Message(), "Eco stays chosen: it uses the least water.");
    PressButton("Laundry temperature 60");  // before the right one, a wrong one is chosen
    EXPECT_EQ(Chosen(1), 2);

    Press(engine::Key::Escape);
    Seconds(0.2);
    EXPECT_FALSE(InCloseUp());
    EXPECT_TRUE(ChildHasTheView());
    EXPECT_EQ(world->input().CursorLock(), cursorBefore);
    EXPECT_FALSE(kit.pause.screen && kit.pause.screen->IsOpen()) << "the Escape that left opened the pause";

    // The quest given again after a return finds the machine as it was left, with its close-up shut.
    Enter();
    ASSERT_TRUE(InCloseUp());
    kit.giver->questList.front().onQuestGive.Raise();
    Seconds(0.2);
    EXPECT_FALSE(InCloseUp());
    EXPECT_TRUE(kit.rig.root->activeSelf());
    EXPECT_EQ(Chosen(0), 0);
    EXPECT_EQ(Chosen(1), 3);  // a wrong choice is not a step kept

    Enter();
    PressButton("Laundry temperature 30");
    PressButton("Laundry start");
    EXPECT_TRUE(quest->isCompleted);
}

TEST_F(LaundryMission, AHomeBuiltWithTheQuestDoneShowsTheMachineRunning) {
    QuestAssets::Quest("home.laundry").isCompleted = true;  // as a returning player's assets have it
    LoadWithMore();
    EXPECT_FALSE(Entry().CanInteract());
    EXPECT_EQ(Chosen(0), 0);
    EXPECT_EQ(Chosen(1), 0);
    EXPECT_EQ(Display(), "▶ Eco · 30°");
    EXPECT_EQ(Story().NextStep(), LaundryPanelStory::Step::Done);
}

}  // namespace
}  // namespace filiz::testing
