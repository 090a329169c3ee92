// The café's hours in the town: night and every light on when given, the entry and its close-up with the way
// back, arrows that repeat while held, wrong hours refused with a word, and right hours closing the café group by
// group before day comes, once.
#include <string>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/world_controller.h"
#include "game/energy/cafe/coffe_quest_controller.h"
#include "game/energy/cafe/tablet_clock_holder.h"
#include "game/menus/screen_animation.h"
#include "game/quests/kitchen_interactable.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/energy/energy_stage.h"
#include "scenes/energy/missions/cafe_mission.h"

namespace filiz::testing {
namespace {

class CafeMission : public EnergyStage {
protected:
    void Load(bool touch = false) { EnergyStage::Load(BuildCafeMission, touch); }

    [[nodiscard]] CoffeQuestController& Controller() const { return *world->FindObjectOfType<CoffeQuestController>(); }
    [[nodiscard]] KitchenInteractable& Entry() const { return *world->FindObjectOfType<KitchenInteractable>(); }
    [[nodiscard]] MissionCloseUp& CloseUp() const { return *world->FindObjectOfType<MissionCloseUp>(true); }
    [[nodiscard]] CafeNightLights& Lights() const { return *world->FindObjectOfType<CafeNightLights>(); }
    [[nodiscard]] bool Night() const {
        return WorldController::Instance->WorldCurrentDayState == WorldController::DayState::Night;
    }
    [[nodiscard]] std::string Shown(const char* card) const {
        return world->Find(card)->transform().Find("Time")->gameObject().GetComponent<engine::Text>()->text;
    }
    [[nodiscard]] int GroupsBurning() const {
        int n = 0;
        for (const CafeNightLights::Group& g : Lights().groups) {
            bool on = false;
            for (const auto& l : g.lights) on = on || l->enabled();
            n += on ? 1 : 0;
        }
        return n;
    }

    engine::CursorLockMode squareCursor_ = engine::CursorLockMode::None;

