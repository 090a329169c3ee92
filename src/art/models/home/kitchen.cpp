/*
 * Builds the meshes of a kitchen: base units, appliances, shelves, table and small things. Base
 * units are laid out with the front at z = 0 and the wall side at z = kCounterDepth, sharing
 * AddCarcass and AddDoors where they fit, and BackToWall then shifts them behind the wall line.
 * The functions that return points give them in that final frame, with kCounterDepth already taken
 * off. SinkLayout and the tub constants tie some points to their geometry, while others repeat
 * numbers. Where a seed is used, the order of the draws is part of the result.
 */
#include "art/models/home/kitchen.h"
#include "art/models/home/room_shell.h"
#include "art/models/home/water_faucet.h"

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

namespace {

const Color kMetal = Mix(pal::kStone, pal::kWallLight, 0.45f);
const Color kWorktop = Mix(pal::kWood, pal::kSand, 0.45f);

/// The carcass of a base unit: plinth, sides and worktop, open at the front.
void AddCarcass(Assembly& unit, float width, Color front) {
    // The underside of the worktop, which is 0.04 thick; sides and front panel end here.
    const float body = kCounterHeight - 0.04f;
    // Starts at z = 0.07, set back from the front to leave room for toes.
    unit.Add(BevelBox({width - 0.02f, 0.1f, kCounterDepth - 0.1f}, 0, pal::kWoodDark.Scaled(0.8f)),
             {0, 0.05f, kCounterDepth / 2 + 0.02f});
    // Fills the front from z = 0 to 0.02 in a darker shade, which shows in the gaps round the
    // doors, or as the whole face of a unit without doors.
    unit.Add(BevelBox({width - 0.02f, body - 0.1f, 0.02f}, 0, front.Scaled(0.75f)),
             {0, 0.1f + (body - 0.1f) / 2, 0.01f});
    for (float x : {-1.0f, 1.0f})
        unit.Add(BevelBox({0.02f, body - 0.1f, kCounterDepth - 0.04f}, 0, front.Scaled(0.9f)),
                 {x * (width / 2 - 0.02f), 0.1f + (body - 0.1f) / 2, kCounterDepth / 2});
    unit.Add(BevelBox({width - 0.06f, 0.02f, kCounterDepth - 0.06f}, 0, front.Scaled(0.8f)),
             {0, 0.11f, kCounterDepth / 2});
    // Covers z = -0.03 to kCounterDepth: flush at the wall and 0.03 over the front, with its top
    // at kCounterHeight.
    unit.Add(BevelBox({width, 0.04f, kCounterDepth + 0.03f}, 0.012f, kWorktop),
             {0, kCounterHeight - 0.02f, kCounterDepth / 2 - 0.015f});
}

// `top` is the height of the worktop's underside. The doors run from 0.11 to top - 0.01, and their
// width is cut by 0.02 to leave a gap between neighbours.
void AddDoors(Assembly& unit, float width, Color front, float top) {
    // A width of exactly 0.75 still gets one door. At 0.8 there are two, 0.38 wide and centred at
    // x = -0.2 and 0.2.
    const int doors = width > 0.75f ? 2 : 1;
    const float w = width / doors;
    for (int i = 0; i < doors; ++i) {
        const float x = -width / 2 + (i + 0.5f) * w;
        unit.Add(BevelBox({w - 0.02f, top - 0.12f, 0.025f}, 0.008f, front), {x, 0.1f + (top - 0.1f) / 2, -0.01f});
        // Paired doors have their handles where they meet, at x = -0.07 and 0.07 for any width; a
        // single door has its handle on the +x side.
        const float handleX = doors == 2 ? (i == 0 ? x + w / 2 - 0.07f : x - w / 2 + 0.07f) : x + w / 2 - 0.07f;
        unit.Add(BevelBox({0.02f, 0.16f, 0.02f}, 0.006f, kMetal), {handleX, top - 0.15f, -0.04f});
    }
}

}  // namespace

