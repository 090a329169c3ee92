/*
 * Builds hinged doors, a sliding glass door and a drawer by gathering simple solids in a local
 * Assembly. Boxes are placed by their centres, so a part's offset is half its size plus any
 * clearance, and this arithmetic is what keeps the pivot at the origin. The finished assembly is
 * moved from at the return, so pieces must be added before that. Sizes go unchecked, while many
 * trims and handle heights are fixed numbers that suit only full-size parts.
 */
#include "art/models/home/openable_parts.h"

#include "art/kit/assembly.h"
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

/// A lever handle sticking out of a face towards `side` (-1 the -z face, 1 the +z face).
void AddLever(Assembly& part, Vec3 at, float side) {
    const Color metal = Mix(pal::kStone, pal::kWallLight, 0.4f);
    part.Add(BevelBox({0.05f, 0.14f, 0.015f}, 0.005f, metal), at + Vec3(0, 0, side * 0.01f));
    part.Add(Lathe({{0.012f, 0}, {0.012f, 0.05f}}, 6, metal), at + Vec3(0, 0, side * 0.01f), {side * -90.0f, 0, 0});
    // The grip spans x from -0.12 to +0.01 about the plate, so it points back towards the hinge
    // and does not overhang the leaf's free edge.
    part.Add(BevelBox({0.13f, 0.025f, 0.025f}, 0.008f, metal), at + Vec3(-0.055f, 0, side * 0.06f));
}

}  // namespace

Mesh MakeDoorLeaf(float width, float height, Color paint) {
    Assembly leaf;
    const float w = width - 0.02f, h = height - 0.01f, t = 0.05f;
    // The trimmed size leaves 1 cm at each side and 5 mm above and below: a 1.2 by 2.2 gap gets a
    // leaf from x = 0.01 to 1.19 and y = 0.005 to 2.195.
    leaf.Add(BevelBox({w, h, t}, 0.012f, paint), {0.01f + w / 2, 0.005f + h / 2, 0});
    // Two raised panels on either face, so the leaf reads as a door and not a board.
    for (float side : {-1.0f, 1.0f})
        for (float y : {0.6f, 1.55f})
            leaf.Add(BevelBox({w * 0.66f, y < 1 ? 0.75f : 0.85f, 0.012f}, 0.006f, paint.Scaled(0.93f)),
                     {0.01f + w / 2, y, side * (t / 2 + 0.004f)});
    for (float side : {-1.0f, 1.0f}) AddLever(leaf, {w - 0.08f, 1.0f, side * t / 2}, side);
    // Hinge knuckles.
    for (float y : {0.3f, h - 0.3f}) leaf.Add(Lathe({{0.015f, 0}, {0.015f, 0.12f}}, 6, pal::kStone), {0, y - 0.06f, 0});
    return std::move(leaf).Finish("door leaf", {.floorReach = 0, .cornerReach = 0});
}

Mesh MakeClosetDoor(float width, float height, Color paint) {
    Assembly door;
    const float w = width - 0.01f, t = 0.03f;
    door.Add(BevelBox({w, height, t}, 0.01f, paint), {w / 2, height / 2, 0});
    // Centred on the -z face, the panel is half sunk and stands 5 mm proud; the +z face stays
    // flat.
    door.Add(BevelBox({w * 0.72f, height * 0.8f, 0.01f}, 0.004f, paint.Scaled(0.92f)), {w / 2, height / 2, -t / 2});
    // Each knob's centre is 2 cm off its face with a radius of 2.5 cm, so it bites into the door
    // and leaves no gap.
    for (float side : {-1.0f, 1.0f})
        door.Add(FacetedSphere(0.025f, 1, pal::kSun), {w - 0.07f, height * 0.5f, side * (t / 2 + 0.02f)});
    return std::move(door).Finish("closet door", {.floorReach = 0, .cornerReach = 0});
}

