/*
 * Checks a generated street corner first as a plan, a list of placed meshes with a few key points,
 * and then as a live scene built from that plan. The plan tests read one shared plan for seed 1
 * and look at repeatability, clearances and counts. The scene tests extend the same fixture, build
 * a new world from the plan for each test, and step it to watch lighting, clouds, smoke and
 * butterflies. Several clearance checks pick their pieces by name, so renaming a piece in the plan
 * can change what is tested.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/corner_plan.h"
#include "scenes/common/first_corner.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vec3;
using Kind = LevelPiece::Kind;

// Applies scale first, then yaw, then translation, since the rightmost matrix acts first. It works
// from the mesh's bounds rather than its vertices, so it is coarser than the per-vertex check used
// for the road.
Bounds PieceBounds(const LevelPiece& p) {
    return p.mesh->ComputeBounds().Transformed(glm::translate(engine::Mat4(1), p.position) *
                                               glm::mat4_cast(engine::EulerToQuat({0, p.yaw, 0})) *
                                               glm::scale(engine::Mat4(1), Vec3(p.scale)));
}

class FirstCornerPlan : public ::testing::Test {
protected:
    // Planning runs once per suite instead of once per test. The derived scene suite inherits
    // these two functions, so it makes and releases its own plan in the same static pointer; tests
    // should therefore only read it.
    static void SetUpTestSuite() { plan = PlanFirstCorner(1); }
    static void TearDownTestSuite() { plan.reset(); }
    static inline std::shared_ptr<CornerPlan> plan;
};

TEST_F(FirstCornerPlan, IsTheSameForASeedAndDiffersBetweenSeeds) {
    const auto again = PlanFirstCorner(1);
    const auto other = PlanFirstCorner(2);
    ASSERT_EQ(again->pieces.size(), plan->pieces.size());
    for (size_t i = 0; i < plan->pieces.size(); ++i) {
        EXPECT_EQ(again->pieces[i].position, plan->pieces[i].position);
        EXPECT_EQ(again->pieces[i].mesh->vertices.size(), plan->pieces[i].mesh->vertices.size());
    }
    // A different piece count already settles the matter and skips the loop, which keeps the index
    // within both lists.
    bool differs = other->pieces.size() != plan->pieces.size();
    for (size_t i = 0; !differs && i < plan->pieces.size(); ++i)
        differs = other->pieces[i].position != plan->pieces[i].position;
    EXPECT_TRUE(differs);
}

// The carriageway must stay clear: a tree, bush or fence standing in the road is the fault this catches. Lamps
// may reach over it, but only above head height.
TEST_F(FirstCornerPlan, NothingStandsInTheRoad) {
    // These pieces are allowed at road level. A new kind of ground piece needs its name here, or
    // the height check below will reject it.
    const std::set<std::string> groundwork = {"road",        "kerb",      "pavement", "meadow",
                                              "garden lawn", "park lawn", "hill",     "cloud"};
    for (const LevelPiece& p : plan->pieces) {
        if (groundwork.count(p.name)) continue;
        const engine::Mat4 place =
            glm::translate(engine::Mat4(1), p.position) * glm::mat4_cast(engine::EulerToQuat({0, p.yaw, 0}));
        // A piece with no vertex over the road keeps this huge value and passes.
        float lowest = 1e9f;
        for (const engine::Vertex& v : p.mesh->vertices) {
            const Vec3 w = Vec3(place * engine::Vec4(v.position * p.scale, 1));
            // The road is the strip within 3.5 of z = 0, checked for 130 either way along x. A
            // vertex at z = 3, y = 4 passes the 2.5 limit below, while one at z = -2, y = 0.4
            // fails.
            if (std::abs(w.z) < 3.5f && std::abs(w.x) < 130) lowest = std::min(lowest, w.y);
        }
        EXPECT_GT(lowest, 2.5f) << p.name << " at " << p.position.x << ", " << p.position.z;
    }
}

TEST_F(FirstCornerPlan, WayInRunsFromThePavementThroughTheGateToTheDoor) {
    // Half the road's width plus the kerb gives 3.8, so the start must lie beyond the kerb but
    // short of the gate.
    const float kerb = 3.5f + 0.3f;
    EXPECT_GT(plan->playerStart.z, kerb);
    EXPECT_LT(plan->playerStart.z, plan->gate.z);
    EXPECT_NEAR(plan->gate.x, plan->doorstep.x, 1e-4f);
    EXPECT_GT(plan->doorstep.z, plan->gate.z + 2);
    // No fence post, hedge or bed stands in the gateway or on the path up to the doorstep, nor on the start.
    const Bounds way{{plan->gate.x - 0.5f, 0, plan->gate.z - 0.5f}, {plan->gate.x + 0.5f, 1, plan->doorstep.z}};
    const std::set<std::string> underfoot = {"meadow", "garden lawn", "garden path", "pavement", "grass tuft"};
    for (const LevelPiece& p : plan->pieces) {
        if (underfoot.count(p.name) || p.kind == Kind::Cloud) continue;
        const Bounds b = PieceBounds(p);
        // Two boxes overlap when they do so on both ground axes. The strict comparisons let a
        // piece touch the edge of the way, and anything whose underside is at height 1 or above is
        // ignored.
        const bool blocksWay =
            b.max.x > way.min.x && b.min.x < way.max.x && b.max.z > way.min.z && b.min.z < way.max.z && b.min.y < 1;
        EXPECT_FALSE(blocksWay) << p.name << " at " << p.position.x << ", " << p.position.z;
        const Vec3 s = plan->playerStart;
        // Something no higher than 0.3 may lie under the starting point, but a taller piece that
        // begins below 1 may not enclose it.
        EXPECT_FALSE(s.x > b.min.x && s.x < b.max.x && s.z > b.min.z && s.z < b.max.z && b.min.y < 1 && b.max.y > 0.3f)
            << p.name << " covers the start";
    }
}

TEST_F(FirstCornerPlan, HasLitWindowsLampsAndThingsThatMove) {
    int windows = 0, heads = 0, clouds = 0;
    for (const LevelPiece& p : plan->pieces) {
        // Each comparison adds 0 or 1, so the three totals are counts by kind.
        windows += p.kind == Kind::Windows;
        heads += p.kind == Kind::LampHead;
        clouds += p.kind == Kind::Cloud;
    }
    EXPECT_GE(windows, 1);
    EXPECT_EQ(static_cast<size_t>(heads), plan->lampLights.size());
    EXPECT_GE(plan->lampLights.size(), 2u);
    EXPECT_GE(clouds, 5);
    EXPECT_FALSE(plan->butterflies.empty());
    EXPECT_EQ(plan->chimneys.size(), static_cast<size_t>(windows));  // one house, one chimney, one set of windows
    // Geometry dominates the frame on the software rasteriser; keep the corner within what it draws smoothly.
    EXPECT_LT(plan->TriangleCount(), 180000u);
}

// GoogleTest creates a new fixture object for every test, so moving a cloud or switching to night
// in one test cannot affect the next. The raw pointers refer to objects inside the world and must
// not outlive it. A failed assertion in SetUp keeps the test body from running with a null
// lighting pointer.
class FirstCornerScene : public FirstCornerPlan {
protected:
    void SetUp() override {
        root = &BuildFirstCorner(world, *plan);
        world.Step(1 / 60.0f);
        lighting = root->GetComponent<CornerLighting>();
        ASSERT_NE(lighting, nullptr);
    }
    engine::World world;
    GameObject* root = nullptr;
    CornerLighting* lighting = nullptr;
};

TEST_F(FirstCornerScene, SceneryIsStaticAndOnlyCloudsAndButterfliesMove) {
    size_t renderers = 0, moving = 0;
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
        ++renderers;
        const GameObject& o = r->gameObject();
        // Drift is looked for on the mesh's own object but Flutter also on its parents, because a
        // butterfly's meshes may sit below the object that flies.
        const bool moves = o.GetComponent<Drift>() || o.GetComponentInParent<Flutter>();
        moving += moves;
        if (moves) {
            EXPECT_FALSE(o.isStatic) << o.name;
        }
    }
    // One renderer per piece and three per butterfly: 200 pieces and 4 butterflies would give 212.
    EXPECT_EQ(renderers, plan->pieces.size() + 3 * plan->butterflies.size());
    size_t scenery = 0;
    for (const LevelPiece& p : plan->pieces) scenery += p.kind == Kind::Scenery;
    size_t marked = 0;
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>())
        marked += r->gameObject().isStatic;
    EXPECT_EQ(marked, scenery);
    EXPECT_GT(moving, 0u);
}

TEST_F(FirstCornerScene, NightLightsTheLampsAndWindowsAndDayPutsThemOut) {
    auto& render = world.System<engine::RenderSystem>();
    auto lampsOn = [&] {
        int on = 0;
        for (auto& lamp : lighting->lamps) on += lamp->enabled();
        return on;
    };
    EXPECT_EQ(render.scenario(), "Day");
    EXPECT_EQ(lampsOn(), 0);
    EXPECT_EQ(lighting->windowGlass->emissionIntensity, 0);

    lighting->SetNight(true);
    world.Step(1 / 60.0f);
    EXPECT_EQ(lampsOn(), static_cast<int>(plan->lampLights.size()));
    EXPECT_GT(lighting->windowGlass->emissionIntensity, 0.5f);
    EXPECT_GT(lighting->lampGlass->emissionIntensity, 0.5f);

    // No step follows this call, so switching back to day has to put out the lamps and the glass
    // immediately.
    lighting->SetNight(false);
    EXPECT_EQ(lampsOn(), 0);
    EXPECT_EQ(lighting->lampGlass->emissionIntensity, 0);
}

TEST_F(FirstCornerScene, CloudsDriftAndWrapRoundAndButterfliesFlap) {
    std::vector<std::pair<engine::Transform*, Vec3>> clouds;
    for (Drift* d : root->GetComponentsInChildren<Drift>())
        clouds.push_back({&d->transform(), d->transform().position()});
    ASSERT_FALSE(clouds.empty());
    Flutter* butterfly = root->GetComponentInChildren<Flutter>();
    ASSERT_NE(butterfly, nullptr);
    const Vec3 flewFrom = butterfly->transform().position();
    // Two seconds pass, in which each cloud must gain more than 0.5 in x. A cloud that wrapped
    // round during this time would fail, so the plan's clouds must start far enough from the
    // limit.
    for (int i = 0; i < 60; ++i) world.Step(1 / 30.0f);
    for (engine::ParticleSystem* smoke : root->GetComponentsInChildren<engine::ParticleSystem>())
        EXPECT_GT(smoke->particleCount(), 2) << "smoke rises from every chimney";
    for (const auto& [t, from] : clouds) EXPECT_GT(t->position().x, from.x + 0.5f);
    EXPECT_GT(glm::length(butterfly->transform().position() - flewFrom), 0.1f);
    EXPECT_LT(glm::length(butterfly->transform().position() - butterfly->home), butterfly->radius + 0.5f);
    const Vec3 wing = butterfly->rightWing->localEulerAngles();
    world.Step(1 / 30.0f);
    EXPECT_NE(butterfly->rightWing->localEulerAngles(), wing);

    Drift* drift = root->GetComponentInChildren<Drift>();
    // Places the cloud 0.01 short of its limit. The drift shown above averages over 0.25 a second,
    // so a 0.1 s step covers at least 0.025 and crosses it. With a limit of 100, the cloud goes
    // from 99.99 to somewhere below -99.
    drift->transform().SetPosition({drift->wrapX - 0.01f, 30, 50});
    world.Step(0.1f);
    EXPECT_LT(drift->transform().position().x, -drift->wrapX + 1);
}

}  // namespace
}  // namespace filiz
