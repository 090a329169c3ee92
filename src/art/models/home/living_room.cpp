/*
 * Builds the living-room furniture and props as meshes out of simple boxes, lathed profiles,
 * faceted spheres and extruded outlines. Each maker gathers posed parts in its own local assembly,
 * then moves that assembly into `Finish` or `Take`, so nothing can be added after the return line.
 * The makers share no state; those with a seed mix it with a constant of their own, so one seed
 * passed to two makers starts their generators from different values. Seats and cabinets are
 * modelled around the origin with their fronts towards -z and their heights measured from y = 0.
 */
#include "art/models/home/living_room.h"
#include "art/models/home/room_shell.h"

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
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

// The leg, arm and cushion positions are derived from `width`, while depth and heights are fixed.
// The draws from `rnd` colour the cushions and nothing else, so the seed never changes the sofa's
// shape.
Mesh MakeSofa(float width, Color cover, uint64_t seed) {
    KitRandom rnd(seed ^ 0x50FAull);
    Assembly sofa;
    const float depth = 0.95f;
    const Color dark = cover.Scaled(0.85f);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            sofa.Add(Lathe({{0.03f, 0}, {0.04f, 0.12f}}, 6, pal::kWoodDark), {x * (width / 2 - 0.12f), 0, z * 0.35f});
    // The base spans y = 0.12 to 0.37: its underside meets the tops of the 0.12 legs and its top
    // carries the seat cushions, whose centre at 0.45 less half of 0.16 is again 0.37. Change one
    // of these heights and the others must follow.
    sofa.Add(BevelBox({width, 0.25f, depth}, 0.06f, dark), {0, 0.245f, 0});
    sofa.Add(BevelBox({width - 0.1f, 0.5f, 0.25f}, 0.1f, dark), {0, 0.6f, depth / 2 - 0.13f}, {-8, 0, 0});
    for (float x : {-1.0f, 1.0f})
        sofa.Add(BevelBox({0.22f, 0.6f, depth}, 0.09f, dark), {x * (width / 2 - 0.11f), 0.35f, 0});
    // Seat cushions, each a little different, and a pair of scatter cushions.
    const int seats = width > 1.8f ? 3 : 2;
    // The 0.44 is the two arms at 0.22 each. A width of 2.0 gives three seats of 0.52, centred at
    // x = -0.52, 0 and 0.52, each cushion 0.03 narrower than its share to leave a seam. A width of
    // exactly 1.8 still gets two seats.
    const float seatWidth = (width - 0.44f) / seats;
    for (int i = 0; i < seats; ++i)
        sofa.Add(BevelBox({seatWidth - 0.03f, 0.16f, depth - 0.3f}, 0.06f, cover.Scaled(rnd.Range(0.97f, 1.03f))),
                 {-width / 2 + 0.22f + (i + 0.5f) * seatWidth, 0.45f, -0.12f});
    const Color cushions[] = {pal::kSun, pal::kCoral, pal::kTeal, pal::kLavender, pal::kWallLight};
    // The sign in `x` mirrors the turn and the roll as well as the place, so the pair lean
    // symmetrically. Each colour is drawn separately, so both may come out the same.
    for (float x : {-1.0f, 1.0f})
        sofa.Add(BevelBox({0.42f, 0.4f, 0.14f}, 0.07f, rnd.Pick<Color>(cushions)),
                 {x * (width / 2 - 0.45f), 0.72f, 0.18f}, {-15, x * 12, x * 6});
    return std::move(sofa).Finish("sofa", {.floorReach = 0.8f, .cornerReach = 0.25f});
}