Mesh MakeCounterUnit(float width, Color front, bool doors, uint64_t seed) {
    (void)seed;
    Assembly unit;
    AddCarcass(unit, width, front);
    if (doors) AddDoors(unit, width, front, kCounterHeight - 0.04f);
    return BackToWall(std::move(unit).Finish("counter unit", {.floorReach = 0.6f, .cornerReach = 0}), kCounterDepth);
}

namespace {

/// The sink's basin and tap, shared by the unit and the points that the close-ups take from it.
struct SinkLayout {
    // These defaults are computed in the order of declaration and use the ones before them, so the
    // members can't be reordered freely. `top` is the middle of the worktop's thickness, 0.02
    // below its surface.
    float basinWidth = 0.55f, basinDepth = 0.42f, top = kCounterHeight - 0.02f;
    // The depth left by the basin is split 35 to 65 between front and back, the larger share
    // making room for the tap. With a counter 0.6 deep, 0.21 would be left: 0.0735 in front and
    // 0.1365 behind.
    float frontStrip = (kCounterDepth + 0.03f - basinDepth) * 0.35f;
    float backStrip = kCounterDepth + 0.03f - basinDepth - frontStrip;
    float basinZ = -0.03f + frontStrip + basinDepth / 2;
    // The middle of the back strip.
    float tapZ = kCounterDepth - backStrip / 2;
    [[nodiscard]] Vec3 SpoutTip() const { return {0, top + 0.25f, tapZ - 0.25f}; }
};

}  // namespace

// SinkLayout counts z from the unit's front, so the counter's depth comes off to match the mesh
// after BackToWall.
Vec3 SinkTapTip() {
    return SinkLayout{}.SpoutTip() - Vec3(0, 0, kCounterDepth);
}

Vec3 SinkBasinFloor() {
    const SinkLayout s;
    // The upper face of the basin's floor: the slab is centred at top - 0.2 and is 0.02 thick.
    return {0, s.top - 0.19f, s.basinZ - kCounterDepth};
}

// Lays its own plinth and sides rather than calling AddCarcass, whose unbroken worktop would cover
// the basin. The width has to be greater than the basin's 0.55, or nothing is left for the strips
// beside it.
Mesh MakeSinkUnit(float width, Color front, uint64_t seed) {
    (void)seed;
    Assembly unit;
    const float body = kCounterHeight - 0.04f;
    unit.Add(BevelBox({width - 0.02f, 0.1f, kCounterDepth - 0.1f}, 0, pal::kWoodDark.Scaled(0.8f)),
             {0, 0.05f, kCounterDepth / 2 + 0.02f});
    for (float x : {-1.0f, 1.0f})
        unit.Add(BevelBox({0.02f, body - 0.1f, kCounterDepth - 0.04f}, 0, front.Scaled(0.9f)),
                 {x * (width / 2 - 0.02f), 0.1f + (body - 0.1f) / 2, kCounterDepth / 2});
    AddDoors(unit, width, front, body);
    // The worktop in four strips round the basin, and the basin sunk into it.
    const SinkLayout layout;
    const float bw = layout.basinWidth, bd = layout.basinDepth, cz = kCounterDepth / 2 - 0.02f, top = layout.top;
    // Half of what the basin leaves: a width of 0.8 gives strips 0.125 wide, centred at x =
    // -0.3375 and 0.3375.
    const float side = (width - bw) / 2;
    for (float x : {-1.0f, 1.0f})
        unit.Add(BevelBox({side, 0.04f, kCounterDepth + 0.03f}, 0.01f, kWorktop),
                 {x * (bw / 2 + side / 2), top, cz - 0.015f});
    // The underscore keeps the strip's depth apart from `front`, the colour.
    const float front_ = layout.frontStrip, back = layout.backStrip;
    unit.Add(BevelBox({bw, 0.04f, front_}, 0.01f, kWorktop), {0, top, -0.03f + front_ / 2});
    unit.Add(BevelBox({bw, 0.04f, back}, 0.01f, kWorktop), {0, top, kCounterDepth - back / 2});
    const float bz = layout.basinZ;
    unit.Add(BevelBox({bw, 0.02f, bd}, 0, kMetal.Scaled(0.85f)), {0, top - 0.2f, bz});
    // The walls are moved in by half their thickness, so their outer faces meet the cut edges of
    // the worktop.
    for (float x : {-1.0f, 1.0f})
        unit.Add(BevelBox({0.02f, 0.2f, bd}, 0, kMetal), {x * (bw / 2 - 0.01f), top - 0.1f, bz});
    for (float z : {-1.0f, 1.0f})
        unit.Add(BevelBox({bw, 0.2f, 0.02f}, 0, kMetal), {0, top - 0.1f, bz + z * (bd / 2 - 0.01f)});
    unit.Add(Lathe({{0.03f, 0}, {0, 0.005f}}, 8, pal::kInk), {0, top - 0.19f, bz});
    // The tap: a base behind the basin and a curved spout reaching over it.
    const float tapZ = layout.tapZ;
    unit.Add(Lathe({{0.04f, 0}, {0.035f, 0.08f}, {0.025f, 0.1f}}, 10, kMetal), {0, top + 0.02f, tapZ});
    // Begins inside the tap's base, which reaches top + 0.12, and ends at the point that
    // SinkTapTip gives to callers, so the water meets the spout.
    const auto spout = CurvePoints({0, top + 0.1f, tapZ}, {0, top + 0.4f, tapZ}, layout.SpoutTip(), 8);
    unit.Add(Tube(spout, 0.018f, 8, kMetal));
    return BackToWall(std::move(unit).Finish("sink unit", {.floorReach = 0.6f, .cornerReach = 0}), kCounterDepth);
}

