#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "art/characters/character_rig.h"
#include "art/characters/characters.h"
#include "art/characters/engineer.h"
#include "art/kit/operations.h"
#include "art/models/town/cafe.h"
#include "art/models/town/energy_machines.h"
#include "art/models/town/school.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "figure_checks.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Mat4;
using engine::Mesh;
using engine::Vec3;
using testing::kOffGround;

constexpr float kChildRadius = 0.3f;  // the child's capsule, metres

bool Inside(Vec3 p, const Bounds& b, float slack = 0) {
    for (int k = 0; k < 3; ++k)
        if (p[k] < b.min[k] - slack || p[k] > b.max[k] + slack) return false;
    return true;
}

// clang-format off
const testing::ModelCase kMeshes[] = {
    {"cafe", [](uint64_t s) { return MakeCafe(s).building; }, {10, 5.5f, 8}, {11.5f, 7.5f, 10.5f}},
    {"cafe_inside", [](uint64_t s) { return MakeCafe(s).inside; }, {9, 3, 7}, {10, 4, 8}, kOffGround},
    // The terrace's paving is bedded into the ground, its top just above it.
    {"cafe_terrace", [](uint64_t s) { return MakeCafe(s).terrace; }, {9.8f, 2.4f, 4.8f}, {10.3f, 3.6f, 5.6f}, kOffGround},
    {"cafe_glass", [](uint64_t s) { return MakeCafe(s).glass; }, {9.5f, 2, 5}, {10.2f, 3, 7}, kOffGround},
    {"cafe_tablet", [](uint64_t s) { return MakeCafe(s).tablets[0].mesh; }, {0.2f, 0.15f, 0.05f}, {0.4f, 0.3f, 0.3f}, kOffGround},
    {"square_clock", [](uint64_t s) { return MakeSquareClock(s).post; }, {0.6f, 3.3f, 0.3f}, {1.2f, 4.2f, 1}},
    {"spinner_cart", [](uint64_t s) { return MakeTravellingSpinner(s).cart; }, {0.6f, 1.3f, 1.3f}, {1.2f, 1.9f, 1.8f}, kOffGround},
    {"school", [](uint64_t s) { return MakeSchool(s).exterior; }, {22, 7.5f, 14}, {24, 12, 17}},
    {"school_interior", [](uint64_t s) { return MakeSchool(s).interior; }, {21.5f, 3.7f, 13.5f}, {22.2f, 4.2f, 14.2f}, kOffGround},
    {"wind_turbine", [](uint64_t s) { return MakeWindTurbine(s).tower; }, {3, 20.5f, 3}, {3.2f, 21.5f, 5.5f}},
    {"wind_rotor", [](uint64_t s) { return MakeWindTurbine(s).rotor; }, {13, 11.5f, 0.5f}, {17, 17, 1.5f}, kOffGround},
    {"solar_frame", [](uint64_t s) { return MakeSolarPanel(s).frame; }, {1.5f, 0.8f, 0.7f}, {1.9f, 1.3f, 1.2f}},
    {"solar_panel", [](uint64_t s) { return MakeSolarPanel(s).panel; }, {1.6f, 0.04f, 0.9f}, {1.8f, 0.08f, 1.1f}, kOffGround},
};
// clang-format on

class TownMeshTest : public ::testing::TestWithParam<testing::ModelCase> {};

TEST_P(TownMeshTest, IsSoundClosedAndOfItsSize) {
    for (uint64_t seed : {1u, 2u, 77u}) EXPECT_EQ(testing::ModelProblems(GetParam(), seed), "") << "seed " << seed;
}

TEST_P(TownMeshTest, IsTheSameForASeed) {
    EXPECT_EQ(testing::Differences(GetParam().make(9), GetParam().make(9)), "");
}