Mesh MakeGlassDoor(float width, float height) {
    Assembly door;
    const Color metal = Mix(pal::kStone, pal::kWallLight, 0.5f);
    const Color glass = Mix(pal::kWater, pal::kWallLight, 0.6f);
    // The pane loses 3 cm on every side, exactly the width of the frame bars, so it ends where
    // they begin.
    door.Add(BevelBox({width - 0.06f, height - 0.06f, 0.012f}, 0, glass), {width / 2, height / 2, 0});
    for (float y : {0.015f, height - 0.015f})
        door.Add(BevelBox({width, 0.03f, 0.03f}, 0.006f, metal), {width / 2, y, 0});
    for (float x : {0.015f, width - 0.015f})
        door.Add(BevelBox({0.03f, height, 0.03f}, 0.006f, metal), {x, height / 2, 0});
    door.Add(BevelBox({0.03f, 0.5f, 0.03f}, 0.01f, metal), {width - 0.1f, 1.1f, -0.04f});
    // A few white dots etched into the glass, so that it shows even where the tiles behind it are plain.
    for (int i = 0; i < 6; ++i)
        door.Add(BevelBox({width - 0.1f, 0.012f, 0.014f}, 0, Mix(glass, pal::kWallLight, 0.7f)),
                 {width / 2, 0.9f + 0.04f * static_cast<float>(i), 0});
    return std::move(door).Take("glass door");
}

Mesh MakeOvenDoor(float width, float height) {
    Assembly door;
    const Color body = Mix(pal::kInk, pal::kRoad, 0.5f);
    const Color metal = Mix(pal::kStone, pal::kWallLight, 0.5f);
    door.Add(BevelBox({width, height, 0.05f}, 0.012f, body), {0, height / 2, 0});
    door.Add(BevelBox({width * 0.7f, height * 0.5f, 0.01f}, 0.004f, Mix(pal::kInk, pal::kSun, 0.25f)),
             {0, height * 0.45f, -0.027f});
    // The brackets run from z = -0.015, inside the body, to -0.075, the bar's axis, and so join
    // the two. The bar is turned about y and then laid along x.
    for (float x : {-1.0f, 1.0f})
        door.Add(BevelBox({0.03f, 0.03f, 0.06f}, 0.008f, metal), {x * width * 0.38f, height - 0.07f, -0.045f});
    door.Add(Lathe({{0.015f, -width * 0.42f}, {0.015f, width * 0.42f}}, 6, metal), {0, height - 0.07f, -0.075f},
             {0, 0, 90});
    return std::move(door).Finish("oven door", {.floorReach = 0, .cornerReach = 0});
}

Mesh MakeDrawer(float width, float height, float depth, Color paint) {
    Assembly drawer;
    const Color inside = Mix(pal::kSand, pal::kWallLight, 0.4f);
    drawer.Add(BevelBox({width, height, 0.03f}, 0.008f, paint), {0, 0, 0});
    // The floor and sides start at z = 0, inside the front board, so no slit shows behind it. The
    // sides are 6 cm shorter than the front, so `height` must be greater than that: a 0.2 front
    // gets sides from -0.08 to 0.06.
    drawer.Add(BevelBox({width - 0.06f, 0.015f, depth}, 0, inside), {0, -height / 2 + 0.03f, depth / 2});
    for (float x : {-1.0f, 1.0f})
        drawer.Add(BevelBox({0.015f, height - 0.06f, depth}, 0, inside), {x * (width / 2 - 0.04f), -0.01f, depth / 2});
    drawer.Add(BevelBox({width - 0.06f, height - 0.06f, 0.015f}, 0, inside), {0, -0.01f, depth});
    drawer.Add(BevelBox({width * 0.4f, 0.025f, 0.03f}, 0.008f, pal::kStone), {0, height * 0.15f, -0.035f});
    return std::move(drawer).Finish("drawer", {.floorReach = 0, .cornerReach = 0});
}

}  // namespace filiz
