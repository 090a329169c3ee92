/*
 * Builds small PhysicsScene worlds, advances them in fixed steps and compares poses, velocities,
 * events and query results with values worked out from the geometry or from simple mechanics. The
 * helpers describe boxes and spheres, add a standard floor and run several steps. No scene is
 * shared between tests, but within a test the bodies and settings made earlier stay in force for
 * later checks. Events are read straight after the Step that reports them, while queries also work
 * with no Step in between.
 */
#include "engine/physics/physics_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Fifty steps make one second; the step counts in the tests are chosen by that.
constexpr float kStep = 0.02f;

// `size` holds full edge lengths, not halves: a box of height 1 resting on a surface at y = 0 has
// its centre at 0.5.
BodyDesc Box(BodyKind kind, Vec3 position, Vec3 size, bool trigger = false) {
    BodyDesc d;
    d.kind = kind;
    d.pose.position = position;
    d.shapes.push_back({BoxShape{size}});
    d.trigger = trigger;
    return d;
}

BodyDesc Sphere(BodyKind kind, Vec3 position, float radius, bool trigger = false) {
    BodyDesc d;
    d.kind = kind;
    d.pose.position = position;
    d.shapes.push_back({SphereShape{radius}});
    d.trigger = trigger;
    return d;
}

// The top of this floor lies at y = 0 (centre -0.5 plus half of 1), so a resting body's height is
// simply its own half height or radius.
BodyId Floor(PhysicsScene& scene) {
    return scene.CreateBody(Box(BodyKind::Static, {0, -0.5f, 0}, {40, 1, 40}));
}

void StepFor(PhysicsScene& scene, int steps) {
    for (int i = 0; i < steps; ++i) scene.Step(kStep);
}

int Count(const std::vector<TriggerEvent>& events, ContactPhase phase) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const TriggerEvent& e) { return e.phase == phase; }));
}

}  // namespace

TEST(PhysicsScene, BoxFallsAndRestsOnFloorWithOneCollisionEnter) {
    PhysicsScene scene;
    const BodyId floor = Floor(scene);
    const BodyId box = scene.CreateBody(Box(BodyKind::Dynamic, {0, 3, 0}, {1, 1, 1}));
    int enters = 0;
    Vec3 normal{0};
    // Three seconds: the fall of 2.5 m takes about 0.7 s, and the rest is time to settle. A box
    // that bounced or jittered off the floor would add further enters to the count.
    for (int i = 0; i < 150; ++i) {
        scene.Step(kStep);
        for (const CollisionEvent& e : scene.CollisionEvents()) {
            ++enters;
            EXPECT_TRUE((e.a == box && e.b == floor) || (e.a == floor && e.b == box));
            // The pair may come in either order, so normal and relative velocity are turned to the
            // box's point of view. After a fall of 2.5 m it lands at about sqrt(2 * 9.81 * 2.5) =
            // 7 m/s, well past the 5 asked for below.
            normal = e.a == box ? e.normal : -e.normal;
            EXPECT_LT((e.a == box ? e.relativeVelocity : -e.relativeVelocity).y, -5.0f);
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_GT(normal.y, 0.99f);  // pointing from the floor to the box
    EXPECT_NEAR(scene.GetPose(box).position.y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(scene.Velocity(box)), 0.01f);
    // The pose before the last step is kept for drawing in between.
    EXPECT_NEAR(scene.PreviousPose(box).position.y, scene.GetPose(box).position.y, 0.001f);
}

TEST(PhysicsScene, RayHitsTriggerButMissesTheSolidItStartsIn) {
    PhysicsScene scene;
    // The near face of the trigger is at z = 4.5 (5 less half of 1) and that of the wall at 9.5.
    // The distances and ray lengths in this test are set around these two numbers.
    const BodyId trigger = scene.CreateBody(Box(BodyKind::Static, {0, 0, 5}, {1, 1, 1}, true));
    const BodyId wall = scene.CreateBody(Box(BodyKind::Static, {0, 0, 10}, {4, 4, 1}));

    // The ray starts inside each kind of solid in turn; none of them is reported.
    std::vector<BodyDesc> around = {Box(BodyKind::Static, {0, 0, 0}, {2, 2, 2}),
                                    Sphere(BodyKind::Dynamic, {0.2f, 0, 0}, 1),
                                    Box(BodyKind::Kinematic, {0, 0, 0}, {2, 2, 2})};
    BodyDesc capsule;
    capsule.pose.position = {0, 0.5f, 0};
    // Standing along y with a height of 3 around y = 0.5, the capsule reaches from -1 to 2 and so
    // encloses the ray's origin.
    capsule.shapes.push_back({CapsuleShape{0.5f, 3.0f, 1}});
    around.push_back(capsule);
    for (const BodyDesc& d : around) {
        const BodyId inside = scene.CreateBody(d);
        const auto hit = scene.Raycast({0, 0, 0}, {0, 0, 1}, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->body, trigger);
        EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
        EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
        // From outside, the same solid is the first thing hit.
        const auto outside = scene.Raycast({0, 0, -5}, {0, 0, 1}, 100);
        ASSERT_TRUE(outside);
        EXPECT_EQ(outside->body, inside) << outside->distance << " case " << (&d - around.data());
        // Removed before the next round, or the ray from outside could meet this solid instead of
        // the next one.
        scene.DestroyBody(inside);
    }

    EXPECT_EQ(scene.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, TriggerQuery::Ignore)->body, wall);
    // The scene's switch decides only for queries that do not say what to do with triggers; an
    // explicit Collide below still finds the trigger while it is off.
    scene.queriesHitTriggers = false;
    EXPECT_EQ(scene.Raycast({0, 0, 0}, {0, 0, 1}, 100)->body, wall);
    EXPECT_EQ(scene.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, TriggerQuery::Collide)->body, trigger);
    // A ray of 4.4 ends 0.1 short of the trigger's face. A direction of zero length gives no hit
    // rather than an error.
    EXPECT_FALSE(scene.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_FALSE(scene.Raycast({0, 0, 0}, {0, 0, 0}, 100));

    // Collide has to be given here, as the scene's switch is still off. The hits are expected
    // nearest first.
    const auto all = scene.RaycastAll({0, 0, -20}, {0, 0, 1}, 100, kAllLayers, TriggerQuery::Collide);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].body, trigger);
    EXPECT_EQ(all[1].body, wall);
    EXPECT_LT(all[0].distance, all[1].distance);
    // A linecast ends at its second point: 9.4 stays just short of the wall's face at 9.5, and 9.6
    // just reaches it.
    EXPECT_EQ(scene.Linecast({0, 0, 0}, {0, 0, 9.4f}, kAllLayers, TriggerQuery::Collide)->body, trigger);
    EXPECT_EQ(scene.Linecast({0, 0, 0}, {0, 0, 9.6f}, kAllLayers, TriggerQuery::Ignore)->body, wall);
    EXPECT_FALSE(scene.Linecast({0, 0, 0}, {0, 0, 9.4f}, kAllLayers, TriggerQuery::Ignore));
}

