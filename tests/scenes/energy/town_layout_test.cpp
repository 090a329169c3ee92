/*
 * Checks the planned town both as data and as a built world. The plan supplies positions, pieces
 * and blocks; the fixture builds them, and the tests probe the result with navigation paths,
 * ground heights, a capsule cast and lookups of renderers and lights. Comparing the two sides
 * catches a plan that is sound but built differently. Navigation has to be baked before a path is
 * asked for. The seed test stands apart: it plans its own towns and builds none.
 */
#include "scenes/energy/town_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/kit/operations.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/planned_level.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Vec3;

constexpr float kCharacterRadius = 0.3f;   ///< the child's capsule, metres
constexpr float kCharacterHeight = 1.45f;  ///< a child

/// The town planned once and built into a world with real physics.
class Town : public testing::PlannedLevel<&PlanTown, &BuildTown, &ConfigureTownNavigation> {
protected:
    // Sweeps a child-sized capsule from a to b and tells whether nothing solid is hit. Its end
    // spheres are centred 0.5 and 1.15 m up, so it spans 0.2 to 1.45 m: the 0.2 m gap lets it pass
    // over a 0.15 m kerb. The points must differ, as a zero direction cannot be normalised.
    bool CapsulePasses(Vec3 a, Vec3 b) {
        const Vec3 low = a + Vec3(0, kCharacterRadius + 0.2f, 0), high = a + Vec3(0, kCharacterHeight - 0.3f, 0);
        const Vec3 d = b - a;
        return !physics().CapsuleCast(low, high, kCharacterRadius, glm::normalize(d), glm::length(d),
                                      engine::kAllLayers, engine::TriggerQuery::Ignore);
    }
};

TEST_F(Town, TheWayFromTheStartReachesEveryMissionPlaceAndLampAndNoWayLeadsOut) {
    engine::NavigationSystem& navigation = Bake();
    const TownFixtures& fx = plan_->fixtures;
    // Carries points from the café's own frame into the world, so the terrace goal follows the lot
    // when it is moved or turned.
    const engine::Mat4 cafe = kit::Pose(fx.cafe.origin, {0, fx.cafe.yaw, 0});
    struct Goal {
        std::string name;
        Vec3 at;
    };
    std::vector<Goal> goals = {
        {"the café's terrace", Vec3(cafe * engine::Vec4(0, 0, -2.5f, 1))},
        {"outside the school's door", fx.school.door},
        {"inside the school", Vec3(kit::Pose(fx.school.origin, {0, fx.school.yaw, 0}) * engine::Vec4(0, 0.15f, 5, 1))},
        {"the hill's top", fx.hillTop.position},
        {"the engineer", fx.engineer.position + Vec3(-1, 0, 0)},
    };
    for (size_t i = 0; i < plan_->lamps.size(); ++i) {
        const TownLamp& lamp = plan_->lamps[i];
        // The goal lies about 1.27 m from the lamp, diagonally, and not at the post itself.
        goals.push_back({"lamp " + std::to_string(i + 1), lamp.position + Vec3(0.9f, 0, 0.9f)});
    }
    for (const Goal& goal : goals) {
        engine::NavMeshPath path;
        EXPECT_TRUE(navigation.CalculatePath(plan_->playerStart, goal.at, engine::kAllAreas, path)) << goal.name;
        // A path that stops short can still have corners, so the status is checked as well as the
        // call's result.
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << goal.name;
        if (!path.corners.empty()) {
            // The end of the path may lie a little off the goal, but by less than 0.6 m.
            EXPECT_LT(glm::distance(path.corners.back(), goal.at), 0.6f) << goal.name;
        }
    }
    // Beyond every edge the meadow runs on, but no way reaches it.
    const Bounds& a = plan_->playArea;
    const Vec3 mid = a.Center();
    for (const Vec3 outside :
         {Vec3(a.min.x - 12, 0, 0), Vec3(a.max.x + 12, 0, mid.z), Vec3(mid.x, 0, a.max.z + 12),
          Vec3(mid.x, 0, a.min.z - 12), Vec3(a.min.x - 12, 0, a.min.z - 12), Vec3(18, 0, a.min.z - 12)}) {
        engine::NavMeshPath path;
        // The result is ignored on purpose: only a complete path is a failure here, and any other
        // status passes.
        navigation.CalculatePath(plan_->playerStart, outside, engine::kAllAreas, path);
        EXPECT_NE(path.status, engine::NavMeshPathStatus::PathComplete) << outside.x << ", " << outside.z;
    }
}

// Distance culling must drop the many small garden things and never what shapes the view from afar.
TEST_F(Town, SmallPropsAreCulledFarAwayWhileHousesHedgesAndTreesAlwaysShow) {
    // Sorted by name, with a distance of zero meaning never culled. If pieces of one name differ,
    // the name lands in both sets and the checks below fail, so a kind must be treated alike
    // throughout the town.
    std::set<std::string> culled, kept;
    for (const LevelPiece& p : plan_->pieces) (p.cullDistance > 0 ? culled : kept).insert(p.name);
    for (const char* name : {"fence", "bush", "flower bed", "bench", "rock", "grass tuft", "planter", "bollard"})
        EXPECT_TRUE(culled.contains(name) && !kept.contains(name)) << name;
    for (const char* name : {"house", "house windows", "hedge", "tree", "road", "pavement", "meadow", "far hill"})
        EXPECT_TRUE(kept.contains(name) && !culled.contains(name)) << name;
    // Built, the distance reaches the renderer.
    size_t fences = 0;
    // Each comparison adds 0 or 1, so this counts the fence renderers that carry a distance, not
    // all fences.
    for (const engine::MeshRenderer* r : world_.FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject().name == "fence") fences += r->cullDistance > 0;
    EXPECT_GT(fences, 100u);
}

