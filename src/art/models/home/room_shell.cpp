/*
 * Builds the fixed shell of a room as separate meshes: walls with gaps, frames, floors, wall
 * tiles, ceiling, lamp and front door. A wall is two painted halves back to back, and both the
 * halves and the skirting work by subtracting the same list of openings from solid spans. Floors
 * and tiles round their piece count and then stretch the pieces, so they fill the given size
 * exactly. Varied models draw from a generator seeded from the caller's seed, so adding or moving
 * a draw changes what follows it.
 */
#include "art/models/home/room_shell.h"

#include <algorithm>
#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/operations.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

// A model 0.6 deep that spans z = 0 to 0.6 ends up spanning -0.6 to 0.
Mesh BackToWall(Mesh mesh, float depth) {
    return Transformed(mesh, Pose({0, 0, -depth}));
}

namespace {

/// Boxes that fill the strip [x0, x1] of one half of the wall, leaving the openings out.
void AddHalfWall(Assembly& wall, float x0, float x1, float z, float halfThickness, float height,
                 const std::vector<WallOpening>& openings, Color paint) {
    // Split the wall into columns at every opening's sides; each column is solid but for the openings in it.
    std::vector<float> cuts{x0, x1};
    // Clamping keeps an opening that runs past the strip from adding wall beyond its ends. Clamped
    // or shared edges give repeated cuts, which become the empty columns skipped below.
    for (const WallOpening& o : openings) {
        cuts.push_back(std::clamp(o.from, x0, x1));
        cuts.push_back(std::clamp(o.to, x0, x1));
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = cuts[i], b = cuts[i + 1];
        if (b - a < 1e-3f) continue;
        // Every opening edge is a cut, so an opening covers a column wholly or not at all, and
        // testing the middle is enough.
        const float mid = (a + b) / 2;
        std::vector<std::pair<float, float>> solid{{0, height}};
        for (const WallOpening& o : openings) {
            if (mid <= o.from || mid >= o.to) continue;
            std::vector<std::pair<float, float>> next;
            // Each opening keeps what lies below and above it. In a 3.2 wall a door from 0 to 2.2
            // leaves only 2.2 to 3.2, while a window from 0.9 to 2.1 leaves 0 to 0.9 and 2.1 to
            // 3.2. The min and max keep a span unchanged when the opening misses it, so stacked
            // openings work too.
            for (auto [lo, hi] : solid) {
                if (o.bottom > lo) next.push_back({lo, std::min(hi, o.bottom)});
                if (o.top < hi) next.push_back({std::max(lo, o.top), hi});
            }
            solid = std::move(next);
        }
        for (auto [lo, hi] : solid) {
            if (hi - lo < 1e-3f) continue;
            wall.Add(BevelBox({b - a, hi - lo, halfThickness}, 0, paint), {mid, (lo + hi) / 2, z});
        }
    }
}

void AddSkirting(Assembly& wall, float length, float z, const std::vector<WallOpening>& openings, Color board) {
    std::vector<std::pair<float, float>> runs{{0, length}};
    for (const WallOpening& o : openings) {
        // An opening that starts above the floor, such as a window, leaves the board unbroken. A
        // door from 1 to 2.2 in a 5 m wall leaves runs of 0 to 1 and 2.2 to 5.
        if (o.bottom > 0.01f) continue;
        std::vector<std::pair<float, float>> next;
        for (auto [a, b] : runs) {
            if (o.from > a) next.push_back({a, std::min(b, o.from)});
            if (o.to < b) next.push_back({std::max(a, o.to), b});
        }
        runs = std::move(next);
    }
    for (auto [a, b] : runs)
        if (b - a > 0.02f)
            wall.Add(BevelBox({b - a, kSkirting, 0.03f}, 0.008f, board), {(a + b) / 2, kSkirting / 2, z});
}

}  // namespace