Mesh MakeArmchair(Color cover, uint64_t seed) {
    KitRandom rnd(seed ^ 0xA4C4ull);
    Assembly chair;
    const Color dark = cover.Scaled(0.85f);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            chair.Add(Lathe({{0.03f, 0}, {0.04f, 0.14f}}, 6, pal::kWoodDark), {x * 0.34f, 0, z * 0.32f});
    // The 0.25 base reaches down to 0.135, which sinks the 0.14 legs 5 mm into it and leaves no
    // visible gap.
    chair.Add(BevelBox({0.9f, 0.25f, 0.85f}, 0.06f, dark), {0, 0.26f, 0});
    chair.Add(BevelBox({0.84f, 0.55f, 0.22f}, 0.09f, dark), {0, 0.65f, 0.33f}, {-8, 0, 0});
    for (float x : {-1.0f, 1.0f}) chair.Add(BevelBox({0.18f, 0.55f, 0.85f}, 0.08f, dark), {x * 0.36f, 0.38f, 0});
    // The arms' inner faces are at x = 0.27 either side (0.36 less half of 0.18), so a 0.52
    // cushion fits with 1 cm to spare at each end.
    chair.Add(BevelBox({0.52f, 0.15f, 0.6f}, 0.06f, cover), {0, 0.46f, -0.08f});
    // A thin throw, tipped up steeply by the 70 degree turn. Its tint is the one thing the seed
    // varies on this chair.
    chair.Add(BevelBox({0.62f, 0.02f, 0.5f}, 0.01f, Mix(pal::kWallLight, pal::kLavender, rnd.Range(0.2f, 0.5f))),
              {0.05f, 0.58f, 0.28f}, {-70, 5, 0});
    return std::move(chair).Finish("armchair", {.floorReach = 0.8f, .cornerReach = 0.25f});
}

Mesh MakeCoffeeTable(uint64_t seed) {
    KitRandom rnd(seed ^ 0xC0FEull);
    Assembly table;
    const Color wood = Mix(pal::kWood, pal::kSand, 0.3f);
    // The top spans y = 0.39 to 0.45, so 0.45 is the height on which the props below stand. The
    // legs end at 0.4, 1 cm inside the top.
    table.Add(BevelBox({1.2f, 0.06f, 0.65f}, 0.02f, wood), {0, 0.42f, 0});
    table.Add(BevelBox({1.05f, 0.03f, 0.5f}, 0.01f, wood.Scaled(0.9f)), {0, 0.12f, 0});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            table.Add(BevelBox({0.05f, 0.4f, 0.05f}, 0.012f, pal::kWoodDark), {x * 0.54f, 0.2f, z * 0.26f});
    // A book, a mug and a small bowl of sweets.
    table.Add(BevelBox({0.26f, 0.04f, 0.2f}, 0.008f, pal::kCoral), {-0.3f, 0.47f, 0.05f}, {0, rnd.Range(-20, 20), 0});
    // The profile is a list of radius and height pairs: up the outside, over the rim, then down
    // the inside, which gives the mug a real hollow. The bowl is made the same way.
    table.Add(Lathe({{0.04f, 0}, {0.045f, 0.1f}, {0.04f, 0.1f}, {0.035f, 0.02f}}, 8, pal::kTeal),
              {0.25f, 0.45f, -0.1f});
    table.Add(Lathe({{0.04f, 0}, {0.11f, 0.06f}, {0.1f, 0.06f}, {0.03f, 0.01f}}, 10, pal::kSun), {0.3f, 0.45f, 0.15f});
    // The sweets' middles lie at 0.51, level with the bowl's rim (0.45 + 0.06), and their scatter
    // of 4 cm keeps them within its 0.1 inner radius: even a corner draw is about 0.057 from the
    // middle.
    for (int i = 0; i < 4; ++i)
        table.Add(FacetedSphere(0.025f, 0, i % 2 ? pal::kCoral : pal::kLavender),
                  {0.3f + rnd.Range(-0.04f, 0.04f), 0.51f, 0.15f + rnd.Range(-0.04f, 0.04f)});
    return std::move(table).Finish("coffee table", {.floorReach = 0.5f, .cornerReach = 0.15f});
}

