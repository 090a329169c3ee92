// The garden's plan: the terrain's heights, trees and grass, the fixtures the missions use, the scenery and the
// solid blocks, the butterflies' routes, and where the child starts. Every position is made here, off the main
// thread, from the seed.
#include <algorithm>
#include <cmath>
#include <span>

#include "art/kit/kit_random.h"
#include "art/models/garden.h"
#include "art/models/garden/garden_buildings.h"
#include "art/models/garden/hedgerow.h"
#include "art/models/garden/meadow.h"
#include "art/models/garden/pond_life.h"
#include "art/models/garden/village_school.h"
#include "art/models/landscape.h"
#include "art/models/street.h"
#include "art/models/town/rail_fence.h"
#include "art/models/town/town_square.h"
#include "art/models/trees.h"
#include "art/palette.h"
#include "scenes/school/garden_layout.h"

namespace filiz {

using engine::Mesh;
using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;
using Kind = LevelPiece::Kind;
namespace pal = palette;

namespace {

constexpr float kSize = 96;       // metres a side
constexpr float kHeight = 10;     // metres from the lowest ground to the top of the scale
constexpr int kSamples = 97;      // heights a side: one a metre
constexpr Vec3 kPond{22, 0, 50};  // metres, in the terrain's frame
constexpr float kPondRadius = 8;
constexpr float kLawnMargin = 1.5f;  // metres of short grass beyond where a small animal roams

// The ground a child can walk: hedges on the west, east and south (either side of the school) and a rail fence
// through the wood on the north. Beyond them the rim rises into hills.
constexpr float kWest = 6, kEast = 90, kSouth = 13, kNorth = 90;

struct Rect {
    float x0, z0, x1, z1;
    [[nodiscard]] float Distance(float x, float z) const {
        const float dx = std::max({x0 - x, 0.0f, x - x1});
        const float dz = std::max({z0 - z, 0.0f, z - z1});
        return std::hypot(dx, dz);
    }
    [[nodiscard]] bool Contains(float x, float z, float margin = 0) const {
        return x >= x0 - margin && x <= x1 + margin && z >= z0 - margin && z <= z1 + margin;
    }
};

// The school and its yard, and the bee garden: levelled, so that the building and the plots sit flat.
constexpr Rect kSchoolLot{30, 0, 66, 24};
constexpr Rect kBeeLot{67, 16, 91, 44};
constexpr float kSchoolWidth = 26, kSchoolDepth = 12;
constexpr float kSchoolBackZ = 14;  // its back wall, facing the garden

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Rolling ground, a hollow for the pond and hills round the edge that close the view, before any levelling.
float RollingHeight(float x, float z) {
    float h = 3.6f + 0.7f * std::sin(x * 0.09f + 0.4f) * std::cos(z * 0.07f) + 0.3f * std::sin(x * 0.23f + z * 0.17f);
    const float edge = std::min({x, z, kSize - x, kSize - z});
    h += 5.0f * std::pow(std::max(0.0f, 1 - edge / 14), 2.0f);
    const float pond = std::hypot(x - kPond.x, z - kPond.z) / kPondRadius;
    if (pond < 1.6f) h -= 2.6f * std::pow(std::cos(std::min(pond, 1.6f) / 1.6f * engine::kPi * 0.5f), 2.0f);
    return h;
}

float Levelled(float h, float x, float z, const Rect& lot, float level, float margin) {
    return h + (level - h) * (1 - Smooth(lot.Distance(x, z) / margin));
}

const float kSchoolLevel = RollingHeight(48, 22);
const float kBeeLevel = RollingHeight(78, 30);

// Height in metres at (x, z) in the terrain's frame.
float Height(float x, float z) {
    float h = RollingHeight(x, z);
    h = Levelled(h, x, z, kSchoolLot, kSchoolLevel, 8);
    h = Levelled(h, x, z, kBeeLot, kBeeLevel, 10);
    return h;
}

LevelFixture At(const GardenPlan& plan, std::string name, float x, float z, float yaw = 0) {
    return {std::move(name), {x, plan.GroundHeight(x, z), z}, yaw};
}

// Distance from a point to a polyline on the ground, in x and z.
float DistanceToPath(std::span<const Vec2> path, float x, float z) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = path[i], b = path[i + 1], p{x, z};
        const Vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return best;
}

// The paths across the garden: from the yard up the meadow to the burnt ground, east to the bee garden and west
// to the pond's shore.
const std::vector<std::vector<Vec2>>& Paths() {
    static const std::vector<std::vector<Vec2>> paths = {
        {{48, 22}, {49, 30}, {50.5f, 40}, {51, 50}, {52, 58}, {52, 64}},
        {{53, 22}, {60, 23}, {65, 25}, {68.5f, 26}},
        {{50, 38}, {44, 41}, {37, 45}, {31, 48}},
    };
    return paths;
}

// Lays `name` along the ground and keeps whatever is planned off it.
class Planner {
public:
    Planner(GardenPlan& plan, uint64_t seed) : plan_(plan), rnd_(seed) {}

