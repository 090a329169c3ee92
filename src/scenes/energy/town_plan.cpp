// Where everything in the energy town goes. The streets' lines follow the sketch in town_layout.h; gardens lie
// between the pavements and the hedges behind the houses, so the streets stay wide for the follow camera.
#include <algorithm>
#include <cmath>
#include <future>

#include "art/kit/kit_random.h"
#include "art/kit/mesh_builder.h"
#include "art/kit/operations.h"
#include "art/kit/shapes.h"
#include "art/models/garden.h"
#include "art/models/house.h"
#include "art/models/landscape.h"
#include "art/models/street.h"
#include "art/models/town/rail_fence.h"
#include "art/models/town/town_square.h"
#include "art/models/trees.h"
#include "art/palette.h"
#include "scenes/common/mesh_pools.h"
#include "scenes/energy/town_layout.h"

namespace filiz {

using engine::Bounds;
using engine::Mesh;
using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;
using Kind = LevelPiece::Kind;
namespace pal = palette;

namespace {

// Metres. Streets: road kerb to kerb, then a kerb stone and a pavement each side.
constexpr float kRoadWidth = 7.0f;
constexpr float kKerb = 0.3f;
constexpr float kPavement = 3.0f;
constexpr float kHalfStreet = kRoadWidth / 2 + kKerb + kPavement;  ///< road's middle to the pavement's back edge
constexpr float kKerbHeight = 0.15f;                               ///< pavements and the square stand this high

// The square, and the streets that meet it.
constexpr float kSquareX0 = 0, kSquareX1 = 36, kSquareZ0 = -18, kSquareZ1 = 26;
constexpr float kSquareMidX = (kSquareX0 + kSquareX1) / 2;
constexpr float kTownWest = -96;   ///< where the main street leaves the play area, towards the home
constexpr float kTownSouth = -94;  ///< where the school street does
constexpr float kEastEnd = 76;     ///< where the east street meets the hill's path
constexpr float kGardenBack = 28;  ///< the hedges behind the main street's houses, either side
constexpr float kLotWidth = 20;    ///< a house's garden along the street

// Metres from the camera beyond which scenery is left out of the picture: garden things a child passes by
// (a bench, a bush, a fence segment), and grass tufts sooner. Hedges and trees close the view and always show.
constexpr float kPropCull = 50;
constexpr float kTuftCull = 35;

class Planner {
public:
    explicit Planner(uint64_t seed) : rnd_(seed) {}

    uint64_t Seed() { return rnd_.Next(); }
    kit::KitRandom& Random() { return rnd_; }
    TownPlan& plan() { return *plan_; }
    std::shared_ptr<TownPlan> Take() { return std::move(plan_); }

    static MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }
    MeshPools& pools() { return pools_; }

    LevelPiece& Put(std::string name, MeshPtr mesh, Vec3 at, float yaw = 0, Kind kind = Kind::Scenery,
                    bool castsShadow = true) {
        plan_->pieces.push_back({std::move(name), std::move(mesh), at, yaw, 1, kind, castsShadow});
        return plan_->pieces.back();
    }
    LevelPiece& Put(std::string name, Mesh mesh, Vec3 at, float yaw = 0, bool castsShadow = true) {
        return Put(std::move(name), Share(std::move(mesh)), at, yaw, Kind::Scenery, castsShadow);
    }
    /// A small prop, left out of the picture beyond `cull` metres, where it would be a few pixels.
    void Prop(std::string name, MeshPtr mesh, Vec3 at, float yaw, float cull = kPropCull) {
        Put(std::move(name), std::move(mesh), at, yaw).cullDistance = cull;
    }
    void Block(std::string name, Vec3 centre, Vec3 size, float yaw = 0) {
        plan_->blocks.push_back({std::move(name), centre, size, yaw});
    }
    /// A block standing on the ground at `foot`, its footprint `size.x` by `size.z`.
    void Standing(std::string name, Vec3 foot, Vec3 size, float yaw = 0) {
        Block(std::move(name), foot + Vec3(0, size.y / 2, 0), size, yaw);
    }

    /// Pavement (and the square) at kerb height over a rectangle: its slabs to see, and a box in the ground collider.
    void Paving(std::string name, Bounds area, float slab) {
        const Vec3 size = area.Size(), mid = area.Center();
        Put(std::move(name), MakePaving(size.x, size.z, slab, kKerbHeight, Seed()), {mid.x, 0, mid.z}, 0, false);
        raised_.push_back(area);
    }

    /// A kerb along a street's edge from `a` to `b`, on the road's side of the pavement.
    void Kerb(Vec3 a, Vec3 b) {
        const float length = glm::length(b - a);
        const float yaw = std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg;
        Put("kerb", MakeKerb(length, Seed()), (a + b) * 0.5f, yaw, false);
    }

    /// A road from `a` to `b` (on y = 0), with a zebra crossing at `crossing` metres from `a` (negative: none).
    void Road(Vec3 a, Vec3 b, float crossing) {
        const float length = glm::length(b - a);
        const float yaw = std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg;
        const float at = crossing < 0 ? 2 * length : crossing - length / 2;
        Put("road", MakeRoad(length, kRoadWidth, at, Seed()), (a + b) * 0.5f, yaw, false);
    }

