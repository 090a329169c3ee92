/*
 * Plays through the fruit washing at the sink: a tap starts a stream, the stream fills a bowl,
 * fruits dipped into the water get washed, and the mission completes once bowl and fruits are both
 * done. KitchenStage supplies the objects and the helpers such as UseTap, Dip and Lift, and the
 * tests check state, score, tips and quest cards as frames pass. The order matters: the bowl
 * scores 10 only when it is full and the tap is closed again, a fruit earns 2 once, and its wash
 * counts towards the mission when it leaves the water. The last tests add the camera change and
 * the drag tool.
 */
#include <gtest/gtest.h>

#include "game/water/common/flexible_2d_axis_drag.h"
#include "game/water/fruit/fruit_wash_interactable.h"
#include "game/water/fruit/wash_fruit_base.h"
#include "game/water/kitchen_stage.h"

using namespace water_test;

namespace {

struct FruitWash : KitchenStage {
    void SetUp() override {
        KitchenStage::SetUp();
        Build();
    }
    /// Opens the tap and leaves it running for `seconds`.
    void RunWater(float seconds) {
        // UseTap toggles, so this needs a closed tap; called with the water running it would shut
        // it and fail the next check. The frames are counted after the tap has opened, so slightly
        // more than `seconds` of water may have flowed.
        UseTap();
        ASSERT_TRUE(tap->isTabOpen);
        Frames(static_cast<int>(seconds / 0.02f));
    }
};

}  // namespace

TEST_F(FruitWash, TheStreamShowsWhileTheTapIsOpenAndFillsTheBowlWhichScoresOnlyOnceTheTapIsClosed) {
    EXPECT_FALSE(stream->activeSelf());
    RunWater(2.5f);
    EXPECT_TRUE(stream->activeSelf());
    // About half a unit per second: 2.5 s give 1.25, and the extra 0.2 with its tolerance covers
    // the water that flows while the tap is still turning.
    EXPECT_NEAR(bowl->currentWaterLevel, 1.25f + 0.2f, 0.25f) << "filling from the moment the stream shows";
    EXPECT_FLOAT_EQ(water->transform().localScale().y, bowl->currentWaterLevel);
    EXPECT_FLOAT_EQ(water->transform().localScale().x, 0.5f);

    // Another 4 s would bring about 2 units more, well over the 2.5 at which the level must stop.
    // A full bowl alone earns nothing while the tap is open.
    Frames(200);  // long past full, with the tap still open
    EXPECT_TRUE(bowl->IFileedWithWater);
    EXPECT_FLOAT_EQ(bowl->currentWaterLevel, 2.5f);
    EXPECT_FLOAT_EQ(water->transform().localScale().y, 2.5f);
    EXPECT_FALSE(bowl->OneTimeScore);
    EXPECT_EQ(Score(), 0);

    // Called directly instead of through UseTap so the test can stop at the very frame in which
    // the turn ends, and then allow the bowl exactly one more to score.
    tap->InteractAction(nullptr);
    while (tap->isRotating || tap->switch_Mode != RotatorMode::None) Frames(1);
    EXPECT_FALSE(stream->activeSelf());
    Frames(1);
    EXPECT_TRUE(bowl->OneTimeScore) << "closing the tap scores within a frame";
    EXPECT_FALSE(tap->Interactable);
    tap->InteractAction(nullptr);
    Frames(30);
    EXPECT_FALSE(tap->isTabOpen) << "the locked tap ignores further clicks";
    EXPECT_EQ(Score(), 10);
}

TEST_F(FruitWash, ClosingEarlyScoresNothingAndOpeningAgainFillsOnFromTheLevelReached) {
    RunWater(1.0f);
    UseTap();
    // The level reached is kept as a measured value, since it depends on how long the tap took to
    // open and close. The 100 frames that follow show that a closed tap neither adds to it nor
    // drains it.
    const float reached = bowl->currentWaterLevel;
    EXPECT_GT(reached, 0.3f);
    Frames(100);
    EXPECT_FLOAT_EQ(bowl->currentWaterLevel, reached);
    EXPECT_FALSE(bowl->OneTimeScore);
    EXPECT_TRUE(tap->Interactable);

    // 6 s are worth about 3 units, enough to fill the bowl from any level.
    RunWater(6.0f);
    EXPECT_TRUE(bowl->IFileedWithWater);
    UseTap();
    Frames(1);
    EXPECT_TRUE(bowl->OneTimeScore);
}