    uint64_t Seed() { return rnd_.Next(); }
    kit::KitRandom& Random() { return rnd_; }
    float Ground(float x, float z) const { return plan_.GroundHeight(x, z); }
    static MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

    void Put(std::string name, MeshPtr mesh, Vec3 at, float yaw = 0, bool shadow = true, float scale = 1,
             Kind kind = Kind::Scenery) {
        plan_.pieces.push_back({std::move(name), std::move(mesh), at, yaw, scale, kind, shadow});
    }
    void Put(std::string name, Mesh mesh, Vec3 at, float yaw = 0, bool shadow = true) {
        Put(std::move(name), Share(std::move(mesh)), at, yaw, shadow);
    }
    void Block(std::string name, Vec3 centre, Vec3 size, float yaw = 0) {
        plan_.blocks.push_back({std::move(name), centre, size, yaw});
    }
    /// A block standing on the ground at (x, z), reaching a little into it on a slope.
    void Standing(std::string name, float x, float z, Vec3 size, float yaw = 0) {
        Block(std::move(name), {x, Ground(x, z) + size.y / 2 - 0.3f, z}, size + Vec3(0, 0.6f, 0), yaw);
    }

    /// A line of hedge or fence from a to b in pieces of about `piece` metres, each sunk to the lower of its ends,
    /// with a solid block along it.
    template <typename Make>
    void Line(const std::string& name, Vec2 a, Vec2 b, float piece, float height, Make make) {
        const float length = glm::length(b - a);
        const int n = std::max(1, static_cast<int>(std::round(length / piece)));
        const float each = length / n;
        const Vec2 along = (b - a) / length;
        const float yaw = -std::atan2(along.y, along.x) * engine::kRadToDeg;
        for (int i = 0; i < n; ++i) {
            const Vec2 s = a + along * (i * each), e = a + along * ((i + 1) * each), m = (s + e) * 0.5f;
            const float foot = std::min({Ground(s.x, s.y), Ground(e.x, e.y), Ground(m.x, m.y)}) - 0.12f;
            Put(name, make(each + 0.05f, Seed()), {m.x, foot, m.y}, yaw);
            Block(name, {m.x, foot + height / 2, m.y}, {each + 0.1f, height + 1.0f, 0.9f}, yaw);
        }
    }

    /// A path of flagstones along the ground through the points.
    void Path(std::span<const Vec2> points, float width) {
        std::vector<Vec3> along;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const float length = glm::length(points[i + 1] - points[i]);
            // Short steps, so that the level gravel under the stones follows the rolling ground closely.
            const int steps = std::max(1, static_cast<int>(length / 0.7f));
            for (int s = 0; s < steps; ++s) {
                const Vec2 p = points[i] + (points[i + 1] - points[i]) * (static_cast<float>(s) / steps);
                along.push_back({p.x, Ground(p.x, p.y) + 0.03f, p.y});
            }
        }
        const Vec2 last = points.back();
        along.push_back({last.x, Ground(last.x, last.y) + 0.03f, last.y});
        Put("garden path", MakePath(along, width, Seed()), {0, 0, 0}, 0, false);
    }

private:
    GardenPlan& plan_;
    kit::KitRandom rnd_;
};

