#pragma once
// The café on the square and the things around it: the building with its terrace, the square's clock and the
// travelling spinner. Each stands on y = 0 in its own frame: metres, front towards -z, origin at the middle of the
// foot of the front wall (for the clock and the spinner, the middle of their foot).
#include <array>
#include <cstdint>
#include <vector>

#include "art/models/town/light_group.h"
#include "engine/render/mesh.h"

namespace filiz {

/// A tablet standing on a terrace table, placed in the café's frame.
struct CafeTablet {
    engine::Mesh mesh;      ///< stand and case; the screen is the rectangle below, drawn by the interface
    ScreenRect screen;      ///< just in front of the glass, facing the chair it is turned to
    engine::Vec3 table{0};  ///< the middle of the table top it stands on
};

struct CafeModel {
    engine::Mesh building;  ///< walls, roof, awning, frames, door, sign board; closed from outside
    engine::Mesh glass;     ///< the window and door panes, for a transparent material
    engine::Mesh inside;    ///< floor, counter, tables and shelves, seen through the glass
    engine::Mesh terrace;   ///< paving, tables, chairs and parasols in front of the building
    engine::Mesh signFace;  ///< the opening-hours board's face, apart so the interface can write on it
    ScreenRect sign;        ///< where the hours are written, on the face

    std::array<CafeTablet, 2> tablets;

    LightGroup ceilingLamps;  ///< inside, over the counter and the tables
    LightGroup stringLights;  ///< bulbs strung over the terrace
    LightGroup signLight;     ///< the lamp over the hours board
    /// The curtains inside the windows: cloth by day, the windows' warm light at night. They frame the panes and
    /// never cover them, so the inside stays in view.
    LightGroup windowGlow;

    engine::Vec3 door{0};                 ///< on the ground in front of the door's middle
    float doorWidth = 1.2f;               ///< metres
    float doorHeight = 2.2f;              ///< metres
    engine::Vec3 size{10, 0, 8};          ///< width (x), height to the roof's top, depth (z) of the building
    engine::Bounds terraceArea{};         ///< the terrace's paving, on the ground in front (-z)
    std::vector<engine::Vec3> tableTops;  ///< the middle of each terrace table's top
    /// Boxes a walker cannot pass through: the building and the terrace's tables, in the café's frame.
    std::vector<engine::Bounds> obstacles;
};

[[nodiscard]] CafeModel MakeCafe(uint64_t seed);

/// A clock on a post for the square, its face towards -z. The hands are modelled at 12 o'clock about their
/// pivot at their own origin, lying in the face's plane; set them at `pivot` and turn them about `axis`
/// (a positive turn about `axis`, which points out of the face, runs clockwise as seen from the front).
struct SquareClockModel {
    engine::Mesh post;            ///< base, post and case
    engine::Mesh face;            ///< the dial with its marks
    engine::Mesh hourHand;        ///< about its pivot at the origin, pointing up
    engine::Mesh minuteHand;      ///< about its pivot at the origin, pointing up
    engine::Vec3 pivot{0};        ///< the face's centre, where both hands turn
    engine::Vec3 axis{0, 0, -1};  ///< the axis they turn about, out of the face towards whoever reads it
    float height = 3.6f;          ///< metres, to the top of the case
};

[[nodiscard]] SquareClockModel MakeSquareClock(uint64_t seed);

/// A little handcart with a pinwheel on a stick that rolls along the square: its front is -z. The pinwheel turns
/// about its hub on `pinwheelAxis`, the wheels about their hubs on x.
struct TravellingSpinnerModel {
    engine::Mesh cart;      ///< bed, handle and stick
    engine::Mesh pinwheel;  ///< about its hub at the origin, vanes in the xy plane
    engine::Mesh wheel;     ///< about its hub at the origin, turning about x
    engine::Vec3 pinwheelHub{0};
    engine::Vec3 pinwheelAxis{0, 0, 1};
    std::array<engine::Vec3, 4> wheelHubs{};
    float wheelRadius = 0.2f;  ///< metres, so a roll of d metres turns a wheel by d / radius radians
};

[[nodiscard]] TravellingSpinnerModel MakeTravellingSpinner(uint64_t seed);

}  // namespace filiz
