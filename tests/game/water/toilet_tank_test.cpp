// The toilet tank: parts out and back in, their points, and the one completion on the tap's turn.
#include <gtest/gtest.h>

#include "game/player/path_controller.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/toilet/toilet_interactable.h"
#include "game/water/toilet/toilet_part_controller.h"
#include "game/water/toilet/toilet_part_interactable.h"
#include "water_stage.h"

using namespace water_test;

namespace {

// Puts a toilet tank with two parts into the water stage and plays it by calling InteractAction
// directly, with no click or key. The parts differ in their pay: the flapper is in the tank's
// CanGiveSecondPoints list and the valve is not. Both raise the shared counters outs and backs, so
// a test reads the sum for the two. Build has to come first, since it fills the pointers; after a
// Use, Seconds must step the world before the move's event and end position can be checked.
struct ToiletFixture : WaterStage {
    Toilet_PartController* tank = nullptr;
    Toilet_PartInteractable* flapper = nullptr;  ///< listed for second points
    Toilet_PartInteractable* valve = nullptr;    ///< not listed
    int outs = 0;
    int backs = 0;

    // The tank must exist before this runs, because the part and its target point become its
    // children. The target is an object of its own beside the part, not under it, so it stays put
    // while the part travels.
    Toilet_PartInteractable& Part(World& w, const char* name, Vec3 at, Vec3 aside) {
        GameObject& o = w.CreateObject(name, &tank->transform());
        o.transform().SetPosition(at);
        GameObject& point = w.CreateObject(std::string(name) + " aside", &tank->transform());
        point.transform().SetPosition(aside);
        auto& part = o.AddComponent<Toilet_PartInteractable>();
        part.partController = *tank;
        part.MovePos = point.transform();
        part.OnMoveNewPos.Connect(part, [this] { ++outs; });
        part.OnMoveBasePos.Connect(part, [this] { ++backs; });
        return part;
    }
    // Hides the base Build and works inside it, after the base has made the mission and before
    // anything wakes. The tank comes first, as Part hangs objects under it; `more` comes last, so
    // a test's additions can already refer to the tank and its parts.
    void Build(const std::function<void(World&)>& more = {}) {
        WaterStage::Build([&, this](World& w) {
            tank = &w.CreateObject("Toilet tank").AddComponent<Toilet_PartController>();
            tank->myQuest = mission;
            flapper = &Part(w, "Flapper", {0, 0, 0}, {1, 0, 0});
            valve = &Part(w, "Fill valve", {0, 1, 0}, {1, 1, 0});
            tank->CanGiveSecondPoints.push_back(*flapper);
            if (more) more(w);
        });
    }
    void Use(Toilet_PartInteractable& part) { part.InteractAction(nullptr); }
};

}  // namespace

TEST_F(ToiletFixture, APartTakenOutPaysOnceAndOnlyListedPartsPayAgainOnTheWayBack) {
    Build();
    Use(*flapper);
    Use(*valve);
    // 15 frames of 0.02 second are too few for the move to end; after 15 more both parts have
    // arrived. The event thus marks the arrival, not the use.
    Seconds(0.3f);
    EXPECT_EQ(outs, 0);
    Seconds(0.3f);
    EXPECT_EQ(outs, 2);
    EXPECT_NEAR(glm::distance(flapper->transform().position(), Vec3(1, 0, 0)), 0, 1e-5f);
    Use(*flapper);  // out again, where it already is: the event again, no more points
    Seconds(1.5f);
    EXPECT_EQ(outs, 3);
    EXPECT_EQ(Score(), 10);

    // The same InteractAction now carries a part back to its base position instead of out to
    // MovePos.
    tank->SetRemovelMode(false);
    Use(*flapper);
    Use(*valve);
    Seconds(1.6f);
    EXPECT_EQ(backs, 2);
    EXPECT_NEAR(glm::distance(valve->transform().position(), Vec3(0, 1, 0)), 0, 1e-5f);
    // The 10 from before plus 5 for the listed flapper; the valve's return adds nothing.
    EXPECT_EQ(Score(), 15);
}

