#pragma once
// What a room is built from: floors of planks or tiles, painted walls with skirting and with gaps for doors and
// windows, the frames round those gaps, a front door and a ceiling with its lamp. Walls run along x from x = 0 to
// their length, stand on y = 0 and are centred on z = 0; their -z face and +z face can be painted differently, so
// that one wall serves the two rooms it parts.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace filiz {

inline constexpr float kRoomHeight = 3.2f;     ///< metres, floor to ceiling
inline constexpr float kWallThickness = 0.2f;  ///< metres
inline constexpr float kDoorWidth = 1.2f;      ///< metres between the frames
inline constexpr float kDoorHeight = 2.2f;     ///< metres
inline constexpr float kSkirting = 0.12f;      ///< metres, height of the skirting board

/// Moves a model made with its front at z = 0 back by its depth, so that its back rests at z = 0 on a wall.
[[nodiscard]] engine::Mesh BackToWall(engine::Mesh mesh, float depth);

/// A gap in a wall, measured along it from its start.
struct WallOpening {
    float from = 0;    ///< metres along the wall
    float to = 0;      ///< metres along the wall
    float bottom = 0;  ///< metres above the floor: 0 for a door
    float top = kDoorHeight;
};

struct WallPaint {
    engine::Color back;   ///< the -z face
    engine::Color front;  ///< the +z face
    bool skirtBack = true;
    bool skirtFront = true;
};

/// A wall with its skirting and the openings cut out of it, without frames.
[[nodiscard]] engine::Mesh MakeWall(float length, const std::vector<WallOpening>& openings, const WallPaint& paint,
                                    float height = kRoomHeight);

/// A door frame round a gap of kDoorWidth by kDoorHeight, centred on the origin in a wall along x.
[[nodiscard]] engine::Mesh MakeDoorFrame(engine::Color trim);

/// A window of `width` by `height` metres centred on the origin in a wall along x, its sill at the -z side (the
/// room's side). Only the panes are in `glass`.
struct WindowModel {
    engine::Mesh frame;
    engine::Mesh glass;
};
[[nodiscard]] WindowModel MakeWindow(float width, float height, uint64_t seed);

/// A floor of planks `width` (x) by `depth` (z), its top at y = 0, centred on the origin.
[[nodiscard]] engine::Mesh MakePlankFloor(float width, float depth, engine::Color wood, uint64_t seed);
/// A floor of square tiles with grout between them.
[[nodiscard]] engine::Mesh MakeTileFloor(float width, float depth, float tile, engine::Color a, engine::Color b,
                                         uint64_t seed);
/// Tiles on a wall along x, from the floor up to `height`, standing just proud of its -z face.
[[nodiscard]] engine::Mesh MakeWallTiles(float length, float height, engine::Color tile, uint64_t seed);
/// A flat ceiling, its underside at y = 0, with a coving along its edges.
[[nodiscard]] engine::Mesh MakeCeiling(float width, float depth, engine::Color paint);
/// A round ceiling lamp hanging below y = 0.
[[nodiscard]] engine::Mesh MakeCeilingLamp(uint64_t seed);
/// The front door, shut: leaf, handle, letter slot and a small window, in a gap along x centred on the origin.
[[nodiscard]] engine::Mesh MakeFrontDoor(engine::Color paint);

}  // namespace filiz