// Has its foot at the origin and is symmetric about the y axis, so it can be turned on its mount
// without wandering.
Mesh MakeTapHandle(Color cap) {
    Assembly handle;
    handle.Add(Lathe({{0.025f, 0}, {0.025f, 0.04f}, {0.015f, 0.05f}}, 8, kMetal), {0, 0, 0});
    handle.Add(BevelBox({0.16f, 0.03f, 0.03f}, 0.01f, kMetal), {0, 0.05f, 0});
    for (float x : {-1.0f, 1.0f}) handle.Add(FacetedSphere(0.025f, 1, cap), {x * 0.08f, 0.05f, 0});
    return std::move(handle).Take("tap handle");
}

// Lies 0.025 in front of the unit's front, which is at z = -kCounterDepth once the oven stands at
// the wall.
Vec3 OvenDoorHinge() {
    return {0, 0.16f, -kCounterDepth - 0.025f};
}

Mesh MakeOvenUnit(uint64_t seed) {
    (void)seed;
    Assembly oven;
    const float width = 0.7f;
    AddCarcass(oven, width, pal::kWallLight);
    const Color body = Mix(pal::kInk, pal::kRoad, 0.5f);
    // The oven's cavity, lit warm inside, behind where its door hangs.
    oven.Add(BevelBox({0.6f, 0.62f, 0.02f}, 0, body), {0, 0.46f, 0.0f});
    oven.Add(BevelBox({0.54f, 0.44f, 0.5f}, 0, Mix(pal::kInk, pal::kSun, 0.35f)), {0, 0.42f, 0.27f});
    oven.Add(BevelBox({0.5f, 0.01f, 0.45f}, 0, kMetal), {0, 0.35f, 0.28f});
    oven.Add(BevelBox({0.6f, 0.09f, 0.03f}, 0.01f, body), {0, kCounterHeight - 0.12f, -0.02f});
    // The knobs start on the face of the control strip, at z = -0.035, and the turn of -90 points
    // them out to the front.
    for (int i = 0; i < 4; ++i)
        oven.Add(Lathe({{0.018f, 0}, {0.018f, 0.02f}}, 8, kMetal), {-0.2f + 0.13f * i, kCounterHeight - 0.12f, -0.035f},
                 {-90, 0, 0});
    // The hob: a black glass top with four rings.
    oven.Add(BevelBox({0.6f, 0.01f, 0.52f}, 0.004f, pal::kInk), {0, kCounterHeight + 0.005f, kCounterDepth / 2});
    // Rings of radius 0.09 stand 0.28 apart across and 0.26 from front to back, so they don't
    // touch, and they lie on the glass at 0.01 above the counter.
    for (float x : {-0.14f, 0.14f})
        for (float z : {0.18f, 0.44f})
            oven.Add(Lathe({{0.09f, 0}, {0.08f, 0.003f}, {0, 0.003f}}, 12, Mix(pal::kInk, pal::kCoral, 0.25f)),
                     {x, kCounterHeight + 0.01f, z});
    return BackToWall(std::move(oven).Finish("oven", {.floorReach = 0.6f, .cornerReach = 0}), kCounterDepth);
}