INSTANTIATE_TEST_SUITE_P(Town, TownMeshTest, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cafe, StandsInItsLotWithItsTerraceInFrontAndItsDoorInTheMiddle) {
    const CafeModel cafe = MakeCafe(4);
    // The walls fill the lot from the front wall's foot back; only the roof's eaves and the awning reach past.
    const Bounds inside = cafe.inside.ComputeBounds();
    EXPECT_GE(inside.min.x, -5);
    EXPECT_LE(inside.max.x, 5);
    EXPECT_GE(inside.min.z, 0);
    EXPECT_LE(inside.max.z, 8);
    EXPECT_NEAR(cafe.terraceArea.Size().x, 10, 0.01f);
    EXPECT_NEAR(cafe.terraceArea.Size().z, 5, 0.01f);
    EXPECT_NEAR(cafe.terraceArea.max.z, 0, 0.01f);
    const Bounds terrace = cafe.terrace.ComputeBounds();
    EXPECT_LE(terrace.max.z, 0.01f);
    EXPECT_GE(terrace.min.z, -5.01f);
    EXPECT_NEAR(cafe.door.x, 0, 1e-4f);
    EXPECT_LT(cafe.door.z, 0);
    EXPECT_GE(cafe.tableTops.size(), 4u);
    EXPECT_LE(cafe.tableTops.size(), 5u);
}

TEST(Cafe, TabletsStandOnTablesWithTheirScreensOnTheirFaces) {
    const CafeModel cafe = MakeCafe(4);
    for (const CafeTablet& tablet : cafe.tablets) {
        const Bounds b = tablet.mesh.ComputeBounds();
        EXPECT_NEAR(b.min.y, tablet.table.y, 0.01f);
        EXPECT_TRUE(Inside(tablet.screen.centre, b, 0.01f));
        // The screen faces away from the tablet's back, towards a seat, and leans back a little.
        EXPECT_LT(tablet.screen.normal.y, 0.6f);
        EXPECT_GT(tablet.screen.normal.y, 0.1f);
        EXPECT_NEAR(glm::dot(tablet.screen.normal, tablet.screen.up), 0, 1e-4f);
        EXPECT_GT(tablet.screen.size.x, 0.15f);
        bool onATable = false;
        for (Vec3 top : cafe.tableTops) onATable |= glm::length(top - tablet.table) < 1e-4f;
        EXPECT_TRUE(onATable);
    }
}

TEST(Cafe, EveryLightGroupGlowsApartAndShinesFromWhereItGlows) {
    const CafeModel cafe = MakeCafe(4);
    const LightGroup* groups[] = {&cafe.ceilingLamps, &cafe.stringLights, &cafe.signLight, &cafe.windowGlow};
    for (const LightGroup* group : groups) {
        SCOPED_TRACE(group->glow.name);
        ASSERT_EQ(testing::SoundnessProblems(group->glow), "");
        ASSERT_FALSE(group->points.empty());
        const Bounds glow = group->glow.ComputeBounds();
        for (Vec3 p : group->points) EXPECT_TRUE(Inside(p, glow, 1.1f));
    }
    // The hours are written on the face of the board by the door.
    const Bounds face = cafe.signFace.ComputeBounds();
    EXPECT_TRUE(Inside(cafe.sign.centre, face, 0.002f));
    EXPECT_LE(cafe.sign.size.x, face.Size().x);
    EXPECT_LE(cafe.sign.size.y, face.Size().y);
    EXPECT_LT(std::abs(cafe.sign.centre.x), 2);
}