TEST(PhysicsScene, PlacedBodiesAreSeenByTheVeryNextQuery) {
    PhysicsScene scene;
    for (BodyKind kind : {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic}) {
        BodyDesc d = Box(kind, {0, 0, 0}, {1, 1, 1});
        d.useGravity = false;
        const BodyId box = scene.CreateBody(d);
        // No Step runs in this loop, so each ray shows whether SetPose or MovePose alone has
        // updated what queries see. This first ray must miss, because the box is still at the
        // origin.
        EXPECT_FALSE(scene.Raycast({10, 5, 0}, {0, -1, 0}, 10));
        scene.SetPose(box, {{10, 0, 0}});
        const auto hit = scene.Raycast({10, 5, 0}, {0, -1, 0}, 10);
        ASSERT_TRUE(hit) << static_cast<int>(kind);
        EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
        scene.MovePose(box, {{20, 0, 0}});
        EXPECT_TRUE(scene.Raycast({20, 5, 0}, {0, -1, 0}, 10)) << static_cast<int>(kind);
        scene.DestroyBody(box);
    }
}

// A flat floor of triangles in cells of one metre, as terrain and room meshes are.
BodyDesc TriangleGrid(int cells) {
    // The grid has one more vertex than cells along each side, stored row by row in z and centred
    // on the origin.
    auto vertices = std::make_shared<std::vector<Vec3>>();
    auto indices = std::make_shared<std::vector<uint32_t>>();
    const float half = cells * 0.5f;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) vertices->push_back({x - half, 0, z - half});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // With 30 cells a row has 31 vertices, so the cell at x = 2, z = 1 has a = 33, b = 34,
            // c = 64 and d = 65. The order a, c, b and b, c, d makes both triangles face up by the
            // right-hand rule.
            const uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            indices->insert(indices->end(), {a, c, b, b, c, d});
        }
    BodyDesc floor;
    floor.shapes.push_back({TriangleMeshShape{vertices, indices}});
    return floor;
}

