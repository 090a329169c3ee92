// The dish-washer's and the laundry machine's panels: the groups, the start check, the press, the close-up camera.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.h"
#include "game/water/dishwasher/camera_lerp_transform.h"
#include "game/water/dishwasher/dishwasher_button_interactable.h"
#include "game/water/dishwasher/dishwasher_camera_controller.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"
#include "water_stage.h"

using namespace water_test;

namespace {

// A group is an object with a controller, and its buttons are child objects of it. Button() sets
// only the type and the right-or-wrong mark and never hands over the controller; the first test
// asserts that the button refers to its group anyway, so the parent passed to CreateObject
// matters.
struct MachinePanelFixture : WaterStage {
    DishwasherInteractableController* machine = nullptr;
    int completions = 0;

    /// A button under `group`, at `x` on the panel.
    static DishwasherButtonInteractable& Button(World& w, DishwasherInteractableController& group, const char* name,
                                                DishwasherButtonType type, bool right, float x) {
        GameObject& o = w.CreateObject(name, &group.transform());
        o.transform().SetPosition({x, 0, 0});
        o.AddComponent<BoxCollider>(Vec3(0.2f));
        auto& b = o.AddComponent<DishwasherButtonInteractable>();
        b.ButtonType = type;
        b.IsTrueMod = right;
        return b;
    }
    DishwasherInteractableController& Group(World& w, const char* name) {
        return w.CreateObject(name).AddComponent<DishwasherInteractableController>();
    }
    void Press(DishwasherButtonInteractable& b) { b.InteractAction(nullptr); }
    // Picks the one group whose completion is counted and pays into the mission. The tests call it
    // while building, before any press, and a panel made of several groups calls it only for the
    // group that holds the start button.
    void Finish(DishwasherInteractableController& c) {
        machine = &c;
        c.myQuest = mission;
        c.CompletionEvent.Connect(c, [this] { ++completions; });
    }
};

}  // namespace

