/*
 * Generates a house from a seed: first a style, then the proportions, then the geometry, with the
 * front towards -z and the ground at y = 0. Parts go into three assemblies: the shell, the details
 * such as door and window frames, and the glass. Shell and details end up in one mesh and the
 * glass in another. Style and proportions come from the first random stream and the building steps
 * from a fork of it, so extra draws while building can't alter the size or colours, though they do
 * shift whatever is drawn later.
 */
#include "art/models/house.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mix;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

namespace {

constexpr float kStorey = 3.2f;  ///< metres
constexpr float kFloor = 0.5f;   ///< top of the plinth, where the door starts
// The glass alone. Frame, sill and shutters reach beyond it, to about 2.35 m across with shutters.
constexpr float kWindowWidth = 1.1f;
constexpr float kWindowHeight = 1.35f;

struct HouseStyle {
    Color wall, trim, roof, door, shutter, plinth, chimney, glass;
    bool shutters = false;
    bool flowerBoxes = false;
    bool lintels = false;
};

// Makes the same calls for every house, drawing even a shutter colour that may go unused, so that
// no choice here depends on whether an earlier option was on. Reordering the calls changes the
// houses that existing seeds give.
HouseStyle PickStyle(KitRandom& rnd) {
    const Color walls[] = {pal::kWallLight,
                           Mix(pal::kWallLight, pal::kSun, 0.3f),
                           Mix(pal::kWall, pal::kCoral, 0.18f),
                           Mix(pal::kWallLight, pal::kWater, 0.22f),
                           Mix(pal::kWall, pal::kLavender, 0.25f),
                           pal::kWall};
    const Color roofs[] = {pal::kCoral, Mix(pal::kCoral, pal::kWoodDark, 0.3f), Mix(pal::kRoad, pal::kLavender, 0.3f),
                           Mix(pal::kCoral, pal::kSun, 0.2f)};
    const Color doors[] = {pal::kTeal, pal::kCoral, pal::kLavender, pal::kWood, Mix(pal::kTeal, pal::kInk, 0.25f),
                           pal::kSun};
    const Color shutters[] = {pal::kTeal, pal::kLeaf, pal::kLavender, pal::kWood, Mix(pal::kWater, pal::kTeal, 0.5f)};
    HouseStyle s;
    s.wall = rnd.Pick<Color>(walls);
    // Keeps the trim distinct from the wall: the lightest wall gets the slightly different
    // `kWall`, the others the light trim. The exact comparison works because the wall is taken
    // straight from the table.
    s.trim = s.wall == pal::kWallLight ? pal::kWall : pal::kWallLight;
    s.roof = rnd.Pick<Color>(roofs);
    s.door = rnd.Pick<Color>(doors);
    s.shutter = rnd.Pick<Color>(shutters);
    s.plinth = Mix(pal::kStone, pal::kWoodDark, rnd.Range(0, 0.25f));
    s.chimney = Mix(pal::kCoral, pal::kWoodDark, rnd.Range(0.3f, 0.6f));
    s.glass = Mix(pal::kWater, pal::kInk, 0.3f);
    s.shutters = rnd.Chance(0.5f);
    s.flowerBoxes = rnd.Chance(0.6f);
    s.lintels = rnd.Chance(0.5f);
    return s;
}

/// A window in its own space: the wall's face is z = 0, the window looks towards -z, centred on the origin.
void AddWindow(Assembly& shell, Assembly& glass, const HouseStyle& s, KitRandom& rnd, bool flowerBox,
               const engine::Mat4& place) {
    const float w = kWindowWidth, h = kWindowHeight;
    // Gathered in the window's own space first, so that a single transform places the whole frame.
    Assembly frame;
    for (float side : {-1.0f, 1.0f}) {
        frame.Add(BevelBox({0.12f, h + 0.24f, 0.16f}, 0.03f, s.trim), {side * (w / 2 + 0.06f), 0, -0.04f});
        frame.Add(BevelBox({w + 0.24f, 0.12f, 0.16f}, 0.03f, s.trim), {0, side * (h / 2 + 0.06f), -0.04f});
    }
    frame.Add(BevelBox({0.06f, h, 0.06f}, 0, s.trim), {0, 0, -0.04f});
    frame.Add(BevelBox({w, 0.06f, 0.06f}, 0, s.trim), {0, h * 0.18f, -0.04f});
    frame.Add(BevelBox({w + 0.4f, 0.09f, 0.28f}, 0.03f, s.trim), {0, -h / 2 - 0.14f, -0.1f});
    if (s.lintels) frame.Add(BevelBox({w + 0.5f, 0.18f, 0.12f}, 0.03f, s.trim), {0, h / 2 + 0.2f, -0.04f});
    if (s.shutters) {
        for (float side : {-1.0f, 1.0f}) {
            // With a width of 1.1 the shutter's centre is at 0.932 and its inner edge at 0.69,
            // which leaves 2 cm beside the frame's outer edge at 0.67.
            const float x = side * (w / 2 + 0.14f + w * 0.22f);
            frame.Add(BevelBox({w * 0.44f, h + 0.1f, 0.05f}, 0.015f, s.shutter), {x, 0, -0.03f});
            for (int slat = -1; slat <= 1; ++slat)
                frame.Add(BevelBox({w * 0.36f, 0.05f, 0.04f}, 0, s.shutter.Scaled(0.85f)),
                          {x, slat * h * 0.3f, -0.065f});
        }
    }
    if (flowerBox) {
        // Hangs the box below the sill: its top is at -0.87 and the sill's underside at -0.86.
        const float y = -h / 2 - 0.32f;
        frame.Add(BevelBox({w + 0.1f, 0.25f, 0.26f}, 0.03f, pal::kWood), {0, y, -0.16f});
        const Color flowers[] = {pal::kCoral, pal::kSun, pal::kLavender, pal::kWallLight};
        for (int i = 0; i < 6; ++i) {
            // Six plants from -0.45 to 0.45, 0.18 apart, which keeps them 10 cm in from the edges
            // of the glass.
            const float x = -w / 2 + 0.1f + i * (w - 0.2f) / 5;
            frame.Add(FacetedSphere(0.11f, 0, pal::kLeaf), {x, y + 0.16f, -0.16f});
            // Drawn only for windows with a box, so flower boxes also shift the later draws, such
            // as the one for the gable windows.
            frame.Add(FacetedSphere(0.07f, 0, rnd.Pick<Color>(flowers)), {x + 0.03f, y + 0.26f, -0.22f});
        }
    }
    shell.Add(std::move(frame).Take("window"), place);
    // No hole is cut in the wall. The pane spans z = -0.022 to -0.002, just in front of the wall's
    // face, and the glazing bars reach -0.07 and so stand out from it.
    glass.Add(BevelBox({w, h, 0.02f}, 0, s.glass), place * Pose({0, 0, -0.012f}));
}

}  // namespace

