// Where everything in Greenholm goes. The lines follow the sketch in city_layout.h: one main street along the
// south with its shops and the tram, the park and the yard north of it, split by a lane, the community garden
// and the zero-waste house behind them, and terraces closing every side.
#include <algorithm>
#include <cmath>
#include <future>
#include <map>

#include "art/kit/kit_random.h"
#include "art/kit/mesh_builder.h"
#include "art/kit/operations.h"
#include "art/kit/shapes.h"
#include "art/models/city/city_street.h"
#include "art/models/city/playground.h"
#include "art/models/city/recycling.h"
#include "art/models/city/terrace.h"
#include "art/models/city/yard_and_garden.h"
#include "art/models/city/zero_waste_house.h"
#include "art/models/garden.h"
#include "art/models/garden/meadow.h"
#include "art/models/landscape.h"
#include "art/models/street.h"
#include "art/models/town/town_square.h"
#include "art/models/trees.h"
#include "art/palette.h"
#include "scenes/city/city_layout.h"
#include "scenes/common/mesh_pools.h"

namespace filiz {

using engine::Bounds;
using engine::Mesh;
using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;
using Kind = LevelPiece::Kind;
namespace pal = palette;

namespace {

// Metres. The quarter inside its terraces, and the main street along its south side.
constexpr float kWest = 0, kEast = 110, kSouth = -1, kNorth = 92;
constexpr float kRoadZ0 = 2.5f, kRoadZ1 = 9.5f;  ///< the road, kerb to kerb
constexpr float kKerbStone = 0.3f;
constexpr float kNorthPavement = 14.3f;  ///< the back of the main street's north pavement
constexpr float kH = kCityKerbHeight;
// The blocks north of the street.
constexpr float kParkX0 = 2, kParkX1 = 50, kParkZ0 = 14.5f, kParkZ1 = 67.5f;
constexpr float kLaneX0 = 50, kLaneX1 = 58;  ///< the footpath north from the street
constexpr float kYardX0 = 58, kYardX1 = 86, kYardZ0 = 14.5f, kYardZ1 = 46;
constexpr float kQuietZ0 = 48, kQuietZ1 = 55;  ///< the quiet lane in front of the zero-waste house
constexpr float kGardenZ0 = 69.5f, kGardenZ1 = 89;

class Planner {
public:
    explicit Planner(uint64_t seed) : rnd_(seed) {}

    uint64_t Seed() { return rnd_.Next(); }
    kit::KitRandom& Random() { return rnd_; }
    CityPlan& plan() { return *plan_; }
    std::shared_ptr<CityPlan> Take() { return std::move(plan_); }

    static MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }
    MeshPools& pools() { return pools_; }

    LevelPiece& Put(std::string name, MeshPtr mesh, Vec3 at, float yaw = 0, bool castsShadow = true) {
        plan_->pieces.push_back({std::move(name), std::move(mesh), at, yaw, 1, Kind::Scenery, castsShadow});
        return plan_->pieces.back();
    }
    LevelPiece& Put(std::string name, Mesh mesh, Vec3 at, float yaw = 0, bool castsShadow = true) {
        return Put(std::move(name), Share(std::move(mesh)), at, yaw, castsShadow);
    }
    /// A small prop, left out of the picture beyond `cull` metres.
    void Prop(std::string name, MeshPtr mesh, Vec3 at, float yaw, float cull = 45) {
        Put(std::move(name), std::move(mesh), at, yaw).cullDistance = cull;
    }
    void Block(std::string name, Vec3 centre, Vec3 size, float yaw = 0) {
        plan_->blocks.push_back({std::move(name), centre, size, yaw});
    }
    /// A block standing on the ground at `foot`, its footprint `size.x` by `size.z`.
    void Standing(std::string name, Vec3 foot, Vec3 size, float yaw = 0) {
        Block(std::move(name), foot + Vec3(0, size.y / 2, 0), size, yaw);
    }
    /// A block between two corners on the ground, `height` high.
    void Wall(std::string name, Vec3 a, Vec3 b, float height, float thickness) {
        const float length = glm::length(b - a);
        const float yaw = std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg;
        Block(std::move(name), (a + b) * 0.5f + Vec3(0, height / 2, 0), {length, height, thickness}, yaw);
    }

    static float YawAlong(Vec3 a, Vec3 b) { return std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg; }

    /// A raised part of the ground at kerb height.
    void Raise(Bounds area) { plan_->raised.push_back(area); }

    /// Paving slabs over a rectangle of the raised ground.
    void Paving(std::string name, Bounds area, float slab) {
        const Vec3 size = area.Size(), mid = area.Center();
        Put(std::move(name), MakePaving(size.x, size.z, slab, kH, Seed()), {mid.x, 0, mid.z}, 0, false);
    }
    void Lawn(Bounds area, float cell) {
        const Vec3 size = area.Size(), mid = area.Center();
        Put("lawn", MakeLawn(size.x, size.z, cell, Seed()), {mid.x, kH + 0.005f, mid.z}, 0, false);
    }

    /// A gravel path with board edges from `a` to `b` on the raised ground.
    void GravelPath(Vec3 a, Vec3 b, float width) {
        const float length = glm::length(b - a);
        const float yaw = YawAlong(a, b);
        Mesh path = kit::BevelBox({length + width, 0.03f, width}, 0.01f,
                                  engine::Mix(pal::kSand, pal::kStone, rnd_.Range(0.35f, 0.5f)));
        kit::AppendTransformed(path, kit::BevelBox({length + width, 0.06f, 0.08f}, 0, pal::kWoodDark),
                               kit::Pose({0, 0.01f, -width / 2}));
        kit::AppendTransformed(path, kit::BevelBox({length + width, 0.06f, 0.08f}, 0, pal::kWoodDark),
                               kit::Pose({0, 0.01f, width / 2}));
        Put("path", std::move(path), (a + b) * 0.5f + Vec3(0, kH + 0.012f, 0), yaw, false);
    }

