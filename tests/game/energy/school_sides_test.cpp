// The school's two sides: the trigger the player walks into decides which of interior and exterior is active.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/energy/school/school_enter_exit.h"
#include "game/energy/school/school_trigger_controller.h"

using namespace engine;
using namespace filiz;

namespace {

// The walker starts at x = 5, halfway between the doorways at 0 and 10. With a radius of 0.3 it
// reaches neither, so no trigger has fired when a test begins.
struct SidesFixture : ::testing::Test {
    World world;
    LogCapture log;
    SchoolEnterExit* school = nullptr;
    GameObject* inside = nullptr;
    GameObject* outside = nullptr;
    GameObject* enterDoorway = nullptr;  ///< the entry's trigger, which belongs to the outside
    GameObject* exitDoorway = nullptr;   ///< the exit's trigger, which belongs to the inside
    GameObject* walker = nullptr;
    int exits = 0;
    bool outsideActiveAtExit = false;

    void SetUp() override {
        world.catalog().Add(
            {"Town", nullptr, [this](World& w, const std::shared_ptr<void>&) {
                 inside = &w.CreateObject("Classroom");
                 outside = &w.CreateObject("Street");
                 // Must exist before the doorways, because Doorway dereferences `school` to link
                 // each trigger to it.
                 school = &w.CreateObject("School").AddComponent<SchoolEnterExit>();
                 enterDoorway = &Doorway(w, "Way in", {0, 0, 0}, SchoolTriggerController::TriggerType::Enter);
                 exitDoorway = &Doorway(w, "Way out", {10, 0, 0}, SchoolTriggerController::TriggerType::Exit);
                 school->SchoolInside = {*inside};
                 school->SchoolOutside = {*outside};
                 school->SchoolEnterObjects = {*enterDoorway};
                 school->SchoolExitObjects = {*exitDoorway};
                 walker = &w.CreateObject("Boy");
                 walker->tag = "Player";
                 walker->transform().SetPosition({5, 0, 0});
                 walker->AddComponent<SphereCollider>(0.3f);
                 // Kinematic, so the walker stays where WalkTo puts it and gravity does not pull
                 // it away from the doorways.
                 walker->AddComponent<Rigidbody>().isKinematic = true;
             }});
        ASSERT_TRUE(world.LoadSceneNow("Town"));
        world.Step(0.02f);
    }
    GameObject& Doorway(World& w, const char* name, Vec3 at, SchoolTriggerController::TriggerType type) {
        GameObject& doorway = w.CreateObject(name);
        doorway.transform().SetPosition(at);
        doorway.AddComponent<BoxCollider>(Vec3(1, 2, 1)).isTrigger = true;
        auto& trigger = doorway.AddComponent<SchoolTriggerController>();
        trigger.schoolEnterExit = *school;
        trigger.triggerType = type;
        // Connected on both doorways, so an event wrongly raised on entering would be counted as
        // well. The street's state is recorded inside the handler, because after the frame the
        // swap is done whichever came first.
        trigger.OnExitEvent.Connect(trigger, [this] {
            ++exits;
            outsideActiveAtExit = outside->activeSelf();
        });
        return doorway;
    }
    // A jump, not a walk: nothing between the old and the new place is touched. The second frame
    // leaves room for effects that follow the overlap one frame later.
    void WalkTo(Vec3 at) {
        walker->transform().SetPosition(at);
        world.Step(0.02f);
        world.Step(0.02f);
    }
    /// Which side is active: "inside", "outside", or "both"/"neither" when the swap went wrong.
    std::string Side() const {
        // A side counts only if its object and its doorway are on and the other side's two are
        // off. Everything else gives "mixed", including the untouched scene, where all four are
        // on.
        const bool in = inside->activeSelf() && exitDoorway->activeSelf() && !enterDoorway->activeSelf();
        const bool out = outside->activeSelf() && enterDoorway->activeSelf() && !exitDoorway->activeSelf();
        return in && !outside->activeSelf() ? "inside" : out && !inside->activeSelf() ? "outside" : "mixed";
    }
};

}  // namespace

TEST_F(SidesFixture, ThePlayerWalkingInAndOutSwapsTheSidesAndOnlyLeavingIsAnnounced) {
    // Both sides stand as the scene built them until a trigger is entered.
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_TRUE(outside->activeSelf());

    WalkTo({0, 0, 0});
    EXPECT_EQ(Side(), "inside");
    EXPECT_EQ(exits, 0) << "entering raises nothing";

    WalkTo({10, 0, 0});
    EXPECT_EQ(Side(), "outside");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(outsideActiveAtExit) << "the event comes after the swap";

    // Possible only because leaving switched the way in back on; entering had turned it off.
    WalkTo({0, 0, 0});
    EXPECT_EQ(Side(), "inside") << "the last trigger entered decides";
}

TEST_F(SidesFixture, OnlyThePlayerSwapsTheSides) {
    // Collider and body stay as they were, so the tag is the one difference from the walk that
    // does swap.
    walker->tag = "Untagged";
    WalkTo({0, 0, 0});
    // Both objects are read directly, since Side() would say just "mixed" here.
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_TRUE(outside->activeSelf());
    EXPECT_EQ(exits, 0);
}

TEST_F(SidesFixture, AnEmptyEntryIsReportedAndTheRestStillSwaps) {
    GameObject& gone = world.CreateObject("Bench");
    // The doomed entry stands first, so the street behind it goes off only if the loop carries on
    // past the empty one.
    school->SchoolOutside = {gone, *outside};
    world.Destroy(gone);
    // Lets the destruction take effect, so the list holds an empty entry when SchoolEnter runs.
    world.Step(0.02f);
    school->SchoolEnter();
    EXPECT_EQ(Side(), "inside");
    EXPECT_TRUE(log.Contains("School", LogLevel::Error));
}
