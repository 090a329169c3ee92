// The compost heaps in the city: their meters answer only while the quest runs, a heap's close-up gives back the
// child, the camera and the cursor when left half-way and when balanced, holding a button balances a heap at 3 to 97
// and leads the way on, the last heap completes the quest once, and a city built with it done shows it so.
#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/city/compost/element_meter.h"
#include "game/city/compost/recycle_ui_element_setter.h"
#include "game/player/path_controller.h"
#include "scenes/city/city_stage.h"
#include "scenes/common/mission_closeup.h"

namespace filiz::testing {
namespace {

/// The compost done and the next quest running, as a returning player has them, set once the city is built.
void BuildCompostDone(CityMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildCompostMission);
    entry.questISO = &QuestAssets::Quest("city.zerowaste");
    entry.questISO->isActive = true;
    entry.PathTransform = context.city.start->transform();
}

class CompostMission : public CityStage {
protected:
    [[nodiscard]] ElementMeter& Meter(int i) const {
        return *world->Find("Compost meter " + std::to_string(i + 1))->GetComponent<ElementMeter>();
    }
    [[nodiscard]] MissionCloseUp* CloseUpIn() const {
        for (MissionCloseUp* c : world->FindObjectsOfType<MissionCloseUp>(true))
            if (c->IsIn()) return c;
        return nullptr;
    }
    [[nodiscard]] float Fill(int heap, const char* bar) const {
        return world->Find("Compost bin " + std::to_string(heap + 1))->transform().Find(bar)->localScale().y;
    }
    /// Stands the child before a heap's meter, facing it, and presses E.
    void UseMeter(int i) {
        const engine::Transform& meter = Meter(i).transform();
        const engine::Vec3 front = meter.parent()->TransformDirection({0, 0, -1});
        const engine::Vec3 at = meter.position() + front * 1.0f;
        StandAt({at.x, 0, at.z}, glm::degrees(std::atan2(-front.x, -front.z)));
        Press(engine::Key::E);
        Seconds(0.2);
    }
    void ExpectChildBack() {
        world->Step(1.0f / 60);
        EXPECT_EQ(CloseUpIn(), nullptr);
        EXPECT_TRUE(ChildHasTheView());
        EXPECT_EQ(world->Find("CompostMore"), nullptr);
        EXPECT_EQ(world->Find("Compost panel"), nullptr);
    }
};

TEST_F(CompostMission, AMeterAnswersOnlyWhileTheQuestRunsAndItsCloseUpGivesAllBackWhenLeft) {
    Load(BuildCompostMission);
    ASSERT_TRUE(quest->isActive);
    // Every tube shows its heap's level from afar.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Meter(i).SetNormal);
        EXPECT_EQ(Meter(i).azotLevel + Meter(i).karbonLevel, 100);
        EXPECT_NEAR(Fill(i, "Nitrogen fill") / Fill(i, "Carbon fill"),
                    std::max(Meter(i).azotLevel, 1) / static_cast<float>(std::max(Meter(i).karbonLevel, 1)), 1e-3f);
    }
    quest->isActive = false;
    UseMeter(0);
    EXPECT_EQ(CloseUpIn(), nullptr);
    quest->isActive = true;
    const engine::CursorLockMode walking = world->input().CursorLock();
    Meter(0).SetValues(40, 60);
    UseMeter(0);
    ASSERT_NE(CloseUpIn(), nullptr);
    EXPECT_TRUE(CloseUpHasTheView(*CloseUpIn()));
    EXPECT_NE(world->Find("CompostLess"), nullptr);
    EXPECT_NE(world->Find("Nitrogen")->GetComponent<engine::Text>()->text.find("40"), std::string::npos);
    // A press is one step.
    HoldElement("CompostLess", 0.03);
    EXPECT_EQ(Meter(0).azotLevel, 39);
    // Left half-way, the heap keeps its levels, and the child, the camera and the cursor are back.
    Press(engine::Key::Escape);
    ExpectChildBack();
    EXPECT_EQ(world->input().CursorLock(), walking);
    EXPECT_FALSE(Meter(0).SetNormal);
    EXPECT_EQ(Meter(0).azotLevel, 39);
    // Given again, as after a return, an open close-up is put away.
    UseMeter(0);
    ASSERT_NE(CloseUpIn(), nullptr);
    kit.giver->questList[0].onQuestGive.Raise();
    ExpectChildBack();
}

TEST_F(CompostMission, HeldButtonsBalanceEachHeapAtThreeToNinetySevenAndTheLastCompletesTheQuestOnce) {
    Load(BuildCompostMission);
    int done = 0;
    RecycleUIElementSetter& setter = *world->FindObjectOfType<RecycleUIElementSetter>();
    setter.OnMissionDone.Connect(setter, [&done] { ++done; });
    struct Case {
        int start;
        const char* button;
    };
    // From 10 a held minus takes seven steps and stops at 3; from 2 and from 4 one step balances.
    const Case cases[] = {{10, "CompostLess"}, {2, "CompostMore"}, {4, "CompostLess"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Meter(i).SetValues(cases[i].start, 100 - cases[i].start);
        UseMeter(i);
        ASSERT_NE(CloseUpIn(), nullptr);
        HoldElement(cases[i].button, 1.5);
        EXPECT_TRUE(Meter(i).SetNormal);
        EXPECT_EQ(Meter(i).azotLevel, 3);
        EXPECT_EQ(Meter(i).karbonLevel, 97);
        ExpectChildBack();
        if (i < 2) {
            // The way leads on to the next heap that wants balance.
            EXPECT_FALSE(quest->isCompleted);
            EXPECT_EQ(PathController::Instance->TargetMission.Get(), &Meter(i + 1).transform());
        }
    }
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_EQ(done, 1);
    // A balanced heap is silent: E opens nothing.
    UseMeter(0);
    EXPECT_EQ(CloseUpIn(), nullptr);
    EXPECT_EQ(done, 1);
}

TEST_F(CompostMission, ACityBuiltWithTheCompostDoneShowsEveryHeapBalanced) {
    Load(BuildCompostDone);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Meter(i).SetNormal);
        EXPECT_EQ(Meter(i).azotLevel, 3);
    }
    UseMeter(1);
    EXPECT_EQ(CloseUpIn(), nullptr);
}

}  // namespace
}  // namespace filiz::testing