Mesh MakeRug(float width, float depth, Color main, Color border, uint64_t seed) {
    KitRandom rnd(seed ^ 0x8E6ull);
    Assembly rug;
    // The three layers all rest on y = 0 and differ in thickness, so their tops lie at 12, 14 and
    // 16 mm. Without those steps the surfaces would coincide and flicker against each other.
    rug.Add(BevelBox({width, 0.012f, depth}, 0.004f, border), {0, 0.006f, 0});
    rug.Add(BevelBox({width - 0.24f, 0.014f, depth - 0.24f}, 0.004f, main), {0, 0.007f, 0});
    // Stripes across the middle.
    const int stripes = rnd.Int(3, 5);
    for (int i = 0; i < stripes; ++i) {
        // Stripes sit in the middle of equal shares of the depth less 0.3 at each end. With depth
        // 2 and four stripes the shares are 0.35 and the first stripe is at z = -0.525. The depth
        // should exceed 0.6 and the width 0.5, or the spacing and stripe length drop to zero or
        // below.
        const float z = -depth / 2 + 0.3f + (depth - 0.6f) * (i + 0.5f) / stripes;
        rug.Add(BevelBox({width - 0.5f, 0.016f, 0.08f}, 0.003f, Mix(border, pal::kWallLight, 0.3f)), {0, 0.008f, z});
    }
    return std::move(rug).Take("rug");
}

Mesh MakeBookshelf(float width, float height, uint64_t seed) {
    KitRandom rnd(seed ^ 0xB00Cull);
    Assembly shelf;
    const Color wood = Mix(pal::kWood, pal::kWoodDark, 0.3f);
    const float depth = 0.35f;
    for (float x : {-1.0f, 1.0f})
        shelf.Add(BevelBox({0.04f, height, depth}, 0.01f, wood), {x * (width / 2 - 0.02f), height / 2, 0});
    shelf.Add(BevelBox({width, height, 0.02f}, 0, wood.Scaled(0.8f)), {0, height / 2, depth / 2 - 0.01f});
    // A height of 1.8 gives four levels, as 1.8 / 0.42 is cut down to 4, and a step of 0.425. Low
    // shelves still get two levels.
    const int levels = std::max(2, static_cast<int>(height / 0.42f));
    const float step = (height - 0.1f) / levels;
    const Color covers[] = {pal::kCoral, pal::kTeal,      pal::kSun,   pal::kLavender,
                            pal::kLeaf,  pal::kWallLight, pal::kWater, Mix(pal::kCoral, pal::kWoodDark, 0.4f)};
    // The loop runs once more than there are levels, because the last board is the top and leaves
    // before any books are placed.
    for (int l = 0; l <= levels; ++l) {
        const float y = 0.05f + l * step;
        shelf.Add(BevelBox({width - 0.04f, 0.03f, depth}, 0.008f, wood), {0, y, 0});
        if (l == levels) break;
        // Books stand along the shelf with a gap or two, one leaning; now and then a pot or a box instead.
        float x = -width / 2 + 0.06f;
        // `x` is the left edge of the next free spot. Each branch moves it on, which is what ends
        // the loop. An upright book of the greatest thickness, 0.06, started right at the limit
        // would just touch the side panel's inner face.
        while (x < width / 2 - 0.1f) {
            if (rnd.Chance(0.12f)) {
                shelf.Add(Lathe({{0.06f, 0}, {0.07f, 0.12f}}, 8, rnd.Chance(0.5f) ? pal::kCoral : pal::kWallLight),
                          {x + 0.08f, y + 0.015f, 0});
                // The foliage reaches down to y + 0.09, below the pot's rim at y + 0.135, so the
                // two overlap and no gap shows.
                shelf.Add(FacetedSphere(0.08f, 1, pal::kLeaf), {x + 0.08f, y + 0.17f, 0});
                x += 0.2f;
                continue;
            }
            if (rnd.Chance(0.1f)) {
                x += rnd.Range(0.05f, 0.15f);
                continue;
            }
            // The upper bound leaves room under the next board. It stays at or above the lower
            // bound of 0.24 only while the step is at least 0.29, which with two levels means a
            // height of 0.68 or more.
            const float t = rnd.Range(0.03f, 0.06f), h = rnd.Range(0.24f, std::min(0.36f, step - 0.05f));
            const float lean = rnd.Chance(0.08f) ? 14.0f : 0.0f;
            shelf.Add(BevelBox({t, h, rnd.Range(0.2f, 0.26f)}, 0.006f, rnd.Pick<Color>(covers)),
                      {x + t / 2 + (lean > 0 ? 0.03f : 0), y + 0.015f + h / 2, 0}, {0, 0, -lean});
            // A leaning book takes 0.06 more room, half on each side, since its middle was also
            // moved along by 0.03. The 4 mm keeps neighbours from touching.
            x += t + 0.004f + (lean > 0 ? 0.06f : 0);
        }
    }
    // 0.175 is half of `depth`, the distance from the origin to the back panel's rear face, and
    // must change with it.
    return BackToWall(std::move(shelf).Finish("bookshelf", {.floorReach = 0.6f, .cornerReach = 0.15f}), 0.175f);
}

