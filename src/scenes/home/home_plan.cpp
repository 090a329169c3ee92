// Where everything in the home goes. The rooms' sizes follow the floor plan in home_layout.h; furniture stands
// against the walls so that the middle of each room stays free for the character and its camera.
#include <algorithm>
#include <cmath>

#include "art/kit/kit_random.h"
#include "art/kit/operations.h"
#include "art/models/garden.h"
#include "art/models/home/bathroom.h"
#include "art/models/home/hall.h"
#include "art/models/home/kitchen.h"
#include "art/models/home/living_room.h"
#include "art/models/home/openable_parts.h"
#include "art/models/home/room_shell.h"
#include "art/models/home/water_bath.h"
#include "art/models/trees.h"
#include "art/palette.h"
#include "scenes/home/home_layout.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::MeshPtr;
using engine::Mix;
using engine::Vec3;
using Support = HomePiece::Support;
namespace pal = palette;

namespace {

constexpr float kHalfWall = kWallThickness / 2;

// The rooms' walls lie on these lines (metres); see the floor plan in the header.
constexpr float kLivingLeft = -12, kHallLeft = -3, kHallRight = 3, kBathRight = 6, kKitchenRight = 12;
constexpr float kFront = 0, kHallBack = 9, kLivingBack = 12, kBathBack = 15;
constexpr float kSideDoorZ = 4.5f;  ///< where the living room's and the kitchen's doors open off the hall

/// Faces of a wall along z: its -z face (back) looks towards +x once it is turned.
constexpr float kAlongZ = -90;

struct RoomPaint {
    Color hall = Mix(pal::kWallLight, pal::kSun, 0.18f);
    Color living = Mix(pal::kWall, pal::kLeafLight, 0.22f);
    Color kitchen = Mix(pal::kWallLight, pal::kWater, 0.16f);
    Color bath = Mix(pal::kWallLight, pal::kLavender, 0.12f);
    Color outside = Mix(pal::kWall, pal::kCoral, 0.15f);
};

class Planner {
public:
    explicit Planner(uint64_t seed) : rnd_(seed) {}

    uint64_t Seed() { return rnd_.Next(); }
    kit::KitRandom& Random() { return rnd_; }
    HomePlan& plan() { return *plan_; }
    std::shared_ptr<HomePlan> Take() { return std::move(plan_); }

    static MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

    void Put(std::string name, Mesh mesh, Vec3 at, float yaw = 0, Support support = Support::Floor,
             bool castsShadow = true) {
        plan_->pieces.push_back({std::move(name), Share(std::move(mesh)), at, yaw, support, castsShadow});
    }
    void Put(std::string name, MeshPtr mesh, Vec3 at, float yaw = 0, Support support = Support::Floor,
             bool castsShadow = true) {
        plan_->pieces.push_back({std::move(name), std::move(mesh), at, yaw, support, castsShadow});
    }
    /// A box that stops the character, given by two opposite corners on the floor and a height.
    void Block(std::string name, Vec3 a, Vec3 b, float height) {
        const Vec3 lo = glm::min(a, b), hi = glm::max(a, b);
        plan_->blocks.push_back({std::move(name),
                                 {(lo.x + hi.x) / 2, height / 2, (lo.z + hi.z) / 2},
                                 {hi.x - lo.x, height, hi.z - lo.z},
                                 0});
    }
    /// A unit of `width` and `depth` standing with its back to a wall, its front to `yaw` (as the models' -z).
    void BlockAt(std::string name, Vec3 at, float yaw, float width, float depth, float height, float back = 0) {
        const Vec3 front = Forward(yaw), side = glm::cross(Vec3(0, 1, 0), front);
        const Vec3 c = at + front * (depth / 2 - back);
        const Vec3 half = glm::abs(side) * (width / 2) + glm::abs(front) * (depth / 2);
        Block(std::move(name), c - half, c + half, height);
    }

    /// A wall on a line from `a` to `b` (along x or along z) with its openings given along it; door and window
    /// frames go in with it, and its solid parts become colliders.
    void Wall(const char* name, Vec3 a, Vec3 b, std::vector<WallOpening> openings, WallPaint paint,
              std::vector<float> windowsAt = {}, float windowWidth = 1.8f, float sill = 0.9f, float top = 2.4f) {
        const bool alongX = std::abs(b.x - a.x) > std::abs(b.z - a.z);
        const float length = alongX ? b.x - a.x : b.z - a.z;
        const float yaw = alongX ? 0 : kAlongZ;
        for (float at : windowsAt) openings.push_back({at - windowWidth / 2, at + windowWidth / 2, sill, top});
        Put(name, MakeWall(length, openings, paint), a, yaw, Support::Floor);
        const Vec3 along = alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        for (float at : windowsAt) {
            WindowModel window = MakeWindow(windowWidth, top - sill, Seed());
            const Vec3 centre = a + along * at + Vec3(0, (sill + top) / 2, 0);
            // The sill belongs on the room's side; the wall's -z face is the room's when it is painted so.
            const float facing = paint.skirtBack ? yaw : yaw + 180;
            Put("window", std::move(window.frame), centre, facing, Support::Wall);
            Put("window glass", std::move(window.glass), centre, facing, Support::Wall, false);
        }
        // Colliders: the wall between its doors, full height; windows stay solid to the character.
        float from = 0;
        std::vector<WallOpening> doors;
        for (const WallOpening& o : openings)
            if (o.bottom < 0.01f) doors.push_back(o);
        std::sort(doors.begin(), doors.end(),
                  [](const WallOpening& x, const WallOpening& y) { return x.from < y.from; });
        const Vec3 across = alongX ? Vec3(0, 0, kHalfWall) : Vec3(kHalfWall, 0, 0);
        auto solid = [&](float s, float e) {
            if (e - s > 0.01f) Block(name, a + along * s - across, a + along * e + across, kRoomHeight);
        };
        for (const WallOpening& d : doors) {
            solid(from, d.from);
            from = d.to;
            // The wall over the door is solid too, to the follow camera that passes there.
            const Vec3 lo = a + along * d.from - across + Vec3(0, d.top, 0), hi = a + along * d.to + across;
            plan_->blocks.push_back({std::string(name) + " over the door",
                                     {(lo.x + hi.x) / 2, (d.top + kRoomHeight) / 2, (lo.z + hi.z) / 2},
                                     glm::abs(Vec3(hi.x - lo.x, kRoomHeight - d.top, hi.z - lo.z)),
                                     0});
        }
        solid(from, length);
    }