// Whether the ground at (x, z) is kept clear of trees and grass for something that stands or happens there.
bool Clear(const GardenPlan& plan, float x, float z, float margin) {
    const GardenFixtures& f = plan.fixtures;
    if (std::hypot(x - kPond.x, z - kPond.z) < kPondRadius + 1.5f + margin) return true;
    if (kSchoolLot.Contains(x, z, margin)) return true;
    const Rect burnt{f.burntGround.position.x - f.burntSize.x / 2, f.burntGround.position.z - f.burntSize.y / 2,
                     f.burntGround.position.x + f.burntSize.x / 2, f.burntGround.position.z + f.burntSize.y / 2};
    // A little wider than the burnt ground itself, so that no crown hangs over it in the view from above.
    if (burnt.Contains(x, z, margin + 1.2f)) return true;
    for (const LevelFixture& fire : f.fires)
        if (std::hypot(x - fire.position.x, z - fire.position.z) < f.fireRadius + 1.2f + margin) return true;
    if (kBeeLot.Contains(x, z, margin - 1)) return true;
    for (const auto& path : Paths())
        if (DistanceToPath(path, x, z) < 1.6f + margin) return true;
    return false;
}

void PlanFixtures(GardenPlan& plan) {
    GardenFixtures& f = plan.fixtures;
    f.school = At(plan, "School", 48, kSchoolBackZ);
    f.animals = {At(plan, "Hedgehog", 38, 34), At(plan, "Tortoise", 58, 40), At(plan, "Fox", 72, 58),
                 At(plan, "Stork", 27, 40), At(plan, "Squirrel", 40, 60)};
    f.animalRoam = 4;
    // At the burnt ground's far edge, where the wood begins, with room round each.
    f.fires = {At(plan, "Fire 1", 40, 77), At(plan, "Fire 2", 52, 79), At(plan, "Fire 3", 64, 77)};
    f.fireRadius = 3;
    f.safeMeadow = At(plan, "Safe meadow", 58, 50);
    f.burntGround = At(plan, "Burnt ground", 52, 75);
    f.burntSize = {34, 12};
    f.plantingSpot = At(plan, "Planting spot", 52, 66, 180);
    f.beeTable = At(plan, "Bee table", 70, 26, 90);
    f.plotSize = 2.4f;
    f.plots.clear();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            f.plots.push_back(
                At(plan, "Plot " + std::to_string(row * 4 + column + 1), 73 + column * 4.5f, 22 + row * 4.5f));
    plan.playerStart = At(plan, "Start", 48, 20).position;
    plan.playerStartYaw = 0;
}