    /// A railing from `a` to `b` with a gap of `gate` metres round each of `gates` (distances from `a`).
    void Railing(Vec3 a, Vec3 b, std::vector<float> gates = {}, float gate = 3.0f) {
        const float length = glm::length(b - a);
        const Vec3 along = (b - a) / length;
        const float yaw = YawAlong(a, b);
        std::sort(gates.begin(), gates.end());
        float s0 = 0;
        auto stretch = [&](float from, float to) {
            if (to - from < 0.5f) return;
            const int pieces = std::max(1, static_cast<int>(std::round((to - from) / 8)));
            const float each = (to - from) / pieces;
            const int key = static_cast<int>(std::round(each * 4));
            for (int i = 0; i < pieces; ++i) {
                MeshPtr mesh = pools_.Pooled("railing " + std::to_string(key), 2,
                                             [&](uint64_t seed) { return MakeRailing(key / 4.0f, seed); });
                Put("railing", std::move(mesh), a + along * (from + (i + 0.5f) * each) + Vec3(0, kH, 0), yaw);
            }
            // Thick enough for the navigation bake to see it, so that no way leads through it.
            Wall("railing", a + along * from, a + along * to, 1.1f, 0.45f);
        };
        for (float g : gates) {
            stretch(s0, g - gate / 2);
            s0 = g + gate / 2;
        }
        stretch(s0, length);
    }

    /// A hedge from `a` to `b` in pieces of a few metres, and its block.
    void Hedge(Vec3 a, Vec3 b) {
        const float length = glm::length(b - a);
        const int pieces = std::max(1, static_cast<int>(std::round(length / 4)));
        const float yaw = YawAlong(a, b);
        const int quarters = 2 * static_cast<int>(std::ceil((length / pieces + 0.15f) * 2));
        for (int i = 0; i < pieces; ++i) {
            MeshPtr mesh = pools_.Pooled("hedge " + std::to_string(quarters), 3,
                                         [&](uint64_t seed) { return MakeHedge(quarters / 4.0f, seed); });
            Put("hedge", std::move(mesh), a + (b - a) * ((i + 0.5f) / pieces) + Vec3(0, kH, 0),
                yaw + rnd_.Range(-1.5f, 1.5f));
        }
        Wall("hedge", a, b, 1.6f, 0.9f);
    }

    /// A picket fence from `a` to `b`, with a gate of 1.8 metres at `gateAt` metres from `a` (negative: none).
    void Fence(Vec3 a, Vec3 b, float gateAt = -1) {
        const float length = glm::length(b - a);
        const Vec3 along = (b - a) / length;
        const float yaw = YawAlong(a, b);
        auto stretch = [&](float s0, float s1) {
            if (s1 - s0 < 0.3f) return;
            for (float s = s0; s < s1 - 0.05f; s += 2.0f) {
                const float len = std::min(2.0f, s1 - s);
                const int key = static_cast<int>(std::round(len * 10));
                MeshPtr mesh = pools_.Pooled("fence " + std::to_string(key), 3,
                                             [&](uint64_t seed) { return MakeFenceSegment(key / 10.0f, seed); });
                Put("fence", std::move(mesh), a + along * (s + len / 2) + Vec3(0, kH, 0), yaw);
            }
            Wall("fence", a + along * s0, a + along * s1, 1.1f, 0.2f);
        };
        if (gateAt < 0) {
            stretch(0, length);
        } else {
            stretch(0, gateAt - 0.9f);
            stretch(gateAt + 0.9f, length);
        }
    }

    void Tree(TreeKind kind, Vec3 at, bool solid = true) {
        MeshPtr mesh = pools_.Pooled("tree " + std::to_string(static_cast<int>(kind)), 5,
                                     [&](uint64_t seed) { return MakeTree(kind, seed); });
        Put("tree", std::move(mesh), at, rnd_.Range(0, 360)).scale = rnd_.Range(0.85f, 1.15f);
        if (solid) Standing("tree trunk", at, {0.6f, 3, 0.6f});
    }
    /// A street tree in its grate on a pavement.
    void StreetTree(Vec3 at) {
        Prop("tree grate", pools_.Pooled("tree grate", 2, [](uint64_t s) { return MakeTreeGrate(s); }), at, 0, 60);
        Tree(TreeKind::Round, at);
    }
    void Bush(Vec3 at) {
        Put("bush", pools_.Pooled("bush", 6, [](uint64_t seed) { return MakeBush(seed); }), at, rnd_.Range(0, 360));
        Standing("bush", at, {0.9f, 0.8f, 0.9f});
    }
    void Bench(Vec3 at, float yaw) {
        Prop("bench", pools_.Pooled("bench", 3, [](uint64_t seed) { return MakeBench(seed); }), at, yaw, 60);
        Standing("bench", at, {1.8f, 0.5f, 0.6f}, yaw);
    }
    void Lamp(Vec3 at, float yaw) {
        MeshPtr lamp = pools_.Pooled("street lamp", 2, [](uint64_t seed) {
            StreetLampModel made = MakeStreetLamp(seed);
            kit::AppendTransformed(made.post, made.head, engine::Mat4(1));
            return std::move(made.post);
        });
        Put("street lamp", std::move(lamp), at, yaw);
        Standing("street lamp", at, {0.35f, 4.4f, 0.35f});
    }

