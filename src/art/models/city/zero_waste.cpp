/*
 * Builds two things from simple solids: a compost bin with its level meter, and a furnished quiz
 * room with three small props to choose between. Parts are gathered in an Assembly, given a
 * position and, where needed, a turn in degrees and a scale, then the assembly is moved into
 * Finish or Take to give one mesh, so nothing may be added to it afterwards. What has to move or
 * be picked out later stays out of the big meshes: MakeCompostHeap returns the level bars with the
 * points they stand on, and MakeQuizRoom returns its options with their places on the table. In a
 * quiz room AddShell and AddTable lay out the common frame, and the switch adds the furniture and
 * props.
 */
#include "art/models/city/zero_waste.h"

#include <algorithm>
#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/operations.h"
#include "art/kit/shapes.h"
#include "art/models/home/bathroom.h"
#include "art/models/home/hall.h"
#include "art/models/home/kitchen.h"
#include "art/models/home/living_room.h"
#include "art/models/home/room_shell.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

namespace {

const Color kGlass = Mix(pal::kWater, pal::kWallLight, 0.55f);
const Color kMetal = Mix(pal::kStone, pal::kWallLight, 0.4f);
const Color kPlastic = Mix(pal::kWater, pal::kLavender, 0.35f);
const Color kCompost = Mix(pal::kWoodDark, pal::kInk, 0.35f);

// The compost bin: its slats, and the meter at its front right.
constexpr float kBinWidth = 1.4f;
constexpr float kBinDepth = 1.2f;
// The posts and the obstacle box follow this height, but the slats do not: their five rows are
// spaced by fixed numbers that end at 0.945, just under it. A new height needs a new slat spacing
// too.
constexpr float kBinHeight = 0.95f;
constexpr float kTubeHeight = 0.9f;
constexpr float kTubeRadius = 0.07f;
// The glass, the tenth marks, the leaf and twig signs and the feet of the bars are measured from
// here, so they move together.
constexpr float kMeterFoot = 0.45f;  // metres above the ground where the tubes begin

}  // namespace