Mesh MakeFridge(uint64_t seed) {
    KitRandom rnd(seed ^ 0xF21Dull);
    Assembly fridge;
    const float w = 0.75f, h = 2.0f;
    fridge.Add(BevelBox({w, h, kCounterDepth}, 0.04f, pal::kWallLight), {0, h / 2, kCounterDepth / 2});
    // The line between the two doors at 1.25; the handles at 0.8 and 1.55 each stay on their own
    // side of it.
    fridge.Add(BevelBox({w - 0.02f, 0.01f, 0.02f}, 0, pal::kStone), {0, 1.25f, -0.005f});
    for (float y : {0.8f, 1.55f}) fridge.Add(BevelBox({0.03f, 0.4f, 0.04f}, 0.01f, kMetal), {w / 2 - 0.08f, y, -0.03f});
    // Magnets and a child's drawing on the door.
    fridge.Add(BevelBox({0.22f, 0.28f, 0.005f}, 0, pal::kPaper), {-0.1f, 1.55f, -0.003f}, {0, 0, rnd.Range(-8, 8)});
    fridge.Add(FacetedSphere(0.06f, 1, pal::kSun), {-0.12f, 1.6f, -0.006f}, {}, {1, 1, 0.1f});
    fridge.Add(BevelBox({0.16f, 0.03f, 0.005f}, 0, pal::kLeaf), {-0.08f, 1.47f, -0.006f});
    const Color magnets[] = {pal::kCoral, pal::kTeal, pal::kLavender};
    // Climbs from 0.95 to 1.15, below the line between the doors, with the colours in the array's
    // order.
    for (int i = 0; i < 3; ++i)
        fridge.Add(FacetedSphere(0.025f, 0, magnets[i]), {0.1f - 0.1f * i, 0.95f + 0.1f * i, -0.01f}, {}, {1, 1, 0.4f});
    return BackToWall(std::move(fridge).Finish("fridge", {.floorReach = 0.8f, .cornerReach = 0}), kCounterDepth);
}

// The panel is a separate mesh centred on its origin, so this is its middle, 0.1 below the
// worktop's top.
Vec3 DishWasherPanelAt() {
    return {0, kCounterHeight - 0.1f, -kCounterDepth - 0.03f};
}

Mesh MakeDishWasher() {
    Assembly washer;
    const float w = 0.6f;
    washer.Add(
        BevelBox({w, kCounterHeight - 0.04f, kCounterDepth - 0.02f}, 0.01f, Mix(pal::kStone, pal::kWallLight, 0.3f)),
        {0, (kCounterHeight - 0.04f) / 2, kCounterDepth / 2});
    // Ends at kCounterHeight - 0.23, clear of the panel, which begins at kCounterHeight - 0.15.
    washer.Add(BevelBox({w - 0.02f, kCounterHeight - 0.26f, 0.03f}, 0.01f, kMetal),
               {0, (kCounterHeight - 0.2f) / 2, -0.01f});
    washer.Add(BevelBox({0.3f, 0.03f, 0.03f}, 0.01f, pal::kStone), {0, kCounterHeight - 0.28f, -0.04f});
    washer.Add(BevelBox({w + 0.02f, 0.04f, kCounterDepth + 0.03f}, 0.012f, kWorktop),
               {0, kCounterHeight - 0.02f, kCounterDepth / 2 - 0.015f});
    return BackToWall(std::move(washer).Finish("dish-washer", {.floorReach = 0.6f, .cornerReach = 0}), kCounterDepth);
}