void PlanTrees(GardenPlan& plan, engine::TerrainData& data, Planner& p) {
    std::vector<engine::TreePrototype> prototypes;
    const TreeKind kinds[] = {TreeKind::Round, TreeKind::Conifer, TreeKind::Birch, TreeKind::Fruit, TreeKind::Round};
    for (int i = 0; i < 5; ++i)
        prototypes.push_back({"tree " + std::to_string(i), Planner::Share(MakeTree(kinds[i], 11 + i * 7)), nullptr});
    prototypes.push_back({"bush", Planner::Share(MakeBush(5)), nullptr});
    prototypes.push_back({"bush 2", Planner::Share(MakeBush(9)), nullptr});
    data.SetTreePrototypes(std::move(prototypes));
    constexpr int kBushes[] = {5, 6};

    std::vector<engine::TreeInstance> trees;
    std::vector<Vec2> taken;
    kit::KitRandom& rnd = p.Random();
    auto place = [&](float x, float z, int prototype, float scale) {
        engine::TreeInstance t;
        t.position = {x / kSize, 0, z / kSize};
        t.prototypeIndex = prototype;
        t.widthScale = scale * rnd.Range(0.9f, 1.1f);
        t.heightScale = scale;
        t.rotation = rnd.Range(0.0f, 360.0f);
        const float tint = rnd.Range(0.88f, 1.08f);
        t.color = engine::Color{tint, tint, tint * rnd.Range(0.92f, 1.0f), 1};
        trees.push_back(t);
        taken.push_back({x, z});
        const bool inside = x > kWest && x < kEast && z > kSouth && z < kNorth;
        if (!inside) return;
        const bool bush = prototype >= kBushes[0];
        const Vec3 size = bush ? Vec3(1.2f * scale, 1.0f, 1.2f * scale) : Vec3(0.6f, 3.0f, 0.6f);
        p.Standing(bush ? "bush" : "trunk", x, z, size);
    };
    auto spaced = [&](float x, float z, float gap) {
        return std::none_of(taken.begin(), taken.end(), [&](Vec2 t) { return glm::length(t - Vec2(x, z)) < gap; });
    };
    // The wood: thick along the northern rim, mixed kinds, with bushes at its edge.
    for (int tries = 0; tries < 4000 && trees.size() < 150; ++tries) {
        const float x = rnd.Range(1.5f, kSize - 1.5f), z = rnd.Range(64.0f, kSize - 1.5f);
        // Never through a hedge or the fence.
        const bool onBoundary = std::abs(x - kWest) < 1.6f || std::abs(x - kEast) < 1.6f || std::abs(z - kNorth) < 1.6f;
        // The burnt ground opens onto the meadow: no tree stands between them.
        const LevelFixture& burnt = plan.fixtures.burntGround;
        const bool beforeBurnt =
            std::abs(x - burnt.position.x) < plan.fixtures.burntSize.x / 2 + 2 && z < burnt.position.z;
        if (onBoundary || beforeBurnt || Clear(plan, x, z, 0.4f) || !spaced(x, z, 3.0f)) continue;
        const int kind = z < 70 && rnd.Chance(0.5f) ? kBushes[rnd.Int(0, 1)] : rnd.Int(0, 4);
        place(x, z, kind, rnd.Range(0.85f, 1.3f));
    }
    // Trees on the rim hills beyond the hedges, east and west and behind the school, so that no view ends.
    for (int tries = 0; tries < 3000 && trees.size() < 205; ++tries) {
        const float x = rnd.Range(1.0f, kSize - 1), z = rnd.Range(1.0f, 64.0f);
        const bool rim = x < kWest - 1.2f || x > kEast + 1.2f || (z < kSouth - 1.5f && !kSchoolLot.Contains(x, z, 2));
        if (!rim || !spaced(x, z, 3.2f)) continue;
        place(x, z, rnd.Chance(0.25f) ? kBushes[rnd.Int(0, 1)] : rnd.Int(0, 4), rnd.Range(0.9f, 1.35f));
    }
    // Bushes in the lee of the hedges, so that the garden's edge is never one straight wall of green.
    for (int i = 0; i < 14; ++i) {
        const bool west = i % 2 == 0;
        const float z = rnd.Range(20.0f, 62.0f),
                    x = west ? kWest + rnd.Range(1.6f, 2.6f) : kEast - rnd.Range(1.6f, 2.6f);
        if (Clear(plan, x, z, 0.5f) || kBeeLot.Contains(x, z, 2) || !spaced(x, z, 2.5f)) continue;
        place(x, z, kBushes[rnd.Int(0, 1)], rnd.Range(1.0f, 1.5f));
    }
    // A few trees standing alone in the meadow, and fruit trees by the bee garden.
    const Vec3 alone[] = {{30, 0, 26}, {66, 0, 48}, {84, 0, 52}, {35, 0, 58}, {16, 0, 30}, {63, 0, 36}};
    for (const Vec3& a : alone) place(a.x, a.z, a.x > 60 && a.z < 50 ? 3 : rnd.Int(0, 2), rnd.Range(1.0f, 1.2f));
    data.SetTreeInstances(std::move(trees));
}