// One generator serves the slats first and the scraps on the heap after them. An extra draw
// anywhere changes the look of what comes later for the same seed.
CompostHeapModel MakeCompostHeap(uint64_t seed) {
    KitRandom dice(seed);
    CompostHeapModel model;

    Assembly bin;
    // Four corner posts and slats on three sides and half the front, so that the heap shows.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            bin.Add(BevelBox({0.1f, kBinHeight + 0.1f, 0.1f}, 0.015f, pal::kWoodDark),
                    {x * kBinWidth / 2, (kBinHeight + 0.1f) / 2, z * kBinDepth / 2});
    // Row centres run 0.12, 0.31, 0.50, 0.69, 0.88. With slats 0.13 high that leaves gaps of 0.06
    // between rows.
    for (int i = 0; i < 5; ++i) {
        const float y = 0.12f + i * 0.19f;
        // Drawn once a row, so the boards that go round the bin at one height share a shade, the
        // side ones slightly darker.
        const Color slat = pal::kWood.Scaled(dice.Range(0.85f, 1.05f));
        bin.Add(BevelBox({kBinWidth, 0.13f, 0.04f}, 0.012f, slat), {0, y, kBinDepth / 2});
        for (float x : {-1.0f, 1.0f})
            bin.Add(BevelBox({0.04f, 0.13f, kBinDepth}, 0.012f, slat.Scaled(0.95f)), {x * kBinWidth / 2, y, 0});
        // The front is the -z side. Its two rows end at 0.375, below the heap's middle at 0.45,
        // which leaves the upper half of the mound in view.
        if (i < 2) bin.Add(BevelBox({kBinWidth, 0.13f, 0.04f}, 0.012f, slat), {0, y, -kBinDepth / 2});
    }
    // The heap: dark earth mounded over the front slats, with peels, leaves and twigs lying on it.
    const Vec3 heapAt{0, 0.45f, 0.02f}, heapRadii{0.7f, 0.42f, 0.6f};
    // The sphere starts at radius 1 and is roughened before it is stretched by heapRadii, so the
    // bumps shrink with the heap, least in height. The smooth shape would reach from 0.03 to 0.87
    // above the ground.
    Mesh heap = FacetedSphere(1, 1, kCompost);
    // The jitter has a seed of its own and takes nothing from dice, so reshaping the heap leaves
    // the scraps where they were.
    Jitter(heap, Vec3(0.1f), seed + 3);
    bin.Add(heap, heapAt, Vec3(0), heapRadii);
    for (int i = 0; i < 18; ++i) {
        // Polar placing: a is the direction and r the share of the way out. With r at most 0.8 and
        // the 0.85 below, a scrap's centre stays within 0.68 of the heap's radii.
        const float a = dice.Range(0, 6.283f), r = dice.Range(0.05f, 0.8f);
        const float x = std::cos(a) * r * heapRadii.x * 0.85f, z = std::sin(a) * r * heapRadii.z * 0.85f;
        // Height of the ellipsoid under the scrap: 0.72 is about 0.85 squared, matching the shrink
        // in x and z. For r = 0.8 the root is about 0.734, giving y = 0.45 + 0.308 + 0.01 = 0.768.
        // The max keeps the root real should r ever be allowed past about 1.18.
        const float y = heapAt.y + heapRadii.y * std::sqrt(std::max(0.0f, 1 - r * r * 0.72f)) + 0.01f;
        // Goes round leaf, peel, twig, so the 18 scraps hold six of each. A twig takes no colour
        // draw, which matters when following the dice.
        const int kind = i % 3;
        const Color bit = kind == 0   ? (dice.Chance(0.5f) ? pal::kLeafLight : pal::kLeaf)
                          : kind == 1 ? (dice.Chance(0.5f) ? pal::kSun : pal::kCoral)
                                      : pal::kWood;
        const Vec3 size = kind == 2 ? Vec3(0.22f, 0.03f, 0.03f) : Vec3(0.16f, 0.03f, 0.1f);
        // The tilt is drawn before the heading, since a braced list is evaluated left to right.
        bin.Add(BevelBox(size, 0.01f, bit), {x, y, heapAt.z + z}, {dice.Range(-25, 25), dice.Range(0, 180), 0});
    }
    model.bin = std::move(bin).Finish("compost bin", {.floorReach = 0.5f});
    // A little above the smooth crown at 0.87, leaving room for the jitter and the scraps.
    model.heapTop = {0, 0.95f, 0};
    // The posts are 0.1 thick and centred on the corners, so they stick out 0.05 on each side: the
    // box is 1.5 by 1.3 metres and 1.05 high. It covers the bin and not the meter.
    model.obstacleSize = {kBinWidth + 0.1f, kBinHeight + 0.1f, kBinDepth + 0.1f};
    model.obstacleCentre = {0, (kBinHeight + 0.1f) / 2, 0};

    // The meter stands before the bin's front right corner, its board facing the child.
    const Vec3 board{kBinWidth / 2 + 0.25f, kMeterFoot + kTubeHeight / 2, -kBinDepth / 2 - 0.15f};
    Assembly meter;
    meter.Add(BevelBox({0.08f, kMeterFoot + kTubeHeight + 0.2f, 0.08f}, 0.015f, pal::kWoodDark),
              {board.x, (kMeterFoot + kTubeHeight + 0.2f) / 2, board.z + 0.06f});
    // Set back by half its thickness so that its front lies exactly at board.z. It spans 0.35 to
    // 1.45 in height, a tenth of a metre past the tubes at either end.
    meter.Add(BevelBox({0.5f, kTubeHeight + 0.2f, 0.04f}, 0.015f, pal::kWallLight),
              {board.x, board.y, board.z + 0.02f});
    meter.Add(BevelBox({0.56f, 0.06f, 0.07f}, 0.02f, pal::kTeal),
              {board.x, board.y + kTubeHeight / 2 + 0.13f, board.z});
    // The 0.22 between centres leaves 0.08 of clear board between the glasses, and the first
    // tube's marks, 0.05 wide, must fit in it.
    const float tubes[2] = {board.x - 0.11f, board.x + 0.11f};
    for (float x : tubes) {
        // The glass starts 0.02 below kMeterFoot, but zero is at kMeterFoot itself: the fifth mark
        // stands at 0.45 + 0.45 = 0.9 metres.
        Mesh glass = Lathe({{0, -0.02f}, {kTubeRadius, -0.02f}, {kTubeRadius, kTubeHeight}, {0, kTubeHeight}}, 10,
                           Mix(kGlass, pal::kWallLight, 0.5f));
        // Squashed to 0.4 in depth, so the tube reads as a flat gauge while keeping its full width
        // from the front.
        meter.Add(glass, {x, kMeterFoot, board.z - 0.02f - kTubeRadius}, Vec3(0), {1, 1, 0.4f});
        // Marks every tenth of the tube, so that a level can be read.
        for (int i = 1; i < 10; ++i)
            meter.Add(BevelBox({0.05f, 0.008f, 0.01f}, 0, pal::kInk.Scaled(1.6f)),
                      {x + kTubeRadius + 0.03f, kMeterFoot + kTubeHeight * i / 10.0f, board.z - 0.005f});
    }
    // A leaf over the nitrogen tube and a twig over the carbon one, the signs of green and brown.
    meter.Add(Extrude({{0, 0}, {0.05f, 0.04f}, {0, 0.1f}, {-0.05f, 0.04f}}, 0.02f, 0.004f, pal::kLeaf),
              {tubes[0], kMeterFoot + kTubeHeight + 0.02f, board.z - 0.03f});
    meter.Add(BevelBox({0.12f, 0.025f, 0.025f}, 0.008f, pal::kWoodDark),
              {tubes[1], kMeterFoot + kTubeHeight + 0.05f, board.z - 0.03f}, {0, 0, 25});
    model.meter = std::move(meter).Finish("compost meter", {.floorReach = 0.4f, .cornerReach = 0});

    // Unit-height bars inside the tubes.
    const auto fill = [](Color colour) {
        // The foot is at y = 0, so scaling in y lengthens the bar upwards only. A y scale of 0.45
        // shows a half-full tube, with its top at 0.9 metres once placed on its foot.
        return Lathe({{0, 0}, {kTubeRadius * 0.8f, 0}, {kTubeRadius * 0.8f, 1}, {0, 1}}, 10, colour);
    };
    model.nitrogenFill = fill(pal::kLeaf);
    model.carbonFill = fill(pal::kWoodDark);
    model.nitrogenFill.name = "nitrogen fill";
    model.carbonFill.name = "carbon fill";
    // The feet repeat the x and z given to the glass above. If the tubes move, these must move
    // with them or the bars will stand beside the glass.
    model.nitrogenFoot = {tubes[0], kMeterFoot, board.z - 0.02f - kTubeRadius};
    model.carbonFoot = {tubes[1], kMeterFoot, board.z - 0.02f - kTubeRadius};
    // The y scale for a full tube, so a level from 0 to 1 is multiplied by this.
    model.fillHeight = kTubeHeight;
    model.meterFace = board;
    return model;
}