TEST(SquareClock, HandsTurnOnTheFaceAboutItsCentre) {
    const SquareClockModel clock = MakeSquareClock(2);
    const Bounds face = clock.face.ComputeBounds();
    EXPECT_NEAR(clock.pivot.x, face.Center().x, 0.01f);
    EXPECT_NEAR(clock.pivot.y, face.Center().y, 0.01f);
    const float radius = face.Size().x / 2;
    for (const Mesh* hand : {&clock.hourHand, &clock.minuteHand})
        for (float turn : {0.0f, 90.0f, 200.0f}) {
            const Bounds b = kit::Transformed(*hand, kit::Pose(clock.pivot, {0, 0, turn})).ComputeBounds();
            // Within the dial, and in front of it, not sunk into it.
            EXPECT_LT(glm::length(Vec3(b.max.x, b.max.y, 0) - Vec3(clock.pivot.x, clock.pivot.y, 0)), radius * 1.1f);
            EXPECT_LT(b.max.z, face.min.z + 0.001f);
        }
    // A quarter turn about the axis takes a hand from 12 to 3, to the right as seen from the front (-z).
    const Mat4 quarter = glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), clock.axis));
    EXPECT_GT(kit::Transformed(clock.minuteHand, quarter).ComputeBounds().max.x, 0.25f);
    EXPECT_LT(glm::length(clock.minuteHand.ComputeBounds().max), radius);
    EXPECT_GT(clock.minuteHand.ComputeBounds().max.y, clock.hourHand.ComputeBounds().max.y);
}

TEST(TravellingSpinner, RollsOnItsWheels) {
    const TravellingSpinnerModel spinner = MakeTravellingSpinner(3);
    for (Vec3 hub : spinner.wheelHubs) EXPECT_NEAR(hub.y, spinner.wheelRadius, 1e-4f);
    EXPECT_NEAR(spinner.wheel.ComputeBounds().Size().y, 2 * spinner.wheelRadius, 0.01f);
    EXPECT_GT(spinner.pinwheelHub.y, 1.2f);
}

// ---- The school.

struct FloorGrid {
    static constexpr float kCell = 0.1f;
    float x0, z0;
    int nx, nz;
    std::vector<char> blocked;

    /// Cells of a floor from (x0, z0) on, marked where a child standing there would touch a box between its
    /// feet and its head.
    FloorGrid(const std::vector<Bounds>& boxes, float x0_ = -12, float z0_ = -3, int nx_ = 240, int nz_ = 180)
        : x0(x0_), z0(z0_), nx(nx_), nz(nz_), blocked(nx * nz, 0) {
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j) {
                const float x = x0 + (i + 0.5f) * kCell, z = z0 + (j + 0.5f) * kCell;
                for (const Bounds& b : boxes) {
                    if (b.max.y < 0.3f || b.min.y > kChildHeight) continue;
                    const float dx = std::max({b.min.x - x, 0.0f, x - b.max.x});
                    const float dz = std::max({b.min.z - z, 0.0f, z - b.max.z});
                    if (dx * dx + dz * dz < kChildRadius * kChildRadius) blocked[i * nz + j] = 1;
                }
            }
    }
    [[nodiscard]] int Cell(Vec3 p) const {
        return static_cast<int>((p.x - x0) / kCell) * nz + static_cast<int>((p.z - z0) / kCell);
    }
    /// Cells reachable from `from` by steps to a free neighbour.
    [[nodiscard]] std::vector<char> Reach(Vec3 from) const {
        std::vector<char> seen(blocked.size(), 0);
        std::queue<int> open;
        open.push(Cell(from));
        seen[Cell(from)] = 1;
        while (!open.empty()) {
            const int c = open.front();
            open.pop();
            const int i = c / nz, j = c % nz;
            const int next[4][2] = {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}};
            for (auto [a, b] : next) {
                if (a < 0 || b < 0 || a >= nx || b >= nz) continue;
                const int n = a * nz + b;
                if (blocked[n] || seen[n]) continue;
                seen[n] = 1;
                open.push(n);
            }
        }
        return seen;
    }
};

TEST(Cafe, AChildWalksInAtTheTerracesGapToTheDoorBetweenTheTables) {
    const CafeModel cafe = MakeCafe(4);
    // The building's own box ends at its front wall; the door's spot is just outside it.
    const FloorGrid grid(cafe.obstacles, -7, -7, 140, 80);
    const std::vector<char> reach = grid.Reach({0, 0, -6.5f});
    EXPECT_TRUE(reach[grid.Cell(cafe.door)]);
    // The planters close the terrace at its sides: from beside it a child goes round to the gap.
    EXPECT_TRUE(reach[grid.Cell({-6.5f, 0, -2.5f})]);
}

