#include "scenes/common/corner_plan.h"

#include <cmath>

#include "art/kit/kit_random.h"
#include "art/kit/operations.h"
#include "art/models/garden.h"
#include "art/models/house.h"
#include "art/models/landscape.h"
#include "art/models/street.h"
#include "art/models/trees.h"

namespace filiz {

using engine::Mesh;
using engine::MeshPtr;
using engine::Vec3;
using Kind = LevelPiece::Kind;

namespace {

// The street runs along x; the house's side of it is +z.
constexpr float kRoadWidth = 7.0f;                              ///< metres, kerb to kerb
constexpr float kPavementWidth = 3.0f;                          ///< metres, on the house's side
constexpr float kFarPavement = 2.5f;                            ///< metres, on the park's side
constexpr float kFenceZ = 3.5f + 0.3f + kPavementWidth + 0.3f;  ///< the garden fence, behind the pavement
constexpr float kGardenHalfWidth = 13.0f;
constexpr float kGardenBack = 25.0f;  ///< z of the hedge behind the house
constexpr float kHouseZ = 17.5f;      ///< the house's centre
constexpr float kNeighbourX = 27.0f;  ///< the houses to either side

class Planner {
public:
    explicit Planner(uint64_t seed) : rnd_(seed) {}

    MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }
    uint64_t Seed() { return rnd_.Next(); }
    kit::KitRandom& Random() { return rnd_; }

    void Put(std::string name, MeshPtr mesh, Vec3 position, float yaw = 0, Kind kind = Kind::Scenery,
             bool castsShadow = true) {
        plan_->pieces.push_back({std::move(name), std::move(mesh), position, yaw, 1, kind, castsShadow});
    }
    void Put(std::string name, Mesh mesh, Vec3 position, float yaw = 0, bool castsShadow = true) {
        Put(std::move(name), Share(std::move(mesh)), position, yaw, Kind::Scenery, castsShadow);
    }

    /// A house with its windows, its door towards -z; returns where its doorstep is.
    Vec3 House(std::string name, Vec3 at, float yaw) {
        HouseModel house = MakeHouse(Seed());
        Put(name, Share(std::move(house.shell)), at, yaw);
        Put(name + " windows", Share(std::move(house.windows)), at, yaw, Kind::Windows, false);
        const engine::Mat4 place = kit::Pose(at, {0, yaw, 0});
        frontZ_ = at.z - house.size.z / 2;
        plan_->chimneys.push_back(Vec3(place * engine::Vec4(house.chimneyTop, 1)));
        return Vec3(place * engine::Vec4(house.doorstep, 1));
    }

    void Lamp(Vec3 at, float yaw) {
        StreetLampModel lamp = MakeStreetLamp(Seed());
        const engine::Mat4 place = kit::Pose(at, {0, yaw, 0});
        Put("street lamp", Share(std::move(lamp.post)), at, yaw);
        Put("street lamp head", Share(std::move(lamp.head)), at, yaw, Kind::LampHead, false);
        plan_->lampLights.push_back(Vec3(place * engine::Vec4(lamp.lightPosition, 1)));
    }

    /// Picket fence along x from `x0` to `x1`, leaving a gap of `gapWidth` around `gapAt`.
    void Fence(float x0, float x1, float z, float gapAt, float gapWidth) {
        const float segment = 2.0f;
        for (float x = x0; x + 0.5f < x1; x += segment) {
            const float len = std::min(segment, x1 - x);
            const float mid = x + len / 2;
            if (std::abs(mid - gapAt) < gapWidth / 2 + len / 2) {
                // Shorten the segment so the gap stays open.
                const float left = gapAt - gapWidth / 2, right = gapAt + gapWidth / 2;
                if (x < left - 0.3f) Put("fence", MakeFenceSegment(left - x, Seed()), {(x + left) / 2, 0, z});
                if (x + len > right + 0.3f)
                    Put("fence", MakeFenceSegment(x + len - right, Seed()), {(right + x + len) / 2, 0, z});
                continue;
            }
            Put("fence", MakeFenceSegment(len, Seed()), {mid, 0, z});
        }
    }