HouseModel MakeHouse(uint64_t seed) {
    KitRandom rnd(seed);
    const HouseStyle s = PickStyle(rnd);
    const int storeys = rnd.Chance(0.55f) ? 2 : 1;
    const int bays = rnd.Int(3, 4);
    const float bay = rnd.Range(2.3f, 2.7f);
    const float w = bays * bay;
    const float d = rnd.Range(6.2f, 7.6f);
    // 3.7 m for one storey and 6.9 m for two.
    const float wallTop = kFloor + storeys * kStorey;
    const float pitch = rnd.Range(30, 40) * engine::kDegToRad;
    const float eaves = 0.55f, verge = 0.45f;  // how far the roof overhangs the walls and the gables
    // The ridge runs along x above the middle, so half the depth sets the height: a depth of 7 at
    // 35° rises about 2.45 m.
    const float rise = d / 2 * std::tan(pitch);
    const float ridge = wallTop + rise;
    KitRandom dice = rnd.Fork(1);

    Assembly shell, details, glass;
    shell.Add(BevelBox({w + 0.3f, kFloor, d + 0.3f}, 0.05f, s.plinth), {0, kFloor / 2, 0});
    // The extra 0.1 sinks the walls into the plinth, from 0.4 up to `wallTop`, so no gap shows at
    // the joint.
    const float wallHeight = wallTop - kFloor + 0.1f;
    // The walls are split into smaller faces so that the darkening towards the plinth stays near it.
    engine::Mesh walls = BevelBox({w, wallHeight, d}, 0.03f, s.wall);
    Subdivide(walls, 1.0f);
    shell.Add(walls, {0, kFloor - 0.1f + wallHeight / 2, 0});
    // Corner posts, set in by 0.12 with a half-width of 0.16, so they stand 4 cm proud of both
    // walls.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            shell.Add(BevelBox({0.32f, wallTop - kFloor, 0.32f}, 0.04f, s.trim),
                      {sx * (w / 2 - 0.12f), (kFloor + wallTop) / 2, sz * (d / 2 - 0.12f)});
    // A band whose top is level with the top of each storey, 6 cm proud of the walls.
    for (int level = 1; level <= storeys; ++level)
        shell.Add(BevelBox({w + 0.12f, 0.2f, d + 0.12f}, 0.04f, s.trim), {0, kFloor + level * kStorey - 0.1f, 0});

    // The attic, a prism along x that the roof rests on.
    shell.Add(Extrude({{-d / 2, 0}, {d / 2, 0}, {0, rise}}, w, 0.02f, s.wall), {0, wallTop, 0}, {0, 90, 0});

    // The roof: a slab on each side with rows of tiles over it, and a ridge cap.
    const float slope = (d / 2 + eaves) / std::cos(pitch);
    const float roofWidth = w + 2 * verge;
    // Rounded to whole rows of about half a metre: a slope of 4.94 gives 10 rows of 0.494.
    const int rows = static_cast<int>(std::round(slope / 0.5f));
    for (float side : {-1.0f, 1.0f}) {
        const float angle = side * pitch * engine::kRadToDeg;
        // `lift` is measured square to the roof. Dividing it by the cosine turns it into the
        // vertical distance needed: 0.07 at 35° becomes about 0.085.
        auto onSlope = [&](float along, float lift) {  // `along` from the ridge down the slope
            const float run = along * std::cos(pitch), drop = along * std::sin(pitch);
            return Vec3(0, ridge - drop + lift / std::cos(pitch), side * run);
        };
        // A lift of half the slab's thickness rests its underside on the slanting edge of the
        // attic.
        shell.Add(BevelBox({roofWidth, 0.14f, slope}, 0.04f, s.roof.Scaled(0.8f)), onSlope(slope / 2, 0.07f),
                  {angle, 0, 0});
        for (int row = 0; row < rows; ++row) {
            const float along = slope * (row + 0.5f) / rows;
            // One draw per row, made before the chimney and door are chosen, so a change in the
            // number of rows changes those too.
            const Color tile = s.roof.Scaled(dice.Range(0.93f, 1.05f));
            // Each row is 8 cm longer than its share, to overlap its neighbours, and lies 3°
            // flatter than the slope, which raises its lower edge over the next row.
            shell.Add(BevelBox({roofWidth + 0.04f, 0.07f, slope / rows + 0.08f}, 0.025f, tile),
                      onSlope(along, 0.16f + 0.02f * (row % 2)), {angle - side * 3, 0, 0});
        }
    }
    shell.Add(BevelBox({roofWidth + 0.1f, 0.3f, 0.3f}, 0.05f, s.roof.Scaled(0.75f)), {0, ridge + 0.2f, 0}, {45, 0, 0});

    // The chimney rises through one slope to above the ridge.
    Vec3 chimneyTop(0);
    {
        const float x = dice.Sign() * (w / 2 - dice.Range(0.9f, 1.6f));
        const float z = dice.Sign() * d * dice.Range(0.12f, 0.25f);
        // Starts 20 cm below the attic's slope at the stack's centre, so that the foot is hidden.
        // With z = 1.4 and 35° that is about 1.18 m under the ridge.
        const float base = ridge - std::abs(z) * std::tan(pitch) - 0.2f;
        const float top = ridge + dice.Range(0.6f, 1.1f);
        shell.Add(BevelBox({0.7f, top - base, 0.7f}, 0.04f, s.chimney), {x, (base + top) / 2, z});
        shell.Add(BevelBox({0.86f, 0.14f, 0.86f}, 0.03f, pal::kStone), {x, top + 0.07f, z});
        shell.Add(Lathe({{0.14f, 0}, {0.14f, 0.25f}, {0.17f, 0.3f}, {0.17f, 0.34f}}, 8, pal::kStone.Scaled(0.8f)),
                  {x, top + 0.14f, z});
        // The pot's mouth is 0.14 + 0.34 = 0.48 above the stack, so this point lies 2 cm over it.
        chimneyTop = {x, top + 0.5f, z};
    }

    // The door, in the middle bay or beside it.
    const int doorBay = bays == 3 ? 1 : dice.Int(1, 2);
    // The middle of the chosen bay, measured from the house's centre: 0 for three bays, and 1.25
    // for bay 2 of four bays 2.5 m wide.
    const float doorX = (doorBay + 0.5f) * bay - w / 2;
    const float front = -d / 2;
    const float dw = 1.2f, dh = 2.2f;
    for (float side : {-1.0f, 1.0f})
        details.Add(BevelBox({0.16f, dh + 0.08f, 0.22f}, 0.03f, s.trim),
                    {doorX + side * (dw / 2 + 0.08f), kFloor + dh / 2, front});
    details.Add(BevelBox({dw + 0.5f, 0.2f, 0.26f}, 0.04f, s.trim), {doorX, kFloor + dh + 0.1f, front});
    details.Add(BevelBox({dw, dh, 0.08f}, 0.02f, s.door), {doorX, kFloor + dh / 2, front - 0.02f});
    for (float y : {0.55f, 1.5f})
        details.Add(BevelBox({dw * 0.7f, 0.7f, 0.04f}, 0.02f, s.door.Scaled(0.88f)),
                    {doorX, kFloor + y, front - 0.07f});
    details.Add(FacetedSphere(0.055f, 1, pal::kSun), {doorX + dw * 0.36f, kFloor + 1.05f, front - 0.12f});
    details.Add(BevelBox({0.12f, 0.5f, 0.02f}, 0.005f, pal::kSun.Scaled(0.8f)), {doorX, kFloor + 1.15f, front - 0.09f});
    // Steps down from the plinth.
    details.Add(BevelBox({dw + 0.9f, 0.26f, 0.45f}, 0.04f, pal::kStone), {doorX, 0.13f, front - 0.15f - 0.22f});
    if (dice.Chance(0.7f)) {
        // A little canopy over the door on two brackets.
        const float y = kFloor + dh + 0.35f;
        for (float side : {-1.0f, 1.0f})
            details.Add(Extrude({{0, 0}, {0, 0.5f}, {0.6f, 0.5f}}, 0.08f, 0.01f, s.trim),
                        {doorX + side * (dw / 2 + 0.2f), y - 0.25f, front}, {0, 90, 0});
        // The negative tilt lowers the edge away from the wall.
        details.Add(BevelBox({dw + 0.8f, 0.1f, 0.8f}, 0.03f, s.roof), {doorX, y + 0.32f, front - 0.35f}, {-14, 0, 0});
    }

    // Windows on every side but where the door is.
    for (int level = 0; level < storeys; ++level) {
        const float y = kFloor + level * kStorey + 1.55f;
        for (int i = 0; i < bays; ++i) {
            const float x = (i + 0.5f) * bay - w / 2;
            // Only the door's own bay on the ground floor goes without a window; the storey above
            // keeps its one there.
            if (!(level == 0 && i == doorBay))
                AddWindow(details, glass, s, dice, level == 0 && s.flowerBoxes, Pose({x, y, front}));
            // The back is a chequerboard: even bays below and odd ones above. The half turn makes
            // the windows face +z.
            if (i % 2 == level % 2) AddWindow(details, glass, s, dice, false, Pose({x, y, -front}, {0, 180, 0}));
        }
        const int sideWindows = d > 7 ? 2 : 1;
        for (int i = 0; i < sideWindows; ++i) {
            // Houses deeper than 7 m get two windows a side, at ±0.225 of the depth, or ±1.67 for
            // 7.4 m. Others get one in the middle.
            const float z = sideWindows == 1 ? 0 : (i - 0.5f) * d * 0.45f;
            AddWindow(details, glass, s, dice, false, Pose({-w / 2, y, z}, {0, 90, 0}));
            AddWindow(details, glass, s, dice, false, Pose({w / 2, y, z}, {0, -90, 0}));
        }
    }
    // A single storey has gable windows without a draw being made, as the test stops at its first
    // half.
    if (storeys == 1 || dice.Chance(0.5f)) {
        // A round window in each gable.
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 at(side * w / 2, wallTop + rise * 0.4f, 0);
            details.Add(Lathe({{0, 0}, {0.42f, 0}, {0.42f, 0.12f}, {0, 0.12f}}, 10, s.trim), at, {0, 0, side * -90});
            // 2 cm thicker than the trim disc on the same spot, so the glass shows in front of it.
            glass.Add(Lathe({{0, 0}, {0.3f, 0}, {0.3f, 0.14f}, {0, 0.14f}}, 10, s.glass), at, {0, 0, side * -90});
        }
    }

    HouseModel house;
    // The walls and roof darken together; the windows and door on their own, so their frames do not stain the walls.
    house.shell = std::move(shell).Finish("house");
    // The identity transform is enough because all parts were placed in the house's space.
    AppendTransformed(house.shell, std::move(details).Finish("house details", {.cornerReach = 0.15f}), engine::Mat4(1));
    house.windows = std::move(glass).Take("house windows");
    // Width and depth are those of the walls, without the roof's overhang; the chimney rises above
    // this height.
    house.size = {w, ridge + 0.35f, d};
    // On the ground 1 m out from the front wall, about 0.4 m beyond the stone step.
    house.doorstep = {doorX, 0, front - 1.0f};
    house.chimneyTop = chimneyTop;
    return house;
}

}  // namespace filiz
