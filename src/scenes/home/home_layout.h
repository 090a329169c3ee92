#pragma once
// The home the water missions play in: a hall behind the front door, a living room to its left, a kitchen to its
// right and a bathroom with a laundry corner at its back. Planning makes every mesh off the main thread; building
// turns the plan into objects of the active scene: static scenery with one floor collider per room, walls and
// furniture that stop the character, the doors and drawers that open, the bathroom mirror, the sunflower that
// turns to the player and a pickup.
//
// Floor plan, seen from above (x to the right, z away from the front door):
//
//        x=-12       -3    0   3     6          12
//   z=16  +-----------+----------------+
//         |           |    bathroom    |
//   z=12  |  living   |  (laundry  ->) |
//         |   room    +---- door ------+----------+  z=9
//         |         door     hall    door kitchen |
//         |           |                |          |
//   z=0   +-----------+---- front -----+----------+
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/render_frame.h"
#include "game/player/camera_cushion.h"
#include "game/player/interactable.h"
#include "scenes/common/player_rig.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace filiz {

enum class HomeRoom : uint8_t { Hall, LivingRoom, Kitchen, Bathroom };

/// A room's floor: what the character walks on, and the name a person gives the room.
struct HomeRoomArea {
    HomeRoom room = HomeRoom::Hall;
    std::string name;
    engine::Bounds floor;  ///< inside the walls; min.y and max.y are the floor and the ceiling
};

/// A gap in a wall between two rooms, where a door hangs.
struct HomeDoorway {
    HomeRoom from = HomeRoom::Hall;
    HomeRoom to = HomeRoom::Hall;
    engine::Vec3 centre{0};  ///< on the floor, in the middle of the gap
    float width = 1.2f;      ///< metres between the frames
    float height = 2.2f;     ///< metres
    bool alongX = true;      ///< the wall runs along x (the gap is crossed along z)
};

/// A piece of scenery that never moves: batched with the rest and cast into the cached shadow map.
struct HomePiece {
    /// What holds it up, so that checks know where its bottom belongs.
    enum class Support : uint8_t { Floor, Furniture, Wall, Ceiling, Ground };
    std::string name;
    engine::MeshPtr mesh;
    engine::Vec3 position{0};
    float yaw = 0;  ///< degrees about y
    Support support = Support::Floor;
    bool castsShadow = true;
};

/// A solid box that stops the character: a wall, a counter, a sofa. Floors are listed apart, one per room.
struct HomeBlock {
    std::string name;
    engine::Vec3 centre{0};
    engine::Vec3 size{1};
    float yaw = 0;  ///< degrees about y
};

/// What opens and closes, and which of the five kinds of openable furniture works it.
enum class HomeOpenableKind : uint8_t {
    Door,       ///< a room door, worked as "Opening" / "Closing"
    SideDoor,   ///< the bathroom door, worked as "Opening 1" / "Closing 1"
    Closet,     ///< closet doors and drawers, worked as "ClosetOpening" / "ClosetClosing"
    GlassDoor,  ///< the shower's sliding glass door, worked as "BRGlassDoorOpen" / "BRGlassDoorClose"
    OvenDoor,   ///< the oven's drop-down door, worked as "OpenOven" / "ClosingOven"
};

/// A moving part: its mesh is modelled about its hinge (or, for a slide, about its closed place), and it opens by
/// turning `openTurn` degrees about `hingeAxis` or by sliding `openSlide` metres, in the part's own frame.
struct HomeMovingPart {
    std::string name;
    HomeOpenableKind kind = HomeOpenableKind::Door;
    engine::MeshPtr mesh;
    engine::Vec3 hinge{0};  ///< world position of the pivot
    float yaw = 0;          ///< degrees about y of the part's frame
    engine::Vec3 hingeAxis{0, 1, 0};
    float openTurn = 0;          ///< degrees
    engine::Vec3 openSlide{0};   ///< metres
    engine::Vec3 size{1};        ///< the closed part's box, in its own frame
    engine::Vec3 boxCentre{0};   ///< of that box, from the hinge, in its own frame
    float seconds = 0.8f;        ///< how long it takes to open
    engine::Vec3 openToward{0};  ///< a world point on the side it opens to, in the room it serves
};

/// Where a mission will be played, with a mesh for what its rules move (a handle, a panel) when it has one.
struct HomeFixture {
    std::string name;
    engine::Vec3 position{0};  ///< world position of the fixture's working point (a spout, a panel's centre)
    float yaw = 0;             ///< degrees: the way a person at it faces is the fixture's -z turned by this
    engine::MeshPtr part;      ///< the part that moves, modelled about its pivot; may be null
};