    /// A street along x or z: road, kerbs and pavements on both sides between `from` and `to` on its middle line.
    void Street(Vec3 from, Vec3 to, float crossing, float slab = 0.75f) {
        Road(from, to, crossing);
        const Vec3 along = glm::normalize(to - from);
        const Vec3 side(-along.z, 0, along.x);
        for (float s : {-1.0f, 1.0f}) {
            const Vec3 kerb = side * (s * (kRoadWidth / 2 + kKerb / 2));
            Kerb(from + kerb, to + kerb);
            const Vec3 inner = side * (s * (kRoadWidth / 2)), outer = side * (s * kHalfStreet);
            Bounds area{glm::min(from + inner, to + outer), glm::max(from + inner, to + outer)};
            Paving("pavement", area, slab);
        }
    }

    /// A picket fence from `a` to `b` on the ground, in segments, leaving a gate of `gate` metres round `gateAt`
    /// (a distance from `a`; negative for none). Each stretch is a block too.
    void Fence(Vec3 a, Vec3 b, float gateAt = -1, float gate = 1.6f) {
        const float length = glm::length(b - a);
        const Vec3 along = (b - a) / length;
        const float yaw = std::atan2(along.z, along.x) * -engine::kRadToDeg;
        auto stretch = [&](float s0, float s1) {
            if (s1 - s0 < 0.3f) return;
            const float segment = 2.0f;
            for (float s = s0; s < s1 - 0.05f; s += segment) {
                const float len = std::min(segment, s1 - s);
                const int key = static_cast<int>(std::round(len * 10));
                MeshPtr mesh = pools_.Pooled("fence " + std::to_string(key), 3,
                                             [&](uint64_t seed) { return MakeFenceSegment(key / 10.0f, seed); });
                Prop("fence", std::move(mesh), a + along * (s + len / 2), yaw);
            }
            Block("fence", a + along * ((s0 + s1) / 2) + Vec3(0, 0.55f, 0), {s1 - s0, 1.1f, 0.2f}, yaw);
        };
        if (gateAt < 0) {
            stretch(0, length);
        } else {
            stretch(0, gateAt - gate / 2);
            stretch(gateAt + gate / 2, length);
        }
    }

    /// A post-and-rail fence from `a` to `b` round the edges, in lengths of about 20 metres, and one block.
    void RailFence(Vec3 a, Vec3 b) {
        const float length = glm::length(b - a);
        const int pieces = std::max(1, static_cast<int>(std::round(length / 20)));
        const float yaw = std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg;
        for (int i = 0; i < pieces; ++i)
            Put("rail fence", MakeRailFence(length / pieces, Seed()), a + (b - a) * ((i + 0.5f) / pieces), yaw);
        Block("fence", (a + b) * 0.5f + Vec3(0, 0.55f, 0), {length, 1.1f, 0.2f}, yaw);
    }

    /// A hedge from `a` to `b`, in pieces of a few metres so it never runs dead straight, and one block.
    void Hedge(Vec3 a, Vec3 b) {
        const float length = glm::length(b - a);
        const int pieces = std::max(1, static_cast<int>(std::round(length / 4)));
        const float yaw = std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg;
        // Pieces overlap a little, rounded up to the half metre so that they come from a few shared models.
        const int quarters = 2 * static_cast<int>(std::ceil((length / pieces + 0.15f) * 2));
        for (int i = 0; i < pieces; ++i) {
            const Vec3 at = a + (b - a) * ((i + 0.5f) / pieces);
            MeshPtr mesh = pools_.Pooled("hedge " + std::to_string(quarters), 3,
                                         [&](uint64_t seed) { return MakeHedge(quarters / 4.0f, seed); });
            Put("hedge", std::move(mesh), at, yaw + rnd_.Range(-1.5f, 1.5f));
        }
        Block("hedge", (a + b) * 0.5f + Vec3(0, 0.8f, 0), {length, 1.6f, 0.9f}, yaw);
    }

    void Tree(TreeKind kind, Vec3 at, bool solid = true) {
        MeshPtr mesh = pools_.Pooled("tree " + std::to_string(static_cast<int>(kind)), 5,
                                     [&](uint64_t seed) { return MakeTree(kind, seed); });
        Put("tree", std::move(mesh), at, rnd_.Range(0, 360));
        plan_->pieces.back().scale = rnd_.Range(0.85f, 1.15f);
        if (solid) Standing("tree trunk", at, {0.6f, 3, 0.6f});
    }
    void Bush(Vec3 at) {
        Prop("bush", pools_.Pooled("bush", 8, [](uint64_t seed) { return MakeBush(seed); }), at, rnd_.Range(0, 360));
        Standing("bush", at, {0.9f, 0.8f, 0.9f});
    }

    /// Tufts scattered over a rectangle on the ground, kept off the boxes listed.
    void Tufts(Bounds area, int count, const std::vector<Bounds>& keepOff, float y = -0.02f) {
        if (tufts_.empty())
            for (int i = 0; i < 8; ++i) tufts_.push_back(Share(MakeGrassTuft(Seed())));
        for (int i = 0; i < count; ++i) {
            const Vec3 p(rnd_.Range(area.min.x, area.max.x), y, rnd_.Range(area.min.z, area.max.z));
            bool blocked = false;
            for (const Bounds& b : keepOff) blocked |= p.x > b.min.x && p.x < b.max.x && p.z > b.min.z && p.z < b.max.z;
            if (blocked) continue;
            Put("grass tuft", tufts_[i % tufts_.size()], p, rnd_.Range(0, 360), Kind::Scenery, false).cullDistance =
                kTuftCull;
        }
    }

