/*
 * Plays the cork board sorting game from the outside: mouse or touch events go in, and positions,
 * flags, completion counts and quest cards are read back. Board() builds the scene, Enter() opens
 * the view, and Drag() or TouchDrag() then moves an object while frames advance the world.
 * Screen() projects through boardCamera, so Board() or FreeDrag::Stage() has to run before a drag.
 * FreeDrag keeps these helpers but has no board, and checks the picker's speed, inversion and
 * bounds in world space.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/storage/key_value_store.h"
#include "game/city/board/camera_controller_rcycle.h"
#include "game/city/board/cork_board_interaction.h"
#include "game/city/board/recycable_bin.h"
#include "game/city/board/recycle_manager.h"
#include "game/city/board/recycleable_object_interaction.h"
#include "game/core/cursor_keeper.h"
#include "game/water/water_stage.h"

using namespace water_test;

namespace {

constexpr int kObjectLayer = 11;
constexpr int kBinLayer = 12;
constexpr int kBoardLayer = 13;

/// A board facing +X, so that the probe rays towards world −X run from an object into what lies behind it on
/// the board; its camera looks at it from +X and drags in the board's own plane.
struct CorkBoard : WaterStage {
    GameObject* board = nullptr;
    CorkBoardInteraction* entry = nullptr;
    GameObject* boardCamera = nullptr;
    CameraControllerRcycle* picker = nullptr;
    RecycleManager* manager = nullptr;
    GameObject* mobileInput = nullptr;
    GameObject* mobileButtons = nullptr;
    GameObject* player = nullptr;
    std::map<RecycleableType, RecycableBin*> bins;
    std::map<RecycleableType, RecycleableObjectInteraction*> objects;
    int completions = 0;

    /// Bins at local x −2 (paper) and 2 (battery), 1 below the middle; the objects above them, paper on the left.
    void Board() {
        Build([this](World& w) {
            manager = &w.CreateObject("Recycling").AddComponent<RecycleManager>();
            manager->myquest = mission;
            mobileButtons = &w.CreateObject("Buttons");
            mobileButtons->SetActive(false);
            manager->MobileButtons = *mobileButtons;
            mobileInput = &w.CreateObject("Sticks");

            // The player hangs under a rig because opening the board hides the player's parent;
            // the tests read that parent's active flag.
            GameObject& rig = w.CreateObject("Rig");
            player = &w.CreateObject("Player", &rig.transform());

            board = &w.CreateObject("Cork board");
            // A quarter turn about y carries local +z to world +x and local +x to world −z, so
            // sideways on the board is world z and distance from it is world x.
            board->transform().SetRotation(EulerToQuat({0, 90, 0}));
            ASSERT_LT(glm::length(board->transform().forward() - Vec3(1, 0, 0)), 1e-4f) << "the board faces +X";
            entry = &board->AddComponent<CorkBoardInteraction>();
            entry->MobileInput = *mobileInput;
            GameObject& backing = w.CreateObject("Backing", &board->transform());
            backing.layer = kBoardLayer;
            // Depths along the board's local z decide what a probe meets: objects at 0.3, bins at
            // 0, backing at −0.3. Over a bin the bin comes first; beside it the ray reaches the
            // backing.
            backing.transform().SetLocalPosition({0, 0, -0.3f});
            backing.AddComponent<BoxCollider>(Vec3(10, 6, 0.1f));
            Bin(w, RecycleableType::Paper, -2);
            Bin(w, RecycleableType::Battery, 2);
            Object(w, RecycleableType::Paper, -2);
            Object(w, RecycleableType::Battery, 2);

            boardCamera = &w.CreateObject("Board camera");
            boardCamera->transform().SetPosition({6, 0, 0});
            boardCamera->transform().SetRotation(LookRotation({-1, 0, 0}));
            boardCamera->AddComponent<Camera>();
            picker = &boardCamera->AddComponent<CameraControllerRcycle>();
            picker->targetLayer = 1u << kObjectLayer;
            // The board is turned, so a drag has to work in local x and y; in world axes x would
            // be the depth.
            picker->useLocalPosition = true;
            boardCamera->SetActive(false);
            entry->Camera = *boardCamera;
        });
        manager->onComplate.ConnectForever([this] {
            ++completions;
            entry->EndBoardView();
        });
    }

    // The order of the two children matters, since BinChild() reads them by index: 0 is where a
    // matched object glides first, 1 where it comes to rest. For the paper bin at (−2, −1, 0)
    // these are board points (−2, −0.2, 0.3) and (−2, −1, 0.1), so the object rises in front of
    // the bin and then sinks into it.
    void Bin(World& w, RecycleableType type, float x) {
        GameObject& o = w.CreateObject("Bin", &board->transform());
        o.layer = kBinLayer;
        o.transform().SetLocalPosition({x, -1, 0});
        o.AddComponent<BoxCollider>(Vec3(1, 1, 0.2f));
        bins[type] = &o.AddComponent<RecycableBin>();
        bins[type]->Type = type;
        w.CreateObject("Waypoint", &o.transform()).transform().SetLocalPosition({0, 0.8f, 0.3f});
        w.CreateObject("Rest", &o.transform()).transform().SetLocalPosition({0, 0, 0.1f});
    }

    void Object(World& w, RecycleableType type, float x) {
        GameObject& o = w.CreateObject("Recyclable", &board->transform());
        o.layer = kObjectLayer;
        o.transform().SetLocalPosition({x, 1.5f, 0.3f});
        o.AddComponent<BoxCollider>(Vec3(0.4f, 0.4f, 0.1f));
        auto& r = o.AddComponent<RecycleableObjectInteraction>();
        r.Type = type;
        // Bits 12 and 13, or 4096 + 8192 = 12288. With the backing in the mask, a drop on the bare
        // board still hits something, which must not count as a bin.
        r.targetLayer = (1u << kBinLayer) | (1u << kBoardLayer);
        r.RaycastPoints.push_back(w.CreateObject("Probe", &o.transform()).transform());
        objects[type] = &r;
    }

    // SetInteractable(true) has to come first: until then InteractAction leaves the view closed,
    // as the first test shows.
    void Enter() {
        entry->SetInteractable(true);
        entry->InteractAction(player);
        Frames(1);
    }

    // Projects through whatever boardCamera points at: the board's camera after Board(), the
    // stage's main camera after FreeDrag::Stage().
    [[nodiscard]] Vec2 Screen(Vec3 world_point) const {
        return Vec2(boardCamera->GetComponent<Camera>()->WorldToScreenPoint(world_point));
    }
    void Mouse(InputEvent::Type type, Vec2 at) {
        world.input().Push({.type = type, .button = MouseButton::Left, .position = at});
    }
    /// Presses on `from`, moves the pointer to `to` and lets go there, each in a frame of its own.
    void Drag(Vec3 from, Vec3 to) {
        // The pointer arrives a frame before the press, so the press frame itself holds no
        // movement; likewise the object has reached `to` before it is let go.
        Mouse(InputEvent::Type::MouseMove, Screen(from));
        Frames(1);
        Mouse(InputEvent::Type::MouseDown, Screen(from));
        Frames(1);
        Mouse(InputEvent::Type::MouseMove, Screen(to));
        Frames(1);
        Mouse(InputEvent::Type::MouseUp, Screen(to));
        Frames(1);
    }
    /// The same with one finger.
    void TouchDrag(Vec3 from, Vec3 to) {
        // A finger has no hover, so no move precedes the press. The same finger number in the
        // three events makes them one touch.
        world.input().Push({.type = InputEvent::Type::TouchDown, .finger = 1, .position = Screen(from)});
        Frames(1);
        world.input().Push({.type = InputEvent::Type::TouchMove, .finger = 1, .position = Screen(to)});
        Frames(1);
        world.input().Push({.type = InputEvent::Type::TouchUp, .finger = 1, .position = Screen(to)});
        Frames(1);
    }
    [[nodiscard]] Vec3 At(RecycleableType type) const { return objects.at(type)->transform().position(); }
    /// The board point in front of the local (x, y), at the objects' depth.
    [[nodiscard]] Vec3 OnBoard(float x, float y) const { return board->transform().TransformPoint({x, y, 0.3f}); }
    [[nodiscard]] Vec3 BinChild(RecycleableType type, int i) const {
        return bins.at(type)->transform().GetChild(i).position();
    }
};

// The distance of 0.001 absorbs the rounding of a trip from world to screen and back.
bool Near(Vec3 a, Vec3 b) {
    return glm::length(a - b) < 1e-3f;
}

}  // namespace

TEST_F(CorkBoard, TheBoardAnswersOnlyWhileUsableAndItsViewHidesTheRigAndFreesTheCursor) {
    Board();
    entry->InteractAction(player);
    EXPECT_FALSE(boardCamera->activeSelf()) << "not usable at load";
    EXPECT_TRUE(player->transform().parent()->gameObject().activeSelf());

    Enter();
    EXPECT_TRUE(boardCamera->activeSelf());
    EXPECT_FALSE(player->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(mobileInput->activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
    EXPECT_TRUE(entry->Interactable) << "entering does not clear it";
    EXPECT_EQ(picker->cam.Get(), boardCamera->GetComponent<Camera>()) << "the controller takes its own camera";
}

// Takes one object through three drops: bare board, wrong bin, own bin. Interactable tells them
// apart: it stays true until the match, which clears it and starts a glide of one second per
// waypoint.
TEST_F(CorkBoard, AnObjectStaysWhereItIsDroppedUntilItIsLetGoOverItsOwnBinThenGlidesInThroughBothWaypoints) {
    Board();
    Enter();
    const Vec3 start = At(RecycleableType::Paper);

    Drag(start, OnBoard(0, 1.5f));  // the bare board
    EXPECT_TRUE(Near(At(RecycleableType::Paper), OnBoard(0, 1.5f))) << "it follows the pointer in the board's plane";
    EXPECT_TRUE(objects[RecycleableType::Paper]->Interactable);
    Drag(At(RecycleableType::Paper), OnBoard(2, -1));  // the battery bin
    EXPECT_TRUE(Near(At(RecycleableType::Paper), OnBoard(2, -1)));
    EXPECT_TRUE(objects[RecycleableType::Paper]->Interactable) << "a bin of another kind does not take it";

    Drag(At(RecycleableType::Paper), OnBoard(-2, -1));
    EXPECT_FALSE(objects[RecycleableType::Paper]->Interactable);
    const Vec3 waypoint = BinChild(RecycleableType::Paper, 0);
    const Vec3 rest = BinChild(RecycleableType::Paper, 1);
    Seconds(1.0f);
    EXPECT_TRUE(Near(At(RecycleableType::Paper), waypoint)) << "child 0 after 1 second";
    Seconds(1.0f);
    Frames(1);  // fifty frame steps add up to a hair under a second
    EXPECT_TRUE(Near(At(RecycleableType::Paper), rest)) << "child 1 after 2 seconds";

    // A matched object cannot be picked again; the other, unmatched, keeps the board open.
    Drag(rest, OnBoard(0, 0));
    EXPECT_TRUE(Near(At(RecycleableType::Paper), rest));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Mission"});

    Drag(At(RecycleableType::Battery), OnBoard(2, -1));
    Seconds(2.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Next"});
    EXPECT_FALSE(boardCamera->activeSelf()) << "the completion's event ends the board view";
    EXPECT_TRUE(player->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(mobileInput->activeSelf());
    EXPECT_FALSE(CursorKeeper::Of(world).IsClaimedBy(*entry));
}

TEST_F(CorkBoard, TwoObjectsMatchedWithinTwoSecondsCompleteOnceWhenTheLastGlideEnds) {
    Board();
    Enter();
    Drag(At(RecycleableType::Paper), OnBoard(-2, -1));
    Seconds(0.5f);
    Drag(At(RecycleableType::Battery), OnBoard(2, -1));
    Seconds(1.6f);  // the first glide has ended
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(objects[RecycleableType::Battery]->IsGliding());
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);
    FinishNext();
    Seconds(2.0f);
    // Called by hand with both objects still matched, to show that a repeated check brings no
    // second completion.
    manager->CheckAllObjects();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    EXPECT_FALSE(later->isActive) << "the next quest is given once";
}

TEST_F(CorkBoard, OneFingerDragsAnObjectIntoItsBin) {
    Board();
    world.input().SetTouchSupported(true);
    Enter();
    TouchDrag(At(RecycleableType::Battery), OnBoard(2, -1));
    EXPECT_FALSE(objects[RecycleableType::Battery]->Interactable);
    Seconds(2.1f);
    EXPECT_TRUE(Near(At(RecycleableType::Battery), BinChild(RecycleableType::Battery, 1)));
}

/// A fresh board of its own, for a test that runs several.
struct BoardRun : CorkBoard {
    void TestBody() override {}
};

TEST(CorkBoardDevices, OnlyATouchDeviceGetsItsButtonsBackAtCompletion) {
    for (const int mobile : {0, 1}) {
        SCOPED_TRACE(mobile);
        BoardRun stage;
        stage.SetUp();
        // Written after SetUp() and before Board(): isInMobile is checked as soon as Board()
        // returns, so the setting has to be there when the manager is created.
        Prefs::Current().SetInt(RecycleManager::kMobileControlsKey, mobile);
        stage.Board();
        EXPECT_EQ(stage.manager->isInMobile, mobile == 1);
        stage.Enter();
        stage.Drag(stage.At(RecycleableType::Paper), stage.OnBoard(-2, -1));
        stage.Drag(stage.At(RecycleableType::Battery), stage.OnBoard(2, -1));
        stage.Seconds(2.2f);
        EXPECT_EQ(stage.completions, 1);
        EXPECT_EQ(stage.mobileButtons->activeSelf(), mobile == 1);
        stage.TearDown();
    }
}

namespace {

/// Dragging in world space under the stage's main camera, which looks along +z from five metres back.
struct FreeDrag : CorkBoard {
    // The one object of this stage. There is no board, entry or bin here, so Enter(), At() and
    // OnBoard() cannot be used.
    GameObject* thing = nullptr;

    void Stage(const std::function<void(CameraControllerRcycle&)>& settings, Vec3 from) {
        Build([&](World& w) {
            manager = &w.CreateObject("Recycling").AddComponent<RecycleManager>();
            thing = &w.CreateObject("Recyclable");
            thing->layer = kObjectLayer;
            thing->transform().SetPosition(from);
            thing->AddComponent<BoxCollider>(Vec3(0.4f));
            thing->AddComponent<RecycleableObjectInteraction>();
            picker = &w.CreateObject("Picker").AddComponent<CameraControllerRcycle>();
            picker->targetLayer = 1u << kObjectLayer;
            settings(*picker);
        });
        // Redirects Screen() to the main camera, since this stage has no board camera.
        boardCamera = &camera->gameObject();
    }
};

struct FreeDragRun : FreeDrag {
    void TestBody() override {}
};

}  // namespace

// The expected point is the start plus the pointer's movement times the speed, with x negated if
// inverted, then clamped. At speed 2 a move of (1, 0.5) gives (2, 1); with a maximum of (2, 0.25)
// a move of (3, 0.5) stops at (2, 0.25). With x limits 1 and −1 the minimum wins: 0 becomes 1
// although the pointer stays still.
TEST(FreeDragCases, ThePointerMovesTheObjectByItsWorldDistanceTimesTheSpeedWithInversionAndBounds) {
    struct Case {
        const char* name;
        bool invertX;
        float speed;
        Vec2 min, max;
        Vec3 from, pointerTo, expected;
    };
    const Vec2 lo{-1000, -1000}, hi{1000, 1000};
    for (const Case& c : {
             Case{"plain", false, 1, lo, hi, {0, 0, 0}, {1, 0.5f, 0}, {1, 0.5f, 0}},
             Case{"inverted x", true, 1, lo, hi, {0, 0, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}},
             Case{"twice the speed", false, 2, lo, hi, {0, 0, 0}, {1, 0.5f, 0}, {2, 1, 0}},
             Case{"bounds", false, 1, {-1, -1}, {2, 0.25f}, {0, 0, 0}, {3, 0.5f, 0}, {2, 0.25f, 0}},
             Case{"minimum above maximum", false, 1, {1, -1}, {-1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        FreeDragRun stage;
        stage.SetUp();
        stage.Stage(
            [&](CameraControllerRcycle& p) {
                p.invertX = c.invertX;
                p.panSpeed = c.speed;
                p.minXY = c.min;
                p.maxXY = c.max;
            },
            c.from);
        // Written out instead of calling Drag(), because isDragging and the position have to be
        // read between press and release.
        stage.Mouse(InputEvent::Type::MouseMove, stage.Screen(c.from));
        stage.Frames(1);
        stage.Mouse(InputEvent::Type::MouseDown, stage.Screen(c.from));
        stage.Frames(1);
        EXPECT_TRUE(stage.picker->isDragging);
        stage.Mouse(InputEvent::Type::MouseMove, stage.Screen(c.pointerTo));
        stage.Frames(1);
        const Vec3 at = stage.thing->transform().position();
        EXPECT_TRUE(Near(at, c.expected)) << at.x << " " << at.y << " " << at.z;
        stage.Mouse(InputEvent::Type::MouseUp, stage.Screen(c.pointerTo));
        stage.Frames(1);
        EXPECT_FALSE(stage.picker->isDragging);
        stage.TearDown();
    }
}

// The maximum of 1 pulls x from 3 to 1. No move follows the press, so the clamp has to act in the
// press frame even under a still pointer.
TEST_F(FreeDrag, ADragThatStartsOutsideTheBoundsSnapsInsideInItsFirstFrame) {
    Stage([](CameraControllerRcycle& p) { p.maxXY = {1, 1}; }, {3, 0, 0});
    Mouse(InputEvent::Type::MouseMove, Screen({3, 0, 0}));
    Frames(1);
    Mouse(InputEvent::Type::MouseDown, Screen({3, 0, 0}));
    Frames(1);
    EXPECT_TRUE(Near(thing->transform().position(), {1, 0, 0}));
}

// The 0.4 box sits at the origin, well away from (3, 2, 0); a press that hits nothing must leave
// no object selected.
TEST_F(FreeDrag, ClickingEmptySpaceStartsNoDrag) {
    Stage([](CameraControllerRcycle&) {}, {0, 0, 0});
    Mouse(InputEvent::Type::MouseDown, Screen({3, 2, 0}));
    Frames(1);
    EXPECT_FALSE(picker->isDragging);
    EXPECT_FALSE(picker->targetObject);
}