    /// Tufts scattered over a rectangle on the raised ground, kept off the boxes listed; one in five is a clump of
    /// wild flowers, so that a lawn reads as grass and not as a green floor.
    void Tufts(Bounds area, int count, const std::vector<Bounds>& keepOff) {
        if (tufts_.empty())
            for (int i = 0; i < 6; ++i) tufts_.push_back(Share(MakeGrassTuft(Seed())));
        if (wildFlowers_.empty())
            for (int i = 0; i < 3; ++i) wildFlowers_.push_back(Share(MakeFlowerClump(Seed())));
        for (int i = 0; i < count; ++i) {
            const Vec3 p(rnd_.Range(area.min.x, area.max.x), kH - 0.02f, rnd_.Range(area.min.z, area.max.z));
            bool blocked = false;
            for (const Bounds& b : keepOff) blocked |= p.x > b.min.x && p.x < b.max.x && p.z > b.min.z && p.z < b.max.z;
            if (blocked) continue;
            const bool flower = i % 5 == 4;
            const MeshPtr& mesh = flower ? wildFlowers_[i % wildFlowers_.size()] : tufts_[i % tufts_.size()];
            Put(flower ? "wild flowers" : "grass tuft", mesh, p, rnd_.Range(0, 360), false).cullDistance = 35;
        }
    }

    /// A row of terrace houses whose fronts run from `a` to `b` (the street on their left as one walks from a to
    /// b), each turned to face the street; with `shops`, two houses in three have a shop on the ground floor.
    void Terraces(Vec3 a, Vec3 b, bool shops, bool tall) {
        const float length = glm::length(b - a);
        const Vec3 along = (b - a) / length;
        const float yaw = YawAlong(a, b);
        float s = 0;
        int index = 0;
        while (s < length - 3) {
            const TerraceHouseModel& house = TerracePool(shops && index % 3 != 2, tall);
            const float w = std::min(house.size.x, length - s + 0.5f);
            const Vec3 at = a + along * (s + w / 2);
            Put("terrace house", terraceShells_[lastTerrace_], at, yaw);
            Put("terrace windows", terraceWindows_[lastTerrace_], at, yaw, false).kind = Kind::Windows;
            const engine::Mat4 place = kit::Pose(at, {0, yaw, 0});
            Block("terrace house", Vec3(place * engine::Vec4(0, house.size.y / 2, house.size.z / 2, 1)),
                  {w, house.size.y, house.size.z}, yaw);
            if (++chimney_ % 5 == 0) plan_->chimneys.push_back(Vec3(place * engine::Vec4(house.chimneyTop, 1)));
            for (const Bounds& box : house.outside)
                Block("shop's stand", Vec3(place * engine::Vec4(box.Center(), 1)), box.Size(), yaw);
            s += w;
            ++index;
            // The row's two ends show their side walls: give them windows.
            const bool first = index == 1, last = s >= length - 3;
            if (first || last) {
                const int storeys = static_cast<int>(std::round((house.size.y - 1.2f) / 3.2f));
                const SideMeshes& side = SidePool(storeys, house.size.z);
                // The side model looks along +x from x = 0; the row's first house shows its -x side.
                const float sign = first ? -1.0f : 1.0f;
                const Vec3 wall(place * engine::Vec4(sign * w / 2, 0, 0, 1));
                const float turn = first ? yaw + 180 : yaw;
                const Vec3 foot =
                    first ? Vec3(kit::Pose(wall, {0, yaw, 0}) * engine::Vec4(0, 0, house.size.z, 1)) : wall;
                Put("terrace side", side.frames, foot, turn);
                Put("terrace side windows", side.windows, foot, turn, false);
            }
        }
    }

private:
    struct SideMeshes {
        MeshPtr frames, windows;
    };
    /// Side windows for a row's end house, by its storeys and depth.
    const SideMeshes& SidePool(int storeys, float depth) {
        const std::string key = std::to_string(storeys) + "x" + std::to_string(static_cast<int>(depth * 10));
        auto found = sides_.find(key);
        if (found == sides_.end()) {
            TerraceSideModel made = MakeTerraceSide(storeys, depth, Seed());
            found =
                sides_.emplace(key, SideMeshes{Share(std::move(made.frames)), Share(std::move(made.windows))}).first;
        }
        return found->second;
    }

    /// The terrace houses come from a few variants made at once: shops and homes, of three and four storeys.
    const TerraceHouseModel& TerracePool(bool shop, bool tall) {
        if (terraces_.empty()) {
            const ShopKind kinds[] = {ShopKind::Grocer, ShopKind::Bakery, ShopKind::Books, ShopKind::Cafe,
                                      ShopKind::Bikes};
            std::vector<std::future<TerraceHouseModel>> made;
            std::vector<bool> shops;
            for (int i = 0; i < 12; ++i) {
                TerraceSettings settings;
                settings.storeys = i % 3 == 2 ? 3 : 4;
                if (i >= 6) settings.storeys = i % 2 ? 3 : 4;
                settings.width = 7.0f + static_cast<float>((i * 5) % 4) * 0.7f;
                settings.shop = i < 5 ? kinds[i] : ShopKind::None;
                made.push_back(std::async(std::launch::async,
                                          [settings, seed = Seed()] { return MakeTerraceHouse(settings, seed); }));
            }
            for (auto& house : made) {
                terraces_.push_back(house.get());
                terraceShells_.push_back(Share(terraces_.back().shell));
                terraceWindows_.push_back(Share(terraces_.back().windows));
            }
        }
        // Shops are the first five, homes the rest; never the same house twice in a row.
        const size_t first = shop ? 0 : 5, count = shop ? 5 : 7;
        size_t pick = first + (lastTerrace_ + 1 + rnd_.Next() % 3) % count;
        if (pick == lastTerrace_) pick = first + (pick - first + 1) % count;
        if (!tall && terraces_[pick].size.y > 14) pick = first + (pick - first + 1) % count;
        lastTerrace_ = pick;
        return terraces_[pick];
    }

