/*
 * Drives a Flexible2DAxisDrag through simulated clicks, mouse moves, keys and a touch stick, and
 * checks what it takes hold of, how far it carries it and when it lets go. The fixture adds one
 * tool to the PointerStage world and records the objects named by the tool's two signals in held
 * and dropped, while trace tells which objects were used. Mouse moves and key presses are followed
 * by Frames before their effect is checked. The expected distances rest on frames of 0.02 s, 0.02
 * units per pixel of mouse travel and 2 units per second of key press.
 */
#include <gtest/gtest.h>

#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/message_panel_stage.h"
#include "game/player/virtual_joystick.h"
#include "game/water/common/flexible_2d_axis_drag.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/faucet/screw_controller.h"
#include "game/water/fruit/wash_fruit_base.h"
#include "game/water/pointer_stage.h"

using namespace water_test;

namespace {

struct AxisDragFixture : PointerStage {
    Flexible2DAxisDrag* tool = nullptr;
    std::vector<GameObject*> held, dropped;

    void SetUp() override {
        // Some tests write UsingMobileControls into the current prefs, so the store is installed
        // afresh before the stage and tool are built, and again in TearDown, to keep one test's
        // setting out of the next.
        Prefs::Install(nullptr);
        PointerStage::SetUp();
        MakeTool();
    }
    void TearDown() override { Prefs::Install(nullptr); }
    // Kept apart from SetUp because the touch tests destroy the first tool and need another one
    // with the same recording. The signals pass an ITipGiver, so only objects that carry one can
    // show up in held and dropped.
    void MakeTool() {
        tool = &world.CreateObject("Drag tool").AddComponent<Flexible2DAxisDrag>();
        tool->OnHolded.ConnectForever([this](ITipGiver* tip) { held.push_back(tip->ReturnMyObject()); });
        tool->OnDropped.ConnectForever([this](ITipGiver* tip) { dropped.push_back(tip->ReturnMyObject()); });
    }
};

}  // namespace

TEST_F(AxisDragFixture, FiftyPixelsUpMoveTheHeldObjectOneMetreAlongXAndASecondOfDTwoAlongZ) {
    GameObject& apple = Ball("Apple", {0, 0, 5});
    Rigidbody& body = *apple.GetComponent<Rigidbody>();
    ClickDown(Centre());
    EXPECT_EQ(trace, (std::vector<std::string>{"Apple used by Drag tool"}));
    ASSERT_EQ(tool->DraggedObject(), &apple);
    // Read after the click, when the body has turned kinematic, so that the later comparison
    // measures the hold and not the short fall before it.
    const float y0 = apple.transform().position().y;  // it fell a little before the click
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);

    // 50 pixels at 0.02 units each give the 1.0 expected along x.
    MoveMouse(Centre() + Vec2(0, 50));
    Frames(1);
    EXPECT_NEAR(apple.transform().position().x, 1.0f, 1e-4f);

    Key(InputEvent::Type::KeyDown, engine::Key::D);
    // 50 frames of 0.02 s make one second, so z goes from 5 to 7. The 5 frames after the key is up
    // would show any drift that outlived the press.
    Frames(50);
    Key(InputEvent::Type::KeyUp, engine::Key::D);
    Frames(5);
    const Vec3 p = apple.transform().position();
    EXPECT_NEAR(p.z, 7.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, y0) << "held, it does not fall";

    Release(Centre() + Vec2(0, 50));
    Frames(1);
    EXPECT_FALSE(tool->WeHaveDraggerObject());
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    Frames(20);
    EXPECT_LT(apple.transform().position().y, -0.5f) << "let go, it falls where it was left";
    EXPECT_NEAR(apple.transform().position().x, 1.0f, 1e-3f);
}

TEST_F(AxisDragFixture, AHandleListedAsFixedTurnsOnAClickButStaysWhereItIs) {
    GameObject& handle = world.CreateObject("Tap handle");
    handle.transform().SetPosition({0, 0, 5});
    handle.AddComponent<BoxCollider>(Vec3(0.5f));
    RotatorTab& tap = handle.AddComponent<RotatorTab>();
    tap.TargetRotation = EulerToQuat({0, 90, 0});
    // CantInteract bars an object from being dragged but not from being used: the same click that
    // leaves the tool empty-handed starts the tap turning.
    tool->CantInteract.push_back(handle);
    ClickDown(Centre());
    EXPECT_FALSE(tool->WeHaveDraggerObject());
    EXPECT_TRUE(tap.isRotating);
    // On a held object 100 pixels would mean 2 units of travel, so an unchanged position shows
    // that the mouse has no grip on the handle. The 60 frames also give the tap time to finish its
    // turn.
    MoveMouse(Centre() + Vec2(0, 100));
    Frames(60);
    EXPECT_TRUE(tap.isTabOpen);
    EXPECT_EQ(handle.transform().position(), Vec3(0, 0, 5));
}