    void Enter() {
        squareCursor_ = world->input().CursorLock();
        const engine::Vec3 at = Entry().transform().position();
        StandAt({at.x, plan_->GroundHeight(at.x, at.z - 1.0f) + 0.05f, at.z - 1.0f}, 0);
        Press(engine::Key::E);
        Seconds(0.3);
    }
    /// Presses an element of the interface where it shows and holds it for `seconds`.
    void Hold(const std::string& element, double seconds) {
        HoldElement(element, seconds);
        Seconds(0.05);
    }
    void Click(const std::string& element) { Hold(element, 0.02); }
    void ExpectChildBack() {
        EXPECT_FALSE(CloseUp().IsIn());
        EXPECT_TRUE(ChildHasTheView());
        EXPECT_FALSE(world->Find("Café hours"));
    }
};

TEST_F(CafeMission, GivenItIsNightTheCafeBurnsAndItsEntryAnswersOnlyWhileTheQuestRuns) {
    Load();
    ASSERT_TRUE(quest->isActive);
    EXPECT_TRUE(Night());
    EXPECT_EQ(GroupsBurning(), 4);
    // The sign gives the hours to set.
    const std::string sign =
        world->Find("Sign print")->transform().Find("Print")->gameObject().GetComponent<engine::Text>()->text;
    EXPECT_NE(sign.find("18:30"), std::string::npos) << sign;
    EXPECT_NE(sign.find("22:00"), std::string::npos) << sign;
    quest->isActive = false;
    Enter();
    EXPECT_FALSE(CloseUp().IsIn());
    quest->isActive = true;
    Enter();
    ASSERT_TRUE(CloseUp().IsIn());
    EXPECT_TRUE(CloseUpHasTheView(CloseUp()));
    EXPECT_TRUE(world->Find("Café hours"));
    EXPECT_EQ(Shown("Opening card"), "22:30");
    // The tablets on the terrace show what the cards show.
    EXPECT_EQ(
        world->Find("Tablet 1 screen")->transform().Find("Print")->gameObject().GetComponent<engine::Text>()->text,
        "22:30");
}

TEST_F(CafeMission, HeldArrowsRepeatWrongHoursAreRefusedAndLeavingKeepsTheTablets) {
    Load();
    Enter();
    // A click is one step; held, the minutes run on by ten a second without moving the hour.
    Click("Opening card hour down");
    EXPECT_EQ(Shown("Opening card"), "21:30");
    Hold("Closing card minute down", 1.02);
    EXPECT_EQ(Shown("Closing card"), "22:19");
    Click("Confirm hours");
    EXPECT_FALSE(Controller().Accepted());
    EXPECT_EQ(GroupsBurning(), 4);
    EXPECT_TRUE(quest->isActive);
    // The word on the wrong hours shows in the message line, which no card and no button covers.
    engine::GameObject* line = world->Find("Message panel");
    ASSERT_TRUE(line && line->activeInHierarchy());
    const engine::Rect shown = engine::RequireRect(*line).CanvasRect();
    for (const char* part : {"Opening card", "Closing card", "Confirm hours", "Sign card", "Close-up controls"}) {
        const engine::Rect r = engine::RequireRect(*world->Find(part)).CanvasRect();
        const engine::Rect both = r.Intersect(shown);
        EXPECT_FALSE(both.width > 0.5f && both.height > 0.5f) << part << " covers the message line";
    }
    // Out by Escape: the child is back, and the tablets keep their times for the next visit.
    Press(engine::Key::Escape);
    ExpectChildBack();
    EXPECT_EQ(world->input().CursorLock(), squareCursor_);
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    Enter();
    ASSERT_TRUE(CloseUp().IsIn());
    EXPECT_EQ(Shown("Opening card"), "21:30");
    EXPECT_EQ(Shown("Closing card"), "22:19");
}

TEST_F(CafeMission, TheSignsHoursCloseTheCafeGroupByGroupThenDayComesOnce) {
    Load();
    Enter();
    for (int i = 0; i < 3; ++i) Click("Opening card hour down");
    EXPECT_EQ(Shown("Opening card"), "19:30");
    Click("Opening card hour down");
    Hold("Closing card minute up", 2.92);
    ASSERT_EQ(Shown("Opening card"), "18:30");
    ASSERT_EQ(Shown("Closing card"), "22:00");
    Click("Confirm hours");
    ASSERT_TRUE(Controller().Accepted());
    EXPECT_FALSE(Controller().ConfirmButton->IsInteractable());
    // The lamp over the sign first, then the rest, one group after another, in view.
    int before = GroupsBurning();
    EXPECT_EQ(before, 4);
    for (int step = 0; step < 4; ++step) {
        Seconds(0.82);
        const int now = GroupsBurning();
        EXPECT_EQ(now, before - 1) << step;
        before = now;
    }
    EXPECT_TRUE(Night());
    EXPECT_TRUE(CloseUp().IsIn());
    Seconds(0.6);
    EXPECT_FALSE(Night());
    EXPECT_TRUE(quest->isCompleted);
    ExpectChildBack();
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::Locked);
    // It stays done: the entry is silent and the café dark by day.
    Enter();
    EXPECT_FALSE(CloseUp().IsIn());
    EXPECT_EQ(GroupsBurning(), 0);
    EXPECT_TRUE(quest->isCompleted);
}

TEST_F(CafeMission, GivenAgainAfterAVisitByDayItIsNightWithTheCafeLitAndTheCloseUpShut) {
    Load();
    Enter();
    ASSERT_TRUE(CloseUp().IsIn());
    WorldController::Instance->ChangeState(WorldController::DayState::Day);
    EXPECT_EQ(GroupsBurning(), 0);
    kit.giver->questList[0].onQuestGive.Raise();
    Seconds(0.2);
    EXPECT_TRUE(Night());
    EXPECT_EQ(GroupsBurning(), 4);
    ExpectChildBack();
}

}  // namespace
}  // namespace filiz::testing