Mesh MakeDishWasherPanel() {
    Assembly panel;
    panel.Add(BevelBox({0.58f, 0.1f, 0.03f}, 0.008f, pal::kInk), {0, 0, 0});
    // Programme buttons: eco, quick, intensive; a start button; a little display.
    const Color buttons[] = {pal::kLeaf, pal::kWater, pal::kCoral, pal::kSun};
    // The array's order sets the places along x: -0.2, -0.1, 0 and 0.1. The display starts at
    // 0.15, past the last button.
    for (int i = 0; i < 4; ++i)
        panel.Add(Lathe({{0.018f, 0}, {0.016f, 0.012f}}, 8, buttons[i]), {-0.2f + 0.1f * i, 0, -0.015f}, {-90, 0, 0});
    panel.Add(BevelBox({0.1f, 0.04f, 0.01f}, 0, Mix(pal::kTeal, pal::kWallLight, 0.4f)), {0.2f, 0, -0.016f});
    return std::move(panel).Take("dish-washer panel");
}

// Its bottom is at y = 0, so the caller has to lift it to the height where it hangs.
Mesh MakeWallCupboard(float width, Color front, uint64_t seed) {
    (void)seed;
    Assembly cupboard;
    const float h = 0.75f, d = 0.35f;
    cupboard.Add(BevelBox({width, h, d}, 0.015f, front.Scaled(0.9f)), {0, h / 2, d / 2});
    // The same limit as in AddDoors; keep them equal if the doors above and below are to line up.
    const int doors = width > 0.75f ? 2 : 1;
    for (int i = 0; i < doors; ++i) {
        const float w = width / doors, x = -width / 2 + (i + 0.5f) * w;
        cupboard.Add(BevelBox({w - 0.02f, h - 0.03f, 0.02f}, 0.006f, front), {x, h / 2, -0.01f});
        cupboard.Add(BevelBox({0.02f, 0.14f, 0.02f}, 0.006f, kMetal),
                     {doors == 2 ? x + (i == 0 ? 1 : -1) * (w / 2 - 0.06f) : x + w / 2 - 0.06f, 0.12f, -0.035f});
    }
    // Repeats `d`, which has to match for the back to meet the wall.
    return BackToWall(std::move(cupboard).Finish("wall cupboard", {.floorReach = 0, .cornerReach = 0}), 0.35f);
}

Mesh MakeKitchenShelf(float width, uint64_t seed) {
    KitRandom rnd(seed ^ 0x5E1Full);
    Assembly shelf;
    const Color wood = Mix(pal::kWood, pal::kSand, 0.3f);
    for (float y : {0.0f, 0.4f}) {
        shelf.Add(BevelBox({width, 0.03f, 0.25f}, 0.008f, wood), {0, y, 0.125f});
        float x = -width / 2 + 0.1f;
        // Fills the board from -x to +x, each kind moving x on by more than its own width: a jar
        // 0.1 wide takes 0.14, plates 0.28 wide take 0.32. Every branch must move x, or the loop
        // would not end. A width of 0.2 or less leaves the boards bare.
        while (x < width / 2 - 0.1f) {
            const int kind = rnd.Int(0, 2);
            const Color jars[] = {pal::kSun, pal::kCoral, pal::kLeaf, pal::kWallLight, pal::kTeal};
            const Color c = rnd.Pick<Color>(jars);
            if (kind == 0) {
                shelf.Add(Lathe({{0.045f, 0}, {0.05f, 0.14f}, {0.035f, 0.16f}}, 8, Mix(c, pal::kWallLight, 0.4f)),
                          {x + 0.05f, y + 0.015f, 0.12f});
                // The lid shares the jar's origin and starts at 0.16, where the jar's profile
                // ends.
                shelf.Add(Lathe({{0.04f, 0.16f}, {0.04f, 0.19f}, {0, 0.19f}}, 8, pal::kWood),
                          {x + 0.05f, y + 0.015f, 0.12f});
                x += 0.14f;
            } else if (kind == 1) {
                shelf.Add(Lathe({{0.035f, 0}, {0.045f, 0.09f}, {0.04f, 0.09f}, {0.03f, 0.01f}}, 8, c),
                          {x + 0.05f, y + 0.015f, 0.12f});
                x += 0.12f;
            } else {
                // Three plates, each 0.02 above the last, the height of one plate's profile.
                for (int p = 0; p < 3; ++p)
                    shelf.Add(Lathe({{0.05f, 0}, {0.14f, 0.02f}}, 12, Mix(pal::kWallLight, c, 0.3f)),
                              {x + 0.15f, y + 0.02f + 0.02f * p, 0.13f});
                x += 0.32f;
            }
        }
    }
    for (float x : {-1.0f, 1.0f})
        shelf.Add(BevelBox({0.03f, 0.12f, 0.15f}, 0.008f, pal::kWoodDark), {x * (width / 2 - 0.15f), -0.07f, 0.075f});
    return BackToWall(std::move(shelf).Take("kitchen shelf"), 0.25f);
}