Mesh MakeFloorLamp(uint64_t seed) {
    KitRandom rnd(seed ^ 0xF1A4ull);
    Assembly lamp;
    lamp.Add(Lathe({{0.2f, 0}, {0.2f, 0.03f}, {0.05f, 0.05f}, {0, 0.05f}}, 10, pal::kInk), {0, 0, 0});
    lamp.Add(Lathe({{0.015f, 0}, {0.015f, 1.45f}}, 6, pal::kInk), {0, 0, 0});
    const Color shade = Mix(pal::kSun, pal::kWallLight, rnd.Range(0.3f, 0.7f));
    // Like the mug, the shade runs up its outside and back down its inside, 1 cm in, so it is a
    // thin wall open at the top and bottom.
    lamp.Add(Lathe({{0.24f, 1.35f}, {0.14f, 1.65f}, {0.13f, 1.65f}, {0.23f, 1.36f}}, 12, shade), {0, 0, 0});
    return std::move(lamp).Finish("floor lamp", {.floorReach = 0.3f, .cornerReach = 0});
}

Mesh MakePottedPlant(float height, uint64_t seed) {
    KitRandom rnd(seed ^ 0x91A7ull);
    const Color pots[] = {pal::kCoral, pal::kWallLight, pal::kTeal, Mix(pal::kCoral, pal::kWoodDark, 0.4f), pal::kSun};
    const Color pot = rnd.Pick<Color>(pots);
    // The pot scales with the plant down to a floor of 0.08: a height of 1 gives 0.16, while the
    // 0.35 plant on the TV cabinet would get 0.056 and takes the floor instead. All pot and soil
    // measures follow from `r`.
    const float r = std::max(0.08f, height * 0.16f);
    Assembly plant;
    plant.Add(Lathe({{r * 0.75f, 0}, {r, r * 1.6f}, {r * 1.08f, r * 1.6f}, {r * 1.08f, r * 1.8f}, {r * 0.9f, r * 1.8f}},
                    10, pot),
              {0, 0, 0});
    plant.Add(Lathe({{r * 0.9f, r * 1.7f}, {0, r * 1.72f}}, 10, pal::kWoodDark), {0, 0, 0});
    // Leaves on stalks fan out from the soil.
    const int leaves = rnd.Int(7, 11);
    for (int i = 0; i < leaves; ++i) {
        // Leaves are spread evenly, then nudged. Even with 11 of them the spacing of about 32.7
        // degrees is more than two nudges of 15, so neighbours never swap places.
        const float turn = i * 360.0f / leaves + rnd.Range(-15, 15);
        // `height` is a guide, not a limit. At height 1 the longest leaf at the least tilt rises
        // to about 0.272 + 0.85 * cos 15, or 1.09.
        const float len = height * rnd.Range(0.55f, 0.85f);
        const float tilt = rnd.Range(15, 45);
        const Color leaf = Mix(pal::kLeaf, i % 2 ? pal::kLeafDark : pal::kLeafLight, rnd.Range(0.1f, 0.5f));
        // The outline starts at the origin, so the pose tilts and turns the leaf about its base,
        // which sits at the soil's edge height just below the rim.
        Mesh blade = Extrude({{0, 0},
                              {len * 0.12f, len * 0.3f},
                              {len * 0.1f, len * 0.7f},
                              {0, len},
                              {-len * 0.1f, len * 0.7f},
                              {-len * 0.12f, len * 0.3f}},
                             0.01f, 0, leaf);
        plant.Add(blade, Pose({0, r * 1.7f, 0}, {tilt, turn, 0}));
    }
    return std::move(plant).Finish("potted plant", {.floorReach = 0.3f, .cornerReach = 0.1f});
}