TEST(PhysicsScene, CapsuleWalkingOnOneFloorColliderDoesNotHop) {
    struct Case {
        const char* floor;
        BodyDesc desc;
        float hop;  // metres
    };
    for (const Case& c : {Case{"box", Box(BodyKind::Static, {0, -0.5f, 0}, {40, 1, 40}), 0.002f},
                          Case{"triangles", TriangleGrid(30), 0.005f}}) {
        PhysicsScene scene;
        scene.CreateBody(c.desc);
        BodyDesc d;
        d.kind = BodyKind::Dynamic;
        // A capsule 1.8 high stands with its centre at 0.9. It starts 2 cm above that and gets one
        // second to settle, so that the landing is not measured as a hop.
        d.pose.position = {-10, 0.92f, -10};
        d.shapes.push_back({CapsuleShape{0.3f, 1.8f, 1}});
        d.constraints = kFreezeRotation;
        d.mass = 40;
        const BodyId capsule = scene.CreateBody(d);
        StepFor(scene, 50);
        float low = 1e9f, high = -1e9f;
        // Standing, then walking across seams as the character controller does, by setting velocity.
        for (int i = 0; i < 400; ++i) {
            if (i >= 100) {
                const Vec3 v = scene.Velocity(capsule);
                // The vertical speed is passed through unchanged; setting it to a fixed value
                // would override gravity and the floor's push, and hide the hop this test looks
                // for.
                scene.SetVelocity(capsule, {2, v.y, 1.3f});
            }
            scene.Step(kStep);
            const float y = scene.GetPose(capsule).position.y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        EXPECT_NEAR(low, 0.9f, 0.01f) << c.floor;
        EXPECT_LT(high - low, c.hop) << c.floor;
        // Shows that the capsule really walked: 300 steps at 2 m/s cover 12 m, from x = -10 to
        // about 2. Had it caught on a seam, the height check alone would still pass.
        EXPECT_GT(scene.GetPose(capsule).position.x, 0.0f) << c.floor;
        // The absolute value is taken because a quaternion and its negative stand for the same
        // rotation.
        EXPECT_NEAR(std::abs(scene.GetPose(capsule).rotation.w), 1, 1e-4f) << c.floor;  // frozen upright
    }
}

TEST(PhysicsScene, TriggerContactsEnterStayAndExitWhenEitherSideMoves) {
    PhysicsScene scene;
    const BodyId zone = scene.CreateBody(Box(BodyKind::Static, {0, 0, 0}, {2, 2, 2}, true));
    // Static solids inside a static trigger never count.
    scene.CreateBody(Box(BodyKind::Static, {0, 0, 0}, {0.5f, 0.5f, 0.5f}));
    const BodyId mover = scene.CreateBody(Box(BodyKind::Kinematic, {-3, 0, 0}, {0.5f, 0.5f, 0.5f}));

    std::vector<ContactPhase> seen;
    for (int i = 0; i <= 60; ++i) {
        // The mover goes from x = -3 to 3 by 0.1 a step, so it starts and ends outside the zone
        // and crosses it once.
        scene.MovePose(mover, {{-3 + i * 0.1f, 0, 0}});
        scene.Step(kStep);
        for (const TriggerEvent& e : scene.TriggerEvents()) {
            // The trigger is named as such in the event although the other body is the one that
            // moves.
            EXPECT_EQ(e.contact.trigger, zone);
            EXPECT_EQ(e.contact.other, mover);
            seen.push_back(e.phase);
        }
    }
    // Inside while its centre is within 1.25 of the zone's: from x = -1.25 to 1.25, steps 18 to 42 or so.
    ASSERT_GE(seen.size(), 20u);
    EXPECT_EQ(seen.front(), ContactPhase::Enter);
    EXPECT_EQ(seen.back(), ContactPhase::Exit);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), ContactPhase::Enter), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), ContactPhase::Exit), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), ContactPhase::Stay), static_cast<long>(seen.size()) - 2);
    const int stays = static_cast<int>(seen.size()) - 2;
    // The mover overlaps the zone at the 25 positions from -1.2 to 1.2. The first of them is the
    // enter, which leaves 24 stays; the tolerance covers contacts judged slightly differently at
    // the edges.
    EXPECT_NEAR(stays, 24, 2);

    // A moving trigger finds a static solid, and a body that rests inside keeps reporting its stay.
    const BodyId probe = scene.CreateBody(Box(BodyKind::Kinematic, {10, 0, 0}, {1, 1, 1}, true));
    const BodyId post = scene.CreateBody(Box(BodyKind::Static, {10, 0, 0}, {0.2f, 3, 0.2f}));
    scene.Step(kStep);
    ASSERT_EQ(scene.TriggerEvents().size(), 1u);
    EXPECT_EQ(scene.TriggerEvents()[0].contact.trigger, probe);
    EXPECT_EQ(scene.TriggerEvents()[0].contact.other, post);
    EXPECT_EQ(Count(scene.TriggerEvents(), ContactPhase::Enter), 1);
    // Nothing moves during these 200 steps, yet the last one still reports the pair. Stays come
    // from being inside, not from movement.
    StepFor(scene, 200);
    EXPECT_EQ(Count(scene.TriggerEvents(), ContactPhase::Stay), 1);

    // A destroyed body leaves without an exit.
    scene.DestroyBody(post);
    scene.Step(kStep);
    EXPECT_TRUE(scene.TriggerEvents().empty());
}