/// Pairs of a model's obstacles that stand in each other, walls apart (walls meet at the corners): a table in a
/// planter, a desk in a bookcase.
std::vector<std::pair<int, int>> Collisions(const std::vector<Bounds>& boxes) {
    auto isWall = [](const Bounds& b) { return b.Size().y > 3; };
    auto overlap = [](const Bounds& a, const Bounds& b) {
        for (int k = 0; k < 3; ++k)
            if (a.max[k] <= b.min[k] + 0.01f || b.max[k] <= a.min[k] + 0.01f) return false;
        return true;
    };
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (!(isWall(boxes[i]) && isWall(boxes[j])) && overlap(boxes[i], boxes[j])) out.push_back({i, j});
    return out;
}

TEST(TownModels, PiecesStandClearOfEachOther) {
    for (uint64_t seed : {1u, 8u}) {
        std::vector<Bounds> cafe = MakeCafe(seed).obstacles;
        cafe.pop_back();  // the building's own box, which the tables inside stand in
        EXPECT_TRUE(Collisions(cafe).empty())
            << Collisions(cafe).front().first << " " << Collisions(cafe).front().second;
        const std::vector<Bounds> school = MakeSchool(seed).obstacles;
        EXPECT_TRUE(Collisions(school).empty())
            << Collisions(school).front().first << " " << Collisions(school).front().second;
    }
}

Mesh LeafAt(const SchoolDoorLeaf& leaf, float degrees) {
    return kit::Transformed(leaf.mesh, kit::Pose(leaf.hinge, {0, degrees, 0}));
}

TEST(School, DoorLeavesFillTheDoorwayAndSwingInwardsClearOfItsSides) {
    const SchoolModel school = MakeSchool(5);
    for (const SchoolDoorLeaf& leaf : school.doors) {
        SCOPED_TRACE(leaf.hinge.x);
        ASSERT_EQ(testing::SoundnessProblems(leaf.mesh), "");
        EXPECT_TRUE(testing::IsClosed(leaf.mesh));
        EXPECT_NEAR(leaf.hinge.y, school.stepHeight, 1e-4f);
        // Shut, the two leaves meet in the middle and fill the doorway's width and height.
        const Bounds shut = LeafAt(leaf, 0).ComputeBounds();
        EXPECT_NEAR(std::min(std::abs(shut.min.x), std::abs(shut.max.x)), 0, 0.02f);
        EXPECT_NEAR(std::max(std::abs(shut.min.x), std::abs(shut.max.x)), school.doorwayWidth / 2, 0.05f);
        EXPECT_NEAR(shut.Size().y, school.doorHeight, 0.05f);
        // Through the whole swing no corner of it enters a wall, and fully open it lies inside, along the
        // doorway's side.
        for (float t = 0; t <= 1.0f; t += 0.05f) {
            const Mesh swung = LeafAt(leaf, t * leaf.openDegrees);
            for (const engine::Vertex& v : swung.vertices)
                for (const Bounds& wall : school.obstacles) ASSERT_FALSE(Inside(v.position, wall, -0.001f)) << t;
        }
        const Bounds open = LeafAt(leaf, leaf.openDegrees).ComputeBounds();
        EXPECT_GT(open.min.z, 0);
        EXPECT_LT(open.Size().x, 0.2f);
    }
}