    /// A hedge from `a` to `b` on the ground, in pieces of a few metres so it never runs dead straight.
    void Hedge(Vec3 a, Vec3 b) {
        const float length = glm::length(b - a);
        const int pieces = std::max(1, static_cast<int>(std::round(length / 4)));
        const float yaw = std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg;
        for (int i = 0; i < pieces; ++i) {
            const Vec3 at = a + (b - a) * ((i + 0.5f) / pieces);
            Put("hedge", MakeHedge(length / pieces + 0.15f, Seed()), at, yaw + rnd_.Range(-1.5f, 1.5f));
        }
    }

    void Tree(TreeKind kind, Vec3 at) { Put("tree", MakeTree(kind, Seed()), at); }

    /// Tufts scattered over a rectangle, kept off the boxes listed.
    void Tufts(engine::Bounds area, int count, const std::vector<engine::Bounds>& keepOff) {
        std::vector<MeshPtr> kinds;
        for (int i = 0; i < 8; ++i) kinds.push_back(Share(MakeGrassTuft(Seed())));
        for (int i = 0; i < count; ++i) {
            const Vec3 p(rnd_.Range(area.min.x, area.max.x), -0.02f, rnd_.Range(area.min.z, area.max.z));
            bool blocked = false;
            for (const engine::Bounds& b : keepOff)
                blocked |= p.x > b.min.x && p.x < b.max.x && p.z > b.min.z && p.z < b.max.z;
            if (blocked) continue;
            Put("grass tuft", kinds[i % kinds.size()], p, rnd_.Range(0, 360), Kind::Scenery, false);
        }
    }

    std::shared_ptr<CornerPlan> plan_ = std::make_shared<CornerPlan>();
    float frontZ_ = 0;

private:
    kit::KitRandom rnd_;
};

}  // namespace

size_t CornerPlan::TriangleCount() const {
    size_t n = 0;
    for (const LevelPiece& p : pieces) n += p.mesh->TriangleCount();
    for (const CornerButterfly& b : butterflies) n += b.body->TriangleCount() + 2 * b.wing->TriangleCount();
    return n;
}