namespace {

// The room: its floor and walls, the camera at the open front.
constexpr float kRoomWidth = 6.4f;
// The room runs from z = -1.4 at the open front to z = 3.6 at the back wall. The 1.4 is written
// out wherever it is needed, in AddShell and in MakeQuizRoom, so moving the room means changing it
// in both.
constexpr float kRoomDepth = 5.0f;
constexpr float kTableHeight = 0.85f;
constexpr float kOptionSpacing = 0.62f;
constexpr float kTableZ = 0.6f;

// Builds what the four rooms share. The floor comes in ready made because its covering differs
// from room to room.
void AddShell(Assembly& room, Color wall, const Mesh& floor, uint64_t seed) {
    room.Add(floor, {0, 0, kRoomDepth / 2 - 1.4f});
    const WallPaint paint{wall, wall};
    // A wall is placed by one end and runs along its own x, so the opening from 2.2 to 4.2 is
    // centred on the room's x = 0. The window below repeats this opening as a size of 2.0 by 1.4
    // and a centre 3.2 along and 1.7 up; change them together.
    room.Add(MakeWall(kRoomWidth, {{2.2f, 4.2f, 1.0f, 2.4f}}, paint), {-kRoomWidth / 2, 0, kRoomDepth - 1.4f});
    WindowModel window = MakeWindow(2.0f, 1.4f, seed);
    room.Add(window.frame, {-kRoomWidth / 2 + 3.2f, 1.7f, kRoomDepth - 1.4f});
    room.Add(window.glass, {-kRoomWidth / 2 + 3.2f, 1.7f, kRoomDepth - 1.4f});
    // The view through the window: a sky-blue board and a hedge, so that the room is not underground.
    room.Add(BevelBox({2.6f, 2.0f, 0.05f}, 0, Mix(pal::kDaySkyTop, pal::kDaySkyHorizon, 0.5f)),
             {-kRoomWidth / 2 + 3.2f, 1.8f, kRoomDepth - 1.0f});
    // The hedge stands 0.1 nearer than the sky and tops out at 1.4, filling the lowest 0.4 of the
    // opening. Both boards are 0.3 wider than the opening on either side, so a slanting view does
    // not run off their edges.
    room.Add(BevelBox({2.6f, 0.6f, 0.08f}, 0.05f, pal::kLeafDark), {-kRoomWidth / 2 + 3.2f, 1.1f, kRoomDepth - 1.1f});
    for (float side : {-1.0f, 1.0f})
        room.Add(MakeWall(kRoomDepth, {}, paint), {side * kRoomWidth / 2, 0, kRoomDepth - 1.4f}, {0, 90, 0});
}

/// The display table in the middle, its top at kTableHeight, with a cloth runner.
void AddTable(Assembly& room, Color cloth) {
    // Hung below kTableHeight by half its thickness, so the upper face is exactly at that height
    // and the legs end at its underside, 0.79.
    room.Add(BevelBox({2.3f, 0.06f, 0.8f}, 0.02f, pal::kWood), {0, kTableHeight - 0.03f, kTableZ});
    // The cloth is 0.012 thick, which puts the surface the props stand on at 0.862. MakeQuizRoom
    // adds the same 0.012 to optionAt.
    room.Add(BevelBox({2.32f, 0.012f, 0.4f}, 0, cloth), {0, kTableHeight + 0.006f, kTableZ});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            room.Add(BevelBox({0.07f, kTableHeight - 0.06f, 0.07f}, 0.01f, pal::kWoodDark),
                     {x * 1.05f, (kTableHeight - 0.06f) / 2, kTableZ + z * 0.32f});
}

// The props stand on y = 0 about their own origin, ready to be set down at optionAt. Lathe
// profiles are pairs of radius and height; beginning and ending at radius 0 closes the solid at
// both ends.
Mesh GlassJar() {
    Assembly a;
    a.Add(Lathe({{0, 0}, {0.09f, 0}, {0.1f, 0.02f}, {0.1f, 0.17f}, {0.07f, 0.2f}, {0, 0.2f}}, 14, kGlass));
    a.Add(Lathe({{0, 0}, {0.075f, 0}, {0.075f, 0.035f}, {0, 0.035f}}, 14, pal::kWood), {0, 0.2f, 0});
    // Leftover soup inside, seen through the glass.
    a.Add(Lathe({{0, 0}, {0.085f, 0}, {0.085f, 0.1f}, {0, 0.1f}}, 12, pal::kCoral), {0, 0.02f, 0});
    return std::move(a).Finish("glass jar");
}

Mesh ClingFilm() {
    Assembly a;
    a.Add(BevelBox({0.34f, 0.07f, 0.07f}, 0.01f, pal::kWater), {0, 0.035f, 0});
    // Turned on its side, the roll runs along +x from -0.15 to 0.15. Its underside is at 0.06,
    // sunk 0.01 into the box so that no gap shows.
    a.Add(Lathe({{0, 0}, {0.03f, 0}, {0.03f, 0.3f}, {0, 0.3f}}, 12, Mix(pal::kWallLight, kGlass, 0.4f)),
          {-0.15f, 0.09f, 0}, {0, 0, -90});
    a.Add(BevelBox({0.2f, 0.002f, 0.16f}, 0, Mix(pal::kWallLight, kGlass, 0.6f)), {0.02f, 0.09f, -0.11f}, {20, 0, 0});
    return std::move(a).Finish("cling film");
}

Mesh PedalBin(Color lid) {
    Assembly a;
    a.Add(Lathe({{0, 0}, {0.1f, 0}, {0.12f, 0.26f}, {0, 0.26f}}, 14, kMetal));
    a.Add(Lathe({{0, 0}, {0.125f, 0}, {0.125f, 0.025f}, {0, 0.04f}}, 14, lid), {0, 0.26f, 0});
    a.Add(BevelBox({0.08f, 0.015f, 0.05f}, 0.005f, pal::kInk), {0, 0.01f, -0.12f});
    return std::move(a).Finish("pedal bin");
}

Mesh SoapBar() {
    Assembly a;
    a.Add(Lathe({{0, 0}, {0.12f, 0}, {0.14f, 0.03f}, {0.13f, 0.035f}, {0, 0.035f}}, 16, pal::kWallLight));
    // The bar's underside is at 0.035, exactly the top of the dish.
    a.Add(BevelBox({0.16f, 0.06f, 0.09f}, 0.025f, Mix(pal::kLavender, pal::kWallLight, 0.5f)), {0, 0.065f, 0});
    for (int i = 0; i < 3; ++i)
        a.Add(FacetedSphere(0.018f, 1, pal::kWallLight), {-0.05f + i * 0.05f, 0.11f, -0.02f + i * 0.015f});
    return std::move(a).Finish("soap bar");
}

Mesh PumpBottle() {
    Assembly a;
    a.Add(Lathe({{0, 0}, {0.065f, 0}, {0.07f, 0.02f}, {0.07f, 0.2f}, {0.035f, 0.24f}, {0, 0.24f}}, 14, kPlastic));
    a.Add(Lathe({{0, 0}, {0.015f, 0}, {0.015f, 0.06f}, {0, 0.06f}}, 8, pal::kWallLight), {0, 0.24f, 0});
    a.Add(BevelBox({0.03f, 0.025f, 0.09f}, 0.008f, pal::kWallLight), {0, 0.3f, -0.03f});
    // The label is flat and the bottle round, so it is set just beyond the radius of 0.07; any
    // deeper and the curve would hide its middle.
    a.Add(BevelBox({0.1f, 0.08f, 0.005f}, 0, pal::kSun), {0, 0.11f, -0.071f});
    return std::move(a).Finish("pump bottle");
}

Mesh WetWipes() {
    Assembly a;
    a.Add(BevelBox({0.24f, 0.07f, 0.14f}, 0.03f, pal::kTeal), {0, 0.035f, 0});
    a.Add(BevelBox({0.12f, 0.012f, 0.07f}, 0.005f, pal::kWallLight), {0, 0.072f, 0});
    a.Add(BevelBox({0.1f, 0.004f, 0.09f}, 0, pal::kWallLight), {0, 0.09f, -0.01f}, {25, 0, 10});
    return std::move(a).Finish("wet wipes");
}

Mesh DrinkingGlass() {
    Assembly a;
    a.Add(Lathe({{0, 0}, {0.05f, 0}, {0.06f, 0.16f}, {0, 0.16f}}, 14, kGlass));
    a.Add(Lathe({{0, 0}, {0.052f, 0}, {0.058f, 0.11f}, {0, 0.11f}}, 12, pal::kSun), {0, 0.01f, 0});
    // A slice of lemon on the rim.
    a.Add(Lathe({{0, 0}, {0.03f, 0}, {0.03f, 0.01f}, {0, 0.01f}}, 10, pal::kLeafLight), {0.055f, 0.15f, 0}, {0, 0, 80});
    return std::move(a).Finish("drinking glass");
}

Mesh PlasticCup() {
    Assembly a;
    a.Add(Lathe({{0, 0}, {0.045f, 0}, {0.065f, 0.15f}, {0, 0.15f}}, 14, pal::kCoral));
    // The bands widen with the cup. At 0.10 up the cup's radius is about 0.0583 and the second
    // band starts at 0.058, so its open lower edge is hidden in the wall while its upper edge
    // stands proud.
    for (int i = 0; i < 2; ++i)
        a.Add(Lathe({{0.05f + i * 0.008f, 0}, {0.058f + i * 0.006f, 0.025f}, {0, 0.025f}}, 14, pal::kWallLight),
              {0, 0.04f + i * 0.06f, 0});
    a.Add(Tube(CurvePoints({0.02f, 0.12f, 0}, {0.03f, 0.22f, 0}, {0.06f, 0.26f, 0}, 5), 0.006f, 6, pal::kSun));
    return std::move(a).Finish("plastic cup");
}

Mesh PaperCup() {
    Assembly a;
    a.Add(Lathe({{0, 0}, {0.045f, 0}, {0.06f, 0.15f}, {0, 0.15f}}, 14, pal::kWallLight));
    a.Add(Lathe({{0.05f, 0}, {0.057f, 0.06f}, {0, 0.06f}}, 14, pal::kWood), {0, 0.05f, 0});
    a.Add(Lathe({{0, 0}, {0.063f, 0}, {0.06f, 0.02f}, {0, 0.03f}}, 14, pal::kWallLight.Scaled(0.92f)), {0, 0.15f, 0});
    return std::move(a).Finish("paper cup");
}

// Serves as a part of MendTheToy and ToyInTheBin, which is why it ends in Take: they finish it
// together with their other pieces.
Mesh ToyCar(Color body) {
    Assembly a;
    a.Add(BevelBox({0.26f, 0.07f, 0.13f}, 0.025f, body), {0, 0.06f, 0});
    a.Add(BevelBox({0.14f, 0.06f, 0.11f}, 0.02f, Mix(kGlass, pal::kWallLight, 0.3f)), {-0.01f, 0.12f, 0});
    // The wheel's profile is centred on its own middle, so the quarter turn lays the axle along z
    // without shifting it. Its centre is one radius up, 0.035, so the tyre touches the ground.
    for (float x : {-0.08f, 0.08f})
        for (float z : {-0.065f, 0.065f})
            a.Add(Lathe({{0, -0.015f}, {0.035f, -0.015f}, {0.035f, 0.015f}, {0, 0.015f}}, 10, pal::kInk),
                  {x, 0.035f, z}, {90, 0, 0});
    return std::move(a).Take("toy car");
}

Mesh MendTheToy() {
    Assembly a;
    a.Add(ToyCar(pal::kSun), {0.03f, 0, 0.02f});
    // A screwdriver lying beside it and a wheel off, being put back.
    a.Add(Lathe({{0, 0}, {0.018f, 0}, {0.018f, 0.09f}, {0, 0.09f}}, 8, pal::kCoral), {-0.16f, 0.018f, -0.09f},
          {0, 0, -90});
    // The blade begins at x = -0.07, where the 0.09 handle that starts at -0.16 ends. Both share
    // the handle's radius as their height, so the handle rests on the table.
    a.Add(Lathe({{0, 0}, {0.005f, 0}, {0.005f, 0.08f}, {0, 0.08f}}, 6, kMetal), {-0.07f, 0.018f, -0.09f}, {0, 0, -90});
    return std::move(a).Finish("toy being mended");
}

Mesh ToyInTheBin() {
    Assembly a;
    a.Add(PedalBin(pal::kCoral));
    // Shrunk and tipped over, with its origin just above the lid's crown at 0.30.
    a.Add(ToyCar(pal::kLavender), {0, 0.32f, 0}, {0, 30, 25}, Vec3(0.8f));
    return std::move(a).Finish("toy thrown away");
}

Mesh ShoppingBag() {
    Assembly a;
    a.Add(BevelBox({0.22f, 0.24f, 0.1f}, 0.01f, pal::kCoral), {0, 0.12f, 0});
    a.Add(Tube(CurvePoints({-0.06f, 0.24f, 0}, {0, 0.36f, 0}, {0.06f, 0.24f, 0}, 6), 0.008f, 6, pal::kInk));
    // A new toy's box peeping out.
    a.Add(BevelBox({0.14f, 0.1f, 0.07f}, 0.01f, pal::kSun), {0.01f, 0.27f, 0});
    return std::move(a).Finish("shopping bag");
}

Mesh Bed(uint64_t seed) {
    (void)seed;
    Assembly a;
    a.Add(BevelBox({1.1f, 0.3f, 2.0f}, 0.04f, pal::kWood), {0, 0.25f, 0});
    a.Add(BevelBox({1.0f, 0.16f, 1.9f}, 0.06f, pal::kWallLight), {0, 0.47f, 0});
    a.Add(BevelBox({1.04f, 0.08f, 1.3f}, 0.04f, pal::kLavender), {0, 0.58f, -0.3f});
    a.Add(BevelBox({0.6f, 0.12f, 0.35f}, 0.05f, pal::kWallLight), {0, 0.6f, 0.7f});
    // The headboard is at +z, the wall side. The bed is centred on its origin and 2 metres long,
    // hence the back - 1.0 where it is placed.
    a.Add(BevelBox({1.1f, 0.8f, 0.08f}, 0.03f, pal::kWoodDark), {0, 0.4f, 0.98f});
    return std::move(a).Finish("bed");
}

}  // namespace

