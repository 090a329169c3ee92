#include "scenes/city/city_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "art/kit/operations.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/planned_level.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Vec3;

constexpr float kRunningSpeed = 4;  ///< metres a second: the child's run
constexpr float kLongestWalk = 20;  ///< seconds between two things to do

/// The quarter planned once and built into a world with real physics.
class CityLayout : public testing::PlannedLevel<&PlanCity, &BuildCity, &ConfigureCityNavigation> {
protected:
    /// Where a child stands to use a fixture: a step in front of it, the way it faces being the fixture's -z.
    static Vec3 StandingSpot(const LevelFixture& f, float reach = 0.9f) {
        return f.position + Vec3(kit::Pose({}, {0, f.yaw, 0}) * engine::Vec4(0, 0, reach, 0));
    }
};

TEST_F(CityLayout, EachMissionPlaceIsAShortRunFromTheOneBeforeAndNoWayLeadsOut) {
    engine::NavigationSystem& navigation = Bake();
    const CityFixtures& fx = plan_->fixtures;
    struct Stop {
        std::string name;
        Vec3 at;
    };
    // In the order a child meets them: off the tram, the litter, the bins, the board, the heaps and the house.
    std::vector<Stop> stops = {{"the start", plan_->playerStart}};
    for (const LevelFixture& f : fx.litter) stops.push_back({f.name, f.position});
    for (const LevelFixture& f : fx.bins) stops.push_back({f.name, f.position});
    // The cork board hangs on the shed: the child stands before it, facing -x.
    stops.push_back({"before the cork board", fx.corkBoard.position + Vec3(1.2f, 0, 0)});
    for (const LevelFixture& f : fx.compostHeaps) stops.push_back({f.name, StandingSpot(f, 1.4f)});
    stops.push_back({"before the zero-waste house's door", StandingSpot(fx.zeroWasteDoor, 0.9f)});
    for (size_t i = 0; i < stops.size(); ++i) {
        const Vec3 from = i == 0 ? stops[0].at : stops[i - 1].at, to = stops[i].at;
        engine::NavMeshPath path;
        EXPECT_TRUE(navigation.CalculatePath(plan_->playerStart, to, engine::kAllAreas, path)) << stops[i].name;
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << stops[i].name;
        if (!path.corners.empty()) {
            EXPECT_LT(glm::distance(path.corners.back(), to), 0.6f) << stops[i].name;
        }
        ASSERT_TRUE(navigation.CalculatePath(from, to, engine::kAllAreas, path)) << stops[i].name;
        EXPECT_LT(path.Length(), kRunningSpeed * kLongestWalk) << "to " << stops[i].name;
    }
    // Beyond every edge the streets and houses go on, but no way reaches them.
    const Bounds& a = plan_->playArea;
    const Vec3 mid = a.Center();
    for (const Vec3 outside : {Vec3(a.min.x - 10, 0, 6), Vec3(a.max.x + 10, 0, 6), Vec3(a.min.x - 8, 0.15f, 11),
                               Vec3(mid.x, 0.15f, a.max.z + 12), Vec3(a.max.x + 14, 0.15f, mid.z),
                               Vec3(a.min.x - 14, 0.15f, mid.z), Vec3(mid.x, 0.15f, a.min.z - 12)}) {
        engine::NavMeshPath path;
        navigation.CalculatePath(plan_->playerStart, outside, engine::kAllAreas, path);
        EXPECT_NE(path.status, engine::NavMeshPathStatus::PathComplete) << outside.x << ", " << outside.z;
    }
}

TEST_F(CityLayout, TheGroundIsTheRoadAndAKerbAboveItAndEveryPlaceIsClearAroundItsSpot) {
    // The road at y = 0, the pavements and everything beyond them one kerb higher, as the plan says.
    for (const Vec3 p : {Vec3(30, 0, 6), Vec3(30, 0, 12), Vec3(30, 0, 0), Vec3(30, 0, 40), Vec3(70, 0, 30),
                         Vec3(86, 0, 58), Vec3(27, 0, 80)})
        EXPECT_NEAR(GroundAt(p.x, p.z), plan_->GroundHeight(p.x, p.z), 0.01f) << p.x << ", " << p.z;
    EXPECT_NEAR(plan_->GroundHeight(30, 6), 0, 1e-4f);
    EXPECT_NEAR(plan_->GroundHeight(30, 12), kCityKerbHeight, 1e-4f);
    // No solid block stands where a mission's props go or where the child stands to use them.
    const CityFixtures& fx = plan_->fixtures;
    std::vector<std::pair<std::string, Vec3>> spots;
    for (const LevelFixture& f : fx.litter) spots.emplace_back(f.name, f.position);
    for (const LevelFixture& f : fx.bins) spots.emplace_back(f.name, f.position);
    for (const LevelFixture& f : fx.compostHeaps) spots.emplace_back(f.name, f.position);
    spots.emplace_back("before the board", fx.corkBoard.position + Vec3(1.5f, 0, 0));
    spots.emplace_back("before the house's door", fx.zeroWasteDoor.position + Vec3(0, 0, -1.2f));
    spots.emplace_back("the start", plan_->playerStart);
    for (const auto& [name, at] : spots) {
        std::array<engine::Collider*, 8> hits{};
        const int n = physics().OverlapSphere(at + Vec3(0, 0.9f, 0), 0.6f, hits, engine::kAllLayers,
                                              engine::TriggerQuery::Ignore);
        for (int i = 0; i < n; ++i) ADD_FAILURE() << hits[i]->gameObject().name << " stands at " << name;
    }
}

TEST_F(CityLayout, WhatStandsOnTheGroundStandsOnIt) {
    const std::set<std::string> standing = {"terrace house", "tram stop", "bench", "hedge",
                                            "fence",         "railing",   "tree",  "street lamp"};
    int checked = 0;
    for (const LevelPiece& p : plan_->pieces) {
        if (!standing.contains(p.name)) continue;
        const Bounds b = p.mesh->ComputeBounds().Transformed(kit::Pose(p.position, {0, p.yaw, 0}, Vec3(p.scale)));
        EXPECT_NEAR(b.min.y, plan_->GroundHeight(p.position.x, p.position.z), 0.12f)
            << p.name << " at " << p.position.x << ", " << p.position.z;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST(CityPlan, IsTheSameForTheSameSeed) {
    const auto a = PlanCity(7), b = PlanCity(7);
    ASSERT_EQ(a->pieces.size(), b->pieces.size());
    EXPECT_EQ(a->TriangleCount(), b->TriangleCount());
    EXPECT_EQ(a->blocks.size(), b->blocks.size());
    EXPECT_EQ(a->pieces[40].mesh->vertices.front().color, b->pieces[40].mesh->vertices.front().color);
}

}  // namespace
}  // namespace filiz
