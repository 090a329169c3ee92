// The compost heaps: held buttons step nitrogen against carbon, the one balanced split (3 to 97) ends the
// close-up, the guide moves on to the next heap, and the last heap completes the quest once.
#include <gtest/gtest.h>

#include "../water/water_stage.h"
#include "engine/ui/selectable.h"
#include "game/city/city_texts.h"
#include "game/city/compost/element_meter.h"
#include "game/city/compost/recycle_ui_element_setter.h"
#include "game/core/localization_title_setter.h"
#include "game/menus/ui_repeat_button.h"
#include "game/player/path_controller.h"

using namespace water_test;

namespace {

// Builds compost heaps, the two step buttons, a player rig and a path guide on top of WaterStage.
// The vectors `meters` and `cameras` run parallel, so index i means the same heap in both, and
// `done` counts how often the setter reports the mission done.
struct CompostFixture : WaterStage {
    RecycleUIElementSetter* setter = nullptr;
    std::vector<ElementMeter*> meters;
    std::vector<GameObject*> cameras;
    GameObject* rig = nullptr;
    GameObject* child = nullptr;
    Button* plus = nullptr;
    Button* minus = nullptr;
    UI_RepeatButton* ownRepeat = nullptr;
    int done = 0;

    void Build(int heaps = 3) {
        WaterStage::Build([&, this](World& w) {
            rig = &w.CreateObject("Player");
            child = &w.CreateObject("Child", &rig->transform());
            w.CreateObject("Path guide").AddComponent<PathController>().PlayerPos = child->transform();
            GameObject& canvas = *w.Find("Canvas");
            GameObject& plusObject = w.CreateObject("Plus", &canvas.transform());
            plus = &plusObject.AddComponent<Button>();
            GameObject& minusObject = w.CreateObject("Minus", &canvas.transform());
            minus = &minusObject.AddComponent<Button>();
            // Minus brings its own repeater and plus does not, so that the setter can be seen
            // adding one where it is missing and keeping one that exists.
            ownRepeat = &minusObject.AddComponent<UI_RepeatButton>();
            // Both buttons start hidden; stepping to a heap shows them.
            plusObject.SetActive(false);
            minusObject.SetActive(false);
            setter = &w.CreateObject("Compost").AddComponent<RecycleUIElementSetter>();
            setter->IncraseAzot = *plus;
            setter->DecraseAzot = *minus;
            setter->myQuest = mission;
            setter->OnMissionDone.Connect(*setter, [this] { ++done; });
            for (int i = 0; i < heaps; ++i) {
                GameObject& heap = w.CreateObject("Heap " + std::to_string(i));
                auto& meter = heap.AddComponent<ElementMeter>();
                GameObject& eye = w.CreateObject("Heap camera", &heap.transform());
                // The close-up camera starts off, so an active one means that heap is being worked
                // on.
                eye.SetActive(false);
                meter.myCamera = eye;
                // Both labels get the same nitrogen text. That is enough here, because the tests
                // read the number put into the text and not its wording.
                for (Ref<LocalizationTitleSetter>* label : {&meter.AzotLevel, &meter.CarbonLevel}) {
                    auto& title = w.CreateObject("Label", &heap.transform()).AddComponent<LocalizationTitleSetter>();
                    title.Titles.push_back(
                        {LocalizedString(city_texts::kCompostNitrogen), city_texts::kLevelPointer, ""});
                    *label = title;
                }
                meters.push_back(&meter);
                cameras.push_back(&eye);
            }
        });
    }

    /// Gives heap `i` the split `azot` and steps to it with E.
    void Enter(int i, int azot) {
        // Overwrites the random starting split, which would make the number of steps
        // unpredictable. The two shares add up to 100.
        meters[i]->SetValues(azot, 100 - azot);
        meters[i]->InteractAction(child);
    }
    /// Holds a button down for `seconds`, then lets it go.
    void HoldButton(Button* button, float seconds) {
        // Calls the repeater directly instead of moving a pointer over the button. The release is
        // sent even if the button vanished during the hold.
        PointerEventData e;
        auto* repeat = button->gameObject().GetComponent<UI_RepeatButton>();
        repeat->OnPointerDown(e);
        Seconds(seconds);
        repeat->OnPointerUp(e);
    }
    // The place the guide points to now, or null when it has no target.
    [[nodiscard]] Transform* Guided() const { return PathController::Instance->TargetMission.Get(); }
};

}  // namespace

TEST_F(CompostFixture, HeapsStartAtARandomSplitThatAddsUpTo100AndRegisterInOrder) {
    Build();
    // Asserted, because the loop indexes three heaps. Their order matters, as the guide looks for
    // the next heap in it.
    ASSERT_EQ(setter->elementMeters.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(setter->elementMeters[i].Get(), meters[i]);
        EXPECT_GE(meters[i]->azotLevel, 0);
        EXPECT_LE(meters[i]->azotLevel, 100);
        EXPECT_EQ(meters[i]->azotLevel + meters[i]->karbonLevel, 100);
        // The labels must already show the starting split, before any step is made.
        EXPECT_EQ(meters[i]->AzotLevel->Titles.back().ReplacedText, std::to_string(meters[i]->azotLevel));
        EXPECT_EQ(meters[i]->CarbonLevel->Titles.back().ReplacedText, std::to_string(meters[i]->karbonLevel));
    }
}