// The furniture builders are handed the seed itself instead of a shared generator, so a piece can
// be added or dropped here without shifting a stream of draws for the others.
QuizRoomModel MakeQuizRoom(QuizRoom which, uint64_t seed) {
    QuizRoomModel model;
    Assembly room;
    const float back = kRoomDepth - 1.4f - kWallThickness / 2;  // where furniture backs onto the wall
    const float left = -kRoomWidth / 2 + kWallThickness / 2;
    const float right = kRoomWidth / 2 - kWallThickness / 2;
    // There is no default: a new QuizRoom value needs its own case, or the shell, the table and
    // the three options stay unbuilt while the places and the camera are still set.
    switch (which) {
        case QuizRoom::Kitchen: {
            AddShell(room, Mix(pal::kSun, pal::kWallLight, 0.7f),
                     MakeTileFloor(kRoomWidth, kRoomDepth, 0.5f, pal::kWallLight, pal::kWall, seed), seed);
            const Color front = Mix(pal::kTeal, pal::kWallLight, 0.35f);
            room.Add(MakeCounterUnit(1.2f, front, true, seed), {-2.2f, 0, back});
            // The centres are 1.1 apart, half of the counter's 1.2 plus half of the sink's 1.0, so
            // the two units meet edge to edge. A new width for one means moving the other.
            room.Add(MakeSinkUnit(1.0f, front, seed), {-1.1f, 0, back});
            room.Add(MakeOvenUnit(seed), {1.4f, 0, back});
            room.Add(MakeFridge(seed), {2.5f, 0, back});
            room.Add(MakeWallCupboard(1.2f, front, seed), {-2.2f, 1.5f, back});
            room.Add(MakeKitchenShelf(1.0f, seed), {-1.1f, 1.6f, back});
            room.Add(MakeCounterClutter(seed), {-2.2f, kCounterHeight, back - 0.3f});
            AddTable(room, pal::kCoral);
            // The order decides the place: options[i] goes with optionAt[i], so the jar is in the
            // middle. The model does not mark any of them as the answer, so code that asks the
            // question has to know them by index, and reordering would mislead it.
            model.options = {ClingFilm(), GlassJar(), PedalBin(pal::kLeaf)};
            break;
        }
        case QuizRoom::Bathroom: {
            AddShell(room, Mix(pal::kWater, pal::kWallLight, 0.75f),
                     MakeTileFloor(kRoomWidth, kRoomDepth, 0.4f, pal::kWallLight,
                                   Mix(pal::kWater, pal::kWallLight, 0.6f), seed),
                     seed);
            // Like a wall, the tiling is placed by its -x end: 6.0 metres from x = -3.0 leaves 0.2
            // bare at both corners.
            room.Add(MakeWallTiles(kRoomWidth - 0.4f, 1.2f, Mix(pal::kWater, pal::kWallLight, 0.5f), seed),
                     {-kRoomWidth / 2 + 0.2f, 0, back + 0.05f});
            room.Add(MakeBath(seed), {-1.9f, 0, back});
            room.Add(MakeBasin(seed), {1.0f, 0, back});
            room.Add(MakeMirrorFrame(0.7f, 0.9f), {1.0f, 1.5f, back});
            room.Add(MakeToilet(seed), {2.3f, 0, back});
            room.Add(MakeTowelRail(seed), {right - 0.02f, 1.0f, 0.8f}, {0, -90, 0});
            room.Add(MakeBathMat(pal::kLavender), {-1.9f, 0, back - 1.2f});
            AddTable(room, pal::kTeal);
            model.options = {SoapBar(), PumpBottle(), WetWipes()};
            break;
        }
        case QuizRoom::LivingRoom: {
            AddShell(room, Mix(pal::kLeafLight, pal::kWallLight, 0.75f),
                     MakePlankFloor(kRoomWidth, kRoomDepth, pal::kWood, seed), seed);
            // Lifted a centimetre so that the rug does not lie in the plane of the floor.
            room.Add(MakeRug(3.4f, 2.2f, pal::kCoral, pal::kSun, seed), {0, 0.01f, 1.2f});
            room.Add(MakeSofa(2.2f, pal::kTeal, seed), {-1.6f, 0, back - 0.5f});
            room.Add(MakeBookshelf(1.2f, 2.0f, seed), {2.2f, 0, back - 0.2f});
            room.Add(MakeFloorLamp(seed), {0.9f, 0, back - 0.3f});
            room.Add(MakePottedPlant(1.2f, seed), {left + 0.5f, 0, 0.4f});
            room.Add(MakePicture(1.0f, 0.7f, seed), {-1.6f, 1.9f, back});
            AddTable(room, pal::kLavender);
            model.options = {PlasticCup(), PaperCup(), DrinkingGlass()};
            break;
        }
        case QuizRoom::ChildrensRoom: {
            AddShell(room, Mix(pal::kLavender, pal::kWallLight, 0.7f),
                     MakePlankFloor(kRoomWidth, kRoomDepth, pal::kSand, seed), seed);
            room.Add(MakeRug(2.4f, 1.6f, pal::kSun, pal::kTeal, seed), {0, 0.01f, 1.4f});
            room.Add(Bed(seed), {-2.2f, 0, back - 1.0f});
            room.Add(MakeBookshelf(1.0f, 1.6f, seed), {0.6f, 0, back - 0.2f});
            room.Add(MakeWardrobe(pal::kCoral, seed), {2.2f, 0, back});
            room.Add(MakeToys(seed), {1.2f, 0.01f, 2.2f});
            AddTable(room, pal::kSun);
            model.options = {ShoppingBag(), MendTheToy(), ToyInTheBin()};
            break;
        }
    }
    // Subtracting 1 centres a row of three: x is -0.62, 0 and 0.62. The row needs another offset
    // if kQuizOptionCount changes.
    for (int i = 0; i < kQuizOptionCount; ++i)
        model.optionAt[i] = {(i - 1) * kOptionSpacing, kTableHeight + 0.012f, kTableZ - 0.05f};
    model.room = std::move(room).Finish("quiz room");
    // The eye is 0.9 in front of the open edge at z = -1.4, clear of the side walls' ends, and
    // looks down by 0.7 over 3.5 metres, about 11 degrees, across the table top.
    model.eye = {0, 1.75f, -2.3f};
    model.lookAt = {0, 1.05f, 1.2f};
    return model;
}

}  // namespace filiz