    void Lamp(Vec3 at, float yaw) {
        StreetLampModel lamp = MakeStreetLamp(Seed());
        const engine::Mat4 place = kit::Pose(at, {0, yaw, 0});
        plan_->lamps.push_back({Share(std::move(lamp.post)), Share(std::move(lamp.head)), at, yaw,
                                Vec3(place * engine::Vec4(lamp.lightPosition, 1))});
    }

    /// A house in its garden beside a street. `front` is the world point in the middle of the garden's street
    /// edge, `inward` the unit direction from the street into the garden, `depth` the garden's depth.
    void HouseLot(Vec3 front, Vec3 inward, float depth) {
        const Vec3 side(inward.z, 0, -inward.x);  // along the street
        // The house's door faces -z; turn it so its front faces the street.
        const float yaw = std::atan2(-inward.x, -inward.z) * engine::kRadToDeg + 180;
        HouseModel& house = HousePool();
        // Set back from the fence, but never so far that the house reaches the garden's back hedge.
        const float setBack = std::max(2.5f, std::min(rnd_.Range(6.0f, 8.0f), depth - house.size.z - 2.0f));
        const float offset = rnd_.Range(-2.0f, 2.0f);
        const Vec3 centre = front + inward * (setBack + house.size.z / 2) + side * offset;
        Put("house", houseShells_[houseIndex_], centre, yaw);
        Put("house windows", houseWindows_[houseIndex_], centre, yaw, Kind::Windows, false);
        Standing("house", centre, {house.size.x, house.size.y * 0.6f, house.size.z}, yaw);
        const engine::Mat4 place = kit::Pose(centre, {0, yaw, 0});
        plan_->chimneys.push_back(Vec3(place * engine::Vec4(house.chimneyTop, 1)));
        const Vec3 doorstep(place * engine::Vec4(house.doorstep, 1));

        // The garden: a fence with a gate on the street, a path to the door, hedges between neighbours.
        const float gateAt = glm::dot(doorstep - front, side) + kLotWidth / 2;
        Fence(front - side * (kLotWidth / 2) + inward * 0.15f, front + side * (kLotWidth / 2) + inward * 0.15f, gateAt);
        const Vec3 gate = front + side * (gateAt - kLotWidth / 2);
        const Vec3 pathPoints[] = {gate + inward * 0.1f, doorstep + inward * 0.3f};
        Put("garden path", MakePath(pathPoints, 1.3f, Seed()), {0, 0, 0}, 0, false);
        const Vec3 mid = front + inward * (depth / 2);
        const bool alongX = std::abs(inward.z) > 0.5f;
        Put("garden lawn", MakeLawn(alongX ? kLotWidth : depth, alongX ? depth : kLotWidth, 1.5f, Seed()),
            {mid.x, 0, mid.z}, 0, false);
        const float bedSide = rnd_.Sign();
        for (float s : {-1.0f, 1.0f}) {
            // A bed of flowers on one side of the path, and bushes along the front wall either side of the door.
            const Vec3 bed = gate + inward * 2.2f + side * (s * 2.6f);
            if (s == bedSide) {
                Prop("flower bed",
                     pools_.Pooled("flower bed", 5, [](uint64_t seed) { return MakeFlowerBed(2.6f, 1.1f, seed); }), bed,
                     yaw);
                Standing("flower bed", bed, alongX ? Vec3(2.6f, 0.4f, 1.1f) : Vec3(1.1f, 0.4f, 2.6f));
            }
            const Vec3 wallFoot = centre - inward * (house.size.z / 2 + 0.8f);
            for (int i = 1; i <= 2; ++i) Bush(wallFoot + side * (s * (1.4f + 1.2f * i)));
        }
        // Something different in each garden: a fruit tree, a birch, a bench, a rock.
        const Vec3 corner = front + inward * rnd_.Range(3.5f, 5.0f) + side * (rnd_.Sign() * rnd_.Range(6.5f, 8.0f));
        Tree(rnd_.Chance(0.5f) ? TreeKind::Fruit : TreeKind::Birch, corner);
        const Vec3 back = front + inward * (depth - 3) + side * rnd_.Range(-7.0f, 7.0f);
        Tree(rnd_.Chance(0.5f) ? TreeKind::Round : TreeKind::Conifer, back);
        if (rnd_.Chance(0.6f)) {
            const Vec3 bench = front + inward * 3.2f - side * (std::copysign(7.0f, glm::dot(corner - front, side)));
            Prop("bench", pools_.Pooled("bench", 3, [](uint64_t seed) { return MakeBench(seed); }), bench, yaw + 180);
            Standing("bench", bench, alongX ? Vec3(1.8f, 0.5f, 0.6f) : Vec3(0.6f, 0.5f, 1.8f));
        }
        Prop("rock", pools_.Pooled("rock", 4, [](uint64_t seed) { return MakeRock(seed); }), back + side * 3.0f,
             rnd_.Range(0, 360));
        Bounds lot{glm::min(front - side * (kLotWidth / 2), front + side * (kLotWidth / 2) + inward * depth),
                   glm::max(front - side * (kLotWidth / 2), front + side * (kLotWidth / 2) + inward * depth)};
        const Bounds houseArea{centre - Vec3(house.size.x / 2 + 2, 0, house.size.x / 2 + 2),
                               centre + Vec3(house.size.x / 2 + 2, 0, house.size.x / 2 + 2)};
        const Bounds path{glm::min(gate, doorstep) - Vec3(1, 0, 1), glm::max(gate, doorstep) + Vec3(1, 0, 1)};
        Tufts({lot.min + Vec3(0.6f, 0, 0.6f), lot.max - Vec3(0.6f, 0, 0.6f)}, 24, {houseArea, path});
    }