    void Doorway(HomeRoom from, HomeRoom to, Vec3 centre, bool alongX) {
        plan_->doorways.push_back({from, to, centre, kDoorWidth, kDoorHeight, alongX});
        Put("door frame", MakeDoorFrame(pal::kWallLight), centre, alongX ? 0 : kAlongZ, Support::Floor);
    }

    /// A part that swings about a vertical hinge by a quarter turn towards `toward`.
    HomeMovingPart& Swing(std::string name, HomeOpenableKind kind, Mesh mesh, Vec3 hinge, float yaw, Vec3 size,
                          Vec3 boxCentre, Vec3 toward, float degrees = 90) {
        HomeMovingPart part{std::move(name), kind, Share(std::move(mesh)), hinge, yaw, {0, 1, 0}, 0, Vec3(0), size,
                            boxCentre};
        part.openToward = toward;
        // Pick the way round that brings the far edge nearer the side it opens to.
        const engine::Mat4 frame = kit::Pose(hinge, {0, yaw, 0});
        float best = 1e9f;
        for (float sign : {-1.0f, 1.0f}) {
            const Vec3 edge = Vec3(frame * kit::Pose({}, {0, sign * degrees, 0}) * engine::Vec4(boxCentre * 2.0f, 1));
            const float d = glm::length(edge - toward);
            if (d < best) best = d, part.openTurn = sign * degrees;
        }
        plan_->movingParts.push_back(std::move(part));
        return plan_->movingParts.back();
    }
    HomeMovingPart& Slide(std::string name, HomeOpenableKind kind, Mesh mesh, Vec3 at, float yaw, Vec3 size,
                          Vec3 boxCentre, Vec3 slide, Vec3 toward) {
        HomeMovingPart part{std::move(name), kind, Share(std::move(mesh)), at, yaw, {0, 1, 0}, 0, slide, size,
                            boxCentre};
        part.openToward = toward;
        plan_->movingParts.push_back(std::move(part));
        return plan_->movingParts.back();
    }