TEST(PhysicsScene, SleepingBodyInsideTriggerStillStays) {
    PhysicsScene scene;
    Floor(scene);
    // This trigger fills the space from the floor up to y = 1, so the ball, which comes to rest at
    // 0.25, falls asleep inside it.
    scene.CreateBody(Box(BodyKind::Static, {0, 0.5f, 0}, {3, 1, 3}, true));
    const BodyId ball = scene.CreateBody(Sphere(BodyKind::Dynamic, {0, 2, 0}, 0.25f));
    StepFor(scene, 400);
    EXPECT_TRUE(scene.IsSleeping(ball));
    // One more step once the ball is known to sleep, so that the stay counted next was reported
    // for a sleeping body.
    scene.Step(kStep);
    EXPECT_EQ(Count(scene.TriggerEvents(), ContactPhase::Stay), 1);
}

TEST(PhysicsScene, LayersThatDoNotMeetPassThroughAndQueriesFilterByMask) {
    PhysicsScene scene;
    BodyDesc floor = Box(BodyKind::Static, {0, -0.5f, 0}, {40, 1, 40});
    floor.layer = 3;
    scene.CreateBody(floor);
    BodyDesc ghost = Box(BodyKind::Dynamic, {0, 2, 0}, {1, 1, 1});
    ghost.layer = 5;
    const BodyId falling = scene.CreateBody(ghost);
    EXPECT_TRUE(scene.LayersCollide(3, 5));
    // Set as (5, 3) and read back as (3, 5): the order of the two layers does not matter.
    scene.SetLayersCollide(5, 3, false);
    EXPECT_FALSE(scene.LayersCollide(3, 5));
    // In 1.2 s a free fall covers about 7 m, so from y = 2 the body ends far below the floor
    // unless something stopped it.
    StepFor(scene, 60);
    EXPECT_LT(scene.GetPose(falling).position.y, -1.0f);

    EXPECT_TRUE(scene.Raycast({0, 10, 0}, {0, -1, 0}, 20, 1u << 3));
    // Bit n of the mask stands for layer n. This mask leaves out both layers in use, so nothing
    // remains to be hit.
    EXPECT_FALSE(scene.Raycast({0, 10, 0}, {0, -1, 0}, 20, ~(1u << 3) & ~(1u << 5)));

    // Back on a layer that meets the floor, the next body rests on it.
    scene.SetLayersCollide(5, 3, true);
    // The first body has already dropped below the floor, so a new one is needed to see that the
    // layers meet again.
    const BodyId second = scene.CreateBody(ghost);
    StepFor(scene, 100);
    EXPECT_NEAR(scene.GetPose(second).position.y, 0.5f, 0.02f);
}

TEST(PhysicsScene, MaterialsCombineByTheStrongerMode) {
    using M = MaterialCombine;
    struct Case {
        float a;
        M ma;
        float b;
        M mb;
        float out;
    };
    // Where the two modes differ, one of them decides alone: 0.5 Average with 0.6 Multiply gives
    // 0.5 * 0.6 = 0.3, not the mean 0.55. Two equal modes simply apply, as 0.2 and 0.6 averaged to
    // 0.4.
    for (const Case& c :
         {Case{0.2f, M::Average, 0.6f, M::Average, 0.4f}, Case{0.2f, M::Minimum, 0.6f, M::Average, 0.2f},
          Case{0.5f, M::Average, 0.6f, M::Multiply, 0.3f}, Case{0.2f, M::Multiply, 0.6f, M::Maximum, 0.6f},
          Case{0.9f, M::Minimum, 0.1f, M::Minimum, 0.1f}}) {
        EXPECT_FLOAT_EQ(CombineMaterialValue(c.a, c.ma, c.b, c.mb), c.out);
        // The same pair swapped must give the same value, since contacts do not promise which body
        // comes first.
        EXPECT_FLOAT_EQ(CombineMaterialValue(c.b, c.mb, c.a, c.ma), c.out);
    }
}