TEST_F(Town, KerbsAreAStepUpAndTheHillTopIsFlatAndClearForTheTurbineAndTheField) {
    // Road, pavement and square: the pavement one kerb above the road, which the child steps up.
    EXPECT_NEAR(GroundAt(-50, 0), 0, 0.01f);
    EXPECT_NEAR(GroundAt(-50, 5.3f), 0.15f, 0.01f);
    EXPECT_NEAR(GroundAt(18, 10), 0.15f, 0.01f);
    EXPECT_NEAR(plan_->playerStart.y, GroundAt(plan_->playerStart.x, plan_->playerStart.z), 0.01f);
    EXPECT_TRUE(CapsulePasses(plan_->playerStart, plan_->playerStart + Vec3(4, 0, 0)));
    // The top is flat where the turbine's foot and the solar field go, and nothing but their stand-ins is there.
    const TownFixtures& fx = plan_->fixtures;
    const float top = plan_->hill.height;
    // The solar field is sampled at its centre plus and minus (6, 4), two opposite corners of a 12
    // by 8 m rectangle.
    for (const Vec3 p : {fx.turbine.position, fx.solarField.position + Vec3(6, 0, 4),
                         fx.solarField.position - Vec3(6, 0, 4), fx.engineer.position, fx.hillTop.position})
        EXPECT_NEAR(plan_->GroundHeight(p.x, p.z), top, 0.01f) << p.x << ", " << p.z;
    EXPECT_NEAR(GroundAt(fx.hillTop.position.x, fx.hillTop.position.z), top, 0.02f);
    // The lots are clear for their buildings: no block stands in them but the buildings' own.
    for (const TownLot* lot : {&fx.cafe, &fx.school}) {
        // In the lot's own frame its sides run along the axes, so a plain comparison in x and z
        // works whatever the lot's yaw.
        const engine::Mat4 toLot = glm::inverse(kit::Pose(lot->origin, {0, lot->yaw, 0}));
        for (const LevelBlock& block : plan_->blocks) {
            const Vec3 local(toLot * engine::Vec4(block.centre, 1));
            const Vec3 offset = local - lot->lotCentre;
            // Only the block's centre counts, and it must be more than half a metre within the
            // edge: in a lot 10 m wide, closer than 4.5 m to the middle. Blocks along the boundary
            // are thus allowed.
            const bool inside =
                std::abs(offset.x) < lot->lot.x / 2 - 0.5f && std::abs(offset.z) < lot->lot.y / 2 - 0.5f;
            // True when the block's name begins with the lot's name, so the building's blocks must
            // keep that prefix.
            const bool own = block.name.rfind(lot->name, 0) == 0;
            EXPECT_TRUE(!inside || own) << block.name << " in the lot of " << lot->name;
        }
    }
}

TEST_F(Town, WhatStandsOnTheGroundStandsOnItAndLampsAreEachTheirOwnObject) {
    const std::set<std::string> standing = {"house", "fence", "hedge", "bench", "planter", "fountain", "flower bed"};
    for (const LevelPiece& p : plan_->pieces) {
        if (!standing.contains(p.name)) continue;
        const Bounds b = p.mesh->ComputeBounds().Transformed(kit::Pose(p.position, {0, p.yaw, 0}));
        const float ground = GroundAt(p.position.x, p.position.z);
        // The tolerance is smaller than the 0.15 m kerb, so a piece set at road height on the
        // pavement fails.
        EXPECT_NEAR(b.min.y, ground, 0.12f) << p.name << " at " << p.position.x << ", " << p.position.z;
    }
    ASSERT_GE(objects_.lamps.size(), 7u);
    for (size_t i = 0; i < objects_.lamps.size(); ++i) {
        const engine::GameObject* lamp = objects_.lamps[i];
        EXPECT_NEAR(GroundAt(lamp->transform().position().x, lamp->transform().position().z),
                    lamp->transform().position().y, 0.01f);
        const engine::Transform* head = lamp->transform().Find("Head");
        const engine::Transform* light = lamp->transform().Find("Light");
        // Stops here if a child is missing, because both are dereferenced next.
        ASSERT_TRUE(head && light) << lamp->name;
        EXPECT_NE(head->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_FALSE(light->gameObject().GetComponent<engine::Light>()->enabled()) << "lamps are dark by day";
    }
    // Comes after the loop, which needs the lamps still dark.
    objects_.lighting->SetNight(true);
    for (const engine::GameObject* lamp : objects_.lamps)
        EXPECT_TRUE(lamp->transform().Find("Light")->gameObject().GetComponent<engine::Light>()->enabled());
    // One glass for each lamp; a lamp that was built but not registered with the lighting would
    // leave the counts unequal.
    EXPECT_EQ(objects_.lighting->lampGlass.size(), objects_.lamps.size());
}

TEST(TownPlan, IsTheSameForTheSameSeedAndHousesVaryBetweenSeeds) {
    const auto a = PlanTown(7), b = PlanTown(7), c = PlanTown(8);
    ASSERT_EQ(a->pieces.size(), b->pieces.size());
    EXPECT_EQ(a->TriangleCount(), b->TriangleCount());
    EXPECT_EQ(a->blocks.size(), b->blocks.size());
    // Colours can differ while all the counts agree, so one is compared too. Index 30 needs a plan
    // of at least 31 pieces.
    EXPECT_EQ(a->pieces[30].mesh->vertices.front().color, b->pieces[30].mesh->vertices.front().color);
    // Two seeds whose houses differed but came to the same number of triangles would fail here, so
    // a change to the house shapes may call for another seed.
    EXPECT_NE(a->TriangleCount(), c->TriangleCount());
}

}  // namespace
}  // namespace filiz