// Centred on the origin in x and z, as it stands free of the walls and has no BackToWall. The
// top's surface is at 0.78, where the things on it stand.
Mesh MakeDiningTable(uint64_t seed) {
    KitRandom rnd(seed ^ 0xD1Eull);
    Assembly table;
    const Color wood = Mix(pal::kWood, pal::kSand, 0.25f);
    table.Add(BevelBox({1.6f, 0.06f, 0.95f}, 0.02f, wood), {0, 0.75f, 0});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            table.Add(Lathe({{0.035f, 0}, {0.04f, 0.72f}}, 6, wood.Scaled(0.85f)), {x * 0.7f, 0, z * 0.38f});
    table.Add(BevelBox({1.0f, 0.01f, 0.35f}, 0.003f, Mix(pal::kTeal, pal::kWallLight, 0.5f)), {0, 0.785f, 0});
    // The draw keeps a plate on the table: 0.3 plus its radius of 0.13 is 0.43, inside the half
    // depth of 0.475.
    for (float x : {-0.45f, 0.45f}) {
        table.Add(Lathe({{0.04f, 0}, {0.13f, 0.02f}, {0.12f, 0.025f}}, 12, pal::kWallLight),
                  {x, 0.78f, rnd.Range(-0.3f, 0.3f)});
    }
    table.Add(Lathe({{0.04f, 0}, {0.05f, 0.12f}, {0.025f, 0.22f}}, 8, Mix(pal::kWater, pal::kWallLight, 0.4f)),
              {0.05f, 0.78f, 0.05f});
    // Its centre is 0.02 above the vase's mouth at 1.0 and its radius is 0.06, so it sits in the
    // neck.
    table.Add(FacetedSphere(0.06f, 1, pal::kCoral), {0.05f, 1.02f, 0.05f});
    return std::move(table).Finish("dining table", {.floorReach = 0.6f, .cornerReach = 0.1f});
}

Mesh MakeChair(Color paint, uint64_t seed) {
    KitRandom rnd(seed ^ 0xC4A1ull);
    Assembly chair;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            chair.Add(BevelBox({0.04f, 0.45f, 0.04f}, 0.01f, paint.Scaled(0.9f)), {x * 0.19f, 0.225f, z * 0.19f});
    chair.Add(BevelBox({0.46f, 0.05f, 0.46f}, 0.015f, paint), {0, 0.47f, 0});
    // The back is at +z, so the chair faces -z.
    for (float x : {-1.0f, 1.0f})
        chair.Add(BevelBox({0.04f, 0.5f, 0.04f}, 0.01f, paint.Scaled(0.9f)), {x * 0.19f, 0.74f, 0.2f});
    for (float y : {0.72f, 0.92f}) chair.Add(BevelBox({0.42f, 0.08f, 0.03f}, 0.01f, paint), {0, y, 0.2f});
    // The strength of this tint is all that the seed changes.
    chair.Add(BevelBox({0.38f, 0.04f, 0.38f}, 0.015f, Mix(pal::kCoral, pal::kWallLight, rnd.Range(0.2f, 0.5f))),
              {0, 0.515f, -0.01f});
    return std::move(chair).Finish("chair", {.floorReach = 0.4f, .cornerReach = 0});
}