Mesh MakeWall(float length, const std::vector<WallOpening>& openings, const WallPaint& paint, float height) {
    Assembly wall;
    // Each half is 0.1 thick and centred 0.05 off the middle, so they meet at z = 0 and the outer
    // faces lie at -0.1 and 0.1. The skirting's 0.015 offset is half its thickness, which rests
    // its back on the face.
    const float half = kWallThickness / 2;
    AddHalfWall(wall, 0, length, -half / 2, half, height, openings, paint.back);
    AddHalfWall(wall, 0, length, half / 2, half, height, openings, paint.front);
    const Color board = pal::kWallLight.Scaled(0.97f);
    if (paint.skirtBack) AddSkirting(wall, length, -half - 0.015f, openings, board);
    if (paint.skirtFront) AddSkirting(wall, length, half + 0.015f, openings, board);
    return std::move(wall).Finish("wall", {.floorReach = 0.9f, .floorBrightness = 0.82f, .cornerReach = 0});
}

Mesh MakeDoorFrame(Color trim) {
    Assembly frame;
    // The jambs stand wholly outside the gap, from 0.6 to 0.7 either side, so the full door width
    // stays free and the wall's cut edge is covered. The depth puts them 3 cm proud of each face,
    // level with the skirting that ends against them.
    const float w = kDoorWidth, h = kDoorHeight, casing = 0.1f, depth = kWallThickness + 0.06f;
    for (float side : {-1.0f, 1.0f})
        frame.Add(BevelBox({casing, h + casing, depth}, 0.015f, trim),
                  {side * (w / 2 + casing / 2), (h + casing) / 2, 0});
    // The head is wider than the jambs by 2 cm at each end and 5 mm deeper on each face, so their
    // surfaces do not coincide and flicker.
    frame.Add(BevelBox({w + 2 * casing + 0.04f, casing + 0.02f, depth + 0.01f}, 0.02f, trim), {0, h + casing / 2, 0});
    return std::move(frame).Finish("door frame", {.floorReach = 0.5f, .cornerReach = 0});
}

WindowModel MakeWindow(float width, float height, uint64_t seed) {
    KitRandom rnd(seed ^ 0x3D10ull);
    const Color frameColour = Mix(pal::kWallLight, pal::kWall, rnd.Range(0, 0.3f));
    const Color glassColour = Mix(pal::kWater, pal::kDaySkyHorizon, 0.55f);
    Assembly frame, glass;
    const float bar = 0.08f, depth = kWallThickness + 0.04f;
    for (float side : {-1.0f, 1.0f}) {
        // The bars lie outside `width` by `height`, so the gap to leave in the wall is that size
        // and the frame overlaps its edges.
        frame.Add(BevelBox({bar, height + bar * 2, depth}, 0.015f, frameColour), {side * (width + bar) / 2, 0, 0});
        frame.Add(BevelBox({width + bar * 2, bar, depth}, 0.015f, frameColour), {0, side * (height + bar) / 2, 0});
    }
    // A cross of glazing bars, and a deep sill to put a plant on.
    frame.Add(BevelBox({0.05f, height, 0.06f}, 0.01f, frameColour), {0, 0, 0});
    frame.Add(BevelBox({width, 0.05f, 0.06f}, 0.01f, frameColour), {0, height * 0.18f, 0});
    // The sill's top meets the underside of the lower bar, and it reaches z = -0.29, 19 cm into
    // the room from the wall's face.
    frame.Add(BevelBox({width + 0.36f, 0.06f, 0.34f}, 0.02f, pal::kWallLight), {0, -height / 2 - bar - 0.03f, -0.12f});
    // One sheet serves all four panes, since the glazing bars are thicker and show on both sides
    // of it.
    glass.Add(BevelBox({width, height, 0.02f}, 0, glassColour), {0, 0, 0});
    WindowModel model;
    model.frame = std::move(frame).Finish("window frame", {.floorReach = 0, .cornerReach = 0});
    model.glass = std::move(glass).Take("window glass");
    return model;
}