TEST_F(CompostFixture, HoldingMinusFromTenBalancesAtThreeAndEndsTheCloseUp) {
    Build();
    // The middle heap is chosen so that an earlier one is still waiting when it is balanced. From
    // 10 down to 3 takes seven steps.
    Enter(1, 10);
    EXPECT_TRUE(cameras[1]->activeSelf());
    // The player's rig is off during the close-up and the cursor is free for the buttons; both are
    // undone once the heap balances.
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
    EXPECT_TRUE(plus->gameObject().activeSelf());
    EXPECT_TRUE(minus->gameObject().activeSelf());
    // Held well past the seven steps: the vanished button stops repeating at once.
    HoldButton(minus, 2);
    // The hold lasts longer than seven steps need, so a repeat that went on would have carried the
    // level below 3.
    EXPECT_EQ(meters[1]->azotLevel, 3);
    EXPECT_EQ(meters[1]->karbonLevel, 97);
    EXPECT_EQ(meters[1]->AzotLevel->Titles.back().ReplacedText, "3");
    EXPECT_EQ(meters[1]->CarbonLevel->Titles.back().ReplacedText, "97");
    EXPECT_TRUE(meters[1]->SetNormal);
    EXPECT_FALSE(plus->gameObject().activeSelf());
    EXPECT_FALSE(minus->gameObject().activeSelf());
    EXPECT_FALSE(cameras[1]->activeSelf());
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::Locked);
    // The first heap still waits, so the guide points there.
    EXPECT_EQ(Guided(), &meters[0]->transform());
    EXPECT_EQ(done, 0);
    // A balanced heap shows no prompt and ignores E.
    EXPECT_EQ(meters[1]->GetInteractionText(), meters[1]->InteractionText);
    // Stepping to a finished heap must not switch the camera on or the rig off again.
    meters[1]->InteractAction(child);
    EXPECT_FALSE(cameras[1]->activeSelf());
    EXPECT_TRUE(rig->activeSelf());
}

TEST_F(CompostFixture, OneStepBalancesOnlyFromNextToThreeAndTheBoundsHold) {
    Build();
    struct Case {
        int start;
        bool up;
        int after;
        bool balanced;
    };
    // 2 and 4 are one step from the only balanced split; 0 is never balanced and no division happens.
    for (const Case c :
         {Case{4, false, 3, true}, Case{2, true, 3, true}, Case{1, false, 0, false}, Case{0, true, 1, false},
          Case{100, true, 100, false}, Case{0, false, 0, false}, Case{5, false, 4, false}, Case{3, true, 4, false}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << (c.up ? " up" : " down"));
        // The cases share heap 0. Without this, the balanced first case would leave it finished,
        // and it would ignore the next E.
        meters[0]->SetNormal = false;
        Enter(0, c.start);
        // At 100 plus is off and at 0 minus is off, since a step there would leave the range.
        EXPECT_EQ(plus->interactable, c.start < 100);
        EXPECT_EQ(minus->interactable, c.start > 0);
        // The step methods are called directly, past the buttons' on or off state, so the bounds
        // must hold inside them: 100 stays 100 and 0 stays 0. Balance is judged on the split after
        // the step, so a heap that starts at 3 and goes up to 4 stays unfinished.
        if (c.up)
            setter->IncraseAzotLevel();
        else
            setter->DecraseAzotLevel();
        EXPECT_EQ(meters[0]->azotLevel, c.after);
        EXPECT_EQ(meters[0]->karbonLevel, 100 - c.after);
        EXPECT_EQ(meters[0]->SetNormal, c.balanced);
        // The buttons vanish only when the step has balanced the heap.
        EXPECT_EQ(plus->gameObject().activeSelf(), !c.balanced);
    }
}

TEST_F(CompostFixture, TheLastHeapCompletesTheQuestOnceInTheSameStep) {
    Build();
    // The heaps are finished in the order 1, 0, 2. After heap 1 the guide goes back to heap 0, and
    // after heap 0 it passes over the finished heap 1 to heap 2.
    Enter(1, 4);
    setter->DecraseAzotLevel();
    EXPECT_EQ(Guided(), &meters[0]->transform());
    Enter(0, 2);
    setter->IncraseAzotLevel();
    EXPECT_EQ(Guided(), &meters[2]->transform());
    // Two of three heaps are done, so the quest must still be running.
    EXPECT_TRUE(mission->isActive);
    Enter(2, 4);
    setter->DecraseAzotLevel();
    // Checked with no frame in between: the step that balances the last heap also completes the
    // quest.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_TRUE(next->isActive);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    // A stray step afterwards (the setter still holds the last heap) neither completes nor gives again.
    setter->IncraseAzotLevel();
    setter->DecraseAzotLevel();
    FinishNext();
    // Going up to 4 and back to 3 reaches the balanced split again, yet the mission is not
    // reported a second time.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(later->isActive);
}

TEST_F(CompostFixture, AButtonWithoutARepeaterGetsOneAndOneWithItKeepsIt) {
    Build();
    // Build gave plus no repeater, so this one was added by the setter. Two on one button would
    // step twice per repeat.
    EXPECT_EQ(plus->gameObject().GetComponents<UI_RepeatButton>().size(), 1u);
    ASSERT_EQ(minus->gameObject().GetComponents<UI_RepeatButton>().size(), 1u);
    EXPECT_EQ(minus->gameObject().GetComponent<UI_RepeatButton>(), ownRepeat);
    // Held through the widget, the plus button steps too.
    Enter(2, 0);
    HoldButton(plus, 1);
    // One second is time enough for the three steps from 0, and the hold stops at 3 although it
    // could go on.
    EXPECT_EQ(meters[2]->azotLevel, 3);
    EXPECT_TRUE(meters[2]->SetNormal);
}