Mesh MakeFruitBowl(uint64_t seed) {
    KitRandom rnd(seed ^ 0xF2B1ull);
    Assembly bowl;
    bowl.Add(Lathe({{0.06f, 0}, {0.08f, 0.01f}, {0.16f, 0.09f}, {0.15f, 0.09f}, {0.07f, 0.02f}, {0, 0.02f}}, 12,
                   Mix(pal::kTeal, pal::kWallLight, 0.3f)),
             {0, 0, 0});
    const Color fruit[] = {pal::kCoral, pal::kLeafLight, pal::kSun, Mix(pal::kCoral, pal::kSun, 0.5f)};
    for (int i = 0; i < 6; ++i) {
        // Steps of 1.05 radians, about 60 degrees, with a little jitter for the first five. The
        // sixth sits on top at radius 0, where the angle has no effect, but its draw still comes
        // before its colour's.
        const float a = i * 1.05f + rnd.Range(-0.2f, 0.2f);
        const float r = i < 5 ? 0.08f : 0;
        const Vec3 at(std::cos(a) * r, i < 5 ? 0.08f : 0.14f, std::sin(a) * r);
        bowl.Add(FacetedSphere(0.045f, 1, rnd.Pick<Color>(fruit)), at);
        bowl.Add(Lathe({{0.004f, 0}, {0.003f, 0.03f}}, 3, pal::kWoodDark), at + Vec3(0, 0.04f, 0));
    }
    return std::move(bowl).Finish("fruit bowl", {.floorReach = 0, .cornerReach = 0});
}

// Laid out along +x from a kettle at the origin to a jar at 0.85, so the origin is near one end
// and not in the middle.
Mesh MakeCounterClutter(uint64_t seed) {
    KitRandom rnd(seed ^ 0xC1A7ull);
    Assembly things;
    // A kettle.
    things.Add(Lathe({{0.08f, 0}, {0.1f, 0.03f}, {0.09f, 0.18f}, {0.05f, 0.22f}, {0, 0.23f}}, 10, pal::kCoral),
               {0, 0, 0});
    things.Add(Tube(CurvePoints({-0.08f, 0.18f, 0}, {-0.16f, 0.12f, 0}, {-0.08f, 0.05f, 0}, 5), 0.012f, 5, pal::kInk));
    things.Add(Tube(CurvePoints({0.08f, 0.08f, 0}, {0.14f, 0.12f, 0}, {0.16f, 0.18f, 0}, 4), 0.015f, 5, pal::kCoral));
    // A chopping board with a few slices, and a jar of spoons.
    things.Add(BevelBox({0.4f, 0.02f, 0.28f}, 0.008f, pal::kWood), {0.45f, 0.01f, -0.02f}, {0, rnd.Range(-10, 10), 0});
    for (int i = 0; i < 3; ++i)
        things.Add(Lathe({{0.03f, 0}, {0.03f, 0.01f}}, 8, pal::kLeafLight), {0.4f + 0.05f * i, 0.02f, -0.04f});
    things.Add(Lathe({{0.05f, 0}, {0.05f, 0.15f}}, 8, pal::kWallLight), {0.85f, 0, 0.05f});
    // The spoons' feet are 0.015 apart and they lean by 8, 0 and -8 degrees the opposite way, so
    // the outer two cross the middle one inside the jar.
    for (int i = 0; i < 3; ++i)
        things.Add(Lathe({{0.008f, 0.05f}, {0.008f, 0.28f}, {0.02f, 0.3f}, {0, 0.31f}}, 4, pal::kWood),
                   {0.85f + 0.015f * (i - 1), 0, 0.05f}, {0, 0, (i - 1) * 8.0f});
    return std::move(things).Finish("counter things", {.floorReach = 0, .cornerReach = 0});
}

