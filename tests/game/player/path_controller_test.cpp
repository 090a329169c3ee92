/*
 * Checks the guide line that PathController draws from the character to a target, using a real
 * navigation mesh baked from box colliders. Build makes the room, bakes it and runs one frame, and
 * has to come first because the fixture's pointers are null until then. A typical test then gives
 * the guide a target, presses H to ask for help, steps frames and reads the points left in the
 * line renderer. GuideIslands repeats one scenario with different cupboard heights and search
 * radii to reach each way of replacing an unreachable target.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "game/menus/mobile_path_binding.h"
#include "game/player/path_controller.h"
#include "game/player/v_third_person_controller.h"

using namespace engine;
using namespace filiz;

namespace {

constexpr const char* kMissing = "PathController: Gerekli referanslar eksik!";
constexpr const char* kNothing = "Hiçbir erişilebilir nokta bulunamadı!";

// A room split by a wall with a door at x = 0; the character stands south-west of it. In the north-east corner
// stands a box whose top is an island the character cannot reach.
struct GuideWorld : ::testing::Test {
    World world;
    Transform* player = nullptr;
    Transform* target = nullptr;
    LineRenderer* line = nullptr;
    PathController* guide = nullptr;
    vThirdPersonController* controller = nullptr;

    // The position is the middle of the box, so the floor, 0.2 thick and centred at -0.1, has its
    // top at y = 0.
    void Box(const char* name, Vec3 center, Vec3 size) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(center);
        o.AddComponent<BoxCollider>(size);
    }

    // The cupboard's centre is at half its height, so it stands on the floor and its top is at
    // exactly boxHeight, where the island tests put their target.
    void Build(float boxHeight = 1.5f, bool withController = false) {
        {
            // Holds back waking until the closing brace, so the guide wakes with its player, line
            // and width already set.
            World::WakeScope scope(world);
            Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
            // The wall pieces span x from -5 to -0.75 and from 0.75 to 5. That leaves a door 1.5
            // wide, and LineCrossesDoor uses the same 0.75.
            Box("Wall left", {-2.875f, 1.5f, 0}, {4.25f, 3, 0.2f});
            Box("Wall right", {2.875f, 1.5f, 0}, {4.25f, 3, 0.2f});
            Box("Cupboard", {3, boxHeight / 2, 3}, {2.4f, boxHeight, 2.4f});
            GameObject& character = world.CreateObject("Character");
            character.transform().SetPosition({-3, 0, -3});
            player = &character.transform();
            if (withController) controller = &character.AddComponent<vThirdPersonController>();
            GameObject& goal = world.CreateObject("Goal");
            goal.transform().SetPosition({-3, 0, 3});
            target = &goal.transform();
            GameObject& lineObject = world.CreateObject("Path line");
            line = &lineObject.AddComponent<LineRenderer>();
            lineObject.SetActive(false);
            GameObject& guideObject = world.CreateObject("Path guide");
            guide = &guideObject.AddComponent<PathController>();
            guide->PlayerPos = player;
            guide->lineRenderer = line;
            guide->lineWidth = 0.6f;
            // Baked after the boxes exist, since the mesh is built from them, and before the first
            // frame, in which the guide may ask for a path.
            world.System<NavigationSystem>().BakeNow();
        }
        world.Step(1.0f / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // The release is queued but not stepped, so it is handled in the next frame. Tests that press
    // again run a frame in between, to keep this release apart from the next press.
    void PressH() {
        world.input().Push({.type = InputEvent::Type::KeyDown, .key = Key::H});
        world.Step(1.0f / 60);
        world.input().Push({.type = InputEvent::Type::KeyUp, .key = Key::H});
    }
    // Looks for the first segment whose ends lie on opposite sides of the wall line z = 0 and
    // checks where it crosses. From (-1, -1) to (0, 1) in x and z, t is -1 / (-1 - 1) = 0.5 and
    // the crossing is at x = -0.5, inside the door. A line with fewer than two points, or one that
    // stays on its side, gives false.
    [[nodiscard]] bool LineCrossesDoor() const {
        const auto& p = line->positions;
        for (size_t i = 1; i < p.size(); ++i) {
            if ((p[i - 1].z < 0) == (p[i].z < 0)) continue;
            // The divisor cannot be zero: one z is negative and the other is not.
            const float t = p[i - 1].z / (p[i - 1].z - p[i].z);
            return std::abs(p[i - 1].x + (p[i].x - p[i - 1].x) * t) < 0.75f;
        }
        return false;
    }
};

}  // namespace

TEST_F(GuideWorld, StartsAloneAndDrawsOnlyOnceHelpIsAsked) {
    // Created before Build, because the warning about the missing target is logged while Build
    // runs.
    LogCapture log;
    Build();
    EXPECT_EQ(PathController::Instance.Get(), guide);
    EXPECT_TRUE(log.Contains(kMissing, LogLevel::Warning)) << "a fresh start has no target yet";
    EXPECT_FLOAT_EQ(line->startWidth, 0.6f);

    guide->SetNewTarget(target);
    Frames(3);
    EXPECT_EQ(line->positionCount(), 0) << "help is off";
    EXPECT_FALSE(line->gameObject().activeSelf());

    PressH();
    EXPECT_TRUE(guide->NeedHelp);
    EXPECT_TRUE(line->gameObject().activeSelf());
    // Character and goal are both at x = -3 with the wall between them, so the path has to bend at
    // the door and needs at least three points.
    ASSERT_GE(line->positionCount(), 3);
    EXPECT_TRUE(LineCrossesDoor());
    EXPECT_NEAR(line->positions.front().x, -3, 0.05f);
    EXPECT_NEAR(line->positions.back().z, 3, 0.05f);
    // The target can be reached directly, so it is used as it is, without a substitute point.
    EXPECT_EQ(guide->GetActualTarget(), target->position());
    EXPECT_EQ(line->positions, guide->path.corners);

    Frames(1);
    PressH();
    EXPECT_FALSE(guide->NeedHelp);
    EXPECT_FALSE(line->gameObject().activeSelf());
}

TEST_F(GuideWorld, LineFollowsTheCharacterAtMostEveryInterval) {
    Build();
    guide->SetNewTarget(target);
    PressH();
    const std::vector<Vec3> first = line->positions;

    // Standing still: the target moves, but nothing asks for a new path.
    target->SetPosition({-2, 0, 3});
    Frames(60);
    EXPECT_EQ(line->positions, first);

    // Walking two metres: one re-path, from where the character now stands.
    player->SetPosition({-3, 0, -1});
    // Gives the guide one frame to notice the move and one to redraw. The new line also ends at
    // the target's later position, which was ignored while the character stood still.
    Frames(1);
    Frames(1);
    EXPECT_NEAR(line->positions.front().z, -1, 0.05f);
    EXPECT_NEAR(line->positions.back().x, -2, 0.05f);

    // Moving on within the interval waits for it.
    player->SetPosition({-1, 0, -1});
    // Five frames are about 0.08 s, too soon for another path, so the line still starts at the old
    // x = -3. Thirty more bring it to about 0.58 s, past the interval.
    Frames(5);
    EXPECT_NEAR(line->positions.front().x, -3, 0.05f);
    Frames(30);
    EXPECT_NEAR(line->positions.front().x, -1, 0.05f);
}

TEST_F(GuideWorld, MotionStateAloneAsksForANewPath) {
    Build(1.5f, true);
    // Build never assigns this field, so the guide must have found the controller on the player by
    // itself.
    ASSERT_TRUE(guide->characterController);
    guide->SetNewTarget(target);
    PressH();
    player->SetPosition({-3, 0, -2.7f});  // well under the update distance
    // Forty frames are longer than the update interval, so it is the short distance, 0.3 m, that
    // holds the path back here and not the timer.
    Frames(40);
    EXPECT_NEAR(line->positions.front().z, -3, 0.05f) << "still, so no re-path";
    controller->isSprinting = true;
    Frames(2);
    EXPECT_NEAR(line->positions.front().z, -2.7f, 0.05f);
}

TEST_F(GuideWorld, MissionEmptiesTheLineUntilANewTarget) {
    Build();
    guide->SetNewTarget(target);
    PressH();
    ASSERT_GT(line->positionCount(), 0);
    guide->isInMission = true;
    Frames(1);
    EXPECT_EQ(line->positionCount(), 0);
    guide->ForceUpdatePath();
    Frames(3);
    EXPECT_EQ(line->positionCount(), 0) << "the request waits while the mission holds the player";
    // The test does not clear isInMission itself; setting a target is what ends the hold.
    guide->SetNewTarget(target);
    Frames(1);
    EXPECT_GT(line->positionCount(), 0);
}

TEST_F(GuideWorld, ClosedGuideShowsItsLastLineAndWarnsUntilANewTarget) {
    Build();
    guide->SetNewTarget(target);
    PressH();
    const std::vector<Vec3> drawn = line->positions;
    ASSERT_FALSE(drawn.empty());
    Frames(1);
    guide->ClosePath();
    EXPECT_FALSE(guide->NeedHelp);
    EXPECT_FALSE(line->gameObject().activeSelf());

    // A fresh capture, so the warning from the first frame in Build is not counted below.
    LogCapture log;
    PressH();
    EXPECT_TRUE(line->gameObject().activeSelf());
    EXPECT_EQ(line->positions, drawn);
    guide->ForceUpdatePath();
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(kMissing, LogLevel::Warning));
    EXPECT_EQ(line->positions, drawn);
}

TEST_F(GuideWorld, NothingReachableEmptiesTheLine) {
    Build();
    // The floor ends at 5 on both axes, so the nearest walkable point is about 49 m away, far
    // outside the one-metre search.
    target->SetPosition({40, 0, 40});
    guide->SetSearchRadius(0);  // raised to one metre
    EXPECT_FLOAT_EQ(guide->searchRadius, 1);
    guide->SetNewTarget(target);
    PressH();
    LogCapture log;
    // Called directly so that the capture holds the messages of this one attempt, whatever the
    // update interval.
    guide->UpdatePath();
    EXPECT_TRUE(log.Contains(kNothing, LogLevel::Error));
    EXPECT_TRUE(log.Contains("Path Status: PathInvalid", LogLevel::Warning));
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(GuideWorld, SecondGuideLeavesTheFirstInPlace) {
    Build();
    GameObject& other = world.CreateObject("Second guide");
    other.AddComponent<PathController>();
    // The duplicate's whole object goes, not just the component, and the frame gives the removal
    // time to take effect.
    Frames(1);
    EXPECT_EQ(PathController::Instance.Get(), guide);
    EXPECT_EQ(world.Find("Second guide"), nullptr);
}

TEST_F(GuideWorld, TouchButtonTogglesHelpWithOneHandler) {
    Build();
    guide->SetNewTarget(target);
    GameObject& buttonObject = world.CreateObject("Path button");
    auto& button = buttonObject.AddComponent<Button>();
    auto& binding = buttonObject.AddComponent<MobilePathBinding>();
    Frames(2);
    button.Press();
    EXPECT_FALSE(guide->NeedHelp) << "bound only after three frames";
    Frames(1);
    button.Press();
    EXPECT_TRUE(guide->NeedHelp);
    // Switching the binding off and on makes it bind again. If the old handler stayed, one press
    // would toggle twice and NeedHelp would still be true. Four frames cover the three-frame wait.
    binding.SetEnabled(false);
    binding.SetEnabled(true);
    Frames(4);
    button.Press();
    EXPECT_FALSE(guide->NeedHelp) << "one toggle per press";
    EXPECT_FALSE(line->gameObject().activeSelf());
}

namespace {
struct IslandCase {
    float cupboardHeight;
    float searchRadius;
    const char* found;  ///< the search that finds the substitute, or null
};
struct GuideIslands : GuideWorld, ::testing::WithParamInterface<IslandCase> {};
}  // namespace

// The cupboard's top cannot be reached. A low one is answered by the ring, whose samples reach a metre down to the
// floor; a tall one only by the spiral's wider samples; with a search radius under a metre neither samples, and
// the partial path is drawn.
TEST_P(GuideIslands, TargetOnTheCupboardSnapsToAReachablePoint) {
    const IslandCase c = GetParam();
    Build(c.cupboardHeight);
    // Written to the field because SetSearchRadius raises small values to one metre, which would
    // lose the 0.5 case.
    guide->searchRadius = c.searchRadius;
    target->SetPosition({3, c.cupboardHeight, 3});
    guide->SetNewTarget(target);
    LogCapture log;
    PressH();
    EXPECT_TRUE(log.Contains("Doğrudan path bulunamadı. Path Status: PathPartial", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("SamplePosition ile", LogLevel::Info)) << "the nearest mesh point is the island";
    ASSERT_GT(line->positionCount(), 1);
    if (!c.found) {
        // With no substitute chosen, the actual target keeps its zero value, and the line is drawn
        // from the partial path instead.
        EXPECT_EQ(guide->GetActualTarget(), Vec3(0));
        EXPECT_EQ(guide->path.status, NavMeshPathStatus::PathPartial);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        return;
    }
    EXPECT_TRUE(log.Contains(c.found, LogLevel::Info));
    const Vec3 actual = guide->GetActualTarget();
    EXPECT_NEAR(actual.y, 0, 0.1f) << "on the floor beside the cupboard";
    // The bound is loose: with a radius of 10 it allows 12 metres, as the spiral may settle well
    // away from the cupboard.
    EXPECT_LE(glm::distance(actual, target->position()), c.searchRadius + 2);
    EXPECT_EQ(guide->path.status, NavMeshPathStatus::PathComplete);
    EXPECT_LT(glm::distance(line->positions.back(), actual), 0.05f);
    EXPECT_TRUE(LineCrossesDoor());
}

INSTANTIATE_TEST_SUITE_P(Cupboards, GuideIslands,
                         ::testing::Values(IslandCase{0.9f, 10, "Çember aramada nokta bulundu"},
                                           IslandCase{1.5f, 10, "Spiral aramada nokta bulundu"},
                                           IslandCase{1.5f, 0.5f, nullptr}));
