/*
 * Bakes walkable meshes from simple boxes and checks the paths, position queries, cuts and cached
 * results they give, then runs agents and obstacles on them in a stepped world. Most tests use the
 * same room, whose wall along z = 0 has one door, and ask for a path from one side to the other. A
 * complete path means the door is open and a partial one means it is closed. The first half calls
 * NavMesh directly, and the second goes through NavigationSystem, which gathers colliders from the
 * world and does its work as the world steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/bake_cache.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "temp_dir.h"

using namespace engine;

namespace {

// A room of 10 by 10 metres split along z = 0 by a wall with a door 1.5 m wide at x = 0.
NavMeshGeometry Room(bool door = true) {
    // Boxes are given as centre and size. The floor is centred 0.1 m below zero and is 0.2 m
    // thick, so its top lies at y = 0.
    NavMeshGeometry g;
    g.AddBox({{0, -0.1f, 0}, {10, 0.2f, 10}});
    if (door) {
        // Centred at -2.875 and 4.25 m wide, this part runs from x = -5 to -0.75. Its mirror image
        // runs from 0.75 to 5, which leaves the 1.5 m door.
        g.AddBox({{-2.875f, 1.5f, 0}, {4.25f, 3, 0.2f}});
        g.AddBox({{2.875f, 1.5f, 0}, {4.25f, 3, 0.2f}});
    } else {
        g.AddBox({{0, 1.5f, 0}, {10, 3, 0.2f}});
    }
    return g;
}

// A failed bake is recorded with its message, but the null mesh is still returned, since EXPECT
// does not stop the test. Callers that go on to use the mesh assert it themselves.
NavMeshPtr BakeOrFail(const NavMeshGeometry& g, const std::vector<NavMeshBox>& cuts = {}) {
    std::string error;
    auto mesh = NavMesh::Bake(g, NavMeshBuildSettings{}, cuts, &error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

/// Whether the path crosses the wall's plane inside the door.
bool CrossesThroughDoor(const NavMeshPath& path) {
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 a = path.corners[i - 1];
        const Vec3 b = path.corners[i];
        // Both ends are on the same side of the wall, so this piece doesn't cross it. Past this
        // line the two z values differ, and the division below can't be by zero.
        if ((a.z < 0) == (b.z < 0)) continue;
        // The share of the segment walked when z reaches 0. From (-1, -1) to (1, 3) in x and z, t
        // is -1 / -4 = 0.25 and x is -1 + 2 * 0.25 = -0.5, which is inside the door. The first
        // crossing decides the answer.
        const float t = a.z / (a.z - b.z);
        const float x = a.x + (b.x - a.x) * t;
        return std::abs(x) < 0.75f;
    }
    return false;
}

}  // namespace

TEST(NavMesh, PathGoesThroughTheDoorGap) {
    const NavMeshPtr mesh = BakeOrFail(Room());
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would go through the wall";
    EXPECT_TRUE(CrossesThroughDoor(path));
    EXPECT_NEAR(path.corners.front().x, -3, 0.05f);
    EXPECT_NEAR(path.corners.back().z, 3, 0.05f);
    EXPECT_NEAR(path.corners.front().y, 0, 0.1f) << "corners lie on the floor";
    // Kept clear of the door posts by the agent's radius.
    for (const Vec3& c : path.corners) {
        if (std::abs(c.z) < 0.2f) {
            // With a radius of 0.3 m the agent's centre can come within 0.45 m of the door's
            // middle, so the limit of 0.5 leaves a little slack.
            EXPECT_LT(std::abs(c.x), 0.75f - 0.25f);
        }
    }
}

TEST(NavMesh, ClosedWallGivesAPartialPathAndOffMeshPointsNone) {
    const NavMeshPtr mesh = BakeOrFail(Room(false));
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    // A partial path still counts as success, so the return value alone does not say that the
    // target can be reached; the status does.
    ASSERT_TRUE(mesh->CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().z, 0) << "ends on the near side of the wall";

    // Far from the mesh: no polygon, which Detour reports as a success with no reference.
    EXPECT_FALSE(mesh->CalculatePath({-3, 0, -3}, {40, 0, 40}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // The same path object still held the corners of the partial route, so a failed query has to
    // clear them.
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMesh, SamplePositionKeepsToItsDistance) {
    const NavMeshPtr mesh = BakeOrFail(Room());
    ASSERT_TRUE(mesh);
    struct Case {
        Vec3 point;
        float maxDistance;
        bool hit;
    };
    const Case cases[] = {
        {{2, 3, 2}, 1, false},    // three metres above the floor
        {{2, 3, 2}, 3.5f, true},  // within reach
        {{2, 0, 7}, 1, false},    // beyond the room
        {{2, 0, 2}, 0, false},    // no distance at all
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(mesh->SamplePosition(c.point, hit, c.maxDistance), c.hit) << c.point.y << " " << c.maxDistance;
        if (c.hit) {
            EXPECT_NEAR(hit.position.y, 0, 0.1f);
            // The distance is measured straight from the asked point, height included: about 3 m
            // for the point above the floor.
            EXPECT_NEAR(hit.distance, glm::distance(c.point, hit.position), 1e-4f);
        }
    }
}

TEST(NavMesh, TallBoxIsSolidButItsTopIsAnIsland) {
    NavMeshGeometry g = Room();
    // The box stands on the floor and reaches up to y = 3, covering x from 1.5 to 4.5 and z from
    // -4.5 to -1.5.
    g.AddBox({{3, 1.5f, -3}, {3, 3, 3}});
    const NavMeshPtr mesh = BakeOrFail(g);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    // The point is 1.5 m from the nearest side of the box, so the floor around it is out of the
    // 0.5 m reach.
    EXPECT_FALSE(mesh->SamplePosition({3, 0.05f, -3}, hit, 0.5f)) << "nothing walkable inside the box";
    ASSERT_TRUE(mesh->SamplePosition({3, 3.05f, -3}, hit, 0.5f));
    EXPECT_NEAR(hit.position.y, 3, 0.1f);
    NavMeshPath path;
    // The top is walkable but joined to nothing, so the path gets as near as it can on the floor.
    ASSERT_TRUE(mesh->CalculatePath({-3, 0, -3}, {3, 3, -3}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

// The door leaves 0.9 m for the agent's centre. A cut 0.4 m wide would leave room on both sides of it, but cuts
// are widened by the agent's radius, as walls are.
TEST(NavMesh, CutWidenedByTheAgentsRadiusClosesTheDoor) {
    // With 0.3 m added on both sides the cut is 1 m wide, more than the 0.9 m left in the door.
    // The second pass turns the box to show that rotated cuts close it too.
    for (const float turn : {0.0f, 30.0f}) {
        SCOPED_TRACE(turn);
        const NavMeshPtr mesh = BakeOrFail(Room(), {{{0, 1, 0}, {0.4f, 2, 0.4f}, EulerToQuat({0, turn, 0})}});
        ASSERT_TRUE(mesh);
        NavMeshPath path;
        ASSERT_TRUE(mesh->CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    }
}

// A level's mesh is kept in the bake cache: the same geometry again takes the kept mesh, which answers as the baked
// one does; other geometry, settings or cuts bake afresh.
TEST(NavMesh, TheSameGeometryTakesTheKeptMeshAndOtherGeometryBakesAfresh) {
    namespace fs = std::filesystem;
    const fs::path folder = filiz_test::OwnTempPath("nav-cache");
    // Entries left by an earlier run would upset the counts below.
    fs::remove_all(folder);
    BakeCache::Install(folder);
    const auto entries = [&] {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
        // A directory is listed in no fixed order, so the entries are sorted.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The key is the hexadecimal number after the first dash in the file's name, so a stem ending
    // in "-1f" gives 31.
    const auto keyOf = [](const fs::path& entry) {
        const std::string name = entry.stem().string();
        return std::stoull(name.substr(name.find('-') + 1), nullptr, 16);
    };
    const NavMeshPtr baked = BakeOrFail(Room());
    ASSERT_TRUE(baked);
    ASSERT_EQ(entries().size(), 1u);
    const uint64_t roomKey = keyOf(entries().front());

    const NavMeshPtr kept = BakeOrFail(Room());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PolygonCount(), baked->PolygonCount());
    EXPECT_EQ(kept->Triangles().vertices, baked->Triangles().vertices);
    NavMeshPath a, b;
    ASSERT_TRUE(baked->CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, a));
    ASSERT_TRUE(kept->CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, b));
    EXPECT_EQ(a.corners, b.corners);

    // What is kept is what a bake returns: the closed room's mesh put in the open room's place is taken for it.
    const NavMeshPtr closed = BakeOrFail(Room(false));
    // Three bakes have left two entries, so the second bake of the open room added none.
    ASSERT_EQ(entries().size(), 2u);
    // The entries are sorted by name, which says nothing about age, so the closed room's is found
    // as the one whose key is not the open room's.
    const uint64_t closedKey = keyOf(entries()[0]) == roomKey ? keyOf(entries()[1]) : keyOf(entries()[0]);
    const std::optional<std::string> closedBytes = BakeCache::Read("navmesh", closedKey);
    ASSERT_TRUE(closedBytes);
    BakeCache::Write("navmesh", roomKey, *closedBytes);
    NavMeshPath through;
    BakeOrFail(Room())->CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, through);
    // A fresh bake of the open room would give a complete path, so a partial one proves that the
    // stored bytes were used.
    EXPECT_EQ(through.status, NavMeshPathStatus::PathPartial);

    // Bytes that Detour does not take are baked again.
    BakeCache::Write("navmesh", roomKey, "not a mesh");
    NavMeshPath again;
    ASSERT_TRUE(BakeOrFail(Room())->CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, again));
    EXPECT_EQ(again.corners, a.corners);

    // A cut and other settings are other inputs.
    BakeOrFail(Room(), {{{0, 1, 0}, {2, 2, 1}}});
    NavMeshBuildSettings wider;
    wider.agentRadius = 0.4f;
    std::string error;
    EXPECT_TRUE(NavMesh::Bake(Room(), wider, {}, &error)) << error;
    // The four are the open room, the closed room, the room with a cut and the room with the wider
    // agent. Writing under the open room's key replaced its entry and added none.
    EXPECT_EQ(entries().size(), 4u);
    // The installed cache is shared by the whole process, so it is taken off this folder before
    // the folder is deleted.
    BakeCache::Install({});
    fs::remove_all(folder);
}

TEST(NavMesh, BakingNothingSaysWhy) {
    std::string error;
    EXPECT_FALSE(NavMesh::Bake({}, {}, {}, &error));
    EXPECT_FALSE(error.empty());
    // Only walls: nothing to stand on.
    NavMeshGeometry g;
    // The wall's top is flat, but at 0.2 m deep it is too narrow for an agent 0.6 m across.
    g.AddBox({{0, 1.5f, 0}, {10, 3, 0.2f}});
    // Cleared so that the message of the first bake can't satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(NavMesh::Bake(g, {}, {}, &error));
    EXPECT_FALSE(error.empty());
}

namespace {

// Gives each test a fresh world and its navigation system. The reference is taken from the world,
// so world has to stay declared first, because members are initialised in that order.
struct NavigationWorld : ::testing::Test {
    World world;
    NavigationSystem& navigation = world.System<NavigationSystem>();

    GameObject& Box(const char* name, Vec3 center, Vec3 size) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(center);
        o.AddComponent<BoxCollider>(size);
        return o;
    }
    // The same measurements as Room(), built from colliders, so the same end points and the same
    // door check apply.
    void BuildRoom() {
        Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
        Box("Wall left", {-2.875f, 1.5f, 0}, {4.25f, 3, 0.2f});
        Box("Wall right", {2.875f, 1.5f, 0}, {4.25f, 3, 0.2f});
    }
    // Steps the world n times; at the default 60 steps a second, 30 frames are half a second.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

}  // namespace

TEST_F(NavigationWorld, BakesStaticCollidersInTheBackground) {
    // Built as a scene is, before anything wakes: a door leaf under a moving body, and a trigger, are not walls.
    {
        World::WakeScope scope(world);
        BuildRoom();
        GameObject& door = world.CreateObject("Door");
        door.AddComponent<Rigidbody>().isKinematic = true;
        // The leaf fills the whole width of the door, so if it were baked as a wall the path below
        // would be partial.
        GameObject& leaf = Box("Leaf", {0, 1.1f, 0}, {1.5f, 2.2f, 0.1f});
        // The leaf has no body of its own. The bake has to find the one on its parent to know that
        // it moves.
        leaf.transform().SetParent(&door.transform());
        Box("Zone", {0, 1, 0}, {2, 2, 2}).GetComponent<BoxCollider>()->isTrigger = true;
        navigation.Bake();
    }

    int changes = 0;
    Connection heard = navigation.meshChanged.Connect([&] { ++changes; });
    // Bake only starts the work. Until the world steps there is no mesh, and the step that brings
    // it in raises meshChanged once, which is why a handler connected after Bake still hears it.
    EXPECT_TRUE(navigation.baking());
    EXPECT_FALSE(navigation.mesh());
    Frames(1);
    ASSERT_TRUE(navigation.mesh());
    EXPECT_EQ(changes, 1);
    NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(CrossesThroughDoor(path));
}

TEST_F(NavigationWorld, WithoutAMeshQueriesFindNothing) {
    NavMeshPath path;
    NavMeshHit hit;
    EXPECT_FALSE(navigation.CalculatePath({0, 0, 0}, {1, 0, 1}, kAllAreas, path));
    EXPECT_FALSE(navigation.SamplePosition({0, 0, 0}, hit, 10));
}

TEST_F(NavigationWorld, AgentWalksThroughTheDoorAndStops) {
    BuildRoom();
    // Unlike Bake, this has the mesh ready on return, with no step needed.
    navigation.BakeNow();
    ASSERT_TRUE(navigation.mesh());
    GameObject& walker = world.CreateObject("Walker");
    walker.transform().SetPosition({-3, 0, -3});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.stoppingDistance = 0.3f;
    // The agent is checked after one step, and the destination is set once it is known to stand on
    // the mesh.
    Frames(1);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({-3, 0, 3}));
    const float start = agent.remainingDistance();
    // The remaining distance follows the path through the door, so it is longer than the straight
    // 6 m.
    EXPECT_GT(start, glm::distance(Vec3(-3, 0, -3), Vec3(-3, 0, 3)));
    Frames(30);
    EXPECT_GT(glm::length(agent.velocity()), 0.5f);
    EXPECT_LT(agent.remainingDistance(), start);
    float minAbsZ = 10;
    bool crossedInDoor = false;
    for (int i = 0; i < 600; ++i) {
        const Vec3 before = walker.transform().position();
        Frames(1);
        const Vec3 after = walker.transform().position();
        // A change of sign in z during one step means the walker passed the wall's plane, and its
        // x then tells whether that was in the door.
        if ((before.z < 0) != (after.z < 0)) crossedInDoor = std::abs(after.x) < 0.75f;
        minAbsZ = std::min(minAbsZ, std::abs(after.z));
    }
    EXPECT_TRUE(crossedInDoor);
    EXPECT_LT(glm::distance(walker.transform().position(), Vec3(-3, 0, 3)), 0.5f);
    // The stopping distance of 0.3 m plus a little slack.
    EXPECT_LE(agent.remainingDistance(), 0.35f);
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
}

TEST_F(NavigationWorld, CarvingObstacleClosesTheDoorUntilItLeaves) {
    BuildRoom();
    navigation.BakeNow();
    GameObject& block = world.CreateObject("Block");
    block.transform().SetPosition({0, 1, 0});
    auto& obstacle = block.AddComponent<NavMeshObstacle>();
    obstacle.carving = true;
    // At 1.6 m the block is wider than the 1.5 m door, so it closes it even before any widening.
    obstacle.size = {1.6f, 2, 0.6f};
    // Switched off and on so that the obstacle is enabled after carving and size have their final
    // values.
    obstacle.SetEnabled(false);
    obstacle.SetEnabled(true);
    Frames(2);
    NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

    // Moved out of the door: cut again once it has rested.
    block.transform().SetPosition({-3, 1, 3});
    // One second of steps, in which the block lies still and the mesh is cut again. It now stands
    // over the path's end point, and a complete path is still expected.
    Frames(60);
    ASSERT_TRUE(navigation.CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationWorld, AgentsSteerAroundAStandingObstacleAndEachOther) {
    Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
    navigation.BakeNow();
    GameObject& post = world.CreateObject("Post");
    post.transform().SetPosition({0, 0.5f, 0});
    post.AddComponent<NavMeshObstacle>().size = {0.6f, 1, 0.6f};
    // One agent walks straight at the post; two more meet head on in a lane of their own, 4 m away.
    struct Walk {
        Vec3 from, to;
    };
    // The third agent starts 0.05 m to the side, so the two that meet are not exactly in line.
    const Walk walks[3] = {{{-3, 0, 0}, {3, 0, 0}}, {{-3, 0, 4}, {3, 0, 4}}, {{3, 0, 4.05f}, {-3, 0, 4}}};
    std::vector<NavMeshAgent*> agents;
    for (const Walk& w : walks) {
        GameObject& o = world.CreateObject("Walker");
        o.transform().SetPosition(w.from);
        agents.push_back(&o.AddComponent<NavMeshAgent>());
    }
    Frames(1);
    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(agents[i]->SetDestination(walks[i].to));
    float closestToPost = 10;
    float closestApart = 10;
    // 400 steps are about 6.7 s, for a walk of 6 m. Distances are taken after each step, so a
    // brief approach in passing counts too.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        const Vec3 a = agents[0]->transform().position();
        // The post stands at the origin, so the length of x and z is the distance to its middle,
        // with height left out.
        closestToPost = std::min(closestToPost, glm::length(Vec2(a.x, a.z)));
        closestApart =
            std::min(closestApart, glm::distance(agents[1]->transform().position(), agents[2]->transform().position()));
    }
    EXPECT_GT(closestToPost, 0.5f) << "the post's half diagonal is 0.42 m, the agent's radius 0.3 m";
    // Two agents touch at 0.6 m between centres, so the limit allows a slight overlap as they
    // pass.
    EXPECT_GT(closestApart, 0.45f) << "two agents of 0.3 m";
    for (size_t i = 0; i < 3; ++i) EXPECT_LT(glm::distance(agents[i]->transform().position(), walks[i].to), 0.5f) << i;
}

TEST_F(NavigationWorld, EachSceneBakesWithTheDefaultSettingsAndLayers) {
    // A scene that leaves its floor's layer out and bakes finer must not change how the next one bakes.
    constexpr int kFloorLayer = 9;
    world.catalog().Add({"Board", nullptr, [](World& w, const std::shared_ptr<void>&) {
                             auto& nav = w.System<NavigationSystem>();
                             // Clears bit 9 alone, which leaves colliders on the floor's layer out
                             // of this scene's bakes.
                             nav.layerMask &= ~(1u << kFloorLayer);
                             nav.settings.cellSize = 0.2f;
                         }});
    world.catalog().Add({"Room", nullptr, [this](World&, const std::shared_ptr<void>&) {
                             BuildRoom();
                             // The layer is set before the bake. If the first scene's mask were
                             // still in force, the floor would be left out and the path below
                             // could not be found.
                             world.Find("Floor")->layer = kFloorLayer;
                             navigation.BakeNow();
                         }});
    ASSERT_TRUE(world.LoadSceneNow("Board"));
    ASSERT_TRUE(world.LoadSceneNow("Room"));
    // All bits are set again, although no scene here restored the mask: loading the second scene
    // has to do it.
    EXPECT_EQ(navigation.layerMask, ~0u);
    EXPECT_EQ(navigation.settings.cellSize, NavMeshBuildSettings{}.cellSize);
    NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath({-3, 0, -3}, {-3, 0, 3}, kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}