TEST_F(ToiletFixture, ASecondUseDuringAMoveRaisesTheEventTwiceButPaysOnce) {
    Build();
    Use(*valve);
    Seconds(0.2f);
    // The first move is still under way after 0.2 second. Both uses reach their event, but the
    // part's 5 points are paid once.
    Use(*valve);
    Seconds(1.6f);
    EXPECT_EQ(outs, 2);
    EXPECT_EQ(Score(), 5);
    EXPECT_NEAR(glm::distance(valve->transform().position(), Vec3(1, 1, 0)), 0, 1e-5f);
}

TEST_F(ToiletFixture, ALockedPartIgnoresUses) {
    Build();
    valve->SetInteractionMode(false);
    Use(*valve);
    Seconds(1);
    EXPECT_EQ(outs, 0);
    // Compared exactly, without a tolerance: a part that never started to move still holds the
    // very value it was given.
    EXPECT_EQ(valve->transform().position(), Vec3(0, 1, 0));
}

TEST_F(ToiletFixture, TheEntryOpensTheCloseUpHidesTheRigAndQuietsTheGuide) {
    Toilet_Interactable* entry = nullptr;
    GameObject *rig = nullptr, *boy = nullptr, *area = nullptr;
    Build([&](World& w) {
        rig = &w.CreateObject("Player");
        boy = &w.CreateObject("Boy", &rig->transform());
        area = &w.CreateObject("Toilet close-up");
        area->SetActive(false);
        entry = &w.CreateObject("Toilet").AddComponent<Toilet_Interactable>();
        entry->PlaygroundArea = *area;
        w.CreateObject("Path guide").AddComponent<PathController>();
    });
    EXPECT_FALSE(entry->CanInteract());
    entry->InteractAction(boy);
    EXPECT_TRUE(area->activeSelf());
    // The boy was passed in, but it is his parent's own flag that must be off; hiding just the boy
    // would fail here.
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
    EXPECT_TRUE(PathController::Instance->isInMission);
}

TEST_F(ToiletFixture, OnceTheWorkIsDoneTheNextTapTurnCompletesOnceAndTheTapClosesItself) {
    RotatorTab* tap = nullptr;
    int done = 0;
    Build([&](World& w) {
        GameObject& handle = w.CreateObject("Flush handle");
        tap = &handle.AddComponent<RotatorTab>();
        tap->TargetRotation = EulerToQuat({0, 0, 90});
        tank->rotatorTab = *tap;
        tank->OnMissionDone.Connect(*tank, [&] { ++done; });
    });
    // The fixture never assigns targetCam, so the tank has to have found the main camera by
    // itself.
    EXPECT_EQ(tank->targetCam.Get(), camera);
    tap->InteractAction(nullptr);  // before the work is done: a turn like any other
    Seconds(1.2f);
    ASSERT_TRUE(tap->isTabOpen);
    tap->InteractAction(nullptr);
    Seconds(1.2f);
    ASSERT_FALSE(tap->isTabOpen);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(mission->isActive);

    tank->SetDoneEverything(true);
    tap->InteractAction(nullptr);
    Seconds(1.2f);
    EXPECT_EQ(done, 1);
    // The tap was closed before this use, so the completing turn opens it and the message ends in
    // True.
    EXPECT_TRUE(log.Contains("Toilet Part Controller: Herşey bitti, tab durumu değişti: True", LogLevel::Info));
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    // The completion turned the tap back; that turn, and any after it, complete nothing more.
    Seconds(1.2f);
    EXPECT_FALSE(tap->isTabOpen);
    tap->InteractAction(nullptr);
    Seconds(1.2f);
    EXPECT_EQ(done, 1);
    // No part is used in this test, so none of these 5 points is a part's pay.
    EXPECT_EQ(Score(), 5);
    EXPECT_FALSE(next->isActive);  // the scene's completion event gives the next quest, not the tank
}
