// The school garden as a place: every mission place within a short walk and closed in, the bee garden flat and
// clear, the burnt ground bare at the wood's edge with the fires among trees, and the garden's butterflies and
// animal calls alive.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/terrain/terrain.h"
#include "game/garden/ambient/butterfly_path.h"
#include "scenes/school/garden_ambient.h"
#include "scenes/school/garden_stage.h"

namespace filiz::testing {
namespace {

using engine::Vec3;

constexpr float kRunningSpeed = 4;  // metres a second, the child's run
// At 4 metres a second this leaves room for a path of just under 80 metres.
constexpr float kLongestWalk = 20;  // seconds between two things to do

using SchoolScene = GardenStage;

// Snaps both ends onto the nav mesh, the start within 2 and the target within 3, then asks for the
// path between them. If either end finds no mesh, the path comes back as constructed, so the
// checks for unreachable points rely on a fresh path not being PathComplete.
engine::NavMeshPath PathTo(engine::World& world, Vec3 from, Vec3 to) {
    auto& navigation = world.System<engine::NavigationSystem>();
    engine::NavMeshHit start, end;
    engine::NavMeshPath path;
    if (!navigation.SamplePosition(from, start, 2) || !navigation.SamplePosition(to, end, 3)) return path;
    navigation.CalculatePath(start.position, end.position, engine::kAllAreas, path);
    return path;
}

// Whether a block's footprint comes within `half` of a point, measured along the block's own turned axes.
bool BlockReaches(const LevelBlock& block, Vec3 at, float half) {
    // The offset from the block's centre is turned into the block's own axes. With a yaw of 90
    // degrees, a point 3 along world z gives lx = -3 and lz = 0, so it is measured against size.x,
    // not size.z.
    const float yaw = block.yaw * engine::kDegToRad;
    const float dx = at.x - block.centre.x, dz = at.z - block.centre.z;
    const float lx = dx * std::cos(yaw) - dz * std::sin(yaw), lz = dx * std::sin(yaw) + dz * std::cos(yaw);
    // Widening both half sizes by `half` treats the point as the middle of a square lined up with
    // the block, not with the world. Height plays no part, and footprints that merely touch do not
    // count.
    return std::abs(lx) < block.size.x / 2 + half && std::abs(lz) < block.size.z / 2 + half;
}

// Tree instances keep their positions relative to the terrain, so they must go through ToWorld
// before they can be measured against the plan's positions in metres.
std::vector<Vec3> TreesOf(const engine::Terrain& terrain) {
    std::vector<Vec3> trees;
    for (const engine::TreeInstance& t : terrain.terrainData()->treeInstances())
        trees.push_back(terrain.ToWorld(t.position));
    return trees;
}

TEST_F(SchoolScene, EveryMissionPlaceIsAShortWalkFromTheStartAndTheGardenIsClosedIn) {
    Load(std::vector<Builder>{});
    const Vec3 start = plan_->playerStart;
    std::vector<engine::GameObject*> places = {objects.school, objects.safeMeadow, objects.burntGround,
                                               objects.plantingSpot, objects.beeTable};
    for (auto* list : {&objects.animals, &objects.fires, &objects.plots})
        places.insert(places.end(), list->begin(), list->end());
    for (engine::GameObject* place : places) {
        const engine::NavMeshPath path = PathTo(*world, start, place->transform().position());
        // A path that stops short could still pass the length check, so the status is checked as
        // well. The length follows the walkable way round hedges and blocks, not the straight
        // line.
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << place->name;
        EXPECT_LT(path.Length() / kRunningSpeed, kLongestWalk) << place->name;
    }
    // Nobody reaches the pond's water, nor leaves past the hedges and the fence.
    const Vec3 outside[] = {plan_->pond, {2, 0, 50}, {94, 0, 50}, {48, 0, 94}, {20, 0, 6}, {76, 0, 6}};
    for (Vec3 at : outside) {
        // The listed points carry no real height. Without this, a point could miss the mesh merely
        // by lying too far above or below it, and seem closed off for the wrong reason.
        at.y = plan_->GroundHeight(at.x, at.z);
        const engine::NavMeshPath path = PathTo(*world, start, at);
        EXPECT_NE(path.status, engine::NavMeshPathStatus::PathComplete) << at.x << ", " << at.z;
    }
}

TEST_F(SchoolScene, ThePlotsAreFlatAndClearAndTheBurntGroundIsBareAmongTrees) {
    Load(std::vector<Builder>{});
    const GardenFixtures& f = plan_->fixtures;
    const std::vector<Vec3> trees = TreesOf(*objects.terrain);
    const float half = f.plotSize / 2;
    for (const LevelFixture& plot : f.plots) {
        const Vec3 c = plot.position;
        for (float dx : {-half, half})
            for (float dz : {-half, half})
                EXPECT_NEAR(plan_->GroundHeight(c.x + dx, c.z + dz), c.y, 0.03f) << plot.name << " is not flat";
        // Blocks are tested by their turned footprint, trees by their distance from the plot's
        // centre: for a plot 4 metres across, a tree must stand more than 3 metres away.
        for (const LevelBlock& block : plan_->blocks) EXPECT_FALSE(BlockReaches(block, c, half)) << block.name;
        for (Vec3 t : trees) EXPECT_GT(std::hypot(t.x - c.x, t.z - c.z), half + 1) << plot.name;
    }
    // Neighbouring plots stand far enough apart for resting bees not to crowd the next one.
    for (size_t i = 0; i < f.plots.size(); ++i)
        for (size_t j = i + 1; j < f.plots.size(); ++j)
            EXPECT_GE(glm::length(f.plots[i].position - f.plots[j].position), 4.0f);

    const Vec3 burnt = f.burntGround.position;
    // The burnt ground is a rectangle along the world axes, and burntSize is a flat pair whose y
    // is the extent along world z.
    for (Vec3 t : trees)
        EXPECT_FALSE(std::abs(t.x - burnt.x) < f.burntSize.x / 2 && std::abs(t.z - burnt.z) < f.burntSize.y / 2)
            << "a tree on the burnt ground at " << t.x << ", " << t.z;
    for (const LevelFixture& fire : f.fires) {
        int near = 0;
        for (Vec3 t : trees) {
            const float d = std::hypot(t.x - fire.position.x, t.z - fire.position.z);
            EXPECT_GT(d, f.fireRadius) << fire.name << " has a tree in its flames";
            // The comparison adds 1 or 0. With a fire radius of 2, a tree 8.5 metres away counts
            // as near and one at 9 does not.
            near += d < f.fireRadius + 7;
        }
        EXPECT_GE(near, 3) << fire.name << " is not among trees";
    }
    // The meadow the rescued animals run to is open ground.
    for (Vec3 t : trees) EXPECT_GT(std::hypot(t.x - f.safeMeadow.position.x, t.z - f.safeMeadow.position.z), 5);
}

TEST_F(SchoolScene, ButterfliesFlyTheirLoopsAtTheirOwnSpeedsAboveTheGround) {
    Load(std::vector<Builder>{});
    ASSERT_GE(objects.butterflies.size(), 8u);
    std::vector<Vec3> before;
    std::vector<float> speeds;
    for (engine::GameObject* b : objects.butterflies) {
        before.push_back(b->transform().position());
        speeds.push_back(b->GetComponent<ButterflyPath>()->speed);
    }
    // The positions above must be taken before time runs, as the loop below compares them by
    // index.
    Seconds(2);
    for (size_t i = 0; i < objects.butterflies.size(); ++i) {
        const Vec3 now = objects.butterflies[i]->transform().position();
        // This is the straight line between two moments, not the distance flown, so changing the
        // wait or the loops' timing changes what it measures.
        EXPECT_GT(glm::length(now - before[i]), 0.5f) << "butterfly " << i << " stays still";
        EXPECT_GT(now.y, plan_->GroundHeight(now.x, now.z) + 0.3f) << "butterfly " << i << " in the grass";
        EXPECT_GE(speeds[i], ButterflyPath::kMinSpeed);
        EXPECT_LE(speeds[i], ButterflyPath::kMaxSpeed);
    }
    // Sorting breaks the match between speeds and butterflies, so the checks by index have to come
    // first.
    std::sort(speeds.begin(), speeds.end());
    EXPECT_GT(speeds.back() - speeds.front(), 0.2f) << "every butterfly flies at one speed";
}

TEST_F(SchoolScene, EachAnimalIsHeardFromWhereItRoamsInItsOwnVoiceNowAndThen) {
    Load(std::vector<Builder>{});
    const GardenFixtures& f = plan_->fixtures;
    // The loop reads both lists with one index, so their sizes must agree first. The distance
    // check then ties each call to the animal at the same index.
    ASSERT_EQ(objects.animalCalls.size(), f.animals.size());
    std::vector<float> pitches;
    for (size_t i = 0; i < f.animals.size(); ++i) {
        engine::GameObject& call = *objects.animalCalls[i];
        const Vec3 at = call.transform().position();
        EXPECT_LT(std::hypot(at.x - f.animals[i].position.x, at.z - f.animals[i].position.z), 0.5f) << call.name;
        const auto* source = call.GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr) << call.name;
        EXPECT_FLOAT_EQ(source->spatialBlend, 1) << call.name;
        EXPECT_GE(source->pitch, 0.6f);
        EXPECT_LE(source->pitch, 1.5f);
        EXPECT_GE(source->volume, 0.8f);
        EXPECT_LE(source->volume, 1.0f);
        pitches.push_back(source->pitch);
    }
    std::sort(pitches.begin(), pitches.end());
    EXPECT_GT(pitches.back() - pitches.front(), 0.05f) << "every animal calls at one pitch";