    kit::KitRandom rnd_;
    MeshPools pools_{rnd_};
    std::shared_ptr<CityPlan> plan_ = std::make_shared<CityPlan>();
    std::vector<MeshPtr> tufts_;
    std::vector<MeshPtr> wildFlowers_;
    std::vector<TerraceHouseModel> terraces_;
    std::map<std::string, SideMeshes> sides_;
    std::vector<MeshPtr> terraceShells_, terraceWindows_;
    size_t lastTerrace_ = 0;
    int chimney_ = 0;
};

LevelFixture At(std::string name, float x, float z, float yaw = 0) {
    return {std::move(name), {x, kH, z}, yaw};
}

/// The walkable ground as one mesh: the road and what lies beyond the quarter at y = 0, and boxes at kerb height
/// for the raised parts. Flat, so a few large faces serve.
Mesh GroundMesh(const Bounds& area, const std::vector<Bounds>& raised) {
    kit::MeshBuilder b;
    const engine::Color c = pal::kStone;
    auto flat = [&](float x0, float z0, float x1, float z1, float y) {
        b.Face({{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, {0, 1, 0}, c);
    };
    flat(area.min.x, area.min.z, area.max.x, area.max.z, 0);
    for (const Bounds& r : raised) {
        const float y = kH, d = -0.2f;
        const Vec3 lo = r.min, hi = r.max;
        flat(lo.x, lo.z, hi.x, hi.z, y);
        b.Face({{lo.x, d, lo.z}, {lo.x, y, lo.z}, {hi.x, y, lo.z}, {hi.x, d, lo.z}}, {0, 0, -1}, c);
        b.Face({{lo.x, d, hi.z}, {lo.x, y, hi.z}, {hi.x, y, hi.z}, {hi.x, d, hi.z}}, {0, 0, 1}, c);
        b.Face({{lo.x, d, lo.z}, {lo.x, y, lo.z}, {lo.x, y, hi.z}, {lo.x, d, hi.z}}, {-1, 0, 0}, c);
        b.Face({{hi.x, d, lo.z}, {hi.x, y, lo.z}, {hi.x, y, hi.z}, {hi.x, d, hi.z}}, {1, 0, 0}, c);
    }
    return std::move(b).Build("city ground");
}

}  // namespace

float CityPlan::GroundHeight(float x, float z) const {
    for (const Bounds& r : raised)
        if (x >= r.min.x && x <= r.max.x && z >= r.min.z && z <= r.max.z) return kCityKerbHeight;
    return 0;
}

size_t CityPlan::TriangleCount() const {
    size_t n = 0;
    for (const LevelPiece& p : pieces) n += p.mesh->TriangleCount();
    return n;
}

std::shared_ptr<CityPlan> PlanCity(uint64_t seed) {
    Planner p(seed);
    CityPlan& plan = p.plan();
    kit::KitRandom& rnd = p.Random();
    for (TreeKind kind : {TreeKind::Round, TreeKind::Conifer, TreeKind::Birch, TreeKind::Fruit})
        p.pools().Prefill("tree " + std::to_string(static_cast<int>(kind)), 5,
                          [kind](uint64_t s) { return MakeTree(kind, s); });
    p.pools().Prefill("bush", 6, [](uint64_t s) { return MakeBush(s); });
    p.pools().Prefill("bench", 3, [](uint64_t s) { return MakeBench(s); });
    p.pools().Collect();
    plan.playArea = {{kWest, -1, kSouth}, {kEast, 30, kNorth}};

    // The ground: the road at y = 0 through the whole view, everything either side of it a kerb higher.
    const Bounds outer{{-70, 0, -60}, {180, 0, 150}};
    p.Raise({{outer.min.x, 0, outer.min.z}, {outer.max.x, 0, kRoadZ0 - kKerbStone}});
    p.Raise({{outer.min.x, 0, kRoadZ1 + kKerbStone}, {outer.max.x, 0, outer.max.z}});
    // The road ends at the rows across the street's far ends.
    p.Raise({{outer.min.x, 0, kRoadZ0 - kKerbStone}, {-40, 0, kRoadZ1 + kKerbStone}});
    p.Raise({{150, 0, kRoadZ0 - kKerbStone}, {outer.max.x, 0, kRoadZ1 + kKerbStone}});

    // Meadows beyond the terraces, either side of the road, so that no gap between roofs shows bare ground.
    for (const Bounds& side : {Bounds{{-200, 0, -200}, {310, 0, kRoadZ0 - kKerbStone}},
                               Bounds{{-200, 0, kRoadZ1 + kKerbStone}, {310, 0, 260}}}) {
        const Vec3 size = side.Size(), mid = side.Center();
        p.Put("meadow", MakeLawn(size.x, size.z, 14, p.Seed()), {mid.x, kH - 0.03f, mid.z}, 0, false);
    }

    // The main street: the road with the tram's track down its middle, kerbs, pavements of large slabs.
    const float roadMid = (kRoadZ0 + kRoadZ1) / 2;
    p.Put("road", MakeRoad(190, kRoadZ1 - kRoadZ0 + 2 * kKerbStone, 30, p.Seed()), {55, 0, roadMid}, 0, false);
    p.Put("tram track", MakeTramTrack(190, p.Seed()), {55, 0, roadMid}, 0, false);
    for (float z : {kRoadZ0 - kKerbStone / 2, kRoadZ1 + kKerbStone / 2})
        p.Put("kerb", MakeKerb(170, p.Seed(), 2.0f), {55, 0, z}, 0, false);
    // Slabs only where a child sees them; beyond the railings a plain strip of their colour runs on.
    p.Paving("south pavement", {{-15, 0, kSouth - 0.2f}, {125, 0, kRoadZ0 - kKerbStone}}, 1.2f);
    p.Paving("north pavement", {{-15, 0, kRoadZ1 + kKerbStone}, {125, 0, kNorthPavement}}, 1.2f);
    const std::pair<float, float> pavements[] = {{kSouth - 0.2f, kRoadZ0 - kKerbStone},
                                                 {kRoadZ1 + kKerbStone, kNorthPavement}};
    for (float x : {-45.0f, 125.0f})
        for (const auto& [z0, z1] : pavements)
            p.Put("pavement beyond", kit::BevelBox({30, 0.1f, z1 - z0}, 0, engine::Mix(pal::kStone, pal::kWall, 0.4f)),
                  {x + 15, kH - 0.05f, (z0 + z1) / 2}, 0, false);

    // The tram stop at the west end of the north pavement, where the child gets off.
    plan.playerStart = {15.5f, kH, 11.6f};
    plan.playerStartYaw = 30;
    const Vec3 stop(9.5f, kH, kNorthPavement - kTramShelterDepth / 2 - 0.1f);
    p.Put("tram stop", MakeTramShelter(p.Seed()), stop);
    p.Standing("tram stop", stop + Vec3(0, 0, 0.7f), {kTramShelterLength, 2.7f, 0.3f});
    p.Standing("tram stop sign", stop + Vec3(-kTramShelterLength / 2 - 0.6f, 0, -kTramShelterDepth / 2 + 0.2f),
               {0.2f, 3.2f, 0.2f});
    // The tram the child came on waits at the stop, its doors towards it.
    const Vec3 tram(kWest + 1.2f + kTramLength / 2, 0, roadMid);
    p.Put("tram", MakeTram(p.Seed()), tram, 180);
    p.Standing("tram", tram, {kTramLength + 0.6f, 3.4f, kTramWidth});

    // Shops and homes facing the street from the south, the row running on past both ends of the quarter.
    p.Terraces({140, kH, kSouth}, {-30, kH, kSouth}, true, true);
    // Street trees and lamps along both pavements, clear of the stop and the lane's mouth.
    // The first ones stand a little way on from the start, so that they never fill the child's first view.
    for (float x = 26; x < kEast; x += 14) {
        if (std::abs(x - (kLaneX0 + kLaneX1) / 2) < 5) continue;
        p.StreetTree({x, kH, kRoadZ1 + 2.2f});
    }
    for (float x = 4; x < kEast; x += 16) p.StreetTree({x, kH, 0.4f});
    for (float x = -20; x < 140; x += 26) {
        if (std::abs(x + 13 - plan.playerStart.x) > 8) p.Lamp({x + 13, kH, kRoadZ1 + kKerbStone + 0.6f}, -90);
        p.Lamp({x, kH, kRoadZ0 - kKerbStone - 0.6f}, 90);
    }
    // Both ends of the quarter: the street runs on, but a railing and bollards keep the child in.
    for (float x : {kWest - 0.5f, kEast + 0.5f}) {
        p.Railing({x, 0, -1}, {x, 0, kRoadZ0 - kKerbStone});
        p.Railing({x, 0, kRoadZ1 + kKerbStone}, {x, 0, kNorthPavement + 0.3f});
        p.Wall("street's end", {x, 0, kRoadZ0 - kKerbStone}, {x, 0, kRoadZ1 + kKerbStone}, 1.1f, 0.3f);
        for (float z = kRoadZ0 + 0.8f; z < kRoadZ1; z += 1.6f)
            p.Prop("bollard", p.pools().Pooled("bollard", 2, [](uint64_t s) { return MakeBollard(s); }), {x, 0, z}, 0,
                   60);
    }

    // The park: lawns, gravel paths between its gates, trees, benches and the playground.
    p.Lawn({{kParkX0, 0, kParkZ0}, {kParkX1, 0, kParkZ1}}, 2.2f);
    p.Railing({kParkX0, 0, kParkZ0}, {kParkX1, 0, kParkZ0}, {16, 38});
    p.Railing({kParkX1, 0, kParkZ0}, {kParkX1, 0, kParkZ1}, {15, 44});
    p.Hedge({kParkX0 - 1, 0, kParkZ0}, {kParkX0 - 1, 0, kGardenZ1 + 2});
    {
        const Vec3 gateS(18, 0, kParkZ0), gateS2(40, 0, kParkZ0), gateE(kParkX1, 0, 29.5f), gateE2(kParkX1, 0, 58.5f);
        const Vec3 hub(26, 0, 40), north(27, 0, kParkZ1 + 1);
        p.GravelPath(gateS, hub, 2.2f);
        p.GravelPath(gateS2, hub, 2.2f);
        p.GravelPath(hub, gateE, 2.2f);
        p.GravelPath(hub, {30, 0, 56}, 2.2f);
        p.GravelPath({30, 0, 56}, north, 2.2f);
        p.GravelPath({30, 0, 56}, gateE2, 2.2f);
    }
    const Vec3 trees[] = {{8, 0, 20}, {4.5f, 0, 45}, {12, 0, 47}, {44, 0, 24}, {46, 0, 48},
                          {8, 0, 64}, {38, 0, 65},   {20, 0, 54}, {44, 0, 36}, {5, 0, 56}};
    for (size_t i = 0; i < std::size(trees); ++i)
        p.Tree(i % 3 == 0 ? TreeKind::Birch : TreeKind::Round, trees[i] + Vec3(0, kH, 0));
    p.Bench({24.5f, kH, 43.5f}, 180);
    p.Bench({31, kH, 36.5f}, -40);
    p.Bench({22, kH, 24}, 70);
    for (float z : {50.0f, 60.0f}) p.Bench({3.2f, kH, z}, 90);
    for (const Vec3& at : {Vec3(15, 0, 42), Vec3(35, 0, 46), Vec3(46, 0, 62), Vec3(10, 0, 52)})
        p.Bush(at + Vec3(0, kH, 0));
    // Flower beds along the paths, butterflies at them, and tufts over the lawns.
    const Vec3 beds[] = {{20.5f, 0, 34}, {33, 0, 40}, {24, 0, 57}, {36, 0, 59}, {14, 0, 20}, {42, 0, 30}};
    for (size_t i = 0; i < std::size(beds); ++i) {
        const Vec3 bed = beds[i] + Vec3(0, kH, 0);
        const float yaw = static_cast<float>(i % 3) * 60.0f;
        p.Put("flower bed", p.pools().Pooled("flower bed", 3, [](uint64_t s) { return MakeFlowerBed(2.6f, 1.1f, s); }),
              bed, yaw)
            .cullDistance = 70;
        p.Standing("flower bed", bed, {2.6f, 0.4f, 1.1f}, yaw);
    }
    for (const Vec3& home :
         {Vec3(22, 0.9f, 34), Vec3(36, 0.9f, 59), Vec3(11, 1.1f, 75), Vec3(42, 1.1f, 84), Vec3(90, 1.0f, 59)}) {
        ButterflyModel b = MakeButterfly(p.Seed());
        plan.butterflies.push_back({Planner::Share(std::move(b.body)), Planner::Share(std::move(b.wing)), home});
    }
    p.Tufts({{kParkX0 + 1, 0, kParkZ0 + 1}, {kParkX1 - 1, 0, kParkZ1 - 1}}, 420, {{{3, 0, 25}, {15, 0, 41}}});

    // The playground in the park's west corner, on a bed of bark: swings, a slide, a seesaw and a sandpit.
    p.Put("playground bed", kit::BevelBox({11, 0.06f, 15}, 0.03f, engine::Mix(pal::kWood, pal::kSand, 0.45f)),
          {9, kH + 0.01f, 33}, 0, false);
    p.Put("swings", MakeSwings(p.Seed()), {8, kH, 29.5f});
    p.Standing("swings", {8, kH, 29.5f}, {3.6f, 2.4f, 1.9f});
    p.Put("slide", MakeSlide(p.Seed()), {8.5f, kH, 37});
    p.Standing("slide", {9.6f, kH, 37}, {4.6f, 1.6f, 1.4f});
    p.Put("seesaw", MakeSeesaw(p.Seed()), {12.5f, kH, 26.5f}, 90);
    p.Standing("seesaw", {12.5f, kH, 26.5f}, {0.5f, 0.8f, 3.0f});
    p.Put("sandpit", MakeSandpit(p.Seed()), {5.2f, kH, 34});
    p.Standing("sandpit", {5.2f, kH, 34}, {3, 0.3f, 3});

    // The lane north from the street between the park and the yard, and the quiet lane off it to the east.
    p.Paving("lane", {{kLaneX0, 0, kNorthPavement}, {kLaneX1, 0, kNorth}}, 1.2f);
    p.Paving("quiet lane", {{kLaneX1, 0, kQuietZ0}, {kEast, 0, kQuietZ1}}, 1.2f);

    // The recycling yard: paved, closed by a railing with gates from the street and the lane.
    p.Paving("yard", {{kYardX0, 0, kYardZ0}, {kYardX1, 0, kYardZ1}}, 1.5f);
    p.Railing({kYardX0, 0, kYardZ0}, {kYardX1, 0, kYardZ0}, {13});
    p.Railing({kYardX0, 0, kYardZ0}, {kYardX0, 0, kYardZ1}, {9.5f, 27.5f});
    p.Railing({kYardX0, 0, kYardZ1}, {kYardX1, 0, kYardZ1}, {14});
    p.Railing({kYardX1, 0, kYardZ0}, {kYardX1, 0, kYardZ1}, {16});
    // The shed along the yard's west side, its doors to the bins; the cork board hangs on its east wall.
    p.Put("recycling shed", MakeRecyclingShed(4.7f, 10, p.Seed()), {61.35f, kH, 34});
    p.Standing("recycling shed", {61.35f, kH, 34}, {4.8f, 3.8f, 10.1f});
    p.Put("wheelbarrow", MakeWheelbarrow(p.Seed()), {77, kH, 43.5f}, 30);
    p.Standing("wheelbarrow", {77, kH, 43.5f}, {1.4f, 0.8f, 0.7f}, 30);
    // Skips along the east side, pallets in the corner by the street.
    for (float z : {36.0f, 41.0f}) {
        p.Put("skip", MakeSkip(p.Seed()), {83, kH, z}, 90);
        p.Standing("skip", {83, kH, z}, {1.9f, 1.4f, 4.1f});
    }
    // Yellow lines keep a walkway clear along the shed's front and mark the gates; planters soften the corners,
    // and a sign of turning arrows stands by the gate from the street.
    const engine::Color paint = engine::Mix(pal::kSun, pal::kWallLight, 0.2f);
    for (const auto& [from, to] :
         {std::pair{Vec3(59, 0, 28.2f), Vec3(64, 0, 28.2f)}, std::pair{Vec3(64, 0, 28.2f), Vec3(64, 0, 29)},
          std::pair{Vec3(69.5f, 0, 15.2f), Vec3(72.5f, 0, 15.2f)},
          std::pair{Vec3(70.5f, 0, 45.3f), Vec3(73.5f, 0, 45.3f)}}) {
        const float length = glm::length(to - from);
        p.Put("yard line", kit::BevelBox({length + 0.12f, 0.01f, 0.12f}, 0, paint),
              (from + to) * 0.5f + Vec3(0, kH + 0.005f, 0), Planner::YawAlong(from, to), false);
    }
    for (const Vec3& at : {Vec3(59.2f, 0, 45), Vec3(85, 0, 45), Vec3(85, 0, 15.5f)}) {
        p.Put("planter", p.pools().Pooled("planter", 2, [](uint64_t s) { return MakePlanter(s); }), at + Vec3(0, kH, 0),
              0);
        p.Standing("planter", at + Vec3(0, kH, 0), {1.6f, 0.55f, 0.8f});
    }
    {
        Mesh sign = kit::Lathe({{0.05f, 0}, {0.05f, 2.2f}}, 8, pal::kInk);
        kit::AppendTransformed(sign, kit::Lathe({{0.45f, -0.04f}, {0.45f, 0.04f}}, 16, pal::kLeaf),
                               kit::Pose({0, 2.4f, 0}, {-90, 0, 0}));
        kit::AppendTransformed(sign, kit::Lathe({{0.36f, -0.05f}, {0.36f, 0.05f}}, 16, pal::kWallLight),
                               kit::Pose({0, 2.4f, 0}, {-90, 0, 0}));
        for (int i = 0; i < 3; ++i)
            kit::AppendTransformed(sign, kit::BevelBox({0.3f, 0.08f, 0.12f}, 0, pal::kLeaf),
                                   kit::Pose({0, 2.4f, 0}, {0, 0, i * 120.0f}) * kit::Pose({0, 0.15f, 0}, {0, 0, -30}));
        p.Put("yard sign", std::move(sign), {68.8f, kH, 14.2f});
        p.Standing("yard sign", {68.8f, kH, 14.2f}, {0.2f, 2.8f, 0.2f});
    }
    p.Put("pallets", MakePallets(p.Seed()), {60.5f, kH, 17}, 10);
    p.Put("pallets", MakePallets(p.Seed()), {60.3f, kH, 19}, -8);
    p.Standing("pallets", {60.4f, kH, 18}, {1.4f, 0.7f, 3});
    for (const Vec3& at : {Vec3(84.3f, 0, 17), Vec3(84.3f, 0, 19.5f)}) p.Bush(at + Vec3(0, kH, 0));
    // Banks for bottles, paper and packaging along the east railing, their openings towards the yard, so that
    // the yard reads as a place for sorting from across the park.
    for (const auto& [kind, z] : {std::pair{WasteKind::Glass, 23.0f}, std::pair{WasteKind::Paper, 25.4f},
                                  std::pair{WasteKind::Plastic, 27.8f}}) {
        const Vec3 at(84.4f, kH, z);
        p.Put("recycling bank", MakeRecyclingBank(WasteColour(kind), p.Seed()), at, -90);
        p.Standing("recycling bank", at, {1.5f, 1.9f, 1.5f});
    }

    // The little square east of the yard, with trees in grates, benches and bikes.
    p.Paving("little square", {{kYardX1 + 0.5f, 0, kNorthPavement}, {kEast, 0, kQuietZ0}}, 1.1f);
    for (const Vec3& at : {Vec3(92, 0, 24), Vec3(104, 0, 24), Vec3(92, 0, 40), Vec3(104, 0, 40)})
        p.StreetTree(at + Vec3(0, kH, 0));
    p.Bench({98, kH, 24}, 0);
    p.Bench({98, kH, 40}, 180);
    // A fountain in the square's middle, so that the view along the quiet lane and from the yard ends on something.
    p.Put("fountain", MakeFountain(p.Seed()), {102, kH, 32});
    p.Standing("fountain", {102, kH, 32}, {2 * kFountainRadius, 0.9f, 2 * kFountainRadius});
    p.Prop("bike stand", p.Share(MakeBikeStand(p.Seed())), {96, kH, 32}, 90);
    for (float z : {31.3f, 32.7f}) p.Prop("bicycle", p.Share(MakeBicycle(p.Seed())), {96, kH, z}, 0);
    p.Standing("bike stand", {96, kH, 32}, {0.8f, 1.1f, 2.2f});

    // The zero-waste house on the quiet lane's north side, its front garden towards the lane.
    {
        ZeroWasteHouseModel house = MakeZeroWasteHouse(p.Seed());
        const Vec3 front(86, kH, 62.25f);
        p.Put("zero-waste house", std::move(house.shell), front);
        p.Put("zero-waste house windows", std::move(house.windows), front, 0, false);
        p.Standing("zero-waste house", front + Vec3(0, 0, house.size.z / 2), {house.size.x, 7, house.size.z});
        for (float x : {-1.15f, 1.15f}) p.Standing("zero-waste porch", front + Vec3(x, 0, -1.3f), {0.2f, 3, 0.2f});
    }
    p.Fence({79, 0, 56}, {93, 0, 56}, 7);
    p.Lawn({{79, 0, 56}, {93, 0, 62}}, 1.6f);
    // Its neighbours along the lane, with a tree in each gap beside it.
    for (float x : {78.0f, 95.0f}) p.Tree(TreeKind::Round, {x, kH, 58.2f});
    p.Terraces({kLaneX1 + 1, kH, 62}, {78, kH, 62}, false, false);
    p.Terraces({94, kH, 62}, {kEast, kH, 62}, false, false);

    // The community garden behind the park: fenced, its gate facing the park's path.
    p.Fence({kParkX0, 0, kGardenZ0}, {kLaneX0 - 1, 0, kGardenZ0}, 25);
    p.Fence({kLaneX0 - 1, 0, kGardenZ0}, {kLaneX0 - 1, 0, kGardenZ1}, 8);
    p.Lawn({{kParkX0, 0, kGardenZ0}, {kLaneX0 - 1, 0, kGardenZ1}}, 2.5f);
    p.GravelPath({27, 0, kGardenZ0}, {27, 0, 72.5f}, 2.0f);
    p.Put("compost yard", kit::BevelBox({15, 0.04f, 6}, 0.015f, engine::Mix(pal::kSand, pal::kStone, 0.45f)),
          {27, kH + 0.01f, 76}, 0, false);
    p.GravelPath({4, 0, 81.5f}, {48, 0, 81.5f}, 1.6f);
    // Raised beds either side of the heaps, in rows with room to walk between.
    for (float x0 : {4.5f, 36.5f})
        for (int i = 0; i < 3; ++i)
            for (float z : {73.5f, 77.0f, 85.5f}) {
                const Vec3 bed(x0 + 1.6f + i * 3.8f, kH, z);
                p.Put("raised bed",
                      p.pools().Pooled("raised bed", 4, [](uint64_t s) { return MakeRaisedBed(3.0f, 1.3f, s); }), bed,
                      0)
                    .cullDistance = 60;
                p.Standing("raised bed", bed, {3.0f, 0.5f, 1.3f});
            }
    p.Put("tool shed", MakeToolShed(p.Seed()), {21, kH, 87});
    p.Standing("tool shed", {21, kH, 87}, {2.3f, 2.2f, 1.7f});
    p.Put("water butt", MakeWaterButt(p.Seed()), {33.5f, kH, 86.5f});
    p.Standing("water butt", {33.5f, kH, 86.5f}, {0.8f, 1.2f, 0.8f});
    p.Put("wheelbarrow", MakeWheelbarrow(p.Seed()), {17.5f, kH, 79.5f}, 60);
    p.Standing("wheelbarrow", {17.5f, kH, 79.5f}, {1.4f, 0.8f, 0.7f}, 60);
    for (const Vec3& at : {Vec3(4, 0, 71), Vec3(47, 0, 88), Vec3(4.5f, 0, 88)})
        p.Tree(TreeKind::Fruit, at + Vec3(0, kH, 0));
    // Trees and benches along the quiet lane.
    for (float x : {64.0f, 100.0f}) p.StreetTree({x, kH, 55.8f});
    p.Bench({72, kH, 55.6f}, 180);

    // The terraces closing the quarter's north, west and east.
    p.Terraces({-2, kH, kNorth}, {kEast + 1, kH, kNorth}, false, true);
    p.Terraces({kWest - 2.5f, kH, kNorthPavement + 0.5f}, {kWest - 2.5f, kH, kNorth + 10}, false, true);
    p.Terraces({kEast + 1, kH, kNorth + 10}, {kEast + 1, kH, kNorthPavement + 0.5f}, false, true);
    // Beyond the railings the street runs on between shops, so its ends never show.
    p.Terraces({-30, kH, kNorthPavement}, {-13, kH, kNorthPavement}, true, true);
    p.Terraces({122, kH, kNorthPavement}, {140, kH, kNorthPavement}, true, true);
    // Far down the street both ways, a row across its end closes the view.
    p.Terraces({-40, kH, -14}, {-40, kH, 26}, false, false);
    p.Terraces({150, kH, 26}, {150, kH, -14}, false, false);
    p.Block("west edge", {kWest - 1.5f, 5, 40}, {1, 10, 110});
    p.Block("east edge", {kEast + 0.8f, 5, 40}, {1, 10, 110});
    p.Block("north edge", {55, 5, kNorth + 0.5f}, {130, 10, 1});

    // Clouds over it all, and hills far off down the street's ends.
    for (int i = 0; i < 10; ++i) {
        const float ang = i * 2 * engine::kPi / 10 + rnd.Range(-0.1f, 0.1f);
        p.Put("far hill", MakeHill(rnd.Range(50, 70), rnd.Range(18, 28), p.Seed()),
              {55 + std::cos(ang) * 230, 0, 40 + std::sin(ang) * 200}, 0, false);
    }
    for (int i = 0; i < 14; ++i) {
        const Vec3 at(-100 + i * 22 + rnd.Range(-6, 6), rnd.Range(40, 55), rnd.Range(-80.0f, 160.0f));
        LevelPiece& cloud = p.Put("cloud", p.Share(MakeCloud(p.Seed())), at, rnd.Range(-20, 20), false);
        cloud.kind = Kind::Cloud;
        cloud.scale = rnd.Range(1.8f, 2.6f);
    }

    CityFixtures& f = plan.fixtures;
    const float litter[][2] = {{18, 30}, {26, 38}, {34, 30}, {22, 48}, {32, 52},
                               {40, 42}, {16, 58}, {28, 62}, {42, 56}, {36, 22}};
    for (size_t i = 0; i < std::size(litter); ++i)
        f.litter.push_back(At("Litter " + std::to_string(i + 1), litter[i][0], litter[i][1]));
    const char* bins[] = {"Plastic bin", "Paper bin", "Glass bin", "Metal bin", "Organic bin"};
    for (int i = 0; i < 5; ++i) f.bins.push_back(At(bins[i], 66 + i * 2.5f, 22));
    f.corkBoard = At("Cork board", 64, 34, 90);
    for (int i = 0; i < 3; ++i) f.compostHeaps.push_back(At("Compost heap " + std::to_string(i + 1), 22 + i * 5, 76));
    f.zeroWasteDoor = At("Zero-waste house door", 86, 62, 180);
    for (int i = 0; i < 5; ++i)
        f.quizRooms.push_back({"Quiz room " + std::to_string(i + 1), {20 + i * 16, -30, 40}, 0});

    plan.ground = Planner::Share(GroundMesh(outer, plan.raised));
    return p.Take();
}

}  // namespace filiz