TEST(School, AChildWalksInThroughTheOpenDoorToEveryComputerButNotThroughTheShutOne) {
    const SchoolModel school = MakeSchool(5);
    EXPECT_GT(school.doorHeight, kChildHeight + 0.4f);
    std::vector<Bounds> open = school.obstacles, shut = school.obstacles;
    for (const SchoolDoorLeaf& leaf : school.doors) {
        open.push_back(LeafAt(leaf, leaf.openDegrees).ComputeBounds());
        shut.push_back(LeafAt(leaf, 0).ComputeBounds());
    }
    const Vec3 outside = school.outsideZone.Center(), inside = school.insideZone.Center();
    const FloorGrid openGrid(open);
    const std::vector<char> reach = openGrid.Reach(outside);
    EXPECT_TRUE(reach[openGrid.Cell(inside)]);
    for (const SchoolComputer& computer : school.computers) EXPECT_TRUE(reach[openGrid.Cell(computer.spot)]);
    const FloorGrid shutGrid(shut);
    EXPECT_FALSE(shutGrid.Reach(outside)[shutGrid.Cell(inside)]);
}

TEST(School, ZonesLieEitherSideOfTheDoorAndComputersFaceTheirSpots) {
    const SchoolModel school = MakeSchool(5);
    EXPECT_LT(school.outsideZone.max.z, 0);
    EXPECT_NEAR(school.insideZone.min.y, school.stepHeight, 1e-4f);
    // Beyond the open leaves' sweep, so the child is wholly in when the interior takes over.
    for (const SchoolDoorLeaf& leaf : school.doors)
        EXPECT_GT(school.insideZone.min.z, LeafAt(leaf, leaf.openDegrees).ComputeBounds().max.z);
    ASSERT_GE(school.computers.size(), 4u);
    ASSERT_LE(school.computers.size(), 6u);
    for (const SchoolComputer& computer : school.computers) {
        ASSERT_EQ(testing::SoundnessProblems(computer.screen), "");
        EXPECT_TRUE(Inside(computer.rect.centre, computer.screen.ComputeBounds(), 0.01f));
        EXPECT_NEAR(computer.spot.y, school.stepHeight, 1e-4f);
        // A figure at the spot turned by `facing` looks at the screen, and the screen looks back.
        const float yaw = computer.facing * engine::kDegToRad;
        const Vec3 forward(std::sin(yaw), 0, std::cos(yaw));
        Vec3 toScreen = computer.rect.centre - computer.spot;
        toScreen.y = 0;
        EXPECT_GT(glm::dot(glm::normalize(toScreen), forward), 0.95f);
        EXPECT_LT(glm::dot(computer.rect.normal, forward), -0.95f);
        EXPECT_GT(glm::length(toScreen), 0.6f);
    }
    EXPECT_GE(school.interiorLights.points.size(), 4u);
    EXPECT_FALSE(school.interiorLights.glow.vertices.empty());
}

// ---- The machines on the hill.

TEST(WindTurbine, RotorTurnsAboutItsHubClearOfTheTower) {
    const WindTurbineModel turbine = MakeWindTurbine(1);
    EXPECT_NEAR(turbine.towerHeight, 20, 1);
    EXPECT_NEAR(turbine.hub.y, turbine.towerHeight, 0.5f);
    const Bounds foot = turbine.tower.ComputeBounds();
    EXPECT_NEAR(foot.Size().x, 2 * turbine.footRadius, 0.05f);
    for (float turn : {0.0f, 30.0f, 60.0f, 90.0f}) {
        const Bounds rotor = kit::Transformed(turbine.rotor, kit::Pose(turbine.hub, {0, 0, turn})).ComputeBounds();
        // The blades pass in front of the tower, which is at most 0.75 m in radius, and high over the ground.
        EXPECT_LT(rotor.max.z, -0.75f);
        EXPECT_GT(rotor.min.y, 8);
    }
    float reach = 0;
    for (const engine::Vertex& v : turbine.rotor.vertices)
        reach = std::max(reach, glm::length(Vec3(v.position.x, v.position.y, 0)));
    EXPECT_NEAR(reach, turbine.rotorRadius, 0.05f);
}