    // Thirty seconds must bring at least one call and at most six, which is one every five seconds
    // on average.
    Seconds(30);
    for (engine::GameObject* call : objects.animalCalls) {
        // Every animal must have an audio source, but the component that does the calling may be
        // absent.
        const auto* calling = call->GetComponent<AnimalCall>();
        if (!calling) continue;  // the tortoise keeps quiet
        EXPECT_GE(calling->calls(), 1) << call->name << " never called";
        EXPECT_LE(calling->calls(), 6) << call->name << " calls on and on";
    }
}

}  // namespace
}  // namespace filiz::testing

namespace filiz {
namespace {

TEST(GardenPlan, TheSameSeedGivesTheSameGarden) {
    // Plans two gardens without loading a world and compares them exactly, with no tolerance.
    // Pieces and trees are matched by index, so a change in the order they are made fails too,
    // even if the garden looks the same.
    const auto a = PlanGarden(3), b = PlanGarden(3);
    ASSERT_EQ(a->pieces.size(), b->pieces.size());
    for (size_t i = 0; i < a->pieces.size(); ++i) ASSERT_EQ(a->pieces[i].position, b->pieces[i].position) << i;
    const auto& ta = a->terrain->treeInstances();
    const auto& tb = b->terrain->treeInstances();
    ASSERT_EQ(ta.size(), tb.size());
    for (size_t i = 0; i < ta.size(); ++i) ASSERT_EQ(ta[i].position, tb[i].position) << i;
    for (size_t i = 0; i < a->fixtures.plots.size(); ++i)
        EXPECT_EQ(a->fixtures.plots[i].position, b->fixtures.plots[i].position);
}

}  // namespace
}  // namespace filiz