void PlanGrass(GardenPlan& plan, engine::TerrainData& data, Planner& p) {
    engine::DetailPrototype grass{"meadow grass"};
    grass.healthyColor = pal::kLeaf;
    grass.dryColor = pal::kLeafLight;
    grass.minWidth = 0.26f;
    grass.maxWidth = 0.42f;
    grass.minHeight = 0.18f;
    grass.maxHeight = 0.36f;
    engine::DetailPrototype clover = grass;
    clover.name = "clover";
    clover.healthyColor = pal::kLeafDark;
    clover.dryColor = pal::kLeaf;
    clover.minHeight = 0.12f;
    clover.maxHeight = 0.22f;
    std::vector<engine::DetailPrototype> kinds{grass, clover};
    for (int i = 0; i < 2; ++i) {
        engine::DetailPrototype flower{i == 0 ? "meadow flowers" : "wild flowers", engine::DetailRenderMode::Mesh};
        flower.mesh = Planner::Share(MakeFlowerClump(101 + i * 13));
        flower.healthyColor = pal::kLeaf;
        flower.dryColor = pal::kLeafLight;
        flower.minWidth = 0.8f;
        flower.maxWidth = 1.1f;
        flower.minHeight = 0.7f;
        flower.maxHeight = 1.0f;
        kinds.push_back(flower);
    }
    engine::DetailPrototype fern{"ferns", engine::DetailRenderMode::Mesh};
    fern.mesh = Planner::Share(MakeFern(31));
    fern.healthyColor = pal::kLeafDark;
    fern.dryColor = pal::kLeaf;
    fern.minWidth = 1.4f;
    fern.maxWidth = 2.0f;
    fern.minHeight = 1.3f;
    fern.maxHeight = 1.9f;
    kinds.push_back(fern);
    data.SetDetailPrototypes(std::move(kinds));
    constexpr int kCells = 96;
    data.SetDetailResolution(kCells);
    const GardenFixtures& f = plan.fixtures;
    kit::KitRandom& rnd = p.Random();
    std::vector<int> layers[5];
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            const float wx = (x + 0.5f) * kSize / kCells, wz = (y + 0.5f) * kSize / kCells;
            // The bee garden is mown short inside its fence, and so is the lawn where the hedgehog and the
            // tortoise roam, which the meadow's grass would hide.
            bool mown = kBeeLot.Contains(wx, wz, -1.2f);
            for (size_t a = 0; a < std::min<size_t>(2, f.animals.size()); ++a)
                if (glm::length(Vec2(wx, wz) - Vec2(f.animals[a].position.x, f.animals[a].position.z)) <
                    f.animalRoam + kLawnMargin)
                    mown = true;
            bool bare = Clear(plan, wx, wz, -0.9f) && !kBeeLot.Contains(wx, wz, 0.5f);
            for (const LevelFixture& plot : f.plots)
                if (std::max(std::abs(wx - plot.position.x), std::abs(wz - plot.position.z)) < f.plotSize / 2 + 0.6f)
                    bare = true;
            if (glm::length(Vec2(wx, wz) - Vec2(f.beeTable.position.x, f.beeTable.position.z)) < 2.2f) bare = true;
            const bool wood = wz > 66;
            // Patches where the meadow flowers, from two slow waves.
            const float bloom =
                std::sin(wx * 0.21f + 1.3f) * std::cos(wz * 0.17f) + 0.5f * std::sin(wz * 0.41f + wx * 0.1f);
            const bool border = kBeeLot.Contains(wx, wz, 0.5f) && !mown;
            // Flowers along the bee garden's fence.
            layers[0].push_back(bare || mown ? 0 : (wood ? 2 : 4 + rnd.Int(0, 2)));
            layers[1].push_back(bare ? 0 : (mown ? 3 : (wood ? 1 : rnd.Int(0, 2))));
            layers[2].push_back(bare || wood || mown ? 0 : (bloom > 0.9f || border ? 1 : 0));
            layers[3].push_back(bare || wood || mown ? 0 : (bloom < -1.0f || border ? 1 : (rnd.Chance(0.02f) ? 1 : 0)));
            // Ferns on the wood's floor, where the grass thins out under the trees.
            layers[4].push_back(!bare && wood && rnd.Chance(0.22f) ? 1 : 0);
        }
    }
    for (int l = 0; l < 5; ++l) data.SetDetailLayer(0, 0, l, kCells, kCells, layers[l]);
}