TEST(SolarPanel, SeatedPanelRestsOnItsFrameWithItsGlassTowardsTheFront) {
    const SolarPanelModel solar = MakeSolarPanel(1);
    const Mat4 seat = kit::Pose(solar.panelSeat, {solar.tiltDegrees, 0, 0});
    const Bounds panel = kit::Transformed(solar.panel, seat).ComputeBounds();
    const Bounds frame = solar.frame.ComputeBounds();
    const Vec3 glassNormal = Vec3(seat * glm::vec4(0, 1, 0, 0));
    EXPECT_LT(glassNormal.z, -0.3f);
    EXPECT_GT(glassNormal.y, 0.7f);
    // Nothing of the frame pokes through the panel's back, and the frame reaches up to it: it neither floats
    // nor sinks.
    float highest = -1;
    for (const engine::Vertex& v : solar.frame.vertices)
        highest = std::max(highest, glm::dot(v.position - solar.panelSeat, glassNormal));
    EXPECT_LT(highest, 0.005f);
    EXPECT_GT(highest, -0.02f);
    EXPECT_GE(solar.footprint.x, std::max(panel.Size().x, frame.Size().x) - 1e-3f);
    EXPECT_GE(solar.footprint.y, std::max(panel.Size().z, frame.Size().z) - 1e-3f);
}

// ---- The engineer.

using filiz::testing::FigureBounds;
using filiz::testing::FindChild;

TEST(Engineer, IsAnAdultOnTheChildrensBonesWithBootsOnTheGround) {
    engine::World world;
    engine::GameObject& engineer = BuildEngineer(world);
    engine::GameObject& boy = BuildCharacter(world, CharacterKind::Boy);
    world.Step(0.02f);
    for (const CharacterBone& bone : CharacterBones()) {
        engine::GameObject* object = FindChild(engineer, bone.name);
        ASSERT_NE(object, nullptr) << bone.name;
        EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr) << bone.name;
    }
    const Bounds b = FigureBounds(engineer);
    EXPECT_NEAR(b.max.y, kEngineerHeight, 0.03f);
    EXPECT_NEAR(b.min.y, 0, 0.01f);
    // The hard hat's brim reaches wider than a child's head, and the shoulders are an adult's.
    const Bounds head = FindChild(engineer, character_bones::kHead)->GetComponent<engine::MeshRenderer>()->bounds();
    const Bounds boyHead = FindChild(boy, character_bones::kHead)->GetComponent<engine::MeshRenderer>()->bounds();
    EXPECT_GT(head.Size().x, boyHead.Size().x);
    EXPECT_GT(b.Size().x, FigureBounds(boy).Size().x + 0.05f);
}

TEST(Engineer, TalksWhileAskedAndStandsAtRestOtherwise) {
    engine::World world;
    engine::GameObject& engineer = BuildEngineer(world);
    auto* animator = engineer.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    world.Step(0.02f);
    engine::Transform& hand = FindChild(engineer, character_bones::kHandR)->transform();
    auto handHeight = [&] { return Vec3(hand.LocalToWorld()[3]).y; };
    for (int i = 0; i < 20; ++i) world.Step(0.05f);
    const float resting = handHeight();
    animator->SetBool(engineer_params::kIsTalking, true);
    float highest = resting;
    for (int i = 0; i < 60; ++i) {
        world.Step(0.05f);
        highest = std::max(highest, handHeight());
    }
    EXPECT_GT(highest, resting + 0.25f);
    animator->SetBool(engineer_params::kIsTalking, false);
    for (int i = 0; i < 30; ++i) world.Step(0.05f);
    EXPECT_NEAR(handHeight(), resting, 0.05f);
    // The soles stay on the ground through both clips.
    for (EngineerClip clip : {EngineerClip::Idle, EngineerClip::Talk}) EXPECT_TRUE(MakeEngineerClip(clip)->loop);
    EXPECT_NEAR(FigureBounds(engineer).min.y, 0, 0.02f);
}

}  // namespace
}  // namespace filiz