/// The mission fixtures, each in the room a child looks for it.
struct HomeFixtures {
    HomeFixture kitchenTap;      ///< the kitchen tap's handle
    HomeFixture kitchenSink;     ///< the basin of the kitchen sink, with a fruit bowl beside it
    HomeFixture leakingFaucet;   ///< the second, dripping tap on the kitchen's utility sink
    HomeFixture dishWasher;      ///< the dish-washer's front; `part` is its programme panel
    HomeFixture bath;            ///< the bath's tap handle
    HomeFixture toilet;          ///< the toilet tank; `part` is its lid
    HomeFixture basin;           ///< the bathroom basin below the mirror
    HomeFixture washingMachine;  ///< in the laundry corner
};

/// The bathroom mirror: a picture of `pictureSize` on the wall, and the zone where the player sees into it.
struct HomeMirror {
    engine::Vec3 centre{0};          ///< of the glass, on the wall
    float yaw = 0;                   ///< degrees; the glass faces its -z turned by this
    engine::Vec2 pictureSize{1, 1};  ///< metres
    engine::Bounds zone;             ///< in front of the basin
};

struct HomePlan {
    std::vector<HomeRoomArea> rooms;
    std::vector<HomeDoorway> doorways;
    std::vector<HomePiece> pieces;
    std::vector<HomeBlock> blocks;
    std::vector<HomeMovingPart> movingParts;
    HomeFixtures fixtures;
    HomeMirror mirror;
    engine::MeshPtr sunflowerHead;  ///< turns to face the player
    engine::Vec3 sunflowerHeadAt{0};
    engine::MeshPtr pickup;  ///< a seed packet to pick up
    engine::Vec3 pickupAt{0};
    std::vector<engine::Vec3> lights;  ///< ceiling lamps, one or two a room
    engine::Vec3 playerStart{0};       ///< on the hall floor, inside the front door
    float playerStartYaw = 0;          ///< degrees; facing into the house
    engine::Bounds bounds;             ///< the outer walls

    [[nodiscard]] const HomeRoomArea& Room(HomeRoom room) const;
    [[nodiscard]] size_t TriangleCount() const;
};

/// The home for a seed: the same seed gives the same home. Safe to call off the main thread.
[[nodiscard]] std::shared_ptr<HomePlan> PlanHome(uint64_t seed);

/// Options for building; the interaction layer is the one the player's checker looks on.
struct HomeBuildOptions {
    int interactableLayer = kInteractableLayer;
    int mirrorLayer = 4;                           ///< the mirror's own picture, which its camera leaves out
    int mirrorPictureSize = 256;                   ///< pixels on the long side of the mirror's render texture
    int cameraCushionLayer = kCameraCushionLayer;  ///< the walls' cushions, which only the follow camera sees
    int characterLayer = kCharacterLayer;          ///< the children's, to whom a swinging door gives way
};

/// The objects that rules are attached to. Every pointer is to an object under `root`.
struct HomeObjects {
    engine::GameObject* root = nullptr;
    /// One per moving part, in plan order: the object that carries the animator with the part's open and close
    /// states and a trigger box on the interactable layer, ready for its openable-furniture component. Its child
    /// "Leaf" is the moving bone.
    std::vector<engine::GameObject*> openables;
    engine::GameObject* mirror = nullptr;     ///< carries the mirror's camera (off) and its zone trigger
    engine::GameObject* sunflower = nullptr;  ///< the head, for a face-the-player component
    engine::GameObject* pickup = nullptr;     ///< with a trigger, an audio source and its renderer below
    engine::GameObject* start = nullptr;      ///< an empty marker at the player's start
    engine::GameObject* kitchenTap = nullptr;
    engine::GameObject* kitchenSink = nullptr;
    engine::GameObject* leakingFaucet = nullptr;
    engine::GameObject* dishWasher = nullptr;
    engine::GameObject* bath = nullptr;
    engine::GameObject* toilet = nullptr;
    engine::GameObject* basin = nullptr;
    engine::GameObject* washingMachine = nullptr;

    /// The openable of that kind, the first in plan order; null when the plan has none.
    [[nodiscard]] engine::GameObject* Openable(const HomePlan& plan, HomeOpenableKind kind) const;
};

/// Builds the home under one root object of the active scene, lit for an interior as bright as day. Scenery is
/// static; each room gets one floor collider. The world's RenderSystem gains the "Day" and "Night" scenarios.
HomeObjects BuildHome(engine::World& world, const HomePlan& plan, const HomeBuildOptions& options = {});

/// The light indoors: as bright as day at any time; by night only the sky outside the windows changes.
[[nodiscard]] engine::Environment HomeLight(bool night);

/// The animator state names that open and close a kind of part.
[[nodiscard]] std::pair<const char*, const char*> OpenCloseStates(HomeOpenableKind kind);

}  // namespace filiz