void PlanScenery(GardenPlan& plan, Planner& p) {
    kit::KitRandom& rnd = p.Random();
    const GardenFixtures& f = plan.fixtures;

    // The school, its paved yard, and beds of flowers along its wall either side of the back door.
    VillageSchoolModel school = MakeVillageSchool(p.Seed());
    const Vec3 foot = f.school.position;
    const float bay = school.bayDepth;
    p.Put("school", std::move(school.building), foot);
    p.Put("school windows", std::move(school.windows), foot, 0, false);
    p.Block("school", foot + Vec3(0, 3, -kSchoolDepth / 2), {kSchoolWidth, 6, kSchoolDepth});
    p.Block("school bay", foot + Vec3(0, 3, bay / 2), {7.4f, 6, bay + 0.2f});
    p.Put("school yard", MakePaving(24, 7, 1.2f, 0.04f, p.Seed()), {48, foot.y - 0.02f, kSchoolBackZ + 3.6f}, 0, false);
    for (float x : {39.5f, 56.5f}) {
        p.Put("flower bed", MakeFlowerBed(3.6f, 0.9f, p.Seed()), {x, foot.y, kSchoolBackZ + 0.7f});
        p.Block("flower bed", {x, foot.y + 0.3f, kSchoolBackZ + 0.7f}, {3.6f, 0.8f, 0.9f});
    }
    // Planters at the yard's corners, where the hedges meet the school.
    for (float x : {36.5f, 59.5f}) {
        p.Put("planter", MakePlanter(p.Seed()), {x, foot.y, kSchoolBackZ + 2.2f});
        p.Standing("planter", x, kSchoolBackZ + 2.2f, {1.7f, 0.8f, 0.9f});
    }
    auto bench = [&](float x, float z, Vec2 facing) {
        const float yaw = std::atan2(-facing.x, -facing.y) * engine::kRadToDeg;
        p.Put("bench", MakeBench(p.Seed()), {x, p.Ground(x, z) - 0.02f, z}, yaw);
        p.Standing("bench", x, z, {1.8f, 0.9f, 0.6f}, yaw);
    };
    bench(33.5f, 19, {1, 0});
    bench(62.5f, 19, {-1, 0});
    bench(34, 54, {-1, -0.4f});
    bench(60, 46, {-1, 0.3f});

    for (const auto& path : Paths()) p.Path(path, 1.5f);

    // Hedges close the west, the east and the south either side of the school; a rail fence runs through the wood.
    const float halfSchool = kSchoolWidth / 2;
    auto hedge = [](float length, uint64_t seed) { return MakeHedgerow(length, seed); };
    p.Line("hedge", {kWest, kSouth}, {kWest, kNorth}, 4, 1.5f, hedge);
    p.Line("hedge", {kEast, kSouth}, {kEast, kNorth}, 4, 1.5f, hedge);
    p.Line("hedge", {kWest, kSouth}, {48 - halfSchool, kSouth}, 4, 1.5f, hedge);
    p.Line("hedge", {48 + halfSchool, kSouth}, {kEast, kSouth}, 4, 1.5f, hedge);
    p.Line("rail fence", {kWest, kNorth}, {kEast, kNorth}, 3, 1.2f,
           [](float length, uint64_t seed) { return MakeRailFence(length, seed); });

    // The pond: stones along its water's edge, reeds in clumps, lily pads on the water, and a low rim of
    // blocks just inside the edge that stops the child before the water, so that nobody walks into the pond.
    const float water = plan.pond.y;
    auto shore = [&](float a) {
        float r = 1;
        while (r < kPondRadius * 1.6f && p.Ground(kPond.x + std::cos(a) * r, kPond.z + std::sin(a) * r) < water)
            r += 0.1f;
        return r;
    };
    for (int i = 0; i < 30; ++i) {
        const float a = i * 2 * engine::kPi / 30 + rnd.Range(-0.05f, 0.05f);
        const float r = shore(a) + rnd.Range(-0.2f, 0.6f);
        const float x = kPond.x + std::cos(a) * r, z = kPond.z + std::sin(a) * r;
        if (i % 3 == 0) {
            p.Put("reeds", MakeReeds(p.Seed()), {x, water - 0.1f, z}, rnd.Range(0, 360));
        } else {
            p.Put("shore stone", MakeRock(p.Seed()), {x, p.Ground(x, z) - 0.12f, z}, rnd.Range(0, 360));
        }
    }
    for (int i = 0; i < 20; ++i) {
        const float a = i * 2 * engine::kPi / 20;
        const float r = shore(a) - 0.3f;
        const float x = kPond.x + std::cos(a) * r, z = kPond.z + std::sin(a) * r;
        p.Block("pond edge", {x, water + 0.4f, z}, {2 * engine::kPi * r / 20 + 0.4f, 1.6f, 0.5f},
                -a * engine::kRadToDeg + 90);
    }
    for (int i = 0; i < 7; ++i) {
        const float a = rnd.Range(0, 2 * engine::kPi);
        const float r = rnd.Range(0.8f, shore(a) - 1.0f);
        p.Put("lily pad", MakeLilyPad(p.Seed()), {kPond.x + std::cos(a) * r, water + 0.03f, kPond.z + std::sin(a) * r},
              rnd.Range(0, 360), false);
    }

    // A rail fence round the bee garden, open where the path comes in from the yard.
    auto rails = [](float length, uint64_t seed) { return MakeRailFence(length, seed); };
    const float gate0 = 24, gate1 = 28.5f;
    p.Line("bee garden fence", {kBeeLot.x0, kBeeLot.z0 + 1}, {kBeeLot.x0, gate0}, 2.5f, 1.0f, rails);
    p.Line("bee garden fence", {kBeeLot.x0, gate1}, {kBeeLot.x0, kBeeLot.z1}, 2.5f, 1.0f, rails);
    p.Line("bee garden fence", {kBeeLot.x0, kBeeLot.z1}, {kEast - 0.8f, kBeeLot.z1}, 2.5f, 1.0f, rails);
    p.Line("bee garden fence", {kBeeLot.x0, kBeeLot.z0 + 1}, {kEast - 0.8f, kBeeLot.z0 + 1}, 2.5f, 1.0f, rails);

    // The greenhouse by the bee garden, its door towards the plots, and the potting table's gravel.
    const Vec3 greenhouse{84, p.Ground(84, 41), 41};
    p.Put("greenhouse", MakeGreenhouse(p.Seed()), greenhouse, 180);
    p.Block("greenhouse", greenhouse + Vec3(0, 1.5f, 0), {5.2f, 3, 3.6f});
    p.Put("potting gravel", MakePaving(3.2f, 3.2f, 0.8f, 0.03f, p.Seed()), f.beeTable.position + Vec3(0, -0.01f, 0), 0,
          false);
    p.Put("compost bin", MakeCompostBin(p.Seed()), {69, p.Ground(69, 36), 36}, 90);
    p.Standing("compost bin", 69, 36, {1.3f, 1.1f, 1.3f});

    // Stones and rocks dotted about the meadow and the wood's edge.
    for (int i = 0; i < 14; ++i) {
        const float x = rnd.Range(10, 86), z = rnd.Range(26, 88);
        if (Clear(plan, x, z, 1.0f)) continue;
        p.Put("rock", MakeRock(p.Seed()), {x, p.Ground(x, z) - 0.12f, z}, rnd.Range(0, 360));
    }

    // Hills all round beyond the rim, then clouds.
    for (int i = 0; i < 12; ++i) {
        const float ang = i * 2 * engine::kPi / 12 + rnd.Range(-0.1f, 0.1f);
        const float r = rnd.Range(105, 125);
        LevelPiece hill{"far hill",
                        Planner::Share(MakeHill(rnd.Range(40, 55), rnd.Range(12, 22), p.Seed())),
                        {48 + std::cos(ang) * r, 0, 48 + std::sin(ang) * r},
                        0,
                        1,
                        Kind::Scenery,
                        false};
        plan.pieces.push_back(std::move(hill));
    }
    for (int i = 0; i < 12; ++i) {
        const Vec3 at(-100 + i * 24 + rnd.Range(-6, 6), rnd.Range(34, 48), rnd.Range(-60.0f, 150.0f));
        p.Put("cloud", Planner::Share(MakeCloud(p.Seed())), at, rnd.Range(-20, 20), false, rnd.Range(1.8f, 2.5f),
              Kind::Cloud);
    }
}