TEST_F(AxisDragFixture, AnObjectWithATipAndNothingToUseIsPickedUpWithoutAPromptAndItsTipWithdrawn) {
    filiz::testing::MessagePanelStage panel(world);
    GameObject& lemon = Ball("Lemon", {0, 0, 5}, /*usable=*/false);
    GameObject& arrow = world.CreateObject("Arrow");
    WashFruitBase& tip = lemon.AddComponent<WashFruitBase>();
    tip.FirstObjectTip = arrow;
    Frames(1);
    MoveMouse(Centre());
    // The mouse rests on the lemon for a few frames before the press, so a prompt for a mere hover
    // would have had time to appear.
    Frames(3);
    EXPECT_EQ(panel.Shown(), "");
    Press(Centre());
    Frames(1);
    EXPECT_EQ(tool->DraggedObject(), &lemon);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_EQ(held, (std::vector<GameObject*>{&lemon}));
    Release(Centre());
    Frames(1);
    EXPECT_EQ(dropped, (std::vector<GameObject*>{&lemon}));
}

TEST_F(AxisDragFixture, WithLimitsTheObjectStaysInsideTheBox) {
    // The limits hold x and z between -10 and 10. Each drive is pushed well past them: 5000 pixels
    // are worth 100 units of x, and 200 frames of D are worth 8 units, which would take z from 5
    // to 13. The height stays at y0 because neither drive works on y here.
    tool->useLimits = true;
    GameObject& plum = Ball("Plum", {0, 1, 5});
    ClickDown(ScreenOf({0, 1, 5}));
    const float y0 = plum.transform().position().y;
    MoveMouse(ScreenOf({0, 1, 5}) + Vec2(0, 5000));
    Key(InputEvent::Type::KeyDown, engine::Key::D);
    Frames(200);
    EXPECT_EQ(plum.transform().position(), Vec3(10, y0, 10));
    Key(InputEvent::Type::KeyUp, engine::Key::D);
    Key(InputEvent::Type::KeyDown, engine::Key::A);
    MoveMouse({0, 0});
    // 600 frames of A are worth 24 units, enough to cross from 10 to below -10 and meet the other
    // limit.
    Frames(600);
    EXPECT_EQ(plum.transform().position(), Vec3(-10, y0, -10));

    // Both drives on one axis add up.
    tool->useLimits = false;
    tool->keyAxis = Flexible2DAxisDrag::Axis::Y;
    tool->mouseAxis = Flexible2DAxisDrag::Axis::Y;
    // A is still down from the step before. In this one frame the mouse adds 50 * 0.02 = 1.0 and
    // the key takes away 2 * 0.02 = 0.04, which gives y0 + 0.96.
    MoveMouse({0, 50});
    Frames(1);
    EXPECT_NEAR(plum.transform().position().y, y0 + 1.0f - 0.04f, 1e-4f);
}

