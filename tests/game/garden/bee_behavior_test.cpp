// The bee's flight: out to its flower over the ground, the rests, home again, the idle event that frees its hive,
// and the push that keeps two bees apart.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/garden/bees/bee_behavior.h"

namespace {

using namespace engine;
using namespace filiz;

constexpr int kBeeLayer = 10;
// Fifty steps make one second, so the step counts below read as 90 for 1.8 seconds and 100 for 2.
constexpr float kStep = 0.02f;

// Each bee made by the fixture counts into the same idleEvents, so with several bees the number is
// their total. The hive and flower are held as pointers and can be destroyed mid-flight by a test.
struct BeeFlight : ::testing::Test {
    World world;
    Transform* hive = nullptr;
    Transform* flower = nullptr;
    int idleEvents = 0;

    void SetUp() override {
        // A flat ground whose top is at height 0, a hive at the origin and a flower 12 to the east.
        GameObject& ground = world.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vec3(60, 1, 60));
        hive = &world.CreateObject("Hive").transform();
        hive->SetPosition({0, 0.5f, 0});
        flower = &world.CreateObject("Flower").transform();
        flower->SetPosition({12, 0.4f, 0});
    }

    // A null home is allowed and gives a bee without a hive, for tests that care only about
    // steering.
    BeeBehavior& Bee(Vec3 at, Transform* home) {
        GameObject& o = world.CreateObject("Bee");
        o.layer = kBeeLayer;
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>(0.2f).isTrigger = true;
        auto controller = std::make_shared<AnimatorController>();
        // The single state plays an empty clip; the controller is there so that the moving flag
        // exists and Moving can read it back.
        controller->parameters.push_back({BeeBehavior::kMovingParameter, ParameterType::Bool});
        controller->states.push_back({"Fly", std::make_shared<AnimationClip>(), 1, {}});
        o.AddComponent<Animator>(controller);
        auto& bee = o.AddComponent<BeeBehavior>();
        bee.hive = home;
        // The object's layer is an index and beeLayer is a bit mask, so the two must name the same
        // layer: index 10 becomes 1 << 10, or 1024.
        bee.beeLayer = 1u << kBeeLayer;
        bee.OnIdleStateAction.ConnectForever([this] { ++idleEvents; });
        return bee;
    }

    /// Steps until the bee is in `state`, at most `seconds`; the time it took, or a negative value.
    float Until(BeeBehavior& bee, BeeState state, float seconds = 30) {
        // The state is checked before each step, so a bee already there gives 0. A timeout gives
        // -1, which is why callers assert that the result is at least 0 before going on.
        for (float t = 0; t < seconds; t += kStep) {
            if (bee.currentState == state) return t;
            world.Step(kStep);
        }
        return -1;
    }

    static bool Moving(const BeeBehavior& bee) { return bee.animator->GetBool(BeeBehavior::kMovingParameter); }
};

TEST_F(BeeFlight, FliesOutRestsComesHomeAndFreesItsHive) {
    BeeBehavior& bee = Bee({}, hive);
    world.Step(kStep);
    // The hive is at 0.5 and the hover height is 2, which makes 2.5, although the bee was created
    // at the origin.
    EXPECT_NEAR(bee.transform().position().y, 2.5f, 0.05f) << "placed above its hive by the hover height";
    EXPECT_FALSE(Moving(bee));
    EXPECT_EQ(idleEvents, 0) << "starting idle raises nothing";

    bee.SetTarget(*flower);
    world.Step(kStep);
    // Far away it heads for a point 2 above the ground under the flower, not at the flower itself.
    EXPECT_NEAR(bee.targetPosition.y, 2.0f, 1e-3f);
    EXPECT_TRUE(Moving(bee));
    ASSERT_GE(Until(bee, BeeState::WaitingAtTarget), 0);
    EXPECT_LT(glm::distance(bee.transform().position(), flower->position()), BeeBehavior::kArrivalDistance);
    const float heightAtFlower = bee.transform().position().y;
    EXPECT_FALSE(Moving(bee));

    // The rest at the flower keeps its height and lasts 2 seconds.
    for (int i = 0; i < 90; ++i) world.Step(kStep);
    EXPECT_EQ(bee.currentState, BeeState::WaitingAtTarget);
    EXPECT_NEAR(bee.transform().position().y, heightAtFlower, 1e-4f);
    const float atFlower = 1.8f + Until(bee, BeeState::ReturningToHive);
    EXPECT_NEAR(atFlower, 2.0f, 0.05f);
    // The target is dropped when the bee turns for home, so it can be given a new one later.
    EXPECT_FALSE(bee.target);
    EXPECT_TRUE(Moving(bee));

    ASSERT_GE(Until(bee, BeeState::WaitingAtHive), 0);
    EXPECT_EQ(idleEvents, 0);
    const float atHive = Until(bee, BeeState::Idle);
    EXPECT_NEAR(atHive, 3.0f, 0.05f);
    // Nobody sent it out: the event comes at the end of the rest and again at the frame's idle check.
    EXPECT_EQ(idleEvents, 2);
    const float before = bee.transform().position().y;
    // Two more seconds of idling raise no further event: it belongs to becoming idle, not to being
    // idle.
    for (int i = 0; i < 100; ++i) world.Step(kStep);
    EXPECT_EQ(bee.currentState, BeeState::Idle);
    EXPECT_EQ(idleEvents, 2);
    EXPECT_GT(bee.transform().position().y, before) << "resting, its height returns toward 2 above the ground";
}