TEST(PhysicsScene, BouncinessAndFrictionShapeTheMotion) {
    // A lively ball on a floor that takes the maximum bounces back most of the way; a dead one stays down.
    auto bounceHeight = [](float bounciness) {
        PhysicsScene scene;
        BodyDesc floor = Box(BodyKind::Static, {0, -0.5f, 0}, {40, 1, 40});
        floor.material.bounciness = 0;
        // With Maximum, the floor's own 0 never lowers the result, so the ball's bounciness alone
        // sets the bounce.
        floor.material.bounceCombine = MaterialCombine::Maximum;
        scene.CreateBody(floor);
        BodyDesc ball = Sphere(BodyKind::Dynamic, {0, 2.25f, 0}, 0.25f);
        ball.material.bounciness = bounciness;
        const BodyId id = scene.CreateBody(ball);
        float peak = 0;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            scene.Step(kStep);
            const float y = scene.GetPose(id).position.y;
            if (y < 0.3f) landed = true;
            // Heights count only after the first landing; otherwise the start at 2.25 would be the
            // peak. A ball resting on the floor has its centre at 0.25, so below 0.3 it is all but
            // touching.
            if (landed) peak = std::max(peak, y);
        }
        return peak;
    };
    EXPECT_GT(bounceHeight(0.9f), 1.0f);
    EXPECT_LT(bounceHeight(0.0f), 0.3f);

    // A box pushed along the floor slides farther on ice than on rubber, changed at run time.
    auto slide = [](float friction) {
        PhysicsScene scene;
        Floor(scene);
        const BodyId box = scene.CreateBody(Box(BodyKind::Dynamic, {0, 0.5f, 0}, {1, 1, 1}));
        // The box is already in contact with the floor when its material changes, so the new
        // friction has to reach an existing contact.
        StepFor(scene, 10);
        MaterialValues m;
        m.dynamicFriction = friction;
        m.frictionCombine = MaterialCombine::Minimum;
        scene.SetMaterial(box, m);
        // At 4 m/s a friction of 0.02 takes off about 0.2 m/s each second, which lets the box
        // slide some 11 m in 3 s. A friction of 1 would stop it after 16 / (2 * 9.81) = 0.8 m.
        scene.AddForce(box, {4, 0, 0}, ForceMode::VelocityChange);
        StepFor(scene, 150);
        return scene.GetPose(box).position.x;
    };
    const float ice = slide(0.02f);
    const float rubber = slide(1.0f);
    EXPECT_GT(ice, 5.0f);
    EXPECT_LT(rubber, 1.5f);
}

TEST(PhysicsScene, ForceModesAndConstraints) {
    PhysicsScene scene;
    BodyDesc d = Box(BodyKind::Dynamic, {0, 0, 0}, {1, 1, 1});
    d.mass = 4;
    d.useGravity = false;
    const BodyId box = scene.CreateBody(d);
    // Force and Impulse are divided by the mass, the other two are not; Force and Acceleration are
    // also multiplied by the step. The expected changes are therefore 0.04, 0.16, 2 and 8 m/s.
    struct Case {
        ForceMode mode;
        float expectedDv;
    };
    // A push of 8 along x on a body of 4 kg, over one step of 0.02 s where it is continuous.
    for (const Case& c : {Case{ForceMode::Force, 8 / 4.0f * kStep}, Case{ForceMode::Acceleration, 8 * kStep},
                          Case{ForceMode::Impulse, 8 / 4.0f}, Case{ForceMode::VelocityChange, 8}}) {
        // Starting from rest each time makes the speed after the step equal to the change this one
        // push made.
        scene.SetVelocity(box, {0, 0, 0});
        scene.AddForce(box, {8, 0, 0}, c.mode);
        scene.Step(kStep);
        EXPECT_NEAR(scene.Velocity(box).x, c.expectedDv, 1e-4f) << static_cast<int>(c.mode);
    }
    // Forces last one step only.
    scene.SetVelocity(box, {0, 0, 0});
    scene.Step(kStep);
    EXPECT_NEAR(scene.Velocity(box).x, 0, 1e-6f);

    scene.SetConstraints(box, kFreezePositionX | kFreezeRotation);
    // Of this push only the y part may come through: x is frozen, and the torque that follows
    // meets frozen rotation.
    scene.AddForce(box, {5, 5, 0}, ForceMode::VelocityChange);
    scene.AddTorque(box, {0, 3, 0}, ForceMode::VelocityChange);
    scene.Step(kStep);
    EXPECT_NEAR(scene.Velocity(box).x, 0, 1e-6f);
    EXPECT_NEAR(scene.Velocity(box).y, 5, 1e-4f);
    EXPECT_NEAR(glm::length(scene.AngularVelocity(box)), 0, 1e-6f);

    // Drag is a rate per second: speed falls as e^(-drag t).
    scene.SetConstraints(box, kFreezeNone);
    scene.SetDrag(box, 1.0f, 0.05f);
    scene.SetVelocity(box, {0, 0, 10});
    StepFor(scene, 50);
    // After one second at a drag of 1 the speed is 10 / e, about 3.68. The tolerance leaves room
    // for drag applied step by step, where 50 factors of 0.98 give 3.64.
    EXPECT_NEAR(scene.Velocity(box).z, 10 * std::exp(-1.0f), 0.05f);

    // Gravity obeys the body's switch.
    scene.SetDrag(box, 0, 0);
    scene.SetVelocity(box, {0, 0, 0});
    scene.SetUseGravity(box, true);
    StepFor(scene, 50);
    EXPECT_NEAR(scene.Velocity(box).y, -9.81f, 0.01f);

    // Kinematic and static bodies ignore pushes.
    scene.SetKind(box, BodyKind::Kinematic);
    scene.AddForce(box, {0, 100, 0}, ForceMode::VelocityChange);
    // The body was falling at 9.81 m/s before it became kinematic; an exact zero shows that
    // neither that speed nor the push remains.
    EXPECT_EQ(scene.Velocity(box), Vec3(0));
}