    /// The way a model placed with `yaw` faces: its -z turned.
    static Vec3 Forward(float yaw) {
        const float r = yaw * engine::kDegToRad;
        return {-std::sin(r), 0, -std::cos(r)};
    }
    /// A point given in a placed model's own space.
    static Vec3 Place(Vec3 at, float yaw, Vec3 local) {
        return Vec3(kit::Pose(at, {0, yaw, 0}) * engine::Vec4(local, 1));
    }

private:
    kit::KitRandom rnd_;
    std::shared_ptr<HomePlan> plan_ = std::make_shared<HomePlan>();
};

void PlanShell(Planner& p, const RoomPaint& paint) {
    HomePlan& plan = p.plan();
    auto room = [&](HomeRoom r, const char* name, float x0, float z0, float x1, float z1) {
        plan.rooms.push_back(
            {r, name, {{x0 + kHalfWall, 0, z0 + kHalfWall}, {x1 - kHalfWall, kRoomHeight, z1 - kHalfWall}}});
    };
    room(HomeRoom::Hall, "hall", kHallLeft, kFront, kHallRight, kHallBack);
    room(HomeRoom::LivingRoom, "living room", kLivingLeft, kFront, kHallLeft, kLivingBack);
    room(HomeRoom::Kitchen, "kitchen", kHallRight, kFront, kKitchenRight, kHallBack);
    room(HomeRoom::Bathroom, "bathroom", kHallLeft, kHallBack, kBathRight, kBathBack);

    // Floors: planks in the hall and the living room, tiles in the kitchen and the bathroom.
    for (const HomeRoomArea& r : plan.rooms) {
        const Vec3 size = r.floor.Size() + Vec3(kWallThickness, 0, kWallThickness);
        const Vec3 centre{r.floor.Center().x, 0, r.floor.Center().z};
        Mesh floor;
        switch (r.room) {
            case HomeRoom::Hall:
                floor = MakePlankFloor(size.x, size.z, Mix(pal::kWood, pal::kSand, 0.35f), p.Seed());
                break;
            case HomeRoom::LivingRoom:
                floor = MakePlankFloor(size.x, size.z, pal::kWood, p.Seed());
                break;
            case HomeRoom::Kitchen:
                floor = MakeTileFloor(size.x, size.z, 0.6f, pal::kWallLight, Mix(pal::kTeal, pal::kWallLight, 0.55f),
                                      p.Seed());
                break;
            case HomeRoom::Bathroom:
                floor = MakeTileFloor(size.x, size.z, 0.45f, pal::kWallLight, Mix(pal::kWater, pal::kWallLight, 0.5f),
                                      p.Seed());
                break;
        }
        p.Put(r.name + " floor", std::move(floor), centre, 0, Support::Ground, false);
        p.Put(r.name + " ceiling", MakeCeiling(size.x, size.z, pal::kWallLight), {centre.x, kRoomHeight, centre.z}, 0,
              Support::Ceiling, false);
        p.Put("ceiling lamp", MakeCeilingLamp(p.Seed()), {centre.x, kRoomHeight, centre.z}, 0, Support::Ceiling, false);
        plan.lights.push_back({centre.x, kRoomHeight - 0.95f, centre.z});
    }
    plan.lights.push_back({-7.5f, kRoomHeight - 0.6f, 9.5f});  // a second lamp for the long living room

    const float door = kDoorWidth / 2;
    const float T = kHalfWall;
    // Front: the outside below -z; the living room's and the kitchen's windows, the front door in the hall.
    p.Wall("front wall", {kLivingLeft - T, 0, kFront}, {kHallLeft, 0, kFront}, {},
           {paint.outside, paint.living, false, true}, {4.5f}, 2.2f);
    p.Wall("front wall", {kHallLeft, 0, kFront}, {kHallRight, 0, kFront}, {{3 - door, 3 + door}},
           {paint.outside, paint.hall, false, true});
    p.Wall("front wall", {kHallRight, 0, kFront}, {kKitchenRight + T, 0, kFront}, {},
           {paint.outside, paint.kitchen, false, true}, {5.0f}, 2.0f);
    p.Put("front door", MakeFrontDoor(Mix(pal::kTeal, pal::kInk, 0.1f)), {0, 0, kFront}, 180, Support::Floor);
    p.Block("front door", {-door, 0, kFront - T}, {door, 0, kFront + T}, kDoorHeight);
    // The hall's back wall, with the bathroom door; the kitchen's back, half shared with the bathroom.
    p.Wall("hall back wall", {kHallLeft, 0, kHallBack}, {kHallRight, 0, kHallBack}, {{3 - door, 3 + door}},
           {paint.hall, paint.bath});
    p.Wall("kitchen back wall", {kHallRight, 0, kHallBack}, {kBathRight, 0, kHallBack}, {},
           {paint.kitchen, paint.bath});
    p.Wall("kitchen back wall", {kBathRight, 0, kHallBack}, {kKitchenRight + T, 0, kHallBack}, {},
           {paint.kitchen, paint.outside, true, false}, {4.3f}, 1.5f, 1.35f, 2.35f);
    p.Wall("living back wall", {kLivingLeft - T, 0, kLivingBack}, {kHallLeft, 0, kLivingBack}, {},
           {paint.living, paint.outside, true, false}, {7.0f}, 1.6f);
    p.Wall("bathroom back wall", {kHallLeft - T, 0, kBathBack}, {kBathRight + T, 0, kBathBack}, {},
           {paint.bath, paint.outside, true, false}, {4.5f}, 1.0f, 1.7f, 2.5f);
    // Walls along z: their back face looks towards +x.
    p.Wall("living side wall", {kLivingLeft, 0, kFront - T}, {kLivingLeft, 0, kLivingBack + T}, {},
           {paint.living, paint.outside, true, false}, {9.4f}, 1.8f);
    p.Wall("hall left wall", {kHallLeft, 0, kFront}, {kHallLeft, 0, kHallBack},
           {{kSideDoorZ - door, kSideDoorZ + door}}, {paint.hall, paint.living});
    p.Wall("bathroom left wall", {kHallLeft, 0, kHallBack}, {kHallLeft, 0, kLivingBack}, {},
           {paint.bath, paint.living});
    p.Wall("bathroom left wall", {kHallLeft, 0, kLivingBack}, {kHallLeft, 0, kBathBack}, {},
           {paint.bath, paint.outside, true, false});
    p.Wall("hall right wall", {kHallRight, 0, kFront}, {kHallRight, 0, kHallBack},
           {{kSideDoorZ - door, kSideDoorZ + door}}, {paint.kitchen, paint.hall});
    p.Wall("bathroom right wall", {kBathRight, 0, kHallBack}, {kBathRight, 0, kBathBack}, {},
           {paint.outside, paint.bath, false, true});
    p.Wall("kitchen side wall", {kKitchenRight, 0, kFront - T}, {kKitchenRight, 0, kHallBack + T}, {},
           {paint.outside, paint.kitchen, false, true}, {3.0f}, 1.6f, 1.3f, 2.4f);

    p.Doorway(HomeRoom::Hall, HomeRoom::LivingRoom, {kHallLeft, 0, kSideDoorZ}, false);
    p.Doorway(HomeRoom::Hall, HomeRoom::Kitchen, {kHallRight, 0, kSideDoorZ}, false);
    p.Doorway(HomeRoom::Hall, HomeRoom::Bathroom, {0, 0, kHallBack}, true);

    const Vec3 leaf{kDoorWidth - 0.02f, kDoorHeight, 0.05f};
    const Vec3 leafCentre{kDoorWidth / 2, kDoorHeight / 2, 0};
    const Color doorPaint = Mix(pal::kWallLight, pal::kWood, 0.15f);
    p.Swing("living room door", HomeOpenableKind::Door, MakeDoorLeaf(kDoorWidth, kDoorHeight, doorPaint),
            {kHallLeft, 0, kSideDoorZ - door}, kAlongZ, leaf, leafCentre, {kHallLeft - 1, 0, kSideDoorZ - door});
    p.Swing("kitchen door", HomeOpenableKind::Door, MakeDoorLeaf(kDoorWidth, kDoorHeight, doorPaint),
            {kHallRight, 0, kSideDoorZ - door}, kAlongZ, leaf, leafCentre, {kHallRight + 1, 0, kSideDoorZ - door});
    p.Swing("bathroom door", HomeOpenableKind::SideDoor,
            MakeDoorLeaf(kDoorWidth, kDoorHeight, Mix(pal::kWallLight, pal::kLavender, 0.3f)), {-door, 0, kHallBack}, 0,
            leaf, leafCentre, {-door, 0, kHallBack + 1});

    // Outside the windows: a lawn, a hedge and a few trees, so that no window looks out on nothing.
    p.Put("lawn", MakeLawn(70, 60, 2.0f, p.Seed()), {0, -0.06f, 7}, 0, Support::Ground, false);
    for (const auto& [a, b] :
         {std::pair{Vec3(-20, 0, -6), Vec3(20, 0, -6)}, std::pair{Vec3(-20, 0, 21), Vec3(20, 0, 21)},
          std::pair{Vec3(-19, 0, -6), Vec3(-19, 0, 21)}, std::pair{Vec3(19, 0, -6), Vec3(19, 0, 21)}}) {
        const float length = glm::length(b - a);
        const int pieces = static_cast<int>(length / 4);
        const float yaw = std::atan2(b.z - a.z, b.x - a.x) * -engine::kRadToDeg;
        for (int i = 0; i < pieces; ++i)
            p.Put("hedge", MakeHedge(length / pieces + 0.2f, p.Seed()), a + (b - a) * ((i + 0.5f) / pieces), yaw,
                  Support::Ground);
    }
    for (const Vec3 at : {Vec3(-9, 0, -3.5f), Vec3(8, 0, -3.8f), Vec3(-16, 0, 9), Vec3(16, 0, 4), Vec3(-7, 0, 17),
                          Vec3(10, 0, 13), Vec3(2, 0, 18.5f)})
        p.Put("tree", MakeTree(static_cast<TreeKind>(p.Random().Int(0, 3)), p.Seed()), at, p.Random().Range(0, 360),
              Support::Ground);
    for (const Vec3 at : {Vec3(-4.5f, 0, -1.2f), Vec3(4.5f, 0, -1.3f), Vec3(-13.2f, 0, 4), Vec3(13.3f, 0, 6.5f),
                          Vec3(-5, 0, 13.2f), Vec3(8, 0, 10.2f)})
        p.Put("bush", MakeBush(p.Seed()), at, p.Random().Range(0, 360), Support::Ground);
}

void PlanHall(Planner& p) {
    HomePlan& plan = p.plan();
    const HomeRoomArea& hall = plan.Room(HomeRoom::Hall);
    const float left = hall.floor.min.x, right = hall.floor.max.x, front = hall.floor.min.z, back = hall.floor.max.z;
    // Far enough in from the front door that the follow camera has its room behind the child.
    plan.playerStart = {0, 0.05f, front + 2.6f};
    plan.playerStartYaw = 0;
    p.Put("hall runner", MakeRug(1.5f, 6.0f, Mix(pal::kCoral, pal::kWallLight, 0.35f), pal::kTeal, p.Seed()),
          {0, 0, front + 4.0f}, 0, Support::Floor, false);
    p.Put("coat rack", MakeCoatRack(p.Seed()), {left + 1.1f, 0, front}, 180, Support::Wall);
    p.Put("shoe bench", MakeShoeBench(p.Seed()), {right - 1.0f, 0, front}, 180);
    p.BlockAt("shoe bench", {right - 1.0f, 0, front}, 180, 1.1f, 0.45f, 0.6f);

    // The wardrobe against the left wall, behind the living room's door, with its two doors.
    const Vec3 wardrobe{left, 0, 7.0f};
    const float wy = kAlongZ;
    p.Put("wardrobe", MakeWardrobe(Mix(pal::kWallLight, pal::kWood, 0.25f), p.Seed()), wardrobe, wy);
    p.BlockAt("wardrobe", wardrobe, wy, kWardrobeWidth, kWardrobeDepth, kWardrobeHeight);
    const float dw = kWardrobeWidth / 2 - 0.03f, dh = kWardrobeHeight - 0.12f;
    const Color doorPaint = Mix(pal::kWallLight, pal::kWood, 0.3f);
    const Vec3 inFront = Planner::Place(wardrobe, wy, {0, 0, -kWardrobeDepth - 0.8f});
    p.Swing("wardrobe left door", HomeOpenableKind::Closet, MakeClosetDoor(dw, dh, doorPaint),
            Planner::Place(wardrobe, wy, {-kWardrobeWidth / 2 + 0.03f, 0.09f, -kWardrobeDepth - 0.02f}), wy,
            {dw, dh, 0.03f}, {dw / 2, dh / 2, 0}, inFront + Vec3(0, 0, -0.6f));
    p.Swing("wardrobe right door", HomeOpenableKind::Closet, MakeClosetDoor(dw, dh, doorPaint),
            Planner::Place(wardrobe, wy, {kWardrobeWidth / 2 - 0.03f, 0.09f, -kWardrobeDepth - 0.02f}), wy + 180,
            {dw, dh, 0.03f}, {dw / 2, dh / 2, 0}, inFront + Vec3(0, 0, 0.6f));

    const Vec3 table{right, 0, 7.0f};
    p.Put("side table", MakeSideTable(p.Seed()), table, 90);
    p.BlockAt("side table", table, 90, 0.7f, 0.4f, 0.85f);
    Mesh stem = MakeSunflowerStem();
    const float flowerScale = 1.3f;
    stem = kit::Transformed(stem, kit::Pose({}, {}, Vec3(flowerScale)));
    const Vec3 flower{right - 0.45f, 0, back - 0.55f};
    p.Put("sunflower", std::move(stem), flower, 0);
    p.Block("sunflower", flower - Vec3(0.25f, 0, 0.25f), flower + Vec3(0.25f, 0, 0.25f), 0.45f);
    plan.sunflowerHead = Planner::Share(kit::Transformed(MakeSunflowerHead(), kit::Pose({}, {}, Vec3(flowerScale))));
    plan.sunflowerHeadAt = flower + Vec3(0, 0.97f * flowerScale, 0);
    p.Put("potted plant", MakePottedPlant(1.0f, p.Seed()), {left + 0.45f, 0, back - 0.45f}, 0);
    p.Block("potted plant", {left, 0, back - 0.8f}, {left + 0.8f, 0, back}, 1.0f);
    p.Put("picture", MakePicture(0.9f, 0.65f, p.Seed()), {right, 1.7f, 2.2f}, 90, Support::Wall);
    p.Put("picture", MakePicture(0.6f, 0.8f, p.Seed()), {left, 1.75f, 2.4f}, kAlongZ, Support::Wall);

    plan.pickup = Planner::Share(MakeSeedPacket());
    plan.pickupAt = {1.0f, 0.45f, front + 5.2f};
}

void PlanLiving(Planner& p) {
    HomePlan& plan = p.plan();
    kit::KitRandom& rnd = p.Random();
    const HomeRoomArea& room = plan.Room(HomeRoom::LivingRoom);
    const float left = room.floor.min.x, right = room.floor.max.x, front = room.floor.min.z, back = room.floor.max.z;
    const float midZ = 5.0f;
    // The television on the outer wall, the sofa facing it across a rug with the coffee table.
    p.Put("tv cabinet", MakeTvCabinet(p.Seed()), {left, 0, midZ}, kAlongZ);
    p.BlockAt("tv cabinet", {left, 0, midZ}, kAlongZ, 1.8f, 0.5f, 1.45f);
    p.Put("rug", MakeRug(3.4f, 2.6f, Mix(pal::kLavender, pal::kWallLight, 0.4f), pal::kLavender, p.Seed()),
          {left + 2.7f, 0, midZ}, 90, Support::Floor, false);
    p.Put("coffee table", MakeCoffeeTable(p.Seed()), {left + 2.5f, 0, midZ}, 90);
    p.BlockAt("coffee table", {left + 2.5f, 0, midZ}, 90, 1.2f, 0.65f, 0.5f, 0.325f);
    const Vec3 sofa{left + 4.3f, 0, midZ};
    p.Put("sofa", MakeSofa(2.3f, Mix(pal::kTeal, pal::kWallLight, 0.2f), p.Seed()), sofa, 90);
    p.BlockAt("sofa", sofa, 90, 2.3f, 0.95f, 0.9f, 0.475f);
    const Vec3 chair{left + 1.9f, 0, midZ - 2.6f};
    p.Put("armchair", MakeArmchair(Mix(pal::kSun, pal::kCoral, 0.35f), p.Seed()), chair, 150);
    p.Block("armchair", chair - Vec3(0.55f, 0, 0.55f), chair + Vec3(0.55f, 0, 0.55f), 0.9f);
    // Books along the back wall, a lamp and plants in the corners, pictures on the hall's wall.
    p.Put("bookshelf", MakeBookshelf(2.2f, 2.1f, p.Seed()), {left + 3.4f, 0, back}, 0);
    p.BlockAt("bookshelf", {left + 3.4f, 0, back}, 0, 2.2f, 0.36f, 2.1f);
    p.Put("floor lamp", MakeFloorLamp(p.Seed()), {left + 0.5f, 0, back - 0.5f}, 0);
    p.Block("floor lamp", {left, 0, back - 0.8f}, {left + 0.8f, 0, back}, 1.6f);
    const Vec3 plants[] = {
        {left + 0.5f, 0, front + 0.5f}, {right - 0.5f, 0, back - 0.5f}, {sofa.x + 0.3f, 0, midZ + 1.75f}};
    for (const Vec3& at : plants) {
        p.Put("potted plant", MakePottedPlant(rnd.Range(0.9f, 1.4f), p.Seed()), at, rnd.Range(0, 360));
        p.Block("potted plant", at - Vec3(0.3f, 0, 0.3f), at + Vec3(0.3f, 0, 0.3f), 1.0f);
    }
    p.Put("sill plant", MakePottedPlant(0.35f, p.Seed()), {left + 4.2f, 0.82f, front + 0.08f}, 0, Support::Furniture);
    p.Put("sill plant", MakePottedPlant(0.3f, p.Seed()), {left + 5.0f, 0.82f, front + 0.08f}, 0, Support::Furniture);
    p.Put("picture", MakePicture(1.2f, 0.8f, p.Seed()), {right, 1.75f, 8.5f}, 90, Support::Wall);
    p.Put("picture", MakePicture(0.7f, 0.9f, p.Seed()), {right, 1.7f, 1.6f}, 90, Support::Wall);
    p.Put("picture", MakePicture(1.0f, 0.7f, p.Seed()), {left, 2.0f, midZ}, kAlongZ, Support::Wall);
    p.Put("side rug", MakeRug(1.8f, 1.2f, Mix(pal::kSun, pal::kWallLight, 0.4f), pal::kCoral, p.Seed()),
          {right - 2.2f, 0, back - 2.0f}, 20, Support::Floor, false);
    p.Put("toy box", MakeCounterUnit(0.7f, pal::kCoral, true, p.Seed()), {right - 0.9f, 0, back}, 0);
    p.BlockAt("toy box", {right - 0.9f, 0, back}, 0, 0.7f, 0.7f, 0.9f);
    p.Put("toys", MakeToys(p.Seed()), {right - 2.4f, 0, back - 2.0f}, 20);
    p.Block("toys", {right - 2.7f, 0, back - 2.35f}, {right - 1.7f, 0, back - 1.65f}, 0.35f);
    p.Put("toy shelf plant", MakePottedPlant(0.4f, p.Seed()), {right - 0.9f, kCounterHeight, back - 0.35f}, 0,
          Support::Furniture);
}

void PlanKitchen(Planner& p) {
    HomePlan& plan = p.plan();
    const HomeRoomArea& room = plan.Room(HomeRoom::Kitchen);
    const float left = room.floor.min.x, right = room.floor.max.x, back = room.floor.max.z;
    const Color front = Mix(pal::kTeal, pal::kWallLight, 0.45f);
    // The run along the back wall, left to right: fridge, cupboard, oven, drawers, sink, dish-washer, worktop.
    float x = left + 0.05f;
    auto next = [&](float width) {
        const float centre = x + width / 2;
        x += width;
        return Vec3(centre, 0, back);
    };
    const Vec3 fridge = next(0.75f);
    p.Put("fridge", MakeFridge(p.Seed()), fridge, 0);
    const Vec3 cupboard = next(0.8f);
    p.Put("counter", MakeCounterUnit(0.8f, front, true, p.Seed()), cupboard, 0);
    const Vec3 oven = next(0.7f);
    p.Put("oven", MakeOvenUnit(p.Seed()), oven, 0);
    const Vec3 drawers = next(0.6f);
    p.Put("drawers", MakeCounterUnit(0.6f, front, false, p.Seed()), drawers, 0);
    const Vec3 sink = next(1.0f);
    p.Put("sink", MakeSinkUnit(1.0f, front, p.Seed()), sink, 0);
    const Vec3 washer = next(0.6f);
    p.Put("dish-washer", MakeDishWasher(), washer, 0);
    const Vec3 worktop = next(1.4f);
    p.Put("counter", MakeCounterUnit(1.4f, front, true, p.Seed()), worktop, 0);
    p.BlockAt("kitchen counters", {(left + x) / 2, 0, back}, 0, x - left, kCounterDepth, kCounterHeight);
    p.BlockAt("fridge", fridge, 0, 0.75f, kCounterDepth, 2.0f);

    // The oven's door and the three drawers beside it.
    const Vec3 hinge = Planner::Place(oven, 0, OvenDoorHinge());
    p.Swing("oven door", HomeOpenableKind::OvenDoor, MakeOvenDoor(kOvenDoorWidth, kOvenDoorHeight), hinge, 0,
            {kOvenDoorWidth, kOvenDoorHeight, 0.05f}, {0, kOvenDoorHeight / 2, 0}, hinge + Vec3(0, 0, -1));
    plan.movingParts.back().hingeAxis = {1, 0, 0};
    // A drop-down door turns about x; the choice of way round above looked about y, so settle it here.
    plan.movingParts.back().openTurn = -85;
    for (int i = 0; i < 3; ++i) {
        const float h = 0.24f, y = 0.25f + i * 0.27f;
        p.Slide("drawer", HomeOpenableKind::Closet, MakeDrawer(0.56f, h, 0.5f, front),
                {drawers.x, y, back - kCounterDepth - 0.015f}, 0, {0.56f, h, 0.5f}, {0, 0, 0.25f}, {0, 0, -0.38f},
                {drawers.x, y, back - 1});
    }

    // Tiles behind the worktop, cupboards and shelves above it.
    p.Put("splashback", MakeWallTiles(x - cupboard.x + 0.4f, 0.6f, Mix(pal::kWallLight, pal::kSun, 0.15f), p.Seed()),
          {cupboard.x - 0.4f, kCounterHeight, back}, 0, Support::Wall, false);
    p.Put("wall cupboard", MakeWallCupboard(1.5f, front, p.Seed()), {(cupboard.x + oven.x) / 2, 1.6f, back}, 0,
          Support::Wall);
    p.Put("kitchen shelf", MakeKitchenShelf(1.4f, p.Seed()), {worktop.x, 1.65f, back}, 0, Support::Wall);
    p.Put("counter things", MakeCounterClutter(p.Seed()), {worktop.x - 0.35f, kCounterHeight, back - 0.3f}, 0,
          Support::Furniture);

    // The mission fixtures: the sink's tap with its bowl of fruit, the dish-washer's panel.
    const Vec3 tapAt = Planner::Place(sink, 0, {0.2f, kCounterHeight + 0.02f, -0.08f});
    plan.fixtures.kitchenTap = {"kitchen tap", tapAt, 0, Planner::Share(MakeTapHandle(pal::kWater))};
    plan.fixtures.kitchenSink = {"kitchen sink", {sink.x, kCounterHeight - 0.2f, back - 0.33f}, 0, nullptr};
    p.Put("fruit bowl", MakeFruitBowl(p.Seed()), {sink.x - 0.75f, kCounterHeight, back - 0.3f}, 0, Support::Furniture);
    plan.fixtures.dishWasher = {"dish-washer", Planner::Place(washer, 0, DishWasherPanelAt()), 0,
                                Planner::Share(MakeDishWasherPanel())};

    // The utility sink with the dripping tap on the side wall, away from the window.
    const Vec3 utility{right, 0, back - 0.8f};
    p.Put("utility sink", MakeUtilitySink(p.Seed()), utility, 90);
    p.BlockAt("utility sink", utility, 90, 0.8f, kCounterDepth, kCounterHeight + 0.1f);
    // Cool tiles round its corner, which the pale faucet and its gold screws stand out against in the close-up.
    const engine::Color utilityTile = Mix(pal::kTeal, pal::kWallLight, 0.72f);
    p.Put("utility splashback", MakeWallTiles(1.4f, 0.8f, utilityTile, p.Seed()),
          {right, kCounterHeight, utility.z + 0.7f}, 90, Support::Wall, false);
    p.Put("utility splashback", MakeWallTiles(1.2f, 0.8f, utilityTile, p.Seed()), {right - 1.2f, kCounterHeight, back},
          0, Support::Wall, false);
    plan.fixtures.leakingFaucet = {"leaking faucet", Planner::Place(utility, 90, UtilityFaucetTip()), 90, nullptr};

    // The table and chairs in the middle, towards the front window.
    const Vec3 table{7.5f, 0, 3.3f};
    p.Put("dining table", MakeDiningTable(p.Seed()), table, 0);
    p.Block("dining table", table - Vec3(0.8f, 0, 0.48f), table + Vec3(0.8f, 0, 0.48f), 0.8f);
    const Color chairPaint = Mix(pal::kWood, pal::kSand, 0.4f);
    const std::pair<Vec3, float> chairs[] = {{{-0.4f, 0, -0.75f}, 180}, {{0.4f, 0, -0.75f}, 180},
                                             {{-0.4f, 0, 0.75f}, 0},    {{0.4f, 0, 0.75f}, 0},
                                             {{-1.1f, 0, 0}, -90},      {{1.1f, 0, 0}, 90}};
    for (const auto& [offset, yaw] : chairs) {
        const float turn = yaw + p.Random().Range(-8, 8);
        p.Put("chair", MakeChair(chairPaint, p.Seed()), table + offset, turn);
        p.Block("chair", table + offset - Vec3(0.25f, 0, 0.25f), table + offset + Vec3(0.25f, 0, 0.25f), 0.95f);
    }
    p.Put("potted plant", MakePottedPlant(1.1f, p.Seed()), {right - 0.45f, 0, room.floor.min.z + 0.45f}, 0);
    p.Block("potted plant", {right - 0.8f, 0, room.floor.min.z}, {right, 0, room.floor.min.z + 0.8f}, 1.0f);
    p.Put("kitchen rug", MakeRug(2.4f, 1.0f, Mix(pal::kSun, pal::kWallLight, 0.3f), pal::kCoral, p.Seed()),
          {sink.x, 0, back - 1.35f}, 0, Support::Floor, false);
}

void PlanBathroom(Planner& p) {
    HomePlan& plan = p.plan();
    const HomeRoomArea& room = plan.Room(HomeRoom::Bathroom);
    const float left = room.floor.min.x, right = room.floor.max.x, front = room.floor.min.z, back = room.floor.max.z;
    const Color tile = Mix(pal::kWallLight, pal::kWater, 0.25f);
    // Tiles to shoulder height on every wall but the one with the door, which has its own.
    p.Put("wall tiles", MakeWallTiles(right - left, 1.5f, tile, p.Seed()), {left, 0, back}, 0, Support::Wall, false);
    p.Put("wall tiles", MakeWallTiles(back - front, 1.5f, tile, p.Seed()), {left, 0, front}, kAlongZ, Support::Wall,
          false);
    p.Put("wall tiles", MakeWallTiles(back - front, 1.5f, tile, p.Seed()), {right, 0, back}, 90, Support::Wall, false);

    // The bath in the back left corner with its mat; shelf above.
    const Vec3 bath{left + kBathLength / 2 + 0.02f, 0, back};
    p.Put("bath", MakeBath(p.Seed()), bath, 0);
    p.BlockAt("bath", bath, 0, kBathLength, kBathWidth, 0.6f);
    p.Put("bath mat", MakeBathMat(Mix(pal::kTeal, pal::kWallLight, 0.3f)), {bath.x, 0, back - kBathWidth - 0.4f}, 0,
          Support::Floor, false);
    p.Put("bath shelf", MakeBathShelf(p.Seed()), {bath.x, 1.3f, back}, 0, Support::Wall);
    plan.fixtures.bath = {"bath", Planner::Place(bath, 0, BathTapAt()), 0, Planner::Share(MakeBathTapHandle())};

    // The toilet on the back wall, the shower in the back right corner behind its sliding glass door.
    const Vec3 toilet{1.1f, 0, back};
    p.Put("toilet", MakeToilet(p.Seed()), toilet, 0);
    p.BlockAt("toilet", toilet, 0, 0.5f, 0.75f, 0.75f, 0.2f);
    plan.fixtures.toilet = {"toilet", Planner::Place(toilet, 0, ToiletLidAt()), 0, Planner::Share(MakeToiletLid())};
    // The flush handle turns, so the tank's mission puts it on.
    const float sw = 1.3f, sd = 1.2f;
    const Vec3 shower{right - sw / 2, 0, back};
    p.Put("shower", MakeShower(sw, sd), shower, 0);
    p.Put("shower glass", MakeShowerGlass(sw, sd), shower, 0, Support::Furniture, false);
    p.Block("shower side", {shower.x - sw / 2, 0, back - sd}, {shower.x - sw / 2 + 0.05f, 0, back}, 2.1f);
    p.Block("shower front", {shower.x, 0, back - sd - 0.02f}, {shower.x + sw / 2, 0, back - sd + 0.05f}, 2.1f);
    p.Slide("shower door", HomeOpenableKind::GlassDoor, MakeGlassDoor(sw / 2, 2.0f),
            {shower.x - sw / 2 + 0.02f, 0.08f, back - sd + 0.0f}, 0, {sw / 2, 2.0f, 0.03f}, {sw / 4, 1.0f, 0},
            {sw / 2 - 0.1f, 0, 0}, {shower.x + sw / 2, 1.0f, back - sd});

    // The basin with its mirror on the left wall; the zone in front is where the mirror comes alive.
    const Vec3 basin{left, 0, 11.6f};
    p.Put("basin", MakeBasin(p.Seed()), basin, kAlongZ);
    p.BlockAt("basin", basin, kAlongZ, 0.6f, 0.5f, 0.95f);
    plan.fixtures.basin = {"basin", Planner::Place(basin, kAlongZ, BasinTapTip()), kAlongZ, nullptr};
    plan.mirror.pictureSize = {0.7f, 0.9f};
    plan.mirror.centre = {left + 0.02f, 1.65f, basin.z};
    plan.mirror.yaw = kAlongZ;
    plan.mirror.zone = {{left, 0, basin.z - 0.8f}, {left + 1.7f, 2.2f, basin.z + 0.8f}};
    p.Put("mirror frame", MakeMirrorFrame(plan.mirror.pictureSize.x, plan.mirror.pictureSize.y), {left, 1.65f, basin.z},
          kAlongZ, Support::Wall);
    p.Put("towel rail", MakeTowelRail(p.Seed()), {left, 1.35f, 13.6f}, kAlongZ, Support::Wall);

    // The laundry corner: washing machine and basket against the right wall, by the door.
    const Vec3 machine{right, 0, front + 0.55f};
    p.Put("washing machine", MakeWashingMachine(p.Seed()), machine, 90);
    p.BlockAt("washing machine", machine, 90, 0.62f, 0.62f, 0.9f);
    plan.fixtures.washingMachine = {"washing machine", Planner::Place(machine, 90, {0, 0.4f, -0.64f}), 90, nullptr};
    const Vec3 basket{right - 0.35f, 0, front + 1.5f};
    p.Put("laundry basket", MakeLaundryBasket(p.Seed()), basket, 0);
    p.Block("laundry basket", basket - Vec3(0.26f, 0, 0.26f), basket + Vec3(0.26f, 0, 0.26f), 0.55f);
    p.Put("laundry shelf", MakeBathShelf(p.Seed()), {right, 1.5f, machine.z}, 90, Support::Wall);
    p.Put("laundry plant", MakePottedPlant(0.9f, p.Seed()), {right - 0.4f, 0, front + 2.4f}, 0);
    p.Block("laundry plant", {right - 0.7f, 0, front + 2.1f}, {right, 0, front + 2.7f}, 0.9f);
    p.Put("bathroom rug", MakeRug(1.6f, 1.1f, Mix(pal::kWater, pal::kWallLight, 0.5f), pal::kTeal, p.Seed()),
          {2.2f, 0, 11.9f}, 0, Support::Floor, false);
    p.Put("towel rail", MakeTowelRail(p.Seed()), {3.6f, 1.35f, back}, 0, Support::Wall);
    p.Put("potted plant", MakePottedPlant(0.35f, p.Seed()), {1.7f, 1.62f, back - 0.08f}, 0, Support::Furniture);
}

}  // namespace

std::shared_ptr<HomePlan> PlanHome(uint64_t seed) {
    Planner p(seed);
    const RoomPaint paint;
    PlanShell(p, paint);
    PlanHall(p);
    PlanLiving(p);
    PlanKitchen(p);
    PlanBathroom(p);
    HomePlan& plan = p.plan();
    plan.bounds = {{kLivingLeft - kHalfWall, 0, kFront - kHalfWall},
                   {kKitchenRight + kHalfWall, kRoomHeight, kBathBack + kHalfWall}};
    return p.Take();
}

}  // namespace filiz