Mesh MakeTvCabinet(uint64_t seed) {
    KitRandom rnd(seed ^ 0x7Full);
    Assembly tv;
    const Color wood = Mix(pal::kWood, pal::kSand, 0.2f);
    tv.Add(BevelBox({1.8f, 0.5f, 0.45f}, 0.02f, wood), {0, 0.3f, 0});
    for (float x : {-1.0f, 1.0f}) tv.Add(BevelBox({0.04f, 0.05f, 0.04f}, 0.01f, pal::kWoodDark), {x * 0.8f, 0.025f, 0});
    for (float x : {-0.45f, 0.45f}) {
        tv.Add(BevelBox({0.84f, 0.4f, 0.02f}, 0.008f, wood.Scaled(0.93f)), {x, 0.3f, -0.23f});
        // The knob is shifted towards the middle on either door, which puts the pair at x = -0.11
        // and 0.11.
        tv.Add(FacetedSphere(0.02f, 0, pal::kSun), {x + (x < 0 ? 0.34f : -0.34f), 0.3f, -0.25f});
    }
    // The set: a dark screen in a thin bezel on a foot.
    tv.Add(BevelBox({0.3f, 0.03f, 0.2f}, 0.01f, pal::kInk), {0, 0.565f, 0.02f});
    tv.Add(BevelBox({0.06f, 0.12f, 0.04f}, 0.01f, pal::kInk), {0, 0.64f, 0.05f});
    tv.Add(BevelBox({1.3f, 0.75f, 0.05f}, 0.015f, pal::kInk), {0, 1.05f, 0.05f});
    // The screen's back touches the bezel's front at z = 0.025 and it stands 1 cm proud, so the
    // bezel cannot cover it. It is 0.08 smaller each way, leaving a 4 cm border.
    tv.Add(BevelBox({1.22f, 0.67f, 0.01f}, 0, Mix(pal::kInk, pal::kWater, 0.2f)), {0, 1.05f, 0.02f});
    tv.Add(MakePottedPlant(0.35f, rnd.Next()), {0.72f, 0.55f, 0.05f});
    return BackToWall(std::move(tv).Finish("tv cabinet", {.floorReach = 0.5f, .cornerReach = 0.15f}), 0.225f);
}

// The origin is the picture's middle, on the wall: the frame's back is at z = 0 and the layers
// build up towards -z. Both sides must be larger than 0.1, the amount taken off for the frame's
// border.
Mesh MakePicture(float width, float height, uint64_t seed) {
    KitRandom rnd(seed ^ 0x91C7ull);
    Assembly picture;
    const Color frames[] = {pal::kWoodDark, pal::kWallLight, pal::kSun, pal::kInk};
    picture.Add(BevelBox({width, height, 0.04f}, 0.01f, rnd.Pick<Color>(frames)), {0, 0, -0.02f});
    picture.Add(BevelBox({width - 0.1f, height - 0.1f, 0.01f}, 0, pal::kDaySkyHorizon), {0, 0, -0.042f});
    // A landscape: a hill, a sun and a tree, each a flat shape just in front of the sky.
    picture.Add(Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.1f}, {0.1f, 0.05f}, {-0.3f, -0.05f}, {-0.5f, -0.2f}},
                        0.005f, 0, rnd.Chance(0.5f) ? pal::kLeaf : pal::kLeafLight),
                Pose({0, 0, -0.05f}, {}, {width - 0.1f, height - 0.1f, 1}));
    // Squashed to a fifth of its depth, the ball reads as a disc. Sizing it by the shorter side
    // keeps it round and in proportion on wide and tall pictures alike.
    picture.Add(FacetedSphere(std::min(width, height) * 0.08f, 1, rnd.Chance(0.5f) ? pal::kSun : pal::kCoral),
                {width * 0.22f, height * 0.22f, -0.05f}, {}, {1, 1, 0.2f});
    return std::move(picture).Take("picture");
}

