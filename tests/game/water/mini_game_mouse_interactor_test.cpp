/*
 * Drives the mouse drag tool with pushed input events and whole frames, then checks what it holds,
 * where the held object goes and how its body is left on release. The stage's camera stands at the
 * origin looking along +z, and the things to grab lie at z 5. Events are only queued when pushed,
 * so a frame has to run before a result can be read. A screw's placing state and a canvas element
 * under the pointer can each keep the tool from taking hold. The plane that turns a pointer ray
 * into a drag position is tested alone, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/water/common/mini_game_mouse_interactor.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/faucet/screw_controller.h"
#include "game/water/faucet/screw_place_holder.h"
#include "game/water/pointer_stage.h"

using namespace water_test;

namespace {

// The angle in degrees between two unit rotations. The absolute value treats q and -q as the same
// rotation, and the cap at 1 keeps a rounding error from making acos return NaN. For a quarter
// turn the dot product is about 0.707, which gives 90.
float AngleBetween(Quat a, Quat b) {
    return 2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg;
}

struct MouseDragFixture : PointerStage {
    MiniGameMouseInteractor* tool = nullptr;

    void SetUp() override {
        // The base goes first, so the main camera already exists when the tool is created.
        PointerStage::SetUp();
        tool = &world.CreateObject("Mouse tool").AddComponent<MiniGameMouseInteractor>();
    }
};

}  // namespace

TEST_F(MouseDragFixture, TheHeldObjectFollowsThePointerInThePlaneFacingTheCameraKeepingItsGrabOffsetAndDepth) {
    GameObject& screw = Ball("Screw", {0, 0, 5});
    Rigidbody& body = *screw.GetComponent<Rigidbody>();
    // Grabbed off centre: the offset between the grab point and the object's origin is kept.
    const Vec2 grab = ScreenOf({0.1f, -0.1f, 5});
    ClickDown(grab);
    ASSERT_TRUE(tool->IsDragging());
    const Vec3 p0 = screw.transform().position();  // it fell a little before the click
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);

    MoveMouse(ScreenOf({1.1f, 0.9f, 5}));
    Frames(1);
    const Vec3 p = screw.transform().position();
    // The pointer went from (0.1, -0.1) to (1.1, 0.9), one unit on each axis, so the object moves
    // one unit from where it was grabbed, not from where it was created.
    EXPECT_NEAR(p.x, 1.0f + p0.x, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f + p0.y, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 5.0f);

    // With LockX the object's x is the pointer's own; y keeps its offset.
    tool->LockX = true;
    // The extra pixel makes this a new pointer position. It shifts y slightly, hence the wider
    // tolerance on y below.
    MoveMouse(ScreenOf({1.1f, 0.9f, 5}) + Vec2(0, 1));
    Frames(1);
    // The pointer's x is 1.1; with the grab offset still applied it would be about 1.0.
    EXPECT_NEAR(screw.transform().position().x, 1.1f, 1e-3f);
    EXPECT_NEAR(screw.transform().position().y, 1.0f + p0.y, 2e-2f);

    Release(ScreenOf({1.1f, 0.9f, 5}));
    Frames(1);
    EXPECT_FALSE(tool->IsDragging());
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
}

TEST_F(MouseDragFixture, TheVerticalAxisMovesTheHeldObjectTowardNegativeDepth) {
    GameObject& screw = Ball("Screw", {0, 0, 5});
    ClickDown(Centre());
    // The key counts as held until its KeyUp event, so it acts through the whole second that the
    // 50 frames make.
    Key(InputEvent::Type::KeyDown, engine::Key::W);
    Frames(50);
    const float z = screw.transform().position().z;
    EXPECT_LT(z, 5.0f - 1.0f);
    EXPECT_GT(z, 5.0f - 2.0f) << "at most 2 metres a second";
    Key(InputEvent::Type::KeyUp, engine::Key::W);
    Key(InputEvent::Type::KeyDown, engine::Key::S);
    Frames(50);
    EXPECT_GT(screw.transform().position().z, z);
}

TEST_F(MouseDragFixture, EveryUsableThingIsPickedUpBeforeItIsUsedEvenATapHandle) {
    GameObject& handle = world.CreateObject("Tap handle");
    handle.transform().SetPosition({0, 0, 5});
    handle.AddComponent<BoxCollider>(Vec3(0.5f));
    RotatorTab& tap = handle.AddComponent<RotatorTab>();
    tap.TargetRotation = EulerToQuat({0, 90, 0});
    ClickDown(Centre());
    // The handle has no Rigidbody and is held all the same. The one press both picks it up and
    // starts its turn.
    EXPECT_EQ(tool->DraggedObject(), &handle);
    EXPECT_TRUE(tap.isRotating);
}

TEST_F(MouseDragFixture, AScrewThatIsGoingIntoItsHoleIsNotPickedUpAndStaysKinematic) {
    GameObject& screw = Ball("Screw", {0, 0, 5});
    Rigidbody& body = *screw.GetComponent<Rigidbody>();
    // Puts the body and the flag by hand into the state of a screw on its way into a hole.
    body.isKinematic = true;
    body.useGravity = false;
    screw.AddComponent<ScrewController>().isPlacing = true;
    ClickDown(Centre());
    // The press still reaches the screw as a use, exactly once; only the pick-up is refused.
    EXPECT_EQ(trace, (std::vector<std::string>{"Screw used by Mouse tool"}));
    EXPECT_FALSE(tool->IsDragging());
    Release(Centre());
    Frames(10);
    EXPECT_TRUE(body.isKinematic);
    // Had the release given gravity back, ten frames of falling would show here.
    EXPECT_EQ(screw.transform().position(), Vec3(0, 0, 5));
}

TEST(DragPlane, MeetsARayOnlyInFrontOfItsOriginAndNeverWhenParallel) {
    // The normal comes first and a point on the plane second, so this is the plane z = 5 facing
    // the origin. A hit gives the distance along the ray: 5 from z 0, and 3 from z 8 looking back,
    // so the side it comes from does not matter.
    const DragPlane plane = DragPlane::Through({0, 0, -1}, {0, 0, 5});
    struct Case {
        Ray ray;
        std::optional<float> enter;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 5.0f},         {{{0, 0, 8}, {0, 0, -1}}, 3.0f},
        {{{0, 0, 8}, {0, 0, 1}}, std::nullopt},  // behind
        {{{0, 0, 5}, {0, 0, 1}}, std::nullopt},  // at its origin
        {{{0, 0, 0}, {1, 0, 0}}, std::nullopt},  // parallel
    };
    for (const Case& c : cases) {
        const std::optional<float> enter = plane.Raycast(c.ray);
        // Stops at the first mismatch, so the expected value below is read only when there is one.
        ASSERT_EQ(enter.has_value(), c.enter.has_value()) << c.ray.origin.z << " " << c.ray.direction.z;
        if (enter) {
            EXPECT_FLOAT_EQ(*enter, *c.enter);
        }
    }
}

TEST_F(MouseDragFixture, AScrewLetGoNearAFreeHoleGoesInAndStaysKinematicAndOneWithNoHoleLeftFallsFree) {
    GameObject& hole = world.CreateObject("Hole");
    hole.transform().SetPosition({0.6f, 0, 5});
    // The hole is rolled by 90 degrees so that a screw turning toward it differs clearly from its
    // unrotated start.
    hole.transform().SetEulerAngles({0, 0, 90});
    hole.AddComponent<ScrewPlaceHolder>();
    auto screwAt = [&](const std::string& name, Vec3 at) -> ScrewController& {
        ScrewController& screw = Ball(name, at).AddComponent<ScrewController>();
        // Both screws list the same hole, so once the first is in, the second has nowhere to go.
        screw.ScrewPlacementAreas.push_back(hole.transform());
        return screw;
    };
    ScrewController& first = screwAt("Screw 1", {0, 0, 5});
    ScrewController& second = screwAt("Screw 2", {-1, 0, 5});
    Rigidbody& body = *first.gameObject().GetComponent<Rigidbody>();

    ClickDown(Centre());
    ASSERT_EQ(tool->DraggedObject(), &first.gameObject());
    // This leaves the screw about 0.25 from the hole, near enough to turn while held and to go in
    // when let go.
    MoveMouse(ScreenOf({0.35f, 0, 5}));
    Frames(1);
    EXPECT_GT(AngleBetween(first.transform().rotation(), Quat(1, 0, 0, 0)), 10.0f) << "it turns toward the hole";
    Release(ScreenOf({0.35f, 0, 5}));
    Frames(1);
    EXPECT_FALSE(tool->IsDragging());
    EXPECT_TRUE(first.isPlacing);
    EXPECT_TRUE(body.isKinematic) << "its collider is a trigger now: given gravity back it would fall through";
    EXPECT_FALSE(body.useGravity);
    Frames(100);
    EXPECT_TRUE(first.isPlaced);
    const Vec3 seated = first.transform().position();

    // Seated, it is not taken out again.
    ClickDown(ScreenOf(seated));
    EXPECT_FALSE(tool->IsDragging());
    Release(ScreenOf(seated));
    Frames(20);
    EXPECT_EQ(first.transform().position(), seated);

    // The only hole is taken: the second screw is let go where it is, with its body as it was.
    const Vec3 start = second.transform().position();
    ClickDown(ScreenOf(start));
    ASSERT_EQ(tool->DraggedObject(), &second.gameObject());
    MoveMouse(ScreenOf({0.4f, start.y, 5}));
    Frames(1);
    Release(ScreenOf({0.4f, start.y, 5}));
    Frames(1);
    EXPECT_FALSE(second.isPlacing);
    EXPECT_FALSE(second.gameObject().GetComponent<Rigidbody>()->isKinematic);
    Frames(20);
    // Twenty frames are 0.4 seconds. Under earth gravity a fall from rest covers about 0.78 in
    // that time, so a drop of more than 0.5 shows that the body falls freely again.
    EXPECT_LT(second.transform().position().y, start.y - 0.5f);
}

TEST_F(MouseDragFixture, APressOnTheCloseUpsBackButtonGrabsNothingBehindIt) {
    GameObject& screw = Ball("Screw", {0, 0, 5});
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& back = world.CreateObject("Back button", &canvas.transform());
    // The button covers the middle of the screen, right over the ball.
    RequireRect(back).Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    back.AddComponent<UiImage>();
    ClickDown(Centre());
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(tool->IsDragging());

    Release(Centre());
    // With the button gone the same click takes the ball, which shows that only the button was in
    // the way. The ball has fallen for about 0.1 seconds by then, far less than its radius of 0.3.
    back.SetActive(false);
    Frames(1);
    ClickDown(Centre());
    EXPECT_EQ(tool->DraggedObject(), &screw);
}