TEST_F(AxisDragFixture, OnTouchTheObjectStaysHeldUntilTheStickComesBackToRestAfterMoving) {
    // Set before the replacement tool is made; the tool built in SetUp came into being without
    // this setting.
    Prefs::Current().SetInt("UsingMobileControls", 1);
    GameManager& keeper = world.CreateObject("Game").AddComponent<GameManager>();
    VirtualJoystick& stick = world.CreateObject(VirtualJoystick::kMovementName).AddComponent<VirtualJoystick>();
    world.Destroy(tool->gameObject());
    Frames(1);
    MakeTool();  // starts after the stick has joined the score keeper
    keeper.isCurrentSystemisMobile = true;
    GameObject& pear = Ball("Pear", {0, 0, 5});
    ClickDown(Centre());
    // With a stick present, lifting the finger does not drop the object. Letting go takes two
    // steps: the stick must first leave its rest position and then return to it, so the 30 idle
    // frames here must not count as a return.
    Release(Centre());
    Frames(30);
    ASSERT_EQ(tool->DraggedObject(), &pear) << "picked up but never moved: still held";
    EXPECT_TRUE(tool->IsMobile());

    // Ten frames of this input move x by 10 * 0.5 * 0.02 * 5 = 0.5 and z by 10 * 1 * 2 * 0.02 =
    // 0.4, from 5 to 5.4.
    stick.inputVector = {1, 0, 0.5f};
    Frames(10);
    EXPECT_EQ(tool->DraggedObject(), &pear);
    const Vec3 p = pear.transform().position();
    EXPECT_NEAR(p.x, 10 * 0.5f * 0.02f * 5, 1e-4f) << "the stick's forward part drives the mouse axis, per frame";
    EXPECT_NEAR(p.z, 5 + 10 * 1 * 2 * 0.02f, 1e-4f) << "its sideways part the key axis, per second";

    stick.inputVector = Vec3(0);
    Frames(1);
    EXPECT_FALSE(tool->WeHaveDraggerObject());
    EXPECT_FALSE(pear.GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(AxisDragFixture, AScrewThatIsInItsHoleIsUsedButNotPickedUp) {
    GameObject& screw = Ball("Screw", {0, 0, 5});
    Rigidbody& body = *screw.GetComponent<Rigidbody>();
    // Made kinematic beforehand, as a seated screw would be, so the last check can tell that the
    // click left the body's state alone.
    body.isKinematic = true;
    screw.AddComponent<ScrewController>().isPlaced = true;
    ClickDown(Centre());
    EXPECT_EQ(trace, (std::vector<std::string>{"Screw used by Drag tool"}));
    EXPECT_FALSE(tool->WeHaveDraggerObject());
    EXPECT_TRUE(body.isKinematic);
}

TEST_F(AxisDragFixture, AClickOnTheInterfaceReachesNothingBehindIt) {
    GameObject& apple = Ball("Apple", {0, 0, 5});
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = world.CreateObject("Back button", &canvas.transform());
    // The 200 by 200 image is anchored at the middle of the canvas and so covers the point that is
    // clicked, with the apple straight behind it.
    RequireRect(button).Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    button.AddComponent<UiImage>();
    ClickDown(Centre());
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(tool->WeHaveDraggerObject());

    // The button is released before the second click so that a new press is seen. With the image
    // switched off, the same click gets through, which proves that the image alone was in the way.
    Release(Centre());
    button.SetActive(false);
    Frames(1);
    ClickDown(Centre());
    EXPECT_EQ(tool->DraggedObject(), &apple);
}

TEST_F(AxisDragFixture, AToolThatWokeBeforeItsCloseUpsCameraLooksThroughTheCameraThatIsOn) {
    GameObject& closeUp = world.CreateObject("Sink camera");
    closeUp.SetActive(false);
    closeUp.tag = "MainCamera";
    closeUp.transform().SetPosition({10, 0, 0});
    closeUp.AddComponent<Camera>();
    // Each fruit lies 5 units in front of one of the two cameras, so both appear at the centre of
    // their own view. Which one gets picked up tells which camera the tool looked through.
    GameObject& orange = Ball("Orange", {10, 0, 5});
    Ball("Apple", {0, 0, 5});
    ASSERT_EQ(tool->cam.Get(), camera);

    camera->gameObject().SetActive(false);
    closeUp.SetActive(true);
    ClickDown(Centre());
    EXPECT_EQ(tool->DraggedObject(), &orange);
}

// Counterpart of the stick test: there is no stick whose return to rest could end the hold, so the
// release of the finger has to do it.
TEST_F(AxisDragFixture, OnTouchWithoutAStickTheLiftedFingerLetsGo) {
    Prefs::Current().SetInt("UsingMobileControls", 1);
    world.Destroy(tool->gameObject());
    Frames(1);
    MakeTool();
    GameObject& pear = Ball("Pear", {0, 0, 5});
    ClickDown(Centre());
    ASSERT_EQ(tool->DraggedObject(), &pear);
    Release(Centre());
    Frames(1);
    EXPECT_FALSE(tool->WeHaveDraggerObject());
}

TEST_F(AxisDragFixture, LeavingTheCloseUpMidDragLetsGoAndGivesTheBodyBack) {
    GameObject& apple = Ball("Apple", {0, 0, 5}, /*usable=*/false);
    apple.AddComponent<WashFruitBase>();
    ClickDown(Centre());
    ASSERT_EQ(tool->DraggedObject(), &apple);
    // No frame runs between this call and the checks, so the tool has to drop the object while it
    // is being switched off. Otherwise the body would stay kinematic and hang in the air.
    tool->gameObject().SetActive(false);
    EXPECT_FALSE(tool->WeHaveDraggerObject());
    EXPECT_EQ(dropped, (std::vector<GameObject*>{&apple}));
    EXPECT_FALSE(apple.GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(apple.GetComponent<Rigidbody>()->useGravity);
}