TEST(PhysicsScene, SweepsAndOverlaps) {
    PhysicsScene scene;
    Floor(scene);
    const BodyId wall = scene.CreateBody(Box(BodyKind::Static, {0, 1, 5}, {4, 2, 1}));
    const BodyId zone = scene.CreateBody(Sphere(BodyKind::Static, {0, 1, -5}, 1, true));

    const auto sphere = scene.SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->body, wall);
    // The distance is how far the centre travels: the wall's face is at z = 4.5 and the sphere
    // touches it 0.5 earlier. The hit point lies on the wall itself.
    EXPECT_NEAR(sphere->distance, 4.0f, 0.01f);
    EXPECT_NEAR(sphere->point.z, 4.5f, 0.01f);
    EXPECT_NEAR(sphere->normal.z, -1, 0.01f);

    // Unbounded casts keep their precision near the start.
    for (float reach : {10.0f, 1e30f}) {
        // The gap is 4.5 - 3.95 - 0.5 = 0.05, and a reach of 1e30 must not blur so small a
        // distance.
        const auto close = scene.SphereCast({0, 1, 3.95f}, 0.5f, {0, 0, 1}, reach);
        ASSERT_TRUE(close) << reach;
        EXPECT_NEAR(close->distance, 0.05f, 1e-3f) << reach;
    }

    // A sphere cast from a point touching the floor does not report the floor it starts in.
    const auto grounded = scene.SphereCast({0, 0.3f, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_TRUE(grounded);
    EXPECT_EQ(grounded->body, wall);

    // Down onto the floor, as the ground check does.
    const auto down = scene.SphereCast({2, 2, 0}, 0.27f, {0, -1, 0}, 3);
    ASSERT_TRUE(down);
    // From y = 2 down to a centre height of 0.27 is 1.73.
    EXPECT_NEAR(down->distance, 1.73f, 0.01f);
    EXPECT_NEAR(down->normal.y, 1, 0.01f);

    const auto capsule = scene.CapsuleCast({0, 0.6f, 0}, {0, 1.6f, 0}, 0.3f, {0, 0, 1}, 10);
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->body, wall);
    EXPECT_NEAR(capsule->distance, 4.2f, 0.01f);
    // The capsule needs 4.5 - 0.3 = 4.2 to reach the wall, so a cast of 4.0 finds nothing.
    EXPECT_FALSE(scene.CapsuleCast({0, 0.6f, 0}, {0, 1.6f, 0}, 0.3f, {0, 0, 1}, 4.0f));
    EXPECT_EQ(scene.SphereCast({0, 1, 0}, 0.5f, {0, 0, -1}, 10)->body, zone);
    EXPECT_FALSE(scene.SphereCast({0, 1, 0}, 0.5f, {0, 0, -1}, 10, kAllLayers, TriggerQuery::Ignore));

    // Overlaps fill a fixed buffer and keep no more than it holds.
    std::array<PhysicsScene::OverlapHit, 3> buffer;
    EXPECT_EQ(scene.OverlapSphere({0, 1, 0}, 0.5f, buffer), 0);
    EXPECT_EQ(scene.OverlapSphere({0, 0.2f, 4}, 1.0f, buffer), 2);  // floor and wall
    for (int i = 0; i < 3; ++i) scene.CreateBody(Sphere(BodyKind::Static, {float(i), 1, 0}, 0.3f));
    // Four bodies lie within reach, the floor and the three new spheres, but the count returned is
    // what the buffer holds.
    EXPECT_EQ(scene.OverlapSphere({1, 1, 0}, 3.0f, buffer), 3);
    // The query sphere lies wholly inside the trigger and touches none of its surface, and still
    // overlaps it.
    EXPECT_EQ(scene.OverlapSphere({0, 1, -5}, 0.1f, buffer), 1);
    EXPECT_EQ(buffer[0].body, zone);
    EXPECT_EQ(scene.OverlapSphere({0, 1, -5}, 0.1f, buffer, kAllLayers, TriggerQuery::Ignore), 0);
}

