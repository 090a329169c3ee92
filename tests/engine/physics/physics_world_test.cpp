/*
 * Drops, pushes and queries small scenes in a physics world and compares the outcome with values
 * worked out by hand. Tests build objects in a fresh World, advance it with Step, then read back
 * transforms, query hits or the strings a ContactLog has gathered. Physics moves in steps of 0.02
 * s, so a loop passing 0.02f gets one physics step per call, while Frames passes ordinary frame
 * times that do not line up with them. Queries follow moved transforms without a step, but shape
 * settings such as a collider's centre need one first, which decides where the Step calls must
 * stand.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Shorter than the 0.02 s physics step: six frames make 0.1 s, or five physics steps, so about one
// frame in six moves no body.
constexpr float kFrame = 1.0f / 60;

/// Writes each contact it hears of as "Kind:other".
class ContactLog : public Component {
public:
    // All kinds of contact share one list, so a test can check their order as well as their
    // number.
    std::vector<std::string> heard;
    void OnTriggerEnter(Collider& other) override { heard.push_back("Enter:" + other.gameObject().name); }
    void OnTriggerStay(Collider& other) override { heard.push_back("Stay:" + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("Exit:" + other.gameObject().name); }
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("Collision:" + c.gameObject().name);
        // Overwritten by each new collision, and kept so that a test can look at the contact after
        // stepping has finished.
        lastCollision = c;
    }
    // Matches the whole string, so "Enter:Player" does not count "Stay:Player" or an Enter from
    // another object.
    [[nodiscard]] int Count(const std::string& what) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), what));
    }
    Collision lastCollision;
};

// The box is 1 high and centred at -0.5, which puts its top at y = 0. A resting body's centre
// therefore stands at its own half height: 0.5 for a unit crate, 0.25 for a ball of that radius.
// It has no Rigidbody, and it reaches 20 to each side.
GameObject& Floor(World& world) {
    GameObject& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(Vec3(40, 1, 40));
    return floor;
}

// A child at its parent's origin.
GameObject& Child(World& world, std::string name, GameObject& parent) {
    GameObject& o = world.CreateObject(std::move(name));
    o.transform().SetParent(&parent.transform(), false);
    return o;
}

// Sixty frames make one second of simulated time.
void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
}

}  // namespace

TEST(PhysicsWorld, BodyFallsAndRestsAndBothSidesHearTheCollision) {
    World world;
    GameObject& floor = Floor(world);
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& crate = world.CreateObject("Crate");
    crate.transform().SetPosition({0, 3, 0});
    crate.transform().SetEulerAngles({0, 30, 0});
    auto& body = crate.AddComponent<Rigidbody>();
    body.mass = 5;
    crate.AddComponent<BoxCollider>();
    auto& crateLog = crate.AddComponent<ContactLog>();

    // While it falls, a frame between physics steps draws it between its last two poses.
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    // Ten steps of 0.02 s end exactly on a physics step, so this is the newest pose with no time
    // left over.
    const float now = crate.transform().position().y;
    // Distance covered in the last step, made positive. The pose before it was higher by about
    // this much.
    const float fallPerStep = -body.velocity().y * 0.02f;
    world.Step(0.01f);  // half way to the next step
    // The exact comparison is intended: half a step runs no physics, so the transform must keep
    // the very same value while the drawn matrix differs.
    EXPECT_EQ(crate.transform().position().y, now);
    // Half of a step has gone by, so the drawn height lies midway between the older, higher pose
    // and the newest one. That is why half a step's fall is added to now instead of taken away.
    EXPECT_NEAR(crate.transform().RenderMatrix()[3].y, now + fallPerStep * 0.5f, fallPerStep * 0.1f);

    // Three seconds are enough for the 2.5 drop and for the crate to settle.
    Frames(world, 180);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.transform().eulerAngles().y, 30, 0.5f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    // Comparing the whole list also proves that lying on the floor adds no further messages after
    // the landing.
    EXPECT_EQ(crateLog.heard, (std::vector<std::string>{"Collision:Floor"}));
    EXPECT_EQ(floorLog.heard, (std::vector<std::string>{"Collision:Crate"}));
    EXPECT_GT(crateLog.lastCollision.contact.normal.y, 0.99f);  // from the floor towards the crate
    // At a gravity of 9.81 a drop of 2.5 ends near 7 m/s, so -5 leaves a margin while still
    // proving that the speed was taken before the floor stopped the crate.
    EXPECT_LT(crateLog.lastCollision.relativeVelocity.y, -5);
    // The other side is the floor, which has colliders but no body.
    EXPECT_EQ(crateLog.lastCollision.rigidbody, nullptr);
    EXPECT_TRUE(crate.transform().Interpolated());

    // Moving it by hand is a teleport that the next step starts from.
    crate.transform().SetPosition({5, 2, 0});
    // One second covers the fall from 2 to 0.5. An x still at 5 shows that physics did not pull
    // the crate back to where it had rested.
    Frames(world, 60);
    EXPECT_NEAR(crate.transform().position().x, 5, 0.01f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsWorld, TriggerContactsReachBothSidesAtEveryStep) {
    World world;
    GameObject& zone = world.CreateObject("Zone");
    // Reaches 1 from the origin on each axis. With the player's radius of 0.3 they touch while the
    // player's x is between -1.3 and 1.3.
    zone.AddComponent<BoxCollider>(Vec3(2, 2, 2)).isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();

    // The player's trigger contact comes through a kinematic body moved by its transform; the prop's
    // static collider is moved the same way and is never reported.
    GameObject& player = world.CreateObject("Player");
    player.transform().SetPosition({-3, 0, 0});
    player.AddComponent<Rigidbody>().isKinematic = true;
    player.AddComponent<CapsuleCollider>(0.3f, 1.5f);
    auto& playerLog = player.AddComponent<ContactLog>();
    GameObject& prop = world.CreateObject("Prop");
    // At z = 1 the prop still passes through the zone, so its silence comes from having no body
    // and not from missing the zone.
    prop.transform().SetPosition({-3, 0, 1});
    prop.AddComponent<SphereCollider>(0.2f);

    int steps = 0;
    // Sixty moves of 0.1 carry the player from x = -3 to 3. It enters near the 17th and leaves
    // near the 43rd, so the exit is heard well before the loop ends.
    for (int i = 0; i < 60; ++i) {
        player.transform().Translate({0.1f, 0, 0});
        prop.transform().Translate({0.1f, 0, 0});
        // One physics step for each move. With kFrame some moves would get no step, and the Stay
        // count would no longer follow from the distance.
        world.Step(0.02f);
        ++steps;
    }
    ASSERT_FALSE(zoneLog.heard.empty());
    EXPECT_EQ(zoneLog.heard.front(), "Enter:Player");
    EXPECT_EQ(zoneLog.heard.back(), "Exit:Player");
    EXPECT_EQ(zoneLog.Count("Enter:Player"), 1);
    EXPECT_EQ(zoneLog.Count("Exit:Player"), 1);
    // Inside from x = -1.3 to 1.3: 26 steps of 0.1, less the entering one.
    EXPECT_NEAR(zoneLog.Count("Stay:Player"), 25, 1);
    EXPECT_EQ(playerLog.Count("Enter:Zone"), 1);
    // Stay messages come in pairs, one to each side, so the two counts must be equal even where
    // the exact number may vary by one.
    EXPECT_EQ(playerLog.Count("Stay:Zone"), zoneLog.Count("Stay:Player"));
    EXPECT_EQ(playerLog.Count("Exit:Zone"), 1);
    EXPECT_EQ(zoneLog.Count("Enter:Prop"), 0);
}

TEST(PhysicsWorld, TriggerOnAChildRidesWithItsBodyAndTellsTheBodysObject) {
    World world;
    Floor(world);
    GameObject& pad = world.CreateObject("Pad");
    // The pad fills heights 0.1 to 0.4, and the ball at rest fills 0 to 0.5, so they still overlap
    // once the ball has landed.
    pad.transform().SetPosition({0, 0.25f, 0});
    pad.AddComponent<BoxCollider>(Vec3(1, 0.3f, 1)).isTrigger = true;

    GameObject& ball = world.CreateObject("Ball");
    ball.transform().SetPosition({0, 2, 0});
    auto& body = ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>(0.25f);
    auto& ballLog = ball.AddComponent<ContactLog>();
    GameObject& sensor = Child(world, "Sensor", ball);
    // Larger than the ball's 0.25, so the sensor meets the pad and the floor before the ball does.
    // It has no Rigidbody of its own and belongs to the one on its parent.
    sensor.AddComponent<SphereCollider>(0.6f).isTrigger = true;
    auto& sensorLog = sensor.AddComponent<ContactLog>();

    auto* physics = world.FindSystem<PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    Frames(world, 120);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);  // the ball falls through the trigger pad
    // A body's own trigger never reports the body's own colliders.
    EXPECT_EQ(ballLog.Count("Enter:Ball") + ballLog.Count("Enter:Sensor"), 0);
    EXPECT_EQ(sensorLog.Count("Enter:Pad"), 1);
    // The sensor loses the floor only when the ball's centre rises above 0.6, so a small bounce
    // cannot cause a second Enter.
    EXPECT_EQ(sensorLog.Count("Enter:Floor"), 1);
    EXPECT_EQ(ballLog.Count("Enter:Pad"), 2);  // its sphere, and its sensor through the body
    // At least one, since a bounce may part the ball from the floor and bring a new collision.
    EXPECT_GE(ballLog.Count("Collision:Floor"), 1);
    EXPECT_EQ(sensor.GetComponent<SphereCollider>()->attachedRigidbody(), &body);
}

TEST(PhysicsWorld, QueriesSeeMovedTransformsAtOnceAndNameTheCollider) {
    World world;
    GameObject& post = world.CreateObject("Post");
    auto& box = post.AddComponent<BoxCollider>(Vec3(1, 4, 1));
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    // The post still stands at the origin, 10 away from this ray.
    EXPECT_FALSE(physics.Raycast({10, 1, -5}, {0, 0, 1}));
    post.transform().SetPosition({10, 0, 0});
    // No Step between the move and the query: the raycast itself has to see the new position.
    const auto hit = physics.Raycast({10, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    EXPECT_EQ(&hit->transform(), &post.transform());
    EXPECT_EQ(hit->rigidbody(), nullptr);
    // The ray starts at z = -5 and the unit-deep box has its near face at -0.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    // Scaled, turned and offset by its centre: the collider is where the object's frame puts it.
    post.transform().SetLocalScale({2, 1, 2});
    box.center = {0, 0, 1};
    world.Step(0.02f);  // shape settings are taken in at the physics step
    // Scale acts on the centre and on the size: the centre moves to z = 1 * 2 = 2 and the half
    // depth grows to 0.5 * 2 = 1. The near face is then at z = 1, which is 6 from the ray's start
    // at -5.
    EXPECT_NEAR(physics.Raycast({10, 1, -5}, {0, 0, 1})->distance, 6.0f, 1e-3f);

    // A collider on a child of a body is part of it.
    GameObject& cart = world.CreateObject("Cart");
    cart.transform().SetPosition({0, 0, 20});
    auto& cartBody = cart.AddComponent<Rigidbody>();
    cartBody.isKinematic = true;
    GameObject& side = Child(world, "Side", cart);
    // Puts the side at (2, 0, 20) in the world. The cart has no collider itself, so a downward ray
    // there can hit nothing but the child's box.
    side.transform().SetLocalPosition({2, 0, 0});
    auto& sideBox = side.AddComponent<BoxCollider>();
    const auto onCart = physics.Raycast({2, 5, 20}, {0, -1, 0});
    ASSERT_TRUE(onCart);
    EXPECT_EQ(onCart->collider, &sideBox);
    EXPECT_EQ(onCart->rigidbody(), &cartBody);
    // Only the parent is moved, and again without a Step, so the query has to carry the change
    // down to the child's collider.
    cart.transform().SetPosition({0, 0, 30});
    EXPECT_FALSE(physics.Raycast({2, 5, 20}, {0, -1, 0}));
    EXPECT_TRUE(physics.Raycast({2, 5, 30}, {0, -1, 0}));

    // Gone from queries when disabled or destroyed.
    sideBox.SetEnabled(false);
    // Disabling takes effect without a step, whereas the destroyed post below is checked after
    // one.
    EXPECT_FALSE(physics.Raycast({2, 5, 30}, {0, -1, 0}));
    world.Destroy(post);
    world.Step(kFrame);
    EXPECT_FALSE(physics.Raycast({10, 1, -5}, {0, 0, 1}));
    EXPECT_EQ(physics.scene().BodyCount(), 1u);  // the cart's body, with no shape left
}

TEST(PhysicsWorld, OverlapFillsAFixedBufferAndCastsFilterByLayerAndTrigger) {
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<Collider*> made;
    // Spheres of radius 0.2 stand at x = 0, 0.5, 1, 1.5 and 2, leaving gaps of 0.1. The first two
    // are on layer 8, the others on layer 0.
    for (int i = 0; i < 5; ++i) {
        GameObject& o = world.CreateObject("Thing" + std::to_string(i));
        o.transform().SetPosition({static_cast<float>(i) * 0.5f, 0, 0});
        o.layer = i < 2 ? 8 : 0;
        made.push_back(&o.AddComponent<SphereCollider>(0.2f));
    }
    made[4]->isTrigger = true;
    // Lets physics take in the trigger flag set after the collider was added.
    world.Step(0.02f);
    std::array<Collider*, 3> slots{};
    // All five spheres lie within reach, but the count returned stops at the size of the buffer.
    EXPECT_EQ(physics.OverlapSphere({1, 0, 0}, 5, slots), 3);
    EXPECT_EQ(physics.OverlapSphere({1, 0, 0}, 5, slots, 1u << 8), 2);
    // The order of overlap results is not relied on, so either sphere may be in either slot.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(slots[i] == made[0] || slots[i] == made[1]);
    // Reaches from x = 1.9 to 2.1, clear of the fourth sphere, which ends at 1.7.
    EXPECT_EQ(physics.OverlapSphere({2, 0, 0}, 0.1f, slots), 1);
    EXPECT_EQ(slots[0], made[4]);
    EXPECT_EQ(physics.OverlapSphere({2, 0, 0}, 0.1f, slots, kAllLayers, TriggerQuery::Ignore), 0);

    // The inverted mask leaves out layer 8, so the sweep passes the first two spheres and stops at
    // the third.
    const auto sweep = physics.SphereCast({-5, 0, 0}, 0.1f, {1, 0, 0}, 20, ~(1u << 8));
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->collider, made[2]);
    EXPECT_EQ(physics.RaycastAll({-5, 0, 0}, {1, 0, 0}).size(), 5u);
    EXPECT_EQ(physics.RaycastAll({-5, 0, 0}, {1, 0, 0}, 20, kAllLayers, TriggerQuery::Ignore).size(), 4u);
    // Changes what queries do when they name no TriggerQuery: the same call that found five now
    // leaves out the trigger.
    physics.SetQueriesHitTriggers(false);
    EXPECT_EQ(physics.RaycastAll({-5, 0, 0}, {1, 0, 0}).size(), 4u);
    // The first sphere's surface is at x = -0.2. This line ends just short of it, and the next one
    // ends just inside.
    EXPECT_EQ(physics.Linecast({-5, 0, 0}, {-0.25f, 0, 0}), std::nullopt);
    EXPECT_EQ(physics.Linecast({-5, 0, 0}, {-0.1f, 0, 0})->collider, made[0]);
    const auto capsule = physics.CapsuleCast({-5, -1, 0}, {-5, 1, 0}, 0.1f, {1, 0, 0}, 20);
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->collider, made[0]);
}

TEST(PhysicsWorld, SettingsChangedInPlayTakeEffect) {
    World world;
    GameObject& floor = Floor(world);
    GameObject& screw = world.CreateObject("Screw");
    screw.transform().SetPosition({0, 1, 0});
    auto& body = screw.AddComponent<Rigidbody>();
    auto& box = screw.AddComponent<BoxCollider>(Vec3(0.2f));
    Frames(world, 60);
    // Half the height of the 0.2 cube.
    EXPECT_NEAR(screw.transform().position().y, 0.1f, 0.02f);

    // Held by a drag tool: kinematic without gravity, moved by its transform.
    body.isKinematic = true;
    body.useGravity = false;
    screw.transform().SetPosition({1, 2, 0});
    // Half a second would show clearly as a fall if the body were still moved by gravity.
    Frames(world, 30);
    EXPECT_NEAR(screw.transform().position().y, 2, 1e-4f);
    EXPECT_NEAR(screw.transform().position().x, 1, 1e-4f);

    // Let go as a trigger: it falls through the floor.
    body.isKinematic = false;
    body.useGravity = true;
    box.isTrigger = true;
    Frames(world, 60);
    // One second of free fall from y = 2 is about 4.9, so an unhindered screw ends near -2.9, far
    // below the floor's top.
    EXPECT_LT(screw.transform().position().y, -1);
    EXPECT_FALSE(world.System<PhysicsWorld>().Raycast({1, 5, 0}, {0, -1, 0}, 3, kAllLayers, TriggerQuery::Ignore));

    // Layers set apart do not meet.
    GameObject& ghost = world.CreateObject("Ghost");
    ghost.layer = 9;
    ghost.transform().SetPosition({3, 1, 0});
    ghost.AddComponent<Rigidbody>();
    ghost.AddComponent<SphereCollider>(0.2f);
    world.System<PhysicsWorld>().IgnoreLayerCollision(9, floor.layer);
    // Set as (9, floor) and read as (floor, 9): the order of the two layers must not matter.
    EXPECT_TRUE(world.System<PhysicsWorld>().GetIgnoreLayerCollision(floor.layer, 9));
    Frames(world, 60);
    EXPECT_LT(ghost.transform().position().y, -1);

    // A surface made at run time: a bouncy ball off a floor whose material takes the maximum.
    auto bouncy = std::make_shared<PhysicMaterial>("bouncy");
    bouncy->bounciness = 0.9f;
    // The mode is set on the ball's own material; the floor is given none.
    bouncy->bounceCombine = MaterialCombine::Maximum;
    GameObject& ball = world.CreateObject("Ball");
    ball.transform().SetPosition({-3, 2.25f, 0});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>(0.25f).material = bouncy;
    float peak = 0;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
        world.Step(kFrame);
        const float y = ball.transform().position().y;
        // Just above the resting height of 0.25. Heights count towards the peak only after this,
        // or the starting height of 2.25 would pass the test without a bounce.
        landed = landed || y < 0.3f;
        if (landed) peak = std::max(peak, y);
    }
    // After a drop of 2, a bounciness of 0.9 returns 0.81 of the height: 1.62 + 0.25 = 1.87.
    // Averaged with a floor of 0 it would be 0.45 and the peak about 0.66, so a limit of 1 tells
    // the two apart.
    EXPECT_GT(peak, 1.0f);
}

TEST(PhysicsWorld, ForcesAndMovePositionThroughTheComponent) {
    World world;
    GameObject& puck = world.CreateObject("Puck");
    auto& body = puck.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.mass = 2;
    puck.AddComponent<SphereCollider>();
    world.Step(0.02f);
    body.AddForce({4, 0, 0}, ForceMode::Impulse);
    // Impulse divided by mass, 4 / 2, and readable before the next step.
    EXPECT_NEAR(body.velocity().x, 2, 1e-5f);
    body.SetVelocity({0, 0, 1});
    world.Step(0.02f);
    // SetVelocity replaced the impulse's speed, so one step at 1 m/s moves the puck 0.02 along z.
    EXPECT_NEAR(puck.transform().position().z, 0.02f, 1e-4f);

    // A kinematic paddle moved in the physics step pushes the puck.
    GameObject& paddle = world.CreateObject("Paddle");
    // The z matches where the puck has just drifted, so the push runs through its centre.
    paddle.transform().SetPosition({-2, 0, 0.02f});
    auto& paddleBody = paddle.AddComponent<Rigidbody>();
    paddleBody.isKinematic = true;
    paddle.AddComponent<BoxCollider>(Vec3(0.5f, 1, 2));
    body.SetVelocity({0, 0, 0});
    for (int i = 1; i <= 40; ++i) {
        // Forty moves of 0.05 take the paddle from x = -2 to 0, at 2.5 m/s. Each target needs its
        // own physics step, since the move is carried out there.
        paddleBody.MovePosition({-2 + i * 0.05f, 0, 0.02f});
        world.Step(0.02f);
    }
    EXPECT_NEAR(paddle.transform().position().x, 0, 1e-4f);
    // The paddle's front face ends at x = 0.25, so a puck that was not pushed, still near x = 0,
    // would fail.
    EXPECT_GT(puck.transform().position().x, 0.6f);
}