TEST_F(FruitWash, AFruitIsWashedOnceByEnteringWaterAndNotByAnEmptyBowl) {
    Dip(0);
    EXPECT_FALSE(fruits[0]->isWashed) << "no water yet";
    Lift(0);
    // Just enough water to pass kWashLevel and far from full: washing depends on that level and
    // not on the bowl having scored.
    RunWater(0.4f);
    ASSERT_GE(bowl->currentWaterLevel, Bowl::kWashLevel);
    Dip(0);
    EXPECT_TRUE(fruits[0]->isWashed);
    Lift(0);
    Dip(0);
    Lift(0);
    // Three dips, one of them dry, earn 2 points in all. The bowl adds nothing because the tap is
    // still open.
    EXPECT_EQ(Score(), 2);
}

TEST_F(FruitWash, TheMissionCompletesOnceWhenTheBowlHasScoredAndEveryFruitIsWashed) {
    RunWater(5.5f);
    UseTap();
    Frames(1);
    ASSERT_TRUE(bowl->OneTimeScore);
    for (int i = 0; i < fruitCount; ++i) {
        Dip(i);
        // Still 0 after the last fruit has gone in, since completion waits for the Lift that ends
        // its wash.
        EXPECT_EQ(missionsDone, 0);
        Lift(i);
    }
    EXPECT_EQ(missionsDone, 1);
    EXPECT_TRUE(fruitQuest->isCompleted);
    EXPECT_EQ(InfoCards(), (std::vector<std::string>{"Fruit fact"}));
    EXPECT_EQ(QuestCards(), (std::vector<std::string>{"Dishes"}));
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::Locked);

    // Fruits that go in and out again change nothing: no second completion, no more points.
    for (int i = 0; i < fruitCount; ++i) {
        Dip(i);
        Lift(i);
    }
    EXPECT_EQ(missionsDone, 1);
    EXPECT_EQ(QuestCards(), (std::vector<std::string>{"Dishes"}));
    EXPECT_TRUE(nextQuest->isActive);
    EXPECT_FALSE(nextQuest->isCompleted);
    EXPECT_EQ(Score(), 10 + 2 * fruitCount);
}

TEST_F(FruitWash, WithEveryFruitWashedFirstTheMissionCompletesInTheFrameTheBowlScores) {
    RunWater(5.5f);
    for (int i = 0; i < fruitCount; ++i) {
        Dip(i);
        Lift(i);
    }
    EXPECT_EQ(missionsDone, 0);
    // With the fruits done, the bowl is the last condition. One frame notices that the tap is
    // closed and the next scores, so the mission must still be open when isTabClosed turns true
    // and complete one frame later.
    tap->InteractAction(nullptr);
    while (!bowl->isTabClosed) Frames(1);
    EXPECT_EQ(missionsDone, 0);
    Frames(1);
    EXPECT_EQ(missionsDone, 1);
    EXPECT_TRUE(fruitQuest->isCompleted);
}

TEST_F(FruitWash, AStreamThatMayNotFeedLeavesTheBowlDry) {
    leak->CanInteract = false;
    RunWater(2.0f);
    EXPECT_FLOAT_EQ(bowl->currentWaterLevel, 0.0f);
    // Permission is given back before the tag is changed, so that the second dry spell can only be
    // due to the tag.
    leak->CanInteract = true;
    leak->waterTag = "Other";
    Frames(50);
    EXPECT_FLOAT_EQ(bowl->currentWaterLevel, 0.0f) << "it feeds only what carries its tag";
}