TEST(PhysicsScene, AFullOverlapBufferKeepsTheNearestSurfacesNearestFirst) {
    PhysicsScene scene;
    // Surfaces at 3.7, 0.7, 2.7 and 1.7 metres from the centre, made in that order; a long box reaches to 1.0,
    // though its own centre is 6 metres away; a mesh floor lies 0.5 below, seen through its triangles.
    const BodyId s37 = scene.CreateBody(Sphere(BodyKind::Static, {4, 0, 0}, 0.3f));
    const BodyId s07 = scene.CreateBody(Sphere(BodyKind::Static, {1, 0, 0}, 0.3f));
    const BodyId s27 = scene.CreateBody(Sphere(BodyKind::Static, {0, 0, 3}, 0.3f));
    const BodyId s17 = scene.CreateBody(Sphere(BodyKind::Static, {0, 0, -2}, 0.3f));
    const BodyId box = scene.CreateBody(Box(BodyKind::Static, {-6, 0, 0}, {10, 1, 1}));
    auto vertices =
        std::make_shared<std::vector<Vec3>>(std::vector<Vec3>{{-9, 0, -9}, {9, 0, -9}, {9, 0, 9}, {-9, 0, 9}});
    auto indices = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    BodyDesc floor;
    floor.pose.position = {0, -0.5f, 0};
    floor.shapes.push_back({TriangleMeshShape{vertices, indices}});
    const BodyId mesh = scene.CreateBody(floor);

    std::array<PhysicsScene::OverlapHit, 3> three;
    // All six bodies are within 5 m, so the three left out must be the farthest, whatever order
    // the bodies were made in.
    ASSERT_EQ(scene.OverlapSphere({0, 0, 0}, 5, three), 3);
    EXPECT_EQ(three[0].body, mesh);
    EXPECT_EQ(three[1].body, s07);
    EXPECT_EQ(three[2].body, box);

    std::array<PhysicsScene::OverlapHit, 8> all;
    ASSERT_EQ(scene.OverlapSphere({0, 0, 0}, 5, all), 6);
    // Ordered by distance to the surface: 0.5, 0.7, 1.0, 1.7, 2.7 and 3.7. Ordering by body
    // centres would put the box last.
    const BodyId expected[] = {mesh, s07, box, s17, s27, s37};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(all[i].body, expected[i]) << i;

    // A centre inside a shape puts that shape first.
    ASSERT_EQ(scene.OverlapSphere({3.9f, 0, 0}, 3.5f, three), 3);
    EXPECT_EQ(three[0].body, s37);
    EXPECT_EQ(three[1].body, mesh);
    EXPECT_EQ(three[2].body, s07);
}

TEST(PhysicsScene, CompoundShapesAndMeshesReportWhichShapeWasHit) {
    PhysicsScene scene;
    BodyDesc d;
    d.kind = BodyKind::Static;
    d.pose.position = {0, 0, 0};
    // Each shape has its own pose within the body, its own scale and a number for the caller to
    // find again. The shape index in a hit follows the order in which shapes are added here.
    d.shapes.push_back({BoxShape{{1, 1, 1}}, Pose{{-2, 0, 0}}, Vec3(1), 11});
    d.shapes.push_back({SphereShape{0.5f}, Pose{{2, 0, 0}}, Vec3(2), 22});
    const BodyId body = scene.CreateBody(d);
    const auto left = scene.Raycast({-2, 5, 0}, {0, -1, 0}, 10);
    const auto right = scene.Raycast({2, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->shapeIndex, 0);
    EXPECT_EQ(right->shapeIndex, 1);
    EXPECT_EQ(scene.ShapeUserData(body, right->shapeIndex), 22u);
    EXPECT_NEAR(right->point.y, 1.0f, 1e-3f);  // scaled radius

    // A floor of two triangles, scaled twice as wide, holds a falling ball.
    auto vertices =
        std::make_shared<std::vector<Vec3>>(std::vector<Vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
    auto indices = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    BodyDesc mesh;
    mesh.pose.position = {0, -10, 0};
    mesh.shapes.push_back({TriangleMeshShape{vertices, indices}, Pose{}, Vec3(2, 1, 2)});
    const BodyId groundBody = scene.CreateBody(mesh);
    // Unscaled, the mesh ends at 5 along x and z, so a hit at 8 proves that the scale was applied.
    const auto far = scene.Raycast({8, -5, 8}, {0, -1, 0}, 10);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->body, groundBody);
    EXPECT_NEAR(far->normal.y, 1, 1e-3f);
    // Ground checks work on triangles as on boxes.
    const auto ground = scene.SphereCast({3, -8, 3}, 0.27f, {0, -1, 0}, 5);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->body, groundBody);
    EXPECT_NEAR(ground->distance, 2 - 0.27f, 0.01f);
    std::array<PhysicsScene::OverlapHit, 2> touching;
    // The point lies above the diagonal shared by both triangles, so the sphere touches the two of
    // them. The buffer has room for two, yet the body counts once.
    EXPECT_EQ(scene.OverlapSphere({3, -9.9f, 3}, 0.2f, touching), 1);

    // A mesh of two floors, one over the other, is one collider to a ray that passes through both.
    auto storeys = std::make_shared<std::vector<Vec3>>(*vertices);
    for (const Vec3& v : *vertices) storeys->push_back(v + Vec3(0, 3, 0));
    auto storeyIndices = std::make_shared<std::vector<uint32_t>>(*indices);
    // The upper storey's vertices follow the four of the lower one, so its indices are shifted by
    // 4.
    for (uint32_t i : *indices) storeyIndices->push_back(i + 4);
    BodyDesc house;
    house.pose.position = {30, 0, 0};
    house.shapes.push_back({TriangleMeshShape{storeys, storeyIndices}});
    const BodyId building = scene.CreateBody(house);
    const auto through = scene.RaycastAll({30, 10, 0}, {0, -1, 0}, 20);
    // The ray passes the upper floor after 7 m and the lower one after 10, both within its reach
    // of 20; only the nearer is reported.
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].body, building);
    EXPECT_NEAR(through[0].distance, 7, 1e-3f);

    const BodyId ball = scene.CreateBody(Sphere(BodyKind::Dynamic, {6, -8, 6}, 0.5f));
    StepFor(scene, 100);
    EXPECT_NEAR(scene.GetPose(ball).position.y, -9.5f, 0.02f);
}