void PlanButterflies(GardenPlan& plan, Planner& p) {
    kit::KitRandom& rnd = p.Random();
    // Loops over the meadow's flowers, round the bee garden, and along the pond's shore.
    const Vec3 centres[] = {{44, 0, 44}, {60, 0, 58}, {32, 0, 32}, {80, 0, 27}, {76, 0, 36}, {28, 0, 58}};
    for (const Vec3& c : centres) {
        GardenButterflyRoute route;
        const int knots = 7;
        const float radius = rnd.Range(3.0f, 5.0f);
        for (int k = 0; k < knots; ++k) {
            const float a = k * 2 * engine::kPi / knots;
            const float r = radius * rnd.Range(0.7f, 1.2f);
            const float x = c.x + std::cos(a) * r, z = c.z + std::sin(a) * r * 0.8f;
            route.knots.push_back({x, p.Ground(x, z) + rnd.Range(0.7f, 1.6f), z});
        }
        for (int b = 0; b < 2; ++b) {
            ButterflyModel model = MakeButterfly(p.Seed());
            route.butterflies.push_back(
                {Planner::Share(std::move(model.body)), Planner::Share(std::move(model.wing)), rnd.Range(0.0f, 0.5f)});
        }
        plan.butterflies.push_back(std::move(route));
    }
}

}  // namespace

