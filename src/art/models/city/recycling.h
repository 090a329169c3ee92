#pragma once
// The city's litter and recycling: the things children find lying about and sort, the street bins with their
// lids and bags, and the cork board with its pinned objects and its pockets. Each waste kind has one colour and one
// picture, used alike on a bin, its pocket on the board and the counter, so that a child matches them at a glance.
//
// Frames: metres, y up, front towards -z unless said otherwise; a street bin stands on y = 0 with its front
// (the picture) at -z; the board's face is its xy plane, looking along +z.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/canvas_draw.h"
#include "engine/render/mesh.h"

namespace filiz {

/// The kinds of waste that the city sorts, for their looks.
enum class WasteKind { Paper, Metal, Plastic, Glass, Organic, CD, Battery };

/// The kind's colour: a bin's body, a pocket's front, the ring round its picture.
[[nodiscard]] engine::Color WasteColour(WasteKind kind);
/// The kind's picture, as a colour emoji.
[[nodiscard]] const char* WasteEmoji(WasteKind kind);
/// The kind's picture on a round paper disc ringed in its colour, `side` pixels square; made from the colour
/// emoji face. Safe to call only on the main thread (it shares the interface's fonts).
[[nodiscard]] engine::Image MakeWastePicture(WasteKind kind, int side = 128);

/// A piece of litter lying on the ground, about 0.3 m long: a crumpled newspaper or a flattened box (paper), a
/// drink can (metal), a bottle or a yoghurt cup (plastic), a jar (glass), an apple core or a banana skin (organic).
/// `variant` picks between the two and turns the piece; its origin is on the ground under its middle.
[[nodiscard]] engine::Mesh MakeLitter(WasteKind kind, int variant);

/// A street bin: its body without the lid, 0.72 wide, 0.62 deep and 0.95 high, with a frame for its picture on the
/// front.
[[nodiscard]] engine::Mesh MakeStreetBin(WasteKind kind);
/// Its lid, modelled about its hinge at the origin (the top back edge), closed when unturned; it opens by turning
/// about x by `kStreetBinLidOpen` degrees.
[[nodiscard]] engine::Mesh MakeStreetBinLid(WasteKind kind);
inline constexpr float kStreetBinLidOpen = 105;  ///< degrees about x
/// Where the lid's hinge sits in the bin's frame.
[[nodiscard]] engine::Vec3 StreetBinHinge();
/// Where the picture sits on the front, in the bin's frame, and its side in metres.
[[nodiscard]] engine::Vec3 StreetBinPictureAt();
inline constexpr float kStreetBinPictureSide = 0.36f;
/// The bay painted on the ground where a street bin stands and the child steps up to it: a white outline and the
/// kind's colour, 1.1 wide (x) and 1.8 long, from 0.4 behind the bin's middle to 1.4 before its front (-z).
[[nodiscard]] engine::Mesh MakeBinBay(WasteKind kind);
/// A tied rubbish bag, about 0.4 across, its origin at its middle.
[[nodiscard]] engine::Mesh MakeRubbishBag(WasteKind kind);

/// The cork board: a framed cork sheet `size` across under a little roof, on two posts that reach the ground
/// `middleHeight` below its middle; its face in the xy plane at z = 0 looking along +z, its middle at the origin.
[[nodiscard]] engine::Mesh MakeCorkBoard(engine::Vec2 size, float middleHeight);
/// A pocket pinned to the board, 0.34 wide, 0.34 high and 0.14 deep, its back on the board at z = 0 and its middle
/// at the origin; its front carries a frame for the kind's picture.
[[nodiscard]] engine::Mesh MakeBoardPocket(WasteKind kind);
inline constexpr engine::Vec3 kBoardPocketSize{0.34f, 0.34f, 0.14f};
/// Where the picture sits on a pocket's front, in its frame, and its side.
inline constexpr engine::Vec3 kBoardPocketPictureAt{0, 0.03f, 0.146f};
inline constexpr float kBoardPocketPictureSide = 0.19f;
/// An object pinned to the board, about 0.26 across, lying in the board's plane with its back at z = 0 and a pin
/// through its top: a newspaper or a cereal box, a bottle, a jar, a can, a CD, a battery. `variant` picks between
/// shapes where a kind has two.
[[nodiscard]] engine::Mesh MakeBoardItem(WasteKind kind, int variant);
/// Half of what a board object takes on the board, for its collider and its probe points.
[[nodiscard]] engine::Vec2 BoardItemHalfSize(WasteKind kind, int variant);

}  // namespace filiz