    [[nodiscard]] const std::vector<Bounds>& raised() const { return raised_; }

    /// Blocks for a model's obstacles, given in its lot's frame.
    void Obstacles(const std::string& name, const TownLot& lot, const std::vector<Bounds>& boxes) {
        const engine::Mat4 place = kit::Pose(lot.origin, {0, lot.yaw, 0});
        for (const Bounds& box : boxes) Block(name, Vec3(place * engine::Vec4(box.Center(), 1)), box.Size(), lot.yaw);
    }

    /// A house from a pool of `kHouseVariants`, never the same one twice in a row.
    HouseModel& HousePool() {
        constexpr size_t kHouseVariants = 10;
        if (houses_.empty()) {
            // Modelled side by side, each from a seed drawn in turn, so that the same seed gives the same houses.
            std::vector<std::future<HouseModel>> made;
            for (size_t i = 0; i < kHouseVariants; ++i)
                made.push_back(std::async(std::launch::async, [seed = Seed()] { return MakeHouse(seed); }));
            for (std::future<HouseModel>& house : made) {
                houses_.push_back(house.get());
                houseShells_.push_back(Share(houses_.back().shell));
                houseWindows_.push_back(Share(houses_.back().windows));
            }
        }
        houseIndex_ = (houseIndex_ + 1 + rnd_.Next() % 3) % kHouseVariants;
        return houses_[houseIndex_];
    }

private:
    kit::KitRandom rnd_;
    MeshPools pools_{rnd_};
    std::shared_ptr<TownPlan> plan_ = std::make_shared<TownPlan>();
    std::vector<Bounds> raised_;
    std::vector<MeshPtr> tufts_;
    std::vector<HouseModel> houses_;
    std::vector<MeshPtr> houseShells_, houseWindows_;
    size_t houseIndex_ = 0;
};

/// A building's lot in world terms: `origin` at the foot of its front wall, `yaw` turning its frame.
TownLot Lot(std::string name, Vec3 origin, float yaw, Vec3 building, Vec2 lot, Vec3 lotCentre) {
    TownLot l;
    l.name = std::move(name);
    l.origin = origin;
    l.yaw = yaw;
    l.building = building;
    l.lot = lot;
    l.lotCentre = lotCentre;
    const engine::Mat4 place = kit::Pose(origin, {0, yaw, 0});
    l.door = Vec3(place * engine::Vec4(0, 0, -0.8f, 1));
    // A plain stand-in of the building's size, the colours of a wall and a roof, until its model is placed.
    Mesh box = kit::BevelBox(building, 0.1f, pal::kWall);
    kit::AppendTransformed(box, kit::BevelBox({building.x + 0.6f, 0.3f, building.z + 0.6f}, 0.08f, pal::kCoral),
                           kit::Pose({0, building.y / 2 + 0.15f, 0}));
    l.standIn = std::make_shared<const Mesh>(kit::Transformed(box, kit::Pose({0, building.y / 2, building.z / 2})));
    return l;
}

/// The walkable ground as one mesh: the meadow and road at y = 0, the hill, and boxes for the pavements and the
/// square. Flat parts are a few large faces; only the hill is finely divided.
Mesh GroundMesh(const HillShape& hill, const Bounds& area, const std::vector<Bounds>& raised) {
    kit::MeshBuilder b;
    const engine::Color c = pal::kLeaf;
    auto flat = [&](float x0, float z0, float x1, float z1, float y) {
        if (x1 - x0 < 1e-3f || z1 - z0 < 1e-3f) return;
        b.Face({{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, {0, 1, 0}, c);
    };
    // The hill's square, in cells fine enough for the slope; its edges lie where the hill has reached the ground.
    const float cell = 2.0f;
    const int n = static_cast<int>(std::ceil(2 * hill.footRadius / cell));
    const Vec2 h0 = hill.centre - Vec2(n * cell / 2), h1 = h0 + Vec2(n * cell);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            auto p = [&](int di, int dj) {
                const float x = h0.x + (i + di) * cell, z = h0.y + (j + dj) * cell;
                return Vec3(x, HillHeight(hill, x, z), z);
            };
            b.Triangle(p(0, 0), p(0, 1), p(1, 1), c);
            b.Triangle(p(0, 0), p(1, 1), p(1, 0), c);
        }
    }
    // Round it: west and east of the hill's square the full depth, north and south of it its width.
    flat(area.min.x, area.min.z, h0.x, area.max.z, 0);
    flat(h1.x, area.min.z, area.max.x, area.max.z, 0);
    flat(h0.x, area.min.z, h1.x, h0.y, 0);
    flat(h0.x, h1.y, h1.x, area.max.z, 0);
    // Pavements and the square: a top at kerb height and sides down into the ground.
    for (const Bounds& r : raised) {
        const float y = kKerbHeight, d = -0.2f;
        const Vec3 lo = r.min, hi = r.max;
        flat(lo.x, lo.z, hi.x, hi.z, y);
        b.Face({{lo.x, d, lo.z}, {lo.x, y, lo.z}, {hi.x, y, lo.z}, {hi.x, d, lo.z}}, {0, 0, -1}, c);
        b.Face({{lo.x, d, hi.z}, {lo.x, y, hi.z}, {hi.x, y, hi.z}, {hi.x, d, hi.z}}, {0, 0, 1}, c);
        b.Face({{lo.x, d, lo.z}, {lo.x, y, lo.z}, {lo.x, y, hi.z}, {lo.x, d, hi.z}}, {-1, 0, 0}, c);
        b.Face({{hi.x, d, lo.z}, {hi.x, y, lo.z}, {hi.x, y, hi.z}, {hi.x, d, hi.z}}, {1, 0, 0}, c);
    }
    return std::move(b).Build("town ground");
}

}  // namespace