std::shared_ptr<CornerPlan> PlanFirstCorner(uint64_t seed) {
    Planner p(seed);
    CornerPlan& plan = *p.plan_;
    kit::KitRandom& rnd = p.Random();

    // Ground: a wide meadow that runs out to the hills, with finer lawns where the player walks.
    p.Put("meadow", MakeLawn(300, 300, 6, p.Seed()), {0, -0.03f, 0}, 0, false);
    p.Put("garden lawn", MakeLawn(2 * kGardenHalfWidth, kGardenBack - kFenceZ, 1.4f, p.Seed()),
          {0, 0, (kFenceZ + kGardenBack) / 2}, 0, false);
    p.Put("park lawn", MakeLawn(60, 14, 1.6f, p.Seed()), {0, 0, -(3.8f + kFarPavement) - 7.05f}, 0, false);

    // The street: road, kerbs and pavements, finer near the house and plainer towards the fog.
    p.Put("road", MakeRoad(260, kRoadWidth, -9, p.Seed()), {0, 0, 0}, 0, false);
    for (float side : {-1.0f, 1.0f}) {
        const float kerbZ = side * (kRoadWidth / 2 + 0.15f);
        p.Put("kerb", MakeKerb(60, p.Seed()), {0, 0, kerbZ});
        for (float end : {-1.0f, 1.0f}) p.Put("kerb", MakeKerb(70, p.Seed(), 5), {end * 65, 0, kerbZ});
        const float width = side > 0 ? kPavementWidth : kFarPavement;
        const float z = side * (kRoadWidth / 2 + 0.3f + width / 2);
        p.Put("pavement", MakePaving(60, width, 0.75f, 0.15f, p.Seed()), {0, 0, z}, 0, false);
        for (float end : {-1.0f, 1.0f})
            p.Put("pavement", MakePaving(70, width, width / 2, 0.15f, p.Seed()), {end * 65, 0, z}, 0, false);
    }

    // The house and its garden.
    const Vec3 doorstep = p.House("house", {0, 0, kHouseZ}, 0);
    const float frontZ = p.frontZ_;
    plan.doorstep = doorstep;
    plan.gate = {doorstep.x, 0, kFenceZ};
    plan.playerStart = {doorstep.x + 1.2f, 0.15f, kRoadWidth / 2 + 0.3f + kPavementWidth * 0.5f};
    p.Fence(-kGardenHalfWidth, kGardenHalfWidth, kFenceZ, doorstep.x, 1.6f);
    const Vec3 pathPoints[] = {{doorstep.x, 0, kFenceZ - 0.2f}, {doorstep.x, 0, doorstep.z + 0.4f}};
    p.Put("garden path", MakePath(pathPoints, 1.3f, p.Seed()), {0, 0, 0}, 0, false);
    for (float side : {-1.0f, 1.0f}) {
        p.Put("flower bed", MakeFlowerBed(2.6f, 1.1f, p.Seed()), {doorstep.x + side * 2.4f, 0, kFenceZ + 2.2f}, 0);
        p.Hedge({side * kGardenHalfWidth, 0, kFenceZ + 0.3f}, {side * kGardenHalfWidth, 0, kGardenBack});
        // Bushes along the front wall, either side of the door.
        for (int i = 1; i <= 3; ++i)
            p.Put("bush", MakeBush(p.Seed()), {doorstep.x + side * (1.3f + 1.1f * i), 0, frontZ - 0.9f},
                  rnd.Range(0, 360));
    }
    p.Hedge({-kGardenHalfWidth, 0, kGardenBack}, {kGardenHalfWidth, 0, kGardenBack});
    // Bushes soften the corners where the hedges meet.
    for (const Vec3 at :
         {Vec3(-kGardenHalfWidth + 1.2f, 0, kGardenBack - 1.2f), Vec3(kGardenHalfWidth - 1.2f, 0, kGardenBack - 1.4f),
          Vec3(kGardenHalfWidth - 1.1f, 0, kFenceZ + 6.5f), Vec3(-kGardenHalfWidth + 1.0f, 0, kFenceZ + 11)})
        p.Put("bush", MakeBush(p.Seed()), at, rnd.Range(0, 360));
    p.Tree(TreeKind::Fruit, {-8.5f, 0, kFenceZ + 4.5f});
    p.Tree(TreeKind::Round, {9.5f, 0, kGardenBack - 3.5f});
    p.Tree(TreeKind::Birch, {-10.5f, 0, kGardenBack - 2.5f});
    p.Put("bench", MakeBench(p.Seed()), {7.5f, 0, kFenceZ + 3.0f}, -20);
    for (const Vec3 at : {Vec3(10.5f, 0, kFenceZ + 1.2f), Vec3(-11.2f, 0, kFenceZ + 8), Vec3(5, 0, kGardenBack - 1.5f)})
        p.Put("rock", MakeRock(p.Seed()), at, rnd.Range(0, 360));
    const engine::Bounds house{{-7, 0, frontZ - 1.3f}, {7, 0, kGardenBack}};
    const engine::Bounds path{{doorstep.x - 0.9f, 0, kFenceZ}, {doorstep.x + 0.9f, 0, frontZ}};
    const engine::Bounds beds{{doorstep.x - 4, 0, kFenceZ + 1.4f}, {doorstep.x + 4, 0, kFenceZ + 3}};
    p.Tufts({{-kGardenHalfWidth + 0.8f, 0, kFenceZ + 0.5f}, {kGardenHalfWidth - 0.8f, 0, kGardenBack - 0.8f}}, 110,
            {house, path, beds});

    // Lamps on both pavements, their arms reaching over the road.
    p.Lamp({-10.5f, 0.15f, kRoadWidth / 2 + 0.7f}, 90);
    p.Lamp({17.0f, 0.15f, kRoadWidth / 2 + 0.7f}, 90);
    p.Lamp({6.0f, 0.15f, -(kRoadWidth / 2 + 0.7f)}, -90);

    // Neighbours to either side, each behind its own fence.
    for (float side : {-1.0f, 1.0f}) {
        p.House("neighbour", {side * kNeighbourX, 0, kHouseZ + rnd.Range(-0.5f, 1.0f)}, 0);
        p.Fence(side > 0 ? kGardenHalfWidth + 0.5f : -kNeighbourX - 14,
                side > 0 ? kNeighbourX + 14 : -kGardenHalfWidth - 0.5f, kFenceZ, side * kNeighbourX + rnd.Range(-1, 1),
                1.6f);
        p.Tree(side > 0 ? TreeKind::Conifer : TreeKind::Round, {side * (kNeighbourX + 9), 0, kFenceZ + 5});
        p.Tree(TreeKind::Birch, {side * (kNeighbourX - 8), 0, kGardenBack + 1});
    }

    // Across the road, a small park: a hedge along its back, trees, a bench facing the street.
    const float parkFront = -(kRoadWidth / 2 + 0.3f + kFarPavement);
    p.Hedge({-30, 0, parkFront - 13}, {30, 0, parkFront - 13});
    const TreeKind parkTrees[] = {TreeKind::Conifer, TreeKind::Round, TreeKind::Birch, TreeKind::Round,
                                  TreeKind::Conifer};
    for (int i = 0; i < 9; ++i) {
        const float x = -26 + i * 6.5f + rnd.Range(-1.5f, 1.5f);
        p.Tree(parkTrees[i % 5], {x, 0, parkFront - rnd.Range(5.0f, 10.5f)});
        if (i % 2 == 0) p.Put("bush", MakeBush(p.Seed()), {x + 3, 0, parkFront - 2.0f}, rnd.Range(0, 360));
    }
    p.Put("bench", MakeBench(p.Seed()), {-3.5f, 0, parkFront - 1.4f}, 180);
    p.Put("flower bed", MakeFlowerBed(3, 1.2f, p.Seed()), {2.0f, 0, parkFront - 2.2f}, 0);
    p.Put("rock", MakeRock(p.Seed()), {-9, 0, parkFront - 3}, rnd.Range(0, 360));
    p.Tufts({{-30, 0, parkFront - 12.5f}, {30, 0, parkFront - 0.6f}}, 70, {});

    // Beyond: rows of trees, then hills all round, then clouds.
    for (int i = 0; i < 34; ++i) {
        const float a = i * 2 * engine::kPi / 34 + rnd.Range(-0.05f, 0.05f);
        const float r = rnd.Range(48, 70);
        const Vec3 at(std::cos(a) * r * 1.2f, 0, std::sin(a) * r);
        if (std::abs(at.z) < 8) continue;  // keep the road's ends clear
        p.Tree(i % 3 == 0 ? TreeKind::Round : TreeKind::Conifer, at);
    }
    for (int i = 0; i < 12; ++i) {
        const float a = i * 2 * engine::kPi / 12 + rnd.Range(-0.1f, 0.1f);
        const float r = rnd.Range(105, 130);
        p.Put("hill", MakeHill(rnd.Range(30, 45), rnd.Range(9, 17), p.Seed()), {std::cos(a) * r, 0, std::sin(a) * r}, 0,
              false);
    }
    // Clouds over both sides of the street, large enough to read from the ground.
    for (int i = 0; i < 14; ++i) {
        const float side = i % 3 == 0 ? -1.0f : 1.0f;
        const Vec3 at(-140 + i * 20 + rnd.Range(-6, 6), rnd.Range(26, 40), side * rnd.Range(45, 120));
        p.Put("cloud", p.Share(MakeCloud(p.Seed())), at, rnd.Range(-20, 20), Kind::Cloud, false);
        plan.pieces.back().scale = rnd.Range(1.8f, 2.6f);
    }

    // Butterflies round the flower beds.
    for (int i = 0; i < 3; ++i) {
        ButterflyModel b = MakeButterfly(p.Seed());
        const Vec3 home =
            i < 2 ? Vec3(doorstep.x + (i ? 2.4f : -2.4f), 0.9f, kFenceZ + 2.2f) : Vec3(2.0f, 0.9f, parkFront - 2.2f);
        plan.butterflies.push_back({p.Share(std::move(b.body)), p.Share(std::move(b.wing)), home});
    }

    plan.playArea = {{-kNeighbourX - 14, 0, parkFront - 13}, {kNeighbourX + 14, 10, kGardenBack}};
    return p.plan_;
}

}  // namespace filiz