TEST_F(BeeFlight, AHandlerThatSendsTheBeeOutTakesTheOnlyIdleEvent) {
    BeeBehavior& bee = Bee({}, hive);
    int handled = 0;
    bee.OnIdleStateAction.ConnectForever([&] {
        // Only the first call sends the bee out. By the time of the frame's idle check it is
        // already flying, so the second event, which an unanswered bee would raise, does not come.
        if (++handled == 1) bee.SetTarget(*flower);
    });
    world.Step(kStep);
    bee.currentState = BeeState::WaitingAtHive;
    // Less than one step of 0.02 remains, so the next step ends the rest.
    bee.waitTimer = 0.01f;
    world.Step(kStep);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(bee.currentState, BeeState::MovingToTarget);
}

TEST_F(BeeFlight, SetTargetIsTakenOnlyWhileIdleOrRestingAtHome) {
    struct Case {
        BeeState state;
        bool taken;
    };
    for (const Case c :
         {Case{BeeState::Idle, true}, Case{BeeState::WaitingAtHive, true}, Case{BeeState::MovingToTarget, false},
          Case{BeeState::WaitingAtTarget, false}, Case{BeeState::ReturningToHive, false}}) {
        BeeBehavior& bee = Bee({}, hive);
        world.Step(kStep);
        bee.currentState = c.state;
        // Setting both states alike keeps the forced one from looking like a fresh change, which
        // could raise the idle event counted at the end.
        bee.previousState = c.state;
        bee.waitTimer = 1;
        bee.SetTarget(*flower);
        EXPECT_EQ(bee.target.Get() == flower, c.taken) << static_cast<int>(c.state);
        // A bee already on its way stays in MovingToTarget though it refuses the flower, so the
        // state alone cannot tell; the check on the target above does.
        EXPECT_EQ(bee.currentState == BeeState::MovingToTarget, c.taken || c.state == BeeState::MovingToTarget);
        world.Destroy(bee.gameObject());
        // The step lets the removal take effect, so the next bee starts at the hive with no
        // neighbour to push it.
        world.Step(kStep);
    }
    EXPECT_EQ(idleEvents, 0) << "cutting the rest at home short raises no idle event";
}

TEST_F(BeeFlight, ALostTargetSendsTheBeeHomeAndALostHiveMakesItIdleOnce) {
    BeeBehavior& bee = Bee({}, hive);
    world.Step(kStep);
    bee.SetTarget(*flower);
    // One second at 2 per second covers only a small part of the 12 to the flower, so the target
    // is lost in mid-flight.
    for (int i = 0; i < 50; ++i) world.Step(kStep);
    world.Destroy(flower->gameObject());
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(bee.currentState, BeeState::ReturningToHive);

    world.Destroy(hive->gameObject());
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(bee.currentState, BeeState::Idle);
    // One event here, against two after a full rest at home: losing the hive skips the rest and
    // its own event.
    EXPECT_EQ(idleEvents, 1);
}

TEST_F(BeeFlight, NearBeesPushEachOtherApartAndALoneBeeFliesStraight) {
    // The first two are 0.6 apart along z, close enough to push each other; the third is 20 away
    // and serves as the undisturbed comparison.
    BeeBehavior& a = Bee({0, 2, 0}, nullptr);
    BeeBehavior& b = Bee({0, 2, 0.6f}, nullptr);
    BeeBehavior& lone = Bee({0, 2, 20}, nullptr);
    world.Step(kStep);
    Transform& east = world.CreateObject("East").transform();
    // The goals lie far along x, so nearly all movement along z must come from the push.
    east.SetPosition({30, 2, 0});
    Transform& farEast = world.CreateObject("Far east").transform();
    farEast.SetPosition({30, 2, 20});
    a.SetTarget(east);
    b.SetTarget(east);
    lone.SetTarget(farEast);
    const Vec3 a0 = a.transform().position(), b0 = b.transform().position(), l0 = lone.transform().position();
    // One step at speed 2 covers 0.04, so the 0.02 asked for below means that at least half of it
    // goes sideways. The lone bee spends the whole step on x.
    world.Step(kStep);
    // The push weighs 5 against the goal's 1: each moves mostly away from the other along z.
    EXPECT_LT(a.transform().position().z - a0.z, -0.02f);
    EXPECT_GT(b.transform().position().z - b0.z, 0.02f);
    EXPECT_NEAR(lone.transform().position().z, l0.z, 1e-4f);
    EXPECT_NEAR(lone.transform().position().x - l0.x, 2 * kStep, 1e-3f);
}

TEST_F(BeeFlight, AGoalStraightAboveTurnsTheBeeNotAtAll) {
    BeeBehavior& bee = Bee({5, 1, 5}, nullptr);
    world.Step(kStep);
    const Quat before = bee.transform().rotation();
    Transform& above = world.CreateObject("Above").transform();
    // Same x and z as the bee, so the direction has no horizontal part and gives no heading to
    // turn to. The bee must climb and keep its rotation.
    above.SetPosition({5, 3, 5});
    bee.SetTarget(above);
    world.Step(kStep);
    EXPECT_GT(bee.transform().position().y, 1.0f);
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(bee.transform().rotation(), before), 1.0f, 1e-5f);

    Transform& side = world.CreateObject("Side").transform();
    side.SetPosition({15, 3, 5});
    // SetTarget is ignored in flight, so the bee is put back to idle by hand before it gets the
    // second goal.
    bee.currentState = BeeState::Idle;
    bee.SetTarget(side);
    for (int i = 0; i < 100; ++i) world.Step(kStep);
    const Vec3 f = bee.transform().forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-2f) << "it yaws toward a goal to the side";
    EXPECT_NEAR(f.y, 0.0f, 1e-4f) << "and never pitches";
}

}  // namespace