TEST(PhysicsScene, StaleHandlesAreRecognised) {
    PhysicsScene scene;
    const BodyId a = scene.CreateBody(Box(BodyKind::Static, {0, 0, 0}, {1, 1, 1}));
    scene.DestroyBody(a);
    EXPECT_FALSE(scene.Exists(a));
    const BodyId b = scene.CreateBody(Box(BodyKind::Static, {0, 0, 0}, {1, 1, 1}));
    // The freed slot is used again, so the index alone cannot tell the two bodies apart. The
    // handles still differ, which keeps the old one from reaching the new body.
    EXPECT_EQ(a.index, b.index);
    EXPECT_NE(a, b);
    // Reading through a stale handle throws, whereas destroying through one does nothing.
    EXPECT_THROW((void)scene.GetPose(a), std::invalid_argument);
    scene.DestroyBody(a);  // harmless
    EXPECT_TRUE(scene.Exists(b));
    EXPECT_EQ(scene.BodyCount(), 1u);
}

TEST(PhysicsScene, KinematicBodyPushesAndRemovedSupportWakesSleepers) {
    PhysicsScene scene;
    Floor(scene);
    const BodyId crate = scene.CreateBody(Box(BodyKind::Dynamic, {0, 0.5f, 0}, {1, 1, 1}));
    const BodyId paddle = scene.CreateBody(Box(BodyKind::Kinematic, {-2, 0.5f, 0}, {0.5f, 1, 2}));
    StepFor(scene, 200);
    // The crate must be asleep before the paddle comes, so that the push also has to wake it.
    EXPECT_TRUE(scene.IsSleeping(crate));
    for (int i = 1; i <= 50; ++i) {
        // The paddle advances 2.5 m to x = 0.5, which puts its front face at 0.75. The crate, 0.5
        // from face to centre, is then pushed to at least about 1.25.
        scene.MovePose(paddle, {{-2 + i * 0.05f, 0.5f, 0}});
        scene.Step(kStep);
    }
    EXPECT_GT(scene.GetPose(crate).position.x, 0.8f);

    // A box resting on a shelf falls once the shelf is taken away.
    const BodyId shelf = scene.CreateBody(Box(BodyKind::Static, {10, 2, 0}, {2, 0.2f, 2}));
    // The shelf's top is at 2.1, so the book rests at 2.35 after a drop of 5 cm.
    const BodyId book = scene.CreateBody(Box(BodyKind::Dynamic, {10, 2.4f, 0}, {0.5f, 0.5f, 0.5f}));
    StepFor(scene, 200);
    EXPECT_TRUE(scene.IsSleeping(book));
    // Destroying the support has to wake the book; left asleep, it would hang in the air. The fall
    // of 2.1 m takes about 0.65 s of the 1.2 s that follow.
    scene.DestroyBody(shelf);
    StepFor(scene, 60);
    EXPECT_NEAR(scene.GetPose(book).position.y, 0.25f, 0.05f);
}