TEST_F(MachinePanelFixture, TheRightProgrammeThenStartCompletesOncePayingTwenty) {
    DishwasherButtonInteractable *eco = nullptr, *quick = nullptr, *start = nullptr;
    int presses = 0;
    Build([&](World& w) {
        auto& panel = Group(w, "Panel");
        Finish(panel);
        // The start check reads the groups listed here, so a panel with a single group has to list
        // itself for its own programme to count.
        panel.OtherControllers.push_back(panel);
        eco = &Button(w, panel, "Eco", DishwasherButtonType::Mode, true, 0);
        quick = &Button(w, panel, "Quick", DishwasherButtonType::Mode, false, 0.3f);
        start = &Button(w, panel, "Start", DishwasherButtonType::Start_Cancel, false, 0.6f);
        start->OnPressed.Connect(*start, [&] { ++presses; });
    });
    ASSERT_EQ(start->dishwasherInteractableController.Get(), machine);
    Press(*start);  // no programme yet
    // Outlasts the two-second press motion. A press on a start button that is still moving runs no
    // check, so without this wait the later presses would prove nothing about the programme.
    Seconds(2.1f);
    EXPECT_EQ(completions, 0);
    Press(*quick);
    Press(*start);
    Seconds(2.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(machine->IsEverytingTrue);

    Press(*eco);
    Press(*quick);  // a wrong choice after the right one keeps the group right
    EXPECT_TRUE(machine->IsEverytingTrue);
    Press(*start);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_TRUE(next->isActive);
    // Lets the start button come to rest first, so that it is the finished state, and not the
    // running motion, that keeps the next press from completing again.
    Seconds(2.1f);
    Press(*start);  // the machine runs; pressing again pays nothing and gives nothing
    Seconds(2.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Score(), 20);
    // Start was pressed before any choice, after Quick, after Eco and once more after completion,
    // which makes four. The mode buttons have no listener here, and a press that completes nothing
    // still raises the event.
    EXPECT_EQ(presses, 4);
    EXPECT_TRUE(next->isActive);
    // The extra press came when the next quest was already active, so it must not complete that
    // one either.
    EXPECT_FALSE(next->isCompleted);
}

TEST_F(MachinePanelFixture, APressGoesInAndOutInTwoSecondsAndPressesMeanwhileOnlyRaiseTheEvent) {
    DishwasherButtonInteractable* start = nullptr;
    DishwasherButtonInteractable* eco = nullptr;
    int presses = 0;
    Build([&](World& w) {
        auto& panel = Group(w, "Panel");
        Finish(panel);
        panel.OtherControllers.push_back(panel);
        start = &Button(w, panel, "Start", DishwasherButtonType::Start_Cancel, false, 0);
        eco = &Button(w, panel, "Eco", DishwasherButtonType::Mode, true, 0.3f);
        start->OnPressed.Connect(*start, [&] { ++presses; });
    });
    Press(*start);
    Seconds(1);
    // One second is half of the in-and-out motion, measured from a resting depth of 0.
    EXPECT_NEAR(start->transform().localPosition().z, 0.306f, 1e-4f);
    Press(*eco);
    Press(*start);  // still moving: the group is right now, but this press runs no check
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(start->isPressed);
    EXPECT_EQ(completions, 0);
    // This makes 2.05 seconds since the first press. Had the press at one second restarted the
    // motion, the button would still be moving until second 3.
    Seconds(1.05f);
    EXPECT_FALSE(start->IsAnimating());
    EXPECT_NEAR(start->transform().localPosition().z, 0, 1e-4f);
    Press(*start);
    EXPECT_EQ(completions, 1);
}

TEST_F(MachinePanelFixture, AButtonLeftHalfPressedWhenTheCloseUpClosesAnswersWhenItOpensAgain) {
    DishwasherButtonInteractable* start = nullptr;
    GameObject* panelObject = nullptr;
    Build([&](World& w) {
        auto& panel = Group(w, "Panel");
        panelObject = &panel.gameObject();
        Finish(panel);
        panel.OtherControllers.push_back(panel);
        start = &Button(w, panel, "Start", DishwasherButtonType::Start_Cancel, false, 0);
        // A resting depth other than 0 tells a return to the button's own place apart from a reset
        // to the origin.
        start->transform().SetLocalPosition({0, 0, 0.1f});
    });
    Press(*start);  // the programme is not chosen yet
    // A quarter of the motion has run, so the group is hidden while the button is pressed and away
    // from its resting place.
    Seconds(0.5f);
    panelObject->SetActive(false);
    world.Step(0.02f);
    panelObject->SetActive(true);
    // No frame has run since the panel was shown again, so the button must be back through the
    // hiding or showing itself and not through the rest of its motion.
    EXPECT_FLOAT_EQ(start->transform().localPosition().z, 0.1f);
    // This panel has no mode button, so the flag is set by hand. Completion then depends only on
    // whether the start button answers, which it would not do if it still counted as pressed.
    machine->IsEverytingTrue = true;
    Press(*start);
    EXPECT_EQ(completions, 1);
}

TEST_F(MachinePanelFixture, TheLaundryMachineNeedsBothItsProgrammeAndItsTemperature) {
    DishwasherButtonInteractable *cotton = nullptr, *hot = nullptr, *cool = nullptr, *start = nullptr;
    DishwasherInteractableController *programme = nullptr, *temperature = nullptr;
    Build([&](World& w) {
        auto& laundry = Group(w, "Laundry machine");
        Finish(laundry);
        programme = &Group(w, "Programme");
        temperature = &Group(w, "Temperature");
        // Only these two groups are asked when start is pressed, and both must be right. The start
        // button belongs to the laundry group, which also owns the mission and the completion
        // event.
        laundry.OtherControllers = {*programme, *temperature};
        cotton = &Button(w, *programme, "Cotton eco", DishwasherButtonType::Mode, true, 0);
        hot = &Button(w, *temperature, "90", DishwasherButtonType::Mode, false, 0.3f);
        cool = &Button(w, *temperature, "30", DishwasherButtonType::Mode, true, 0.6f);
        start = &Button(w, laundry, "Start", DishwasherButtonType::Start_Cancel, false, 0.9f);
    });
    struct Step {
        DishwasherButtonInteractable* press;
        // The total expected so far, not the gain of this step, which is why the last step still
        // says 1.
        int completions;
    };
    // Each step presses a button, lets its motion end, then presses start.
    for (const Step s : {Step{hot, 0}, Step{cotton, 0}, Step{cool, 1}, Step{hot, 1}}) {
        SCOPED_TRACE(s.press->gameObject().name);
        Press(*s.press);
        // Start follows in the same frame as the mode button, because a choice counts from its
        // press and not from the end of its motion. The wait below is for the start button, which
        // has to be at rest before the next step.
        Press(*start);
        Seconds(2.1f);
        EXPECT_EQ(completions, s.completions);
    }
    EXPECT_TRUE(programme->IsEverytingTrue);
    EXPECT_TRUE(temperature->IsEverytingTrue);
    EXPECT_FALSE(machine->IsEverytingTrue);  // the machine's own group is not listed, so its flag plays no part
    EXPECT_EQ(Score(), 20);
}

TEST_F(MachinePanelFixture, TheCloseUpCameraPressesWhatTheClickHitsAndKeepsItsLimits) {
    DishwasherButtonInteractable* eco = nullptr;
    DishwasherCameraController* view = nullptr;
    Build([&](World& w) {
        auto& panel = Group(w, "Panel");
        Finish(panel);
        panel.OtherControllers.push_back(panel);
        eco = &Button(w, panel, "Eco", DishwasherButtonType::Mode, true, 0.5f);
        // The controller sits on the camera's own object and gets no camera assigned; the check on
        // cam below shows that it finds this one.
        view = &camera->gameObject().AddComponent<DishwasherCameraController>();
    });
    EXPECT_EQ(view->cam.Get(), camera);
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
    ClickAt(eco->transform().position());
    EXPECT_TRUE(eco->isPressed);
    EXPECT_TRUE(log.Contains("Interacted with: Eco", LogLevel::Info));

    // Zoom: W narrows, S widens, both together hold, and the field of view stays within 20..100.
    struct Zoom {
        bool w, s;
        // The field of view expected after this step, which starts from where the step before left
        // it.
        float seconds, fov;
    };
    // From 60, both keys leave 60. W for one second takes off 30 and gives 30. W for three more
    // seconds would pass the lower limit and stops at 20, and S for five seconds runs up to the
    // upper limit of 100.
    for (const Zoom z :
         {Zoom{true, true, 1, 60}, Zoom{true, false, 1, 30}, Zoom{true, false, 3, 20}, Zoom{false, true, 5, 100}}) {
        if (z.w) Hold(Key::W, true);
        if (z.s) Hold(Key::S, true);
        Seconds(z.seconds);
        Hold(Key::W, false);
        Hold(Key::S, false);
        world.Step(0.02f);
        // At 30 degrees a second a frame of 0.02 seconds changes 0.6 degrees, so a tolerance of
        // 0.7 allows for one frame more or less.
        EXPECT_NEAR(camera->fieldOfView, z.fov, 0.7f) << z.w << z.s << z.seconds;
    }

    // The slide, facing the panel with the camera's right along -x: A (towards +x) moves only while the local x
    // is below maxX (-0.1), D (towards -x) only while it is above minX (-0.25).
    camera->transform().SetLocalPosition({-0.1f, 0, -5});
    camera->transform().SetLocalRotation(EulerToQuat({0, 180, 0}));
    Hold(Key::A, true);
    Seconds(0.5f);
    Hold(Key::A, false);
    world.Step(0.02f);
    // The camera starts exactly on maxX, and the limit is strict, so A must not move it at all.
    EXPECT_FLOAT_EQ(camera->transform().localPosition().x, -0.1f);
    Hold(Key::D, true);
    Seconds(1);
    Hold(Key::D, false);
    world.Step(0.02f);
    const float x = camera->transform().localPosition().x;
    EXPECT_LE(x, -0.25f);
    // The limit is checked before a move and the result is not clamped, so the last frame may
    // carry the camera past it by up to 5 * 0.02 = 0.1, to about -0.35.
    EXPECT_GT(x, -0.25f - 5 * 0.02f - 1e-4f);
}

TEST_F(MachinePanelFixture, TheCameraMoverCoversAShareOfTheWayEachFrameAndHandsThePlayerBack) {
    CameraLerpTransform* mover = nullptr;
    GameObject *rig = nullptr, *field = nullptr, *target = nullptr;
    int arrived = 0;
    Build([&](World& w) {
        rig = &w.CreateObject("Player");
        // The player starts hidden and the close-up shown; arrival has to swap the two.
        rig->SetActive(false);
        field = &w.CreateObject("Dish-washer close-up");
        target = &w.CreateObject("Camera point");
        target->transform().SetPosition({0, 0, 5});
        mover = &w.CreateObject("Mover").AddComponent<CameraLerpTransform>();
        mover->TargetObject = camera->transform();
        mover->Player = *rig;
        mover->GameField = *field;
        mover->OnTargetReachedEvent.Connect(*mover, [&] { ++arrived; });
    });
    // Setting a target does not start the motion. The mover waits for SetNeedBurst, so the camera
    // stays put for these three frames.
    mover->SetTarget(target->transform());
    Frames(3);
    EXPECT_EQ(camera->transform().position(), Vec3(0, 0, -5));  // stopped until the burst
    mover->SetNeedBurst(true);
    world.Step(0.02f);
    // The way from z -5 to z 5 is 10 long and a frame covers 5 percent of what is left, here 0.5.
    EXPECT_NEAR(camera->transform().position().z, -5 + 0.5f, 1e-4f);
    world.Step(0.1f);  // five times as long a frame, the same share
    // What is left after two frames is 10 * 0.95 * 0.95 = 9.025, so z is -4.025. A share scaled by
    // the frame's length would have gone much further.
    EXPECT_NEAR(camera->transform().position().z, -5 + 10 * (1 - 0.95f * 0.95f), 1e-4f);
    Frames(300);
    // After 302 frames the share alone leaves about 0.000002 of the way. The event must have come
    // once by then, not again in each frame spent at the target.
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(mover->OnTargetReached);
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_FALSE(field->activeSelf());
}