namespace {

// The utility sink, across its width: a raised ledge at the -x end that the tap stands on, the tub beside it.
constexpr float kLedgeHeight = 0.2f;  // metres above the worktop, as high as the tub's rim
constexpr float kLedgeFrom = -0.38f, kLedgeTo = -0.1f;
// The tub starts where the ledge ends, so the ledge's side serves as its fourth wall. Moving
// kLedgeTo moves both.
constexpr float kTubFrom = kLedgeTo, kTubTo = 0.38f;
constexpr float kTubFront = 0.06f, kTubBack = 0.6f;  // metres from the front, before the unit is put to the wall

}  // namespace

// On the ledge's top and midway along its depth, already in the frame of the finished unit.
Vec3 UtilityFaucetBase() {
    return {(kLedgeFrom + kLedgeTo) / 2 + 0.005f, kCounterHeight + kLedgeHeight,
            (kTubFront + kTubBack) / 2 - kCounterDepth};
}

// In degrees; turns what faces -z to +x, the side of the ledge where the tub is.
float UtilityFaucetYaw() {
    return -90;
}

Vec3 UtilityFaucetTip() {
    // The faucet's own turn is added to the yaw, and only FaucetTip is rotated by the sum; the
    // offset on the base is added unturned. Placing the faucet with another yaw would part the
    // water from its spout.
    const engine::Quat turn = engine::EulerToQuat({0, UtilityFaucetYaw() + kUtilityFaucetTurn, 0});
    return UtilityFaucetBase() + FaucetOnBase() + turn * FaucetTip();
}

Mesh MakeUtilitySink(uint64_t seed) {
    (void)seed;
    Assembly sink;
    const float w = 0.8f;
    // The worktop stays whole here, as the tub stands on it instead of being sunk into it.
    AddCarcass(sink, w, Mix(pal::kTeal, pal::kWallLight, 0.55f));
    AddDoors(sink, w, Mix(pal::kTeal, pal::kWallLight, 0.55f), kCounterHeight - 0.04f);
    const Color ceramic = pal::kWallLight;
    const float top = kCounterHeight;
    const float depth = kTubBack - kTubFront, midZ = (kTubFront + kTubBack) / 2;
    // The ledge the new tap is screwed to, one piece with the tub.
    sink.Add(BevelBox({kLedgeTo - kLedgeFrom, kLedgeHeight, depth}, 0.015f, ceramic),
             {(kLedgeFrom + kLedgeTo) / 2, top + kLedgeHeight / 2, midZ});
    // The tub: a floor a shade darker, three walls and the ledge's side, and a drain.
    const float tubW = kTubTo - kTubFrom, tubX = (kTubFrom + kTubTo) / 2;
    // Its upper face is at top + 0.02, where the drain is laid.
    sink.Add(BevelBox({tubW, 0.03f, depth}, 0, ceramic.Scaled(0.88f)), {tubX, top + 0.005f, midZ});
    // Only the +x end needs a wall of its own, moved in by half its thickness so that its outer
    // face stays at kTubTo.
    sink.Add(BevelBox({0.04f, kLedgeHeight, depth}, 0.012f, ceramic), {kTubTo - 0.02f, top + kLedgeHeight / 2, midZ});
    for (float z : {kTubFront + 0.02f, kTubBack - 0.02f})
        sink.Add(BevelBox({tubW, kLedgeHeight, 0.04f}, 0.012f, ceramic), {tubX, top + kLedgeHeight / 2, z});
    sink.Add(Lathe({{0.03f, 0}, {0.03f, 0.004f}, {0, 0.004f}}, 10, Mix(pal::kStone, pal::kInk, 0.3f)),
             {tubX + 0.05f, top + 0.02f, midZ});
    return BackToWall(std::move(sink).Finish("utility sink", {.floorReach = 0.6f, .cornerReach = 0}), kCounterDepth);
}

}  // namespace filiz