Mesh MakePlankFloor(float width, float depth, Color wood, uint64_t seed) {
    KitRandom rnd(seed ^ 0xF100ull);
    Assembly floor;
    const float plank = 0.22f, thick = 0.06f;
    // A darker bed fills the lower half of the planks' depth and shows through the 12 mm gaps as
    // shadow.
    floor.Add(BevelBox({width, thick * 0.5f, depth}, 0, wood.Scaled(0.7f)), {0, -thick * 0.75f, 0});
    // A 4 m floor gives 18.18, so 18 rows of 0.222 each. At least one row is kept, or a very
    // narrow floor would divide by zero.
    const int rows = std::max(1, static_cast<int>(std::round(width / plank)));
    const float rowWidth = width / rows;
    for (int r = 0; r < rows; ++r) {
        // Planks run along z, their ends staggered from row to row.
        float z = -depth / 2 - rnd.Range(0, 1.6f);
        while (z < depth / 2) {
            const float len = rnd.Range(1.4f, 2.6f);
            // Planks are clipped to the floor at both ends. The first may end before the floor
            // begins, as with a start 1.6 outside and a length of 1.4; then b is less than a and
            // it is skipped.
            const float a = std::max(z, -depth / 2), b = std::min(z + len, depth / 2);
            if (b - a > 0.05f) {
                const Color c = Mix(wood, rnd.Chance(0.5f) ? pal::kSand : pal::kWoodDark, rnd.Range(0, 0.18f));
                floor.Add(BevelBox({rowWidth - 0.012f, thick, b - a - 0.012f}, 0, c),
                          {-width / 2 + (r + 0.5f) * rowWidth, -thick / 2, (a + b) / 2});
            }
            // The step uses the unclipped length, even for a skipped plank, so the loop always
            // moves on.
            z += len;
        }
    }
    return std::move(floor).Take("plank floor");
}

Mesh MakeTileFloor(float width, float depth, float tile, Color a, Color b, uint64_t seed) {
    KitRandom rnd(seed ^ 0x711Eull);
    Assembly floor;
    const float thick = 0.04f;
    // The grout's top lies 4 mm below the tiles' top at y = 0, so it shows as a recessed line in
    // the 25 mm gaps.
    floor.Add(BevelBox({width, thick, depth}, 0, Mix(pal::kStone, pal::kWallLight, 0.4f)), {0, -thick / 2 - 0.004f, 0});
    // `tile` must be above zero, and it is only a target: 2.5 m of 0.4 tiles becomes 6 tiles of
    // 0.417. The two directions round apart, so tiles may be slightly oblong.
    const int nx = std::max(1, static_cast<int>(std::round(width / tile)));
    const int nz = std::max(1, static_cast<int>(std::round(depth / tile)));
    const float tx = width / nx, tz = depth / nz;
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            const Color c = ((i + k) % 2 ? a : b).Scaled(rnd.Range(0.97f, 1.03f));
            floor.Add(BevelBox({tx - 0.025f, thick, tz - 0.025f}, 0, c),
                      {-width / 2 + (i + 0.5f) * tx, -thick / 2, -depth / 2 + (k + 0.5f) * tz});
        }
    return std::move(floor).Take("tile floor");
}

Mesh MakeWallTiles(float length, float height, Color tile, uint64_t seed) {
    KitRandom rnd(seed ^ 0x3A11ull);
    Assembly tiles;
    const float size = 0.3f;
    const int nx = std::max(1, static_cast<int>(std::round(length / size)));
    const int ny = std::max(1, static_cast<int>(std::round(height / size)));
    const float tx = length / nx, ty = height / ny;
    // Here z = 0 is the wall's face, not its middle, so the mesh has to be placed half a wall's
    // thickness towards -z. The tiles sink 2.5 mm into this backing.
    tiles.Add(BevelBox({length, height, 0.01f}, 0, pal::kWallLight), {length / 2, height / 2, -0.005f});
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < ny; ++k) {
            // The top row is a teal-tinted band without random shading; if only one row fits, that
            // row is the band.
            const Color c = k == ny - 1 ? Mix(tile, pal::kTeal, 0.35f) : tile.Scaled(rnd.Range(0.96f, 1.04f));
            tiles.Add(BevelBox({tx - 0.015f, ty - 0.015f, 0.015f}, 0, c), {(i + 0.5f) * tx, (k + 0.5f) * ty, -0.015f});
        }
    return std::move(tiles).Take("wall tiles");
}

