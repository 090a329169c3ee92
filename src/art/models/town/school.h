#pragma once
// The school that a child walks into: its closed exterior with a double front door, and apart the interior that
// is shown instead once the child is inside. In the school's frame: metres, y up, front towards -z, origin at the
// middle of the foot of the front wall. The inside's floor is at the step's height.
#include <array>
#include <cstdint>
#include <vector>

#include "art/models/town/light_group.h"
#include "engine/render/mesh.h"

namespace filiz {

/// A door leaf, modelled about its hinge at the origin: it stands on y = 0 and reaches along +x (the left leaf)
/// or -x (the right leaf). Turning it about y by `openDegrees` swings it into the building.
struct SchoolDoorLeaf {
    engine::Mesh mesh;
    engine::Vec3 hinge{0};  ///< where the origin goes in the school's frame, on the floor
    float openDegrees = 0;  ///< the turn about y that opens it fully inwards
};

/// A computer on a desk inside, its screen apart so that it can glow.
struct SchoolComputer {
    engine::Mesh screen;   ///< the glass, in the school's frame
    ScreenRect rect;       ///< the screen's face, for the interface
    engine::Vec3 spot{0};  ///< on the floor where a child stands to use it
    float facing = 0;      ///< degrees about y that turn a figure at the spot (facing +z at 0) to the screen
};

struct SchoolModel {
    engine::Mesh exterior;                ///< walls, roof, sign, step and door frame; closed but for the doorway
    engine::Mesh exteriorWindows;         ///< the panes outside, lit at night
    std::array<SchoolDoorLeaf, 2> doors;  ///< left (-x) and right (+x) leaves of the front door
    LightGroup entranceLight;             ///< the lantern under the canopy, over the door

    engine::Mesh interior;      ///< floor, walls, ceiling, windows, desks and chairs, seen only from inside
    LightGroup interiorLights;  ///< the ceiling panels
    std::vector<SchoolComputer> computers;

    engine::Bounds outsideZone{};  ///< in front of the door, on the ground
    engine::Bounds insideZone{};   ///< behind the door, on the hall's floor
    engine::Vec3 doorway{0};       ///< on the step, in the middle of the doorway
    float doorwayWidth = 2.4f;     ///< metres, both leaves
    float doorHeight = 2.4f;       ///< metres
    float stepHeight = 0.15f;      ///< metres; the inside's floor is at this height
    engine::Vec3 size{22, 0, 14};  ///< width (x), height to the roof's top, depth (z)
    /// Boxes a walker cannot pass through, in the school's frame: the walls (the doorway left open), desks.
    std::vector<engine::Bounds> obstacles;
};

[[nodiscard]] SchoolModel MakeSchool(uint64_t seed);

}  // namespace filiz
