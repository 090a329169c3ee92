// The rig as a level builds it: both children under one parent with the follow camera, and the touch controls.
#include "scenes/common/player_rig.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/core/game_manager.h"
#include "game/player/player_interactable_checker.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/v_third_person_input.h"
#include "game/player/virtual_joystick.h"
#include "input_events.h"
#include "scenes/common/touch_controls.h"

namespace filiz {
namespace {

using engine::Vec3;

// Gives each test a floor and a game manager but no rig. The rig's pointers are set by Build, so a
// test calls that first and may store settings or add objects before it.
class Rig : public ::testing::Test {
protected:
    engine::World world;
    PlayerRig rig;

    void SetUp() override {
        // Tests here store the chosen character and the input mode, and both would carry over
        // through the static store if it were not replaced.
        engine::Prefs::Install(nullptr);
        engine::GameObject& floor = world.CreateObject("Floor");
        // Half of the one metre box lies above its centre, so the walking surface is at y = 0.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>(Vec3(40, 1, 40));
        // The manager must exist before a child is shown, since the tests read the shown child
        // back through its Player.
        world.CreateObject("GameManager").AddComponent<GameManager>();
    }
    // The default start is off the origin and turned to face +x, so a position or a yaw that was
    // dropped on the way would show.
    void Build(Vec3 at = {2, 0, 3}, float yaw = 90) { rig = BuildPlayerRig(world, {.position = at, .yaw = yaw}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // A key stays down until its release is pushed. The tests below push presses only, so W, once
    // pressed, is held to the end of the test.
    void Key(engine::Key key, bool down) { world.input().Push(testing::KeyEvent(key, down)); }
};

// No frame is stepped here, so the rig is seen exactly as it was built: both children still
// hidden, and at the exact position asked for because physics has not moved them.
TEST_F(Rig, OneParentHoldsBothChildrenAndTheCamera) {
    Build();
    ASSERT_TRUE(rig.root && rig.boy && rig.girl && rig.camera);
    EXPECT_EQ(rig.root->name, "Player");
    for (engine::GameObject* child : {rig.boy, rig.girl, rig.camera})
        EXPECT_EQ(child->transform().parent(), &rig.root->transform()) << child->name;
    for (engine::GameObject* child : {rig.boy, rig.girl}) {
        EXPECT_FALSE(child->activeSelf()) << "the character choice shows one";
        EXPECT_TRUE(child->GetComponent<engine::CapsuleCollider>());
        EXPECT_TRUE(child->GetComponent<engine::Rigidbody>());
        EXPECT_FALSE(PlayerRig::Controller(*child).useContinuousSprint);
        EXPECT_EQ(PlayerRig::Input(*child).tpCamera.Get(), rig.followCamera);
        EXPECT_EQ(child->transform().position(), Vec3(2, 0, 3));
        auto* checker = child->GetComponent<PlayerInteractableChecker>();
        ASSERT_TRUE(checker);
        EXPECT_LT(checker->detectionRadius, 1.0f) << "indoors the reach must not pass through a wall";
        // A layer mask has one bit for each layer, so layer 3 is the value 8. The child's own bit
        // has to be missing from the mask.
        EXPECT_EQ(checker->interactableLayer & (1u << child->layer), 0u) << "the child would find itself";
    }
    EXPECT_TRUE(rig.camera->CompareTag("MainCamera"));
    EXPECT_EQ(rig.followCamera->cullingLayerv2 & (1u << kCharacterLayer), 0u) << "the child would block its camera";
}

TEST_F(Rig, TheStoredChoiceIsShownAtTheStart) {
    // Stored before the first frame, because the choice is read when the rig starts. ShowCharacter
    // is not called here, so only the stored 0 can have picked the boy.
    engine::Prefs::Current().SetInt("CharacterSelection", 0);
    Build();
    Frames(1);
    EXPECT_TRUE(rig.boy->activeInHierarchy());
    EXPECT_FALSE(rig.girl->activeInHierarchy());
    EXPECT_EQ(rig.followCamera->target.Get(), &rig.boy->transform());
    EXPECT_EQ(GameManager::Instance->Player.Get(), &rig.boy->transform());
}

TEST_F(Rig, TheShownChildWalksAndTheCameraFollowsBehind) {
    Build();
    ShowCharacter(rig, CharacterKind::Girl);
    EXPECT_TRUE(rig.girl->activeInHierarchy());
    EXPECT_FALSE(rig.boy->activeInHierarchy());
    EXPECT_EQ(GameManager::Instance->Player.Get(), &rig.girl->transform());
    // One second lets the camera settle at its distance before it is measured.
    Frames(60);
    // Facing +x, the camera stands on the -x side.
    const Vec3 behind = rig.camera->transform().position() - rig.girl->transform().position();
    EXPECT_NEAR(behind.x, -rig.followCamera->defaultDistance, 0.15f);

    Key(engine::Key::W, true);
    Frames(90);
    // The child starts at x = 2, so passing 6 means more than four metres in the 1.5 seconds W was
    // held.
    EXPECT_GT(rig.girl->transform().position().x, 6) << "forward is where the camera looks";
    EXPECT_NEAR(rig.girl->transform().position().y, 0, 0.03f);
    EXPECT_LT(rig.camera->transform().position().x, rig.girl->transform().position().x - 1.5f);
}

TEST_F(Rig, TheFigureIsAnimatedByTheMotion) {
    Build({0, 0, 0}, 0);
    ShowCharacter(rig, CharacterKind::Boy);
    auto* animator = rig.boy->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    Frames(30);
    EXPECT_TRUE(animator->GetBool("IsGrounded"));
    EXPECT_NEAR(animator->GetFloat("InputMagnitude"), 0, 0.01f);
    Key(engine::Key::W, true);
    Frames(90);
    EXPECT_NEAR(animator->GetFloat("InputMagnitude"), 1.0f, 0.05f) << "a run";
    // W is still down, so Shift turns the run into a sprint. The same value then climbs from 1 to
    // 1.5.
    Key(engine::Key::LeftShift, true);
    Frames(90);
    EXPECT_TRUE(animator->GetBool("IsSprinting"));
    EXPECT_NEAR(animator->GetFloat("InputMagnitude"), 1.5f, 0.05f) << "a sprint";
    Key(engine::Key::Space, true);
    Frames(2);
    const auto next = animator->GetNextAnimatorStateInfo();
    const auto current = animator->GetCurrentAnimatorStateInfo();
    // Two frames after the key the animator may still be blending, with the jump as its next
    // state, or may already be in it. Either will do.
    EXPECT_TRUE(next.IsName("JumpMove") || current.IsName("JumpMove")) << current.name << " " << next.name;
}

TEST_F(Rig, TheDrawnChildTakesAKerbAtASprintWithoutAHop) {
    engine::GameObject& kerb = world.CreateObject("Kerb");
    // Centred at 0.075 and 0.15 high, the kerb stands on the floor with its top at 0.15. It runs
    // from z = 4 to z = 12, so the child is still on it when the loop ends at 11.
    kerb.transform().SetPosition({0, 0.075f, 8});
    kerb.AddComponent<engine::BoxCollider>(Vec3(6, 0.15f, 8));
    Build({0, 0, 0}, 0);
    ShowCharacter(rig, CharacterKind::Girl);
    engine::Transform* hips = rig.girl->transform().Find("Hips");
    ASSERT_TRUE(hips);
    // The last column of the matrix is the translation, so this is the height at which the hips
    // are drawn, which is what a player sees, and not the height of the physics body.
    auto drawnHips = [&] { return hips->RenderMatrix()[3].y; };
    Frames(20);
    Key(engine::Key::W, true);
    Frames(15);
    Key(engine::Key::LeftShift, true);
    // How high the sprinting figure's hips ride on a level floor, then over the kerb and along its top.
    float flat = 0, overKerb = 0;
    bool leftTheGround = false;
    auto& controller = PlayerRig::Controller(*rig.girl);
    // Ends at z = 11, or after 300 frames, which is five seconds, so that a child stuck at the
    // edge fails the check below and does not hang the test.
    for (int i = 0; i < 300 && rig.girl->transform().position().z < 11; ++i) {
        Frames(1);
        const float z = rig.girl->transform().position().z;
        if (z > 1.5f && z < 3.3f) flat = std::max(flat, drawnHips());
        // The kerb's height is taken off so that both peaks compare directly. If the hips ride at
        // 0.90 on the floor, 1.05 on the kerb gives 0.90 and passes, while a hop to 1.08 gives
        // 0.93 and is over the limit of 0.92. The window opens 0.7 m before the edge, so a jump on
        // the approach counts too.
        if (z > 3.3f) overKerb = std::max(overKerb, drawnHips() - 0.15f);
        if (z > 3.3f) leftTheGround |= !controller.isGrounded;
    }
    ASSERT_TRUE(controller.isSprinting);
    EXPECT_GT(rig.girl->transform().position().z, 10.5f) << "snagged on the kerb";
    EXPECT_FALSE(leftTheGround);
    EXPECT_LT(overKerb, flat + 0.02f) << "the child hops over the kerb";
    EXPECT_GT(overKerb, flat - 0.05f) << "the child sinks into the kerb";
}

TEST_F(Rig, HidingTheRigHandsTheViewToAMissionCamera) {
    Build();
    ShowCharacter(rig, CharacterKind::Boy);
    engine::GameObject& closeUp = world.CreateObject("Close-up camera");
    closeUp.tag = "MainCamera";
    closeUp.AddComponent<engine::Camera>();
    closeUp.SetActive(false);
    Frames(2);
    // Both cameras carry the same tag, so the rig goes dark before the close-up lights up, and the
    // same order holds on the way back. At no point are two main cameras active.
    rig.root->SetActive(false);
    closeUp.SetActive(true);
    Frames(2);
    EXPECT_EQ(&engine::Camera::main(world)->gameObject(), &closeUp);
    closeUp.SetActive(false);
    rig.root->SetActive(true);
    Frames(2);
    EXPECT_EQ(&engine::Camera::main(world)->gameObject(), rig.camera);
}

TEST_F(Rig, TouchControlsDriveTheChildAndHideTheirButtonsWithIt) {
    // The mode is stored before the controls and the rig are built, so both start up for touch.
    engine::Prefs::Current().SetInt(vThirdPersonInput::kModeKey, 1);
    engine::GameObject& canvas = world.CreateObject("Interface");
    canvas.AddComponent<engine::Canvas>();
    const TouchControls controls = BuildTouchControls(world, canvas);
    Build({0, 0, 0}, 0);
    ShowCharacter(rig, CharacterKind::Boy);
    Frames(5);
    vThirdPersonInput& input = PlayerRig::Input(*rig.boy);
    EXPECT_TRUE(input.useMobileInput);
    EXPECT_EQ(input.moveJoystick.Get(), controls.moveStick);
    EXPECT_EQ(input.cameraJoystick.Get(), controls.lookStick);
    EXPECT_TRUE(controls.root->activeInHierarchy());

    // A finger pushes the move stick forward: the ring spans 40..260 at the bottom left.
    engine::InputEvent finger;
    finger.type = engine::InputEvent::Type::TouchDown;
    finger.finger = 3;
    finger.position = {150, 150};
    world.input().Push(finger);
    Frames(1);
    finger.type = engine::InputEvent::Type::TouchMove;
    // The ring's centre is (40 + 260) / 2 = 150 and its radius 110, so moving the finger up to 255
    // pushes the stick 105 of 110, almost fully forward. The finger keeps its number, which ties
    // the move to the touch that began it, and it is never lifted.
    finger.position = {150, 255};
    world.input().Push(finger);
    Frames(60);
    EXPECT_GT(rig.boy->transform().position().z, 1.5f);

    controls.jump->Press();
    Frames(1);
    EXPECT_TRUE(PlayerRig::Controller(*rig.boy).isJumping);

    rig.root->SetActive(false);
    Frames(1);
    // Hiding the rig hides the action buttons, but the look stick's own object stays active.
    EXPECT_FALSE(controls.jump->gameObject().activeSelf());
    EXPECT_FALSE(controls.interact->gameObject().activeSelf());
    EXPECT_TRUE(controls.lookStick->gameObject().activeSelf());
    rig.root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(controls.jump->gameObject().activeSelf());
}

TEST_F(Rig, TouchControlsHideOnADesktop) {
    engine::GameObject& canvas = world.CreateObject("Interface");
    canvas.AddComponent<engine::Canvas>();
    const TouchControls controls = BuildTouchControls(world, canvas);
    // The controls are built active and put themselves away on a frame, so one has to pass before
    // the check.
    Frames(1);
    EXPECT_FALSE(controls.root->activeSelf());
}

}  // namespace
}  // namespace filiz