TEST_F(FruitWash, FallenThingsArePutBackWhereTheyLayAtTheirOwnHeights) {
    GameObject& cloth = world.CreateObject("Cloth");
    // No frame runs before the loop first moves the cloth, yet (2, 1, 1) is where it must return.
    // The home position therefore has to be noted when the component is added, not in its first
    // frame.
    cloth.transform().SetPosition({2, 1, 1});
    WashFruitBase& tip = cloth.AddComponent<WashFruitBase>();
    struct Case {
        float y;
        bool fruitBack, tipBack;
    };
    // The heights close in on two separate limits: a fruit goes back at 0.646 but not at 0.7, a
    // thing with only a tip at 0.5 but not at 0.534. Both are placed anew in each round, so no
    // case depends on the one before.
    for (const Case c : {Case{0.7f, false, false}, Case{0.646f, true, false}, Case{0.6f, true, false},
                         Case{0.534f, true, false}, Case{0.5f, true, true}}) {
        fruits[0]->transform().SetPosition({3, c.y, 0});
        tip.transform().SetPosition({3, c.y, 1});
        Frames(1);
        EXPECT_EQ(fruits[0]->transform().position() == Beside(0), c.fruitBack) << c.y;
        EXPECT_EQ(tip.transform().position() == Vec3(2, 1, 1), c.tipBack) << c.y;
    }
}

TEST_F(FruitWash, TipsShowTheLyingOrTheHeldArrowAndNoneOnceInTheBowl) {
    GameObject& lying = world.CreateObject("Arrow to the fruit");
    GameObject& held = world.CreateObject("Arrow to the bowl");
    WashFruitBase& tip = fruits[0]->gameObject().AddComponent<WashFruitBase>();
    WashFruitBase& other = fruits[1]->gameObject().AddComponent<WashFruitBase>();
    tip.FirstObjectTip = lying;
    tip.SecondObjectTip = held;
    Frames(1);
    auto shown = [&] { return std::pair(lying.activeSelf(), held.activeSelf()); };

    tip.GiveTip();
    EXPECT_EQ(shown(), std::pair(true, false));
    // The signal reaches tips with whichever object was picked up, so a tip must compare the giver
    // with itself; without that, lifting one fruit would switch the arrows of the others.
    tip.IsHolded(&other);  // another fruit's pick-up
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_FALSE(tip.CurrentlyIsHolded);
    tip.IsHolded(&tip);
    EXPECT_EQ(shown(), std::pair(false, true));
    FlagMethodList questions;
    tip.ListFlagMethods(questions);
    // Find gives a pointer that is null for an unknown name, hence the ASSERT before it is
    // followed. The name is looked up as text, so it has to match the registered one exactly,
    // underscore included.
    ASSERT_TRUE(questions.Find("_CurrentlyIsHolded"));
    EXPECT_TRUE((*questions.Find("_CurrentlyIsHolded"))());
    tip.IsDropped(&tip);
    EXPECT_EQ(shown(), std::pair(true, false));

    RunWater(0.5f);
    tip.IsHolded(&tip);
    // Being in the bowl outranks being held: DroppedTrueArea keeps both arrows off through drop,
    // new pick-up and GiveTip, until Lift clears it.
    Dip(0);
    EXPECT_TRUE(tip.DroppedTrueArea);
    EXPECT_EQ(shown(), std::pair(false, false));
    tip.IsDropped(&tip);
    tip.IsHolded(&tip);  // picked up again while it lies in the bowl
    EXPECT_EQ(shown(), std::pair(false, false));
    tip.GiveTip();
    EXPECT_EQ(shown(), std::pair(false, false));
    Lift(0);
    EXPECT_FALSE(tip.DroppedTrueArea);
}