Mesh MakeCeiling(float width, float depth, Color paint) {
    Assembly ceiling;
    ceiling.Add(BevelBox({width, 0.1f, depth}, 0, paint), {0, 0.05f, 0});
    // The coving hangs 8 cm below the ceiling, its outer side flush with the ceiling's edge, and
    // the strips overlap in the corners.
    for (float side : {-1.0f, 1.0f}) {
        ceiling.Add(BevelBox({width, 0.08f, 0.08f}, 0.02f, pal::kWallLight), {0, -0.04f, side * (depth / 2 - 0.04f)});
        ceiling.Add(BevelBox({0.08f, 0.08f, depth}, 0.02f, pal::kWallLight), {side * (width / 2 - 0.04f), -0.04f, 0});
    }
    return std::move(ceiling).Take("ceiling");
}

Mesh MakeCeilingLamp(uint64_t seed) {
    KitRandom rnd(seed ^ 0x1A4Bull);
    const Color shades[] = {pal::kWallLight, Mix(pal::kSun, pal::kWallLight, 0.5f),
                            Mix(pal::kTeal, pal::kWallLight, 0.5f), Mix(pal::kCoral, pal::kWallLight, 0.5f)};
    const Color shade = rnd.Pick<Color>(shades);
    Assembly lamp;
    lamp.Add(Lathe({{0.12f, -0.03f}, {0.12f, 0}}, 10, pal::kWallLight), {0, 0, 0});
    lamp.Add(Lathe({{0.012f, -0.6f}, {0.012f, -0.03f}}, 4, pal::kInk), {0, 0, 0});
    lamp.Add(Lathe({{0, -0.86f}, {0.36f, -0.84f}, {0.3f, -0.72f}, {0.1f, -0.6f}, {0, -0.59f}}, 12, shade), {0, 0, 0});
    // The bulb reaches down to -0.93, below the shade's -0.86, so it can be seen. Under a 3.2
    // ceiling that leaves 2.27 clear.
    lamp.Add(FacetedSphere(0.09f, 1, pal::kLampLight), {0, -0.84f, 0});
    return std::move(lamp).Take("ceiling lamp");
}

// The leaf is centred in its gap and not hung from an edge, so it is not made for turning. From
// the bottom up, the lower panel, letter slot, upper panel and window fill separate bands of the
// 2.2 height; changing kDoorHeight means placing them anew.
Mesh MakeFrontDoor(Color paint) {
    Assembly door;
    const float w = kDoorWidth, h = kDoorHeight;
    door.Add(BevelBox({w, h, 0.08f}, 0.02f, paint), {0, h / 2, 0});
    for (float y : {0.55f, 1.35f})
        door.Add(BevelBox({w * 0.7f, 0.55f, 0.03f}, 0.02f, paint.Scaled(0.9f)), {0, y, -0.05f});
    door.Add(BevelBox({w * 0.45f, 0.35f, 0.02f}, 0.01f, Mix(pal::kWater, pal::kDaySkyHorizon, 0.5f)),
             {0, 1.9f, -0.05f});
    door.Add(BevelBox({0.35f, 0.06f, 0.02f}, 0.01f, pal::kSun), {0, 1.0f, -0.06f});
    door.Add(Lathe({{0.025f, 0}, {0.025f, 0.06f}, {0.04f, 0.08f}, {0, 0.1f}}, 8, pal::kSun),
             {w / 2 - 0.14f, 1.05f, -0.05f}, {-90, 0, 0});
    // The frame is part of this mesh, so a wall holding the front door needs no separate
    // MakeDoorFrame.
    door.Add(MakeDoorFrame(pal::kWallLight), {0, 0, 0});
    door.Add(BevelBox({w + 0.3f, 0.02f, 0.6f}, 0.01f, Mix(pal::kWoodDark, pal::kCoral, 0.3f)), {0, 0.01f, -0.45f});
    return std::move(door).Finish("front door", {.floorReach = 0.5f, .cornerReach = 0});
}

}  // namespace filiz