float GardenPlan::GroundHeight(float x, float z) const {
    return terrainOrigin.y +
           Height(std::clamp(x - terrainOrigin.x, 0.0f, kSize), std::clamp(z - terrainOrigin.z, 0.0f, kSize));
}

std::shared_ptr<GardenPlan> PlanGarden(uint64_t seed) {
    auto plan = std::make_shared<GardenPlan>();
    auto data = std::make_shared<engine::TerrainData>("school garden");
    data->SetHeightmapResolution(kSamples);
    data->SetSize({kSize, kHeight, kSize});
    std::vector<float> heights;
    for (int z = 0; z < kSamples; ++z)
        for (int x = 0; x < kSamples; ++x)
            heights.push_back(Height(x * kSize / (kSamples - 1), z * kSize / (kSamples - 1)) / kHeight);
    data->SetHeights(0, 0, kSamples, kSamples, heights);
    plan->pond = {kPond.x, Height(kPond.x, kPond.z) + 1.1f, kPond.z};
    plan->pondRadius = kPondRadius;
    PlanFixtures(*plan);

    Planner planner(*plan, seed);
    PlanTrees(*plan, *data, planner);
    PlanGrass(*plan, *data, planner);
    plan->terrain = data;
    PlanScenery(*plan, planner);
    PlanButterflies(*plan, planner);
    return plan;
}

}  // namespace filiz