Mesh MakeToys(uint64_t seed) {
    KitRandom rnd(seed ^ 0x70E5ull);
    Assembly toys;
    toys.Add(FacetedSphere(0.16f, 2, pal::kCoral), {0, 0.16f, 0});
    // The bands' radius is 3 mm more than the ball's, so they show above its surface. Turned about
    // z and x, they cross at right angles.
    toys.Add(Lathe({{0.163f, -0.03f}, {0.163f, 0.03f}}, 16, pal::kWallLight), {0, 0.16f, 0}, {0, 0, 90});
    toys.Add(Lathe({{0.163f, -0.03f}, {0.163f, 0.03f}}, 16, pal::kSun), {0, 0.16f, 0}, {90, 0, 0});
    const Color blocks[] = {pal::kSun, pal::kTeal, pal::kLavender, pal::kLeaf, pal::kWater};
    for (int i = 0; i < 5; ++i) {
        const float s = 0.1f;
        const bool stacked = i == 4;
        // The first four blocks stand on the floor at x = 0.35, 0.48, 0.194 and 0.74, odd ones
        // stepping one way and even ones the other. The fifth is raised by one block, its
        // underside at 0.1. The loop count must match the number of colours.
        toys.Add(BevelBox(Vec3(s), 0.012f, blocks[i]),
                 {stacked ? 0.45f : 0.35f + 0.13f * i * (i % 2 ? 1 : -0.6f), stacked ? s * 1.5f : s / 2,
                  stacked ? 0.05f : rnd.Range(-0.2f, 0.25f)},
                 {0, rnd.Range(0, 90), 0});
    }
    return std::move(toys).Finish("toys", {.floorReach = 0.2f, .cornerReach = 0});
}

// The stem ends at y = 0.95 and carries no head; the head is a mesh of its own, built around its
// own middle, so it can be posed apart from the stem.
Mesh MakeSunflowerStem() {
    Assembly flower;
    flower.Add(Lathe({{0.13f, 0}, {0.17f, 0.28f}, {0.19f, 0.28f}, {0.19f, 0.32f}, {0.16f, 0.32f}}, 10, pal::kCoral),
               {0, 0, 0});
    flower.Add(Lathe({{0.16f, 0.3f}, {0, 0.31f}}, 10, pal::kWoodDark), {0, 0, 0});
    flower.Add(Lathe({{0.018f, 0.3f}, {0.014f, 0.95f}}, 5, pal::kLeafDark), {0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        Mesh leaf = Extrude({{0, 0}, {0.08f, 0.06f}, {0.16f, 0.03f}, {0.22f, 0}, {0.12f, -0.03f}}, 0.01f, 0,
                            i % 2 ? pal::kLeaf : pal::kLeafLight);
        // Each leaf is 0.12 higher and a quarter turn further round than the last, from 0.45 at 30
        // degrees to 0.81 at 300, so they climb the stem in a spiral.
        flower.Add(leaf, Pose({0, 0.45f + 0.12f * i, 0}, {0, 90.0f * i + 30, -20}));
    }
    return std::move(flower).Finish("sunflower", {.floorReach = 0.2f, .cornerReach = 0});
}

Mesh MakeSunflowerHead() {
    Assembly head;
    // The disc is lathed about y, then turned 90 degrees about x so that its axis lies along z.
    // The face goes on the +z side.
    head.Add(Lathe({{0, -0.03f}, {0.1f, -0.01f}, {0.09f, 0.02f}, {0, 0.03f}}, 12, pal::kWoodDark), {0, 0, 0},
             {90, 0, 0});
    // An even count keeps the two colours alternating all the way round; with an odd one the last
    // and first petals would match.
    const int petals = 14;
    for (int i = 0; i < petals; ++i) {
        Mesh petal = Extrude({{0.08f, -0.025f}, {0.2f, 0}, {0.08f, 0.025f}}, 0.01f, 0,
                             i % 2 ? pal::kSun : Mix(pal::kSun, pal::kCoral, 0.2f));
        // The outline begins 0.08 out from the origin, so a turn about z swings the petal round
        // the disc, with its root tucked inside the 0.1 edge.
        head.Add(petal, Pose({0, 0, -0.005f}, {0, 0, i * 360.0f / petals}));
    }
    // A smiling face on the seeds, so that a child sees it looking back.
    for (float x : {-0.035f, 0.035f}) head.Add(FacetedSphere(0.014f, 0, pal::kInk), {x, 0.025f, 0.03f});
    head.Add(BevelBox({0.06f, 0.012f, 0.01f}, 0, pal::kCoral), {0, -0.03f, 0.03f});
    return std::move(head).Take("sunflower head");
}

}  // namespace filiz