float TownPlan::GroundHeight(float x, float z) const {
    return HillHeight(hill, x, z);
}

size_t TownPlan::TriangleCount() const {
    size_t n = 0;
    for (const LevelPiece& p : pieces) n += p.mesh->TriangleCount();
    for (const TownLamp& l : lamps) n += l.post->TriangleCount() + l.head->TriangleCount();
    n += fixtures.cafe.standIn->TriangleCount() + fixtures.school.standIn->TriangleCount();
    for (const LevelFixture* f : {&fixtures.turbine, &fixtures.solarField})
        if (f->standIn) n += f->standIn->TriangleCount();
    return n;
}

std::shared_ptr<TownPlan> PlanTown(uint64_t seed) {
    Planner p(seed);
    TownPlan& plan = p.plan();
    kit::KitRandom& rnd = p.Random();
    // The buildings take longest to model: they are made beside the rest, each from a seed drawn first, so that
    // the same seed still gives the same town.
    const uint64_t cafeSeed = p.Seed(), schoolSeed = p.Seed(), turbineSeed = p.Seed(), panelSeed = p.Seed();
    auto cafe = std::async(std::launch::async, [cafeSeed] { return MakeCafe(cafeSeed); });
    auto school = std::async(std::launch::async, [schoolSeed] { return MakeSchool(schoolSeed); });
    // So are the small things that repeat all over the town.
    for (TreeKind kind : {TreeKind::Round, TreeKind::Conifer, TreeKind::Birch, TreeKind::Fruit})
        p.pools().Prefill("tree " + std::to_string(static_cast<int>(kind)), 5,
                          [kind](uint64_t s) { return MakeTree(kind, s); });
    p.pools().Prefill("bush", 8, [](uint64_t s) { return MakeBush(s); });
    p.pools().Prefill("flower bed", 5, [](uint64_t s) { return MakeFlowerBed(2.6f, 1.1f, s); });
    p.pools().Prefill("planter", 2, [](uint64_t s) { return MakePlanter(s); });
    p.pools().Prefill("bench", 3, [](uint64_t s) { return MakeBench(s); });
    p.pools().Prefill("rock", 4, [](uint64_t s) { return MakeRock(s); });
    p.pools().Collect();

    plan.hill = {.centre = {118, 0},
                 .height = 7.0f,
                 .topRadius = 15.0f,
                 .footRadius = 42.0f,
                 .pathFoot = {kEastEnd, 0},
                 .pathWidth = 2.6f};
    const HillShape& hill = plan.hill;
    plan.playArea = {{kTownWest, 0, kTownSouth}, {hill.centre.x + 44, 12, 42}};

    // Ground: a wide meadow out to the far hills, the town's hill with its path, and the streets.
    p.Put("meadow", MakeLawn(420, 320, 7, p.Seed()), {40, -0.03f, -20}, 0, false);
    p.Put("town hill", MakeTownHill(hill, 1.6f, p.Seed()), {0, 0, 0}, 0, false);
    // The main street from the road to the home, the east street to the hill, the school street south.
    p.Street({kTownWest - 50, 0, 0}, {kSquareX0, 0, 0}, 50 + 66);
    p.Street({kSquareX1, 0, 0}, {kEastEnd, 0, 0}, 8);
    p.Street({kSquareMidX, 0, kSquareZ0}, {kSquareMidX, 0, kTownSouth - 40}, 8);
    // The kerbs where the roads meet the square.
    p.Kerb({kSquareX0 - kKerb / 2, 0, -kRoadWidth / 2}, {kSquareX0 - kKerb / 2, 0, kRoadWidth / 2});
    p.Kerb({kSquareX1 + kKerb / 2, 0, -kRoadWidth / 2}, {kSquareX1 + kKerb / 2, 0, kRoadWidth / 2});
    p.Kerb({kSquareMidX - kRoadWidth / 2, 0, kSquareZ0 - kKerb / 2},
           {kSquareMidX + kRoadWidth / 2, 0, kSquareZ0 - kKerb / 2});
    // The east street ends in a paved turning place where the hill's path starts.
    p.Kerb({kEastEnd + kKerb / 2, 0, -kRoadWidth / 2}, {kEastEnd + kKerb / 2, 0, kRoadWidth / 2});
    p.Paving("turning place", {{kEastEnd, 0, -kHalfStreet}, {kEastEnd + 3, 0, kHalfStreet}}, 0.75f);

    // The square: paving of larger slabs, a fountain in the middle, planters, benches and trees round it.
    p.Paving("square", {{kSquareX0, 0, kSquareZ0}, {kSquareX1, 0, kSquareZ1}}, 1.2f);
    const Vec3 fountain(kSquareMidX, kKerbHeight, -4);
    p.Put("fountain", MakeFountain(p.Seed()), fountain);
    p.Standing("fountain", fountain, {2 * kFountainRadius * 0.9f, 0.6f, 2 * kFountainRadius * 0.9f});
    p.Standing("fountain column", fountain, {0.8f, 2.2f, 0.8f});
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 bench = fountain + Vec3(s * 5.0f, 0, 0);
        p.Prop("bench", p.pools().Pooled("bench", 3, [](uint64_t seed) { return MakeBench(seed); }), bench, s * 90);
        p.Standing("bench", bench, {0.6f, 0.5f, 1.8f});
        for (float t : {-1.0f, 1.0f}) {
            const Vec3 planter = fountain + Vec3(s * 5.0f, 0, t * 3.0f);
            p.Prop("planter", p.pools().Pooled("planter", 2, [](uint64_t seed) { return MakePlanter(seed); }), planter,
                   90);
            p.Standing("planter", planter, {0.8f, 0.55f, 1.6f});
        }
        // Trees at the square's corners, away from the café's terrace and the streets' mouths.
        p.Tree(TreeKind::Round, {kSquareMidX + s * 14, kKerbHeight, -14});
        p.Tree(TreeKind::Round, {kSquareMidX + s * 14.5f, kKerbHeight, 6});
        for (float z : {4.2f, -4.2f})
            p.Prop("bollard", Planner::Share(MakeBollard(p.Seed())),
                   {s > 0 ? kSquareX1 - 0.4f : kSquareX0 + 0.4f, kKerbHeight, z}, 0);
    }

    // The café on the square's far side, its terrace towards the fountain.
    plan.fixtures.cafe = Lot("café", {kSquareMidX, kKerbHeight, 15}, 0, {10, 4.2f, 8}, {14, 16}, {0, 0, 3});
    {
        const TownLot& c = plan.fixtures.cafe;
        plan.buildings.cafe = std::make_shared<const CafeModel>(cafe.get());
        p.Obstacles("café", c, plan.buildings.cafe->obstacles);
        // Hedges behind it close the square.
        p.Hedge({kSquareX0, 0, kSquareZ1 + 0.6f}, {kSquareX1, 0, kSquareZ1 + 0.6f});
    }

    // The school on the east side of the school street, its door to the street, a paved yard in front.
    const float schoolFront = kSquareMidX + kHalfStreet + 4;
    plan.fixtures.school = Lot("school", {schoolFront, kKerbHeight, -50}, 90, {22, 6.5f, 14}, {28, 22}, {0, 0, 7});
    {
        const TownLot& s = plan.fixtures.school;
        p.Paving("school yard", {{kSquareMidX + kHalfStreet, 0, -64}, {schoolFront, 0, -36}}, 0.9f);
        // The model's walls, which leave the doorway open: the child goes in through the double door.
        plan.buildings.school = std::make_shared<const SchoolModel>(school.get());
        p.Obstacles("school", s, plan.buildings.school->obstacles);
        const float t = 0.3f, x0 = schoolFront, x1 = schoolFront + s.building.z;
        const float y = kKerbHeight, door = 2.4f;
        // The floor inside and the low step before the door, each a step up from the yard.
        p.Standing("school floor", {(x0 + x1) / 2, y, s.origin.z}, {s.building.z - 2 * t, 0.15f, s.building.x - 2 * t});
        p.Standing("school step", {x0 - 0.4f, y, s.origin.z}, {0.8f, 0.15f, door + 0.8f});
        // Hedges round its lot's back and sides.
        p.Hedge({kSquareMidX + kHalfStreet + 0.5f, 0, -35.5f}, {schoolFront + 22, 0, -35.5f});
        p.Hedge({kSquareMidX + kHalfStreet + 0.5f, 0, -64.5f}, {schoolFront + 22, 0, -64.5f});
        p.Hedge({schoolFront + 22, 0, -64.5f}, {schoolFront + 22, 0, -35.5f});
        p.Put("school lawn", MakeLawn(22, 29, 1.6f, p.Seed()), {schoolFront + 11, 0, -50}, 0, false);
        // A tree each side of the lot, where the yard meets the street.
        for (float side : {-1.0f, 1.0f}) p.Tree(TreeKind::Round, {schoolFront - 2.2f, 0, -50 + side * 16.5f});
    }

    // Houses in gardens along the main street, both sides, and along the school street's west side.
    for (int i = 0; i < 4; ++i) {
        const float x = kTownWest + 4 + kLotWidth / 2 + i * kLotWidth;
        p.HouseLot({x, 0, kHalfStreet}, {0, 0, 1}, kGardenBack - kHalfStreet);
        p.HouseLot({x, 0, -kHalfStreet}, {0, 0, -1}, kGardenBack - kHalfStreet);
    }
    p.Hedge({kTownWest + 4, 0, kGardenBack}, {kSquareX0 - 4, 0, kGardenBack});
    p.Hedge({kTownWest + 4, 0, -kGardenBack}, {kSquareX0 - 4, 0, -kGardenBack});
    for (int i = 0; i < 3; ++i) {
        const float z = -kGardenBack - 4 - kLotWidth / 2 - i * kLotWidth;
        p.HouseLot({kSquareMidX - kHalfStreet, 0, z}, {-1, 0, 0}, 22);
        if (i == 0)
            p.Hedge({kSquareMidX - kHalfStreet - 0.6f, 0, z + kLotWidth / 2},
                    {kSquareMidX - kHalfStreet - 22, 0, z + kLotWidth / 2});
        p.Hedge({kSquareMidX - kHalfStreet - 22, 0, z - kLotWidth / 2},
                {kSquareMidX - kHalfStreet - 22, 0, z + kLotWidth / 2});
        p.Hedge({kSquareMidX - kHalfStreet - 0.6f, 0, z - kLotWidth / 2},
                {kSquareMidX - kHalfStreet - 22, 0, z - kLotWidth / 2});
    }
    // Along the east street, one house each side before the hill.
    p.HouseLot({61, 0, kHalfStreet}, {0, 0, 1}, 18);
    p.HouseLot({61, 0, -kHalfStreet}, {0, 0, -1}, 18);
    // Houses face the square from its four corners, their gardens fenced from the streets beside them.
    const float cornerDepth = 12, cornerMid = kHalfStreet + kLotWidth / 2;
    for (float side : {-1.0f, 1.0f}) {
        const float edge = side < 0 ? kSquareX0 : kSquareX1;
        const float back = edge + side * cornerDepth;
        for (float s : {-1.0f, 1.0f}) {
            p.HouseLot({edge, 0, s * cornerMid}, {side, 0, 0}, cornerDepth);
            p.Fence({edge + side * 0.3f, 0, s * (kHalfStreet + 0.2f)}, {back, 0, s * (kHalfStreet + 0.2f)});
            p.Hedge({edge + side * 0.5f, 0, s * (kHalfStreet + kLotWidth + 0.4f)},
                    {back, 0, s * (kHalfStreet + kLotWidth + 0.4f)});
        }
        if (side > 0) {
            for (float s : {-1.0f, 1.0f})
                p.Hedge({back + 0.5f, 0, s * (kHalfStreet + 0.8f)}, {back + 0.5f, 0, s * 27.2f});
        }
    }
    // Hedges between the lots and at the ends of the gardens, closing them off from each other.
    for (int i = 0; i <= 4; ++i) {
        const float x = kTownWest + 4 + i * kLotWidth;
        for (float s : {-1.0f, 1.0f}) p.Hedge({x, 0, s * (kHalfStreet + 0.6f)}, {x, 0, s * kGardenBack});
    }

    // Eight lamps along the streets and round the square, their arms over the road.
    const float lampOff = kRoadWidth / 2 + 0.7f;
    p.Lamp({-78, kKerbHeight, lampOff}, 90);
    p.Lamp({-52, kKerbHeight, -lampOff}, -90);
    p.Lamp({-22, kKerbHeight, lampOff}, 90);
    p.Lamp({kSquareX0 + 2.5f, kKerbHeight, -12}, 0);
    p.Lamp({kSquareX1 - 2.5f, kKerbHeight, 9}, 180);
    p.Lamp({kSquareMidX - lampOff, kKerbHeight, -40}, 0);
    p.Lamp({kSquareMidX + lampOff, kKerbHeight, -72}, 180);
    p.Lamp({52, kKerbHeight, lampOff}, 90);

    // The hill: its top for the turbine and the field, the engineer by the path's end.
    const float top = hill.height;
    const Vec3 topMid(hill.centre.x, top, hill.centre.y);
    plan.fixtures.hillTop = {"hill top", topMid + Vec3(-8, 0, 0), 90};
    plan.fixtures.turbine = {"wind turbine", topMid + Vec3(4, 0, 7), 90};
    plan.fixtures.solarField = {"solar field", topMid + Vec3(1, 0, -6), 0};
    plan.fixtures.engineer = {"engineer", topMid + Vec3(-9, 0, 3.5f), 90};
    p.Standing("wind turbine", plan.fixtures.turbine.position, {3, 6, 3});
    plan.buildings.turbine = std::make_shared<const WindTurbineModel>(MakeWindTurbine(turbineSeed));
    plan.buildings.solarPanel = std::make_shared<const SolarPanelModel>(MakeSolarPanel(panelSeed));
    {
        // Two rows of four frames at most, the gaps between them even, so that a child walks between the rows.
        const Vec2 foot = plan.buildings.solarPanel->footprint;
        const int columns = std::clamp(static_cast<int>(12 / foot.x), 1, 4);
        const int rows = std::clamp(static_cast<int>(8 / foot.y), 1, 2);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                plan.buildings.solarPanelSpots.push_back({(c + 0.5f) * 12 / columns - 6, 0, (r + 0.5f) * 8 / rows - 4});
    }
    {
        // Plain stand-ins of the turbine's foot and mast and of the field, until their models are placed.
        Mesh turbine = kit::BevelBox({3, 0.6f, 3}, 0.08f, pal::kStone);
        kit::AppendTransformed(turbine, kit::BevelBox({0.8f, 18, 0.8f}, 0.1f, pal::kWallLight),
                               kit::Pose({0, 9.3f, 0}));
        plan.fixtures.turbine.standIn = Planner::Share(kit::Transformed(turbine, kit::Pose({0, 0.3f, 0})));
        Mesh field = kit::BevelBox({12, 0.9f, 8}, 0.05f, engine::Mix(pal::kRoad, pal::kWater, 0.35f));
        plan.fixtures.solarField.standIn = Planner::Share(kit::Transformed(field, kit::Pose({0, 0.45f, 0})));
        p.Standing("solar field", plan.fixtures.solarField.position, {12, 0.9f, 8});
    }
    // Low posts round the field and a few tufts; trees stand round the top's rim, off the path.
    for (int i = 0; i < 11; ++i) {
        const float a = glm::radians(30.0f + i * 28.0f);
        const Vec2 at = hill.centre + Vec2(std::cos(a), std::sin(a)) * (hill.topRadius + rnd.Range(3.0f, 9.0f));
        if (OnHillPath(hill, at.x, at.y) || std::abs(at.y) < 4) continue;
        p.Tree(i % 2 ? TreeKind::Conifer : TreeKind::Round, {at.x, HillHeight(hill, at.x, at.y) - 0.1f, at.y});
    }
    p.Tufts({{hill.centre.x - 12, 0, -9}, {hill.centre.x + 9, 0, 9}}, 40,
            {{{110, 0, -11}, {124, 0, -1}}, {{119, 0, 4}, {125, 0, 10}}}, top - 0.02f);

    // Closing the play area: hedges and bushes across the streets' far ends, fences and trees round the edges.
    const Bounds& a = plan.playArea;
    for (float s : {-1.0f, 1.0f}) {
        p.Hedge({kTownWest, 0, s * (kHalfStreet + 0.6f)}, {kTownWest, 0, s * (kGardenBack + 6)});
        p.Hedge({kSquareMidX + s * (kHalfStreet + 0.6f), 0, kTownSouth}, {kSquareMidX + s * 30, 0, kTownSouth});
    }
    // A white rail across each road's end, where the road runs on out of town.
    const float road = kRoadWidth / 2;
    for (float s : {-1.0f, 1.0f}) {
        p.Fence({kTownWest, kKerbHeight, s * road}, {kTownWest, kKerbHeight, s * kHalfStreet});
        p.Fence({kSquareMidX + s * road, kKerbHeight, kTownSouth},
                {kSquareMidX + s * kHalfStreet, kKerbHeight, kTownSouth});
    }
    p.Fence({kTownWest, 0, -road}, {kTownWest, 0, road});
    p.Fence({kSquareMidX - road, 0, kTownSouth}, {kSquareMidX + road, 0, kTownSouth});
    p.RailFence({a.min.x, 0, a.max.z}, {a.max.x, 0, a.max.z});
    p.RailFence({a.max.x, 0, a.min.z}, {a.max.x, 0, a.max.z});
    p.RailFence({kSquareMidX + 30, 0, a.min.z}, {a.max.x, 0, a.min.z});
    p.RailFence({a.min.x, 0, a.min.z}, {kSquareMidX - 30, 0, a.min.z});
    p.RailFence({a.min.x, 0, kHalfStreet + 0.6f}, {a.min.x, 0, a.max.z});
    p.RailFence({a.min.x, 0, a.min.z}, {a.min.x, 0, -kHalfStreet - 0.6f});
    // Trees beyond the edges, thick enough that no end of the world shows between them.
    for (int i = 0; i < 70; ++i) {
        const float t = static_cast<float>(i) / 70;
        const float perimeter = 2 * (a.Size().x + a.Size().z);
        float d = t * perimeter + rnd.Range(-2.0f, 2.0f);
        Vec3 at;
        const float out = rnd.Range(4.0f, 14.0f);
        if (d < a.Size().x) {
            at = {a.min.x + d, 0, a.max.z + out};
        } else if ((d -= a.Size().x) < a.Size().z) {
            at = {a.max.x + out, 0, a.max.z - d};
        } else if ((d -= a.Size().z) < a.Size().x) {
            at = {a.max.x - d, 0, a.min.z - out};
        } else {
            d -= a.Size().x;
            at = {a.min.x - out, 0, a.min.z + d};
        }
        // Keep the roads' runs out of town clear.
        if (std::abs(at.z) < kHalfStreet + 1 && at.x < a.min.x) continue;
        if (std::abs(at.x - kSquareMidX) < kHalfStreet + 1 && at.z < a.min.z) continue;
        at.y = HillHeight(hill, at.x, at.z) - 0.1f;
        p.Tree(i % 3 == 0 ? TreeKind::Round : (i % 3 == 1 ? TreeKind::Conifer : TreeKind::Birch), at, false);
    }
    // Trees in the meadow behind the gardens, so that the town is not a row of hedges.
    for (int i = 0; i < 12; ++i) {
        const float x = kTownWest + 8 + i * 8.5f + rnd.Range(-2, 2);
        p.Tree(i % 2 ? TreeKind::Conifer : TreeKind::Round, {x, 0, kGardenBack + rnd.Range(4.0f, 11.0f)});
    }
    // Hills all round beyond, then clouds.
    for (int i = 0; i < 14; ++i) {
        const float ang = i * 2 * engine::kPi / 14 + rnd.Range(-0.08f, 0.08f);
        const float r = rnd.Range(190, 220);
        p.Put("far hill", MakeHill(rnd.Range(45, 65), rnd.Range(14, 26), p.Seed()),
              {40 + std::cos(ang) * r * 1.15f, 0, -20 + std::sin(ang) * r}, 0, false);
    }
    for (int i = 0; i < 18; ++i) {
        const Vec3 at(-150 + i * 20 + rnd.Range(-6, 6), rnd.Range(30, 46), rnd.Range(-150.0f, 130.0f));
        p.Put("cloud", p.Share(MakeCloud(p.Seed())), at, rnd.Range(-20, 20), Kind::Cloud, false);
        plan.pieces.back().scale = rnd.Range(1.8f, 2.6f);
    }

    plan.playerStart = {kTownWest + 6, kKerbHeight, -(kRoadWidth / 2 + kKerb + kPavement / 2)};
    plan.playerStartYaw = 90;
    plan.ground = Planner::Share(
        GroundMesh(hill, {{a.min.x - 30, 0, a.min.z - 30}, {a.max.x + 30, 0, a.max.z + 30}}, p.raised()));
    return p.Take();
}

}  // namespace filiz