TEST_F(FruitWash, TheStationHandsOverToTheCloseUpWhoseToolsTakeItsCamera) {
    GameObject& rig = world.CreateObject("Player");
    GameObject& child = world.CreateObject("Boy", &rig.transform());
    GameObject& closeUp = world.CreateObject("Fruit close-up camera");
    closeUp.SetActive(false);
    closeUp.tag = "MainCamera";
    Camera& closeUpCamera = closeUp.AddComponent<Camera>();
    // The tool hangs below a camera object that is switched off, so it can take its camera only
    // when the station turns the close-up on.
    auto& drag = world.CreateObject("Drag tool", &closeUp.transform()).AddComponent<Flexible2DAxisDrag>();
    auto& station = world.CreateObject("Fruit station").AddComponent<FruitWashInteractable>();
    station.PlayableCamera = closeUp;
    world.input().SetCursorLock(CursorLockMode::Locked);
    Frames(1);
    FlagMethodList questions;
    station.ListFlagMethods(questions);
    const std::function<bool()>* used = questions.Find("IsInteracted");
    ASSERT_TRUE(used);
    EXPECT_FALSE((*used)());

    // The station is handed the child, yet the whole rig above it must go dark. No frame follows
    // before the checks, so camera, rig, cursor and the tool's camera all have to change within
    // this call.
    station.InteractAction(&child);
    EXPECT_TRUE((*used)());
    EXPECT_TRUE(closeUp.activeSelf());
    EXPECT_FALSE(rig.activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
    EXPECT_TRUE(station.IsInteracted());
    EXPECT_EQ(drag.cam.Get(), &closeUpCamera);
}

TEST_F(FruitWash, ThroughTheDragToolTheLastFruitIsCarriedIntoTheWaterAndOutWithItsTipsFollowing) {
    RunWater(5.5f);
    UseTap();
    // Starts at 1 so that the apple, fruit 0, is the only one left and its wash decides the
    // mission.
    for (int i = 1; i < fruitCount; ++i) {
        Dip(i);
        Lift(i);
    }
    GameObject& lying = world.CreateObject("Arrow to the fruit");
    GameObject& held = world.CreateObject("Arrow to the bowl");
    GameObject& apple = fruits[0]->gameObject();
    WashFruitBase& tip = apple.AddComponent<WashFruitBase>();
    tip.FirstObjectTip = lying;
    tip.SecondObjectTip = held;
    auto& tool = world.CreateObject("Drag tool").AddComponent<Flexible2DAxisDrag>();
    tool.mouseAxis = Flexible2DAxisDrag::Axis::Y;
    tool.keyAxis = Flexible2DAxisDrag::Axis::X;
    tool.CantInteract.push_back(tap->gameObject());
    // Wires the tool's signals to the tip by hand, so the arrows follow the real pick-up and drop
    // instead of direct calls as in the tip test.
    tool.OnHolded.ConnectForever([&](ITipGiver* giver) { tip.IsHolded(giver); });
    tool.OnDropped.ConnectForever([&](ITipGiver* giver) { tip.IsDropped(giver); });
    Frames(1);
    tip.GiveTip();
    EXPECT_TRUE(lying.activeSelf());

    const Vec2 at = Vec2(Camera::main(world)->WorldToScreenPoint(apple.transform().position()));
    // One event is reused for all input that follows. Fields that are not set again keep their
    // value, so the KeyUp still names A and the MouseUp happens at the last mouse position.
    InputEvent e;
    e.type = InputEvent::Type::MouseDown;
    e.position = at;
    world.input().Push(e);
    Frames(1);
    ASSERT_EQ(tool.DraggedObject(), &apple);
    FlagMethodList questions;
    tool.ListFlagMethods(questions);
    ASSERT_TRUE(questions.Find("WeHaveDraggerObject"));
    EXPECT_TRUE((*questions.Find("WeHaveDraggerObject"))()) << "a tip may wait on the hold";
    EXPECT_TRUE(held.activeSelf());
    EXPECT_FALSE(lying.activeSelf());

    // A carries it over the bowl, into the water.
    e.type = InputEvent::Type::KeyDown;
    e.key = engine::Key::A;
    world.input().Push(e);
    // 25 frames of 0.02 s at 2 units per second carry the apple 1 unit towards negative x, which
    // ends at x = 0 over the bowl.
    Frames(25);
    e.type = InputEvent::Type::KeyUp;
    world.input().Push(e);
    Frames(1);
    EXPECT_NEAR(apple.transform().position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(fruits[0]->isWashed);
    EXPECT_FALSE(held.activeSelf()) << "in the bowl, no tip shows";
    EXPECT_EQ(missionsDone, 0);

    // The mouse lifts it out of the water, which ends the wash.
    e.type = InputEvent::Type::MouseMove;
    // 25 pixels up are worth 0.5 units on the mouse axis, now y, and lift the apple to 1.5. The
    // mission completes here with the fruit still held; the mouse button comes up only afterwards.
    e.position = at + Vec2(0, 25);
    world.input().Push(e);
    Frames(2);
    EXPECT_NEAR(apple.transform().position().y, 1.5f, 1e-3f);
    EXPECT_EQ(missionsDone, 1);
    EXPECT_TRUE(fruitQuest->isCompleted);
    e.type = InputEvent::Type::MouseUp;
    world.input().Push(e);
    Frames(1);
    EXPECT_FALSE(tool.WeHaveDraggerObject());
    EXPECT_EQ(Score(), 10 + 2 * fruitCount);
}
