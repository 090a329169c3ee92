/*
 * Builds the props of a yard and garden, from a recycling shed to a wheelbarrow, each returned as
 * one mesh. Every function works alone and keeps nothing between calls: it mixes the seed with a
 * constant of its own, gathers simple solids in a local Assembly and moves that into Finish. The
 * props are modelled from the ground at y = 0 upwards, and the sheds' doors, the butt's tap and
 * the bank's openings are on the -z side. Random numbers are drawn in sequence, so adding,
 * dropping or moving a draw changes those after it for the same seed.
 */
#include "art/models/city/yard_and_garden.h"

#include <algorithm>
#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

// The origin is on the ground under the shed's middle. The front wall rises to 3.8 metres and the
// back to 3.2, so the roof has a single slope. The seed changes only the shades of the roof's
// ridges. Keep `width` above 1 metre: each door is width / 2 - 0.4 wide at most, and its braces
// are 0.1 shorter still.
Mesh MakeRecyclingShed(float width, float depth, uint64_t seed) {
    KitRandom rnd(seed ^ 0x5E4Dull);
    const float eaves = 3.2f, front = eaves + 0.6f;
    // Teal planks, light enough that the shaded wall with the cork board still reads from across the yard.
    const Color planks = Mix(pal::kTeal, pal::kWallLight, 0.55f), trim = pal::kWallLight;
    const Color roof = Mix(pal::kStone, pal::kWallLight, 0.3f);
    Assembly a;
    // The walls in vertical planks, a little apart in shade; a plinth of concrete under them.
    a.Add(BevelBox({width + 0.1f, 0.3f, depth + 0.1f}, 0.03f, pal::kStone), {0, 0.15f, 0});
    a.Add(BevelBox({width, eaves, depth}, 0.02f, planks), {0, eaves / 2, 0});
    // The strips are centred 0.02 outside the wall, so that their faces never share a plane with
    // it and flicker.
    for (float x = -width / 2 + 0.3f; x < width / 2 - 0.1f; x += 0.6f)
        for (float z : {-depth / 2 - 0.02f, depth / 2 + 0.02f})
            a.Add(BevelBox({0.05f, eaves - 0.4f, 0.03f}, 0, planks.Scaled(0.82f)), {x, eaves / 2 + 0.1f, z});
    for (float z = -depth / 2 + 0.3f; z < depth / 2 - 0.1f; z += 0.6f)
        for (float x : {-width / 2 - 0.02f, width / 2 + 0.02f})
            a.Add(BevelBox({0.03f, eaves - 0.4f, 0.05f}, 0, planks.Scaled(0.82f)), {x, eaves / 2 + 0.1f, z});
    // The gable over the front rises to the roof's high edge; corner posts in white.
    a.Add(Extrude({{-width / 2, 0}, {width / 2, 0}, {width / 2, front - eaves}, {-width / 2, front - eaves}}, 0.1f, 0,
                  planks),
          {0, eaves, -depth / 2 + 0.05f});
    // The posts at negative z are the front ones and reach the roof's high edge; the back ones
    // stop at the eaves.
    for (float x : {-width / 2, width / 2})
        for (float z : {-depth / 2, depth / 2})
            a.Add(BevelBox({0.16f, z < 0 ? front : eaves, 0.16f}, 0.03f, trim), {x, (z < 0 ? front : eaves) / 2, z});
    // The roof of ridged sheet, falling from the front to the back with an overhang all round.
    const float fall = std::atan2(front - eaves, depth) * engine::kRadToDeg;
    // The slope's own length plus 0.4 of overhang at either end. At a depth of 4 the fall is about
    // 8.5 degrees and the length about 4.85.
    const float len = std::hypot(depth, front - eaves) + 0.8f;
    // Ridges 0.16 wide every 0.3 metres. The box is centred at x + 0.08, so x is its left edge.
    // The sheet added after the loop closes the gaps between them, and the ridges sink slightly
    // into it.
    for (float x = -width / 2 - 0.3f; x < width / 2 + 0.3f; x += 0.3f)
        a.Add(BevelBox({0.16f, 0.08f, len}, 0, roof.Scaled(rnd.Range(0.95f, 1.02f))),
              {x + 0.08f, (front + eaves) / 2 + 0.08f, 0}, {fall, 0, 0});
    a.Add(BevelBox({width + 0.6f, 0.06f, len}, 0, roof.Scaled(0.85f)), {0, (front + eaves) / 2 + 0.03f, 0},
          {fall, 0, 0});
    // The front: two sliding doors on a rail, with cross braces, and the sign of turning arrows above.
    const float doorW = std::min(1.6f, width / 2 - 0.4f);
    a.Add(BevelBox({width - 0.3f, 0.1f, 0.12f}, 0.02f, pal::kInk), {0, 2.75f, -depth / 2 - 0.1f});
    // `s` mirrors one door into the other. At a door width of 1.6 the middles lie at -0.82 and
    // 0.82, which leaves a gap of 0.04 between the doors.
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (doorW / 2 + 0.02f);
        a.Add(BevelBox({doorW, 2.5f, 0.08f}, 0.02f, pal::kWallLight.Scaled(0.97f)), {x, 1.55f, -depth / 2 - 0.08f});
        // The two braces cross in the same plane; as they share one colour, the overlap does not
        // show.
        a.Add(BevelBox({doorW - 0.1f, 0.1f, 0.04f}, 0, pal::kTeal), {x, 1.55f, -depth / 2 - 0.13f}, {0, 0, s * 52});
        a.Add(BevelBox({doorW - 0.1f, 0.1f, 0.04f}, 0, pal::kTeal), {x, 1.55f, -depth / 2 - 0.13f}, {0, 0, -s * 52});
        // Subtracting along `s` moves the handle towards the shed's middle, 0.2 in from the door's
        // inner edge: at x = 0.22 for a door 1.6 wide.
        a.Add(BevelBox({0.05f, 0.4f, 0.06f}, 0.01f, pal::kInk), {x - s * (doorW / 2 - 0.2f), 1.5f, -depth / 2 - 0.15f});
    }
    const Vec3 sign(0, eaves + 0.3f, -depth / 2 - 0.08f);
    // A lathe shape stands round the y axis; the turn of -90 degrees about x lays it flat against
    // the wall, facing -z.
    a.Add(Lathe({{0.5f, -0.04f}, {0.5f, 0.04f}}, 16, pal::kWallLight), sign, {-90, 0, 0});
    for (int i = 0; i < 3; ++i) {
        // Three arrows chasing each other round the circle: a bar and a point each.
        const float ang = i * 120.0f;
        // One frame for each arrow, turned about the sign's middle by 0, 120 or 240 degrees. Bar
        // and point are placed within it, so they keep together. The step of 0.05 forward brings
        // them out of the disc, which is 0.04 thick to either side, with their backs still just
        // sunk in it.
        const Mat4 turn = Pose(sign + Vec3(0, 0, -0.05f), {0, 0, ang});
        a.Add(BevelBox({0.42f, 0.09f, 0.03f}, 0, pal::kLeaf), turn * Pose({0, 0.22f, 0}, {0, 0, -30}));
        a.Add(Extrude({{0, 0.09f}, {0.14f, 0}, {0, -0.09f}}, 0.03f, 0, pal::kLeaf),
              turn * Pose({0.2f, 0.1f, 0}, {0, 0, -60}));
    }
    // Bags and a crate waiting by the front.
    a.Add(BevelBox({0.6f, 0.45f, 0.45f}, 0.04f, pal::kSun), {width / 2 - 0.5f, 0.5f, -depth / 2 - 0.5f});
    a.Add(FacetedSphere(0.35f, 1, Mix(pal::kLeaf, pal::kInk, 0.2f)), {-width / 2 + 0.5f, 0.55f, -depth / 2 - 0.45f},
          {0, 0, 0}, {1, 1.3f, 1});
    return std::move(a).Finish("recycling shed", {.floorReach = 1.2f, .cornerReach = 0.25f});
}

// The origin is on the ground under the bed's middle. The corner posts are centred on the corners,
// so the bed really takes 0.06 more on every side than `width` and `depth` say.
Mesh MakeRaisedBed(float width, float depth, uint64_t seed) {
    KitRandom rnd(seed ^ 0x4BEDull);
    const float h = 0.45f;
    const Color wood = Mix(pal::kWood, pal::kWoodDark, rnd.Range(0.1f, 0.5f));
    Assembly a;
    // Two courses of planks, the lower from 0.01 to 0.21 and the upper from 0.23 to 0.43, with a
    // narrow dark joint between them.
    for (int i = 0; i < 2; ++i)
        for (float s : {-1.0f, 1.0f}) {
            a.Add(BevelBox({width, 0.2f, 0.08f}, 0.02f, wood.Scaled(rnd.Range(0.93f, 1.05f))),
                  {0, 0.11f + i * 0.22f, s * (depth / 2 - 0.04f)});
            a.Add(BevelBox({0.08f, 0.2f, depth}, 0.02f, wood.Scaled(rnd.Range(0.93f, 1.05f))),
                  {s * (width / 2 - 0.04f), 0.11f + i * 0.22f, 0});
        }
    for (float x : {-width / 2, width / 2})
        for (float z : {-depth / 2, depth / 2})
            a.Add(BevelBox({0.12f, h + 0.08f, 0.12f}, 0.02f, wood.Scaled(0.85f)), {x, (h + 0.08f) / 2, z});
    // The soil is narrower by two plank thicknesses, so it just fills the frame, and its top at
    // 0.43 is level with the upper planks.
    a.Add(BevelBox({width - 0.16f, 0.1f, depth - 0.16f}, 0, Mix(pal::kWoodDark, pal::kInk, 0.3f)), {0, h - 0.07f, 0});
    // Rows across the bed: cabbages, carrot tops, lettuces or beans on canes, one kind a row.
    const int rows = std::max(1, static_cast<int>((depth - 0.3f) / 0.45f));
    // A depth of 1.5 gives two rows, at z = -0.25 and 0.25. A single row comes out at z = 0
    // whatever the depth.
    for (int r = 0; r < rows; ++r) {
        const float z = -depth / 2 + 0.25f + (r + 0.5f) * (depth - 0.5f) / rows;
        const int kind = rnd.Int(0, 3);
        // A bed 0.5 wide or less gets no plants, since the first place is 0.3 in from the left and
        // the last must be 0.2 short of the right.
        for (float x = -width / 2 + 0.3f; x < width / 2 - 0.2f; x += 0.42f) {
            // The plants start at the soil's surface, h - 0.02. They are shifted only along the
            // row, so neighbours stay at least 0.34 apart.
            const Vec3 at(x + rnd.Range(-0.04f, 0.04f), h - 0.02f, z);
            switch (kind) {
                case 0:
                    a.Add(FacetedSphere(0.15f, 0, Mix(pal::kLeafLight, pal::kTeal, 0.25f)), at + Vec3(0, 0.08f, 0),
                          {0, rnd.Range(0, 90), 0}, {1, 0.8f, 1});
                    break;
                case 1:
                    for (float a2 : {-20.0f, 20.0f})
                        a.Add(BevelBox({0.04f, 0.25f, 0.03f}, 0, pal::kLeaf), at + Vec3(0, 0.1f, 0), {0, 0, a2});
                    a.Add(BevelBox({0.07f, 0.05f, 0.07f}, 0.01f, pal::kCoral), at);
                    break;
                case 2:
                    a.Add(FacetedSphere(0.13f, 0, pal::kLeafLight), at + Vec3(0, 0.05f, 0), {0, 0, 0}, {1, 0.6f, 1});
                    break;
                default:
                    // The cane's middle is half its length above the soil, so its foot stands on
                    // it. It leans about that middle by 4 degrees at most, which keeps it within
                    // 0.03 of the leaves placed straight above `at`.
                    a.Add(BevelBox({0.025f, 1.1f, 0.025f}, 0, pal::kSand), at + Vec3(0, 0.55f, 0),
                          {0, 0, rnd.Range(-4, 4)});
                    a.Add(FacetedSphere(0.09f, 0, pal::kLeafDark), at + Vec3(0, 0.5f + rnd.Range(0, 0.4f), 0));
                    break;
            }
        }
    }
    return std::move(a).Finish("raised bed", {.floorReach = 0.3f, .cornerReach = 0.1f});
}

Mesh MakeToolShed(uint64_t seed) {
    KitRandom rnd(seed ^ 0x7005ull);
    const float w = 2.2f, d = 1.6f, h = 2.1f;
    const Color wall = Mix(pal::kLeaf, pal::kWoodDark, 0.35f), roof = Mix(pal::kCoral, pal::kWoodDark, 0.4f);
    Assembly a;
    a.Add(BevelBox({w, h, d}, 0.03f, wall), {0, h / 2, 0});
    for (float x = -w / 2 + 0.25f; x < w / 2; x += 0.35f)
        a.Add(BevelBox({0.04f, h - 0.1f, 0.03f}, 0, wall.Scaled(0.85f)), {x, h / 2, -d / 2 - 0.015f});
    a.Add(Extrude({{-w / 2, 0}, {w / 2, 0}, {0, 0.7f}}, d, 0, wall), {0, h, 0});
    // The tilt of 32 degrees follows the gable, which rises 0.7 over half the width, 1.1. Each
    // panel runs just past the ridge, so no slit opens there, and about 0.1 beyond the wall as
    // eaves.
    for (float s : {-1.0f, 1.0f})
        a.Add(BevelBox({1.45f, 0.06f, d + 0.4f}, 0.02f, roof), {s * 0.6f, h + 0.38f, 0}, {0, 0, -s * 32});
    a.Add(BevelBox({0.8f, 1.8f, 0.06f}, 0.02f, pal::kWallLight), {0.3f, 0.95f, -d / 2 - 0.04f});
    a.Add(FacetedSphere(0.04f, 0, pal::kSun), {0.6f, 1.0f, -d / 2 - 0.09f});
    // A spade and a rake leaning on the front.
    a.Add(BevelBox({0.04f, 1.4f, 0.04f}, 0, pal::kWood), {-0.7f, 0.7f, -d / 2 - 0.15f}, {8, 0, 6});
    a.Add(BevelBox({0.2f, 0.25f, 0.03f}, 0.01f, pal::kStone), {-0.75f, 0.12f, -d / 2 - 0.2f}, {8, 0, 6});
    // Turning by 8 degrees about x tips the top towards the wall: with its middle 0.15 out, the
    // shaft has its foot about 0.25 from the wall and its top about 0.05.
    a.Add(BevelBox({0.04f, 1.5f, 0.04f}, 0, pal::kWood), {-0.35f, 0.75f, -d / 2 - 0.15f}, {8, 0, -5});
    a.Add(BevelBox({0.4f, 0.05f, 0.05f}, 0, pal::kStone), {-0.28f, 1.48f, -d / 2 - 0.25f});
    return std::move(a).Finish("tool shed", {.floorReach = 0.8f, .cornerReach = 0.15f});
}

Mesh MakeWaterButt(uint64_t seed) {
    KitRandom rnd(seed ^ 0xB077ull);
    const Color butt = Mix(pal::kTeal, pal::kLeafDark, rnd.Range(0.2f, 0.5f));
    Assembly a;
    a.Add(BevelBox({0.7f, 0.3f, 0.7f}, 0.03f, pal::kStone), {0, 0.15f, 0});
    // Profile points are radius and height. The butt starts at 0.3, the top of its stone block,
    // and bulges to 0.36 at the middle.
    a.Add(Lathe({{0.32f, 0}, {0.36f, 0.45f}, {0.33f, 0.9f}, {0.35f, 0.92f}, {0, 0.95f}}, 10, butt), {0, 0.3f, 0});
    for (float y : {0.5f, 0.95f}) a.Add(Lathe({{0.375f, 0}, {0.375f, 0.04f}}, 10, butt.Scaled(0.8f)), {0, y, 0});
    // The tap reaches from z = -0.30 to -0.46, so its root is buried in the butt's wall, which is
    // about 0.33 from the axis at this height.
    a.Add(BevelBox({0.06f, 0.06f, 0.16f}, 0.01f, pal::kSun), {0, 0.45f, -0.38f});
    // The watering can: a body, a spout and a handle.
    const Vec3 can(0.7f, 0, -0.1f);
    a.Add(Lathe({{0.15f, 0}, {0.15f, 0.28f}, {0.1f, 0.3f}}, 8, pal::kCoral), can);
    // Spout and handle are measured from `can`, so changing that one point moves the whole
    // watering can.
    a.Add(Tube(CurvePoints(can + Vec3(0.1f, 0.08f, 0), can + Vec3(0.3f, 0.2f, 0), can + Vec3(0.38f, 0.38f, 0), 3),
               0.025f, 5, pal::kCoral));
    a.Add(Tube(CurvePoints(can + Vec3(-0.1f, 0.28f, 0), can + Vec3(0, 0.45f, 0), can + Vec3(0.1f, 0.28f, 0), 4), 0.02f,
               5, pal::kCoral));
    return std::move(a).Finish("water butt", {.floorReach = 0.4f, .cornerReach = 0.1f});
}

Mesh MakeSkip(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5C19ull);
    const Color colours[] = {pal::kSun, pal::kTeal, pal::kCoral};
    const Color body = rnd.Pick<Color>(colours);
    const float h = 1.3f;
    Assembly a;
    a.Add(Extrude({{-1.6f, 0.1f}, {1.6f, 0.1f}, {2.0f, h}, {-2.0f, h}}, 1.8f, 0.05f, body));
    // The ribs are 0.06 deeper than the body and so stand 0.03 proud on either long side; they end
    // at 1.25, the underside of the rim.
    for (float x : {-1.0f, 0.0f, 1.0f})
        a.Add(BevelBox({0.12f, h - 0.2f, 1.86f}, 0.02f, body.Scaled(0.85f)), {x, h / 2 + 0.05f, 0});
    a.Add(BevelBox({4.1f, 0.1f, 1.9f}, 0.03f, body.Scaled(0.8f)), {0, h, 0});
    for (float x : {-1.2f, 1.2f}) a.Add(BevelBox({0.3f, 0.12f, 1.7f}, 0.02f, pal::kInk), {x, 0.06f, 0});
    // What is in it shows over the rim: boards and a few lumps.
    a.Add(BevelBox({3.4f, 0.1f, 1.5f}, 0, Mix(pal::kStone, pal::kWoodDark, 0.3f)), {0, h - 0.15f, 0});
    for (int i = 0; i < 5; ++i)
        a.Add(BevelBox({rnd.Range(0.8f, 1.6f), 0.06f, 0.18f}, 0.01f, pal::kWood.Scaled(rnd.Range(0.85f, 1.05f))),
              {rnd.Range(-1.2f, 1.2f), h - 0.05f + i * 0.03f, rnd.Range(-0.5f, 0.5f)},
              {0, rnd.Range(-40, 40), rnd.Range(-6, 6)});
    return std::move(a).Finish("skip", {.floorReach = 0.5f, .cornerReach = 0.15f});
}

Mesh MakeRecyclingBank(Color body, uint64_t seed) {
    KitRandom rnd(seed ^ 0xBA4Cull);
    const float r = 0.72f, wall = 1.2f;
    const Color shade = body.Scaled(rnd.Range(0.8f, 0.88f));
    Assembly a;
    // A dark foot, the round body and its domed lid, a white band round the middle.
    a.Add(Lathe({{r - 0.08f, 0}, {r - 0.08f, 0.12f}}, 14, pal::kInk));
    // The body begins at 0.1, a little below the foot's top at 0.12, so that no gap shows between
    // them. Everything above the straight wall is measured from `wall`.
    a.Add(Lathe({{r - 0.04f, 0.1f},
                 {r, 0.22f},
                 {r, wall},
                 {r * 0.9f, wall + 0.22f},
                 {r * 0.55f, wall + 0.38f},
                 {0.16f, wall + 0.44f},
                 {0, wall + 0.45f}},
                14, body));
    // Keep the same 14 sides as the body: the flats then run parallel. With another count the
    // band's flats could cut behind the body's corners, as it stands only 0.015 proud.
    a.Add(Lathe({{r + 0.015f, 0.72f}, {r + 0.015f, 0.86f}}, 14, pal::kWallLight));
    // The lifting ring on a short stem.
    a.Add(Lathe({{0.06f, 0}, {0.06f, 0.08f}}, 6, shade), {0, wall + 0.42f, 0});
    a.Add(Tube(std::vector<Vec3>{{-0.14f, 0, 0}, {-0.14f, 0.1f, 0}, {0, 0.17f, 0}, {0.14f, 0.1f, 0}, {0.14f, 0, 0}},
               0.035f, 6, shade),
          {0, wall + 0.47f, 0});
    // Two openings towards the front, each a dark hole in a rubber rim.
    for (float x : {-0.27f, 0.27f}) {
        // Puts the opening on the body's circle, then 0.02 inwards so that its rim is seated in
        // the wall. For x = 0.27 that is z = -0.667 + 0.02. At a height of 1.02 the rim spans 0.87
        // to 1.17, between the white band and the start of the dome.
        const Vec3 at{x, 1.02f, -std::sqrt(r * r - x * x) + 0.02f};
        const float yaw = std::asin(x / r) * engine::kRadToDeg;
        a.Add(Lathe({{0.15f, -0.02f}, {0.15f, 0.03f}}, 12, pal::kInk.Scaled(1.3f)), at, {-90, yaw, 0});
        // The dark hole ends 0.005 in front of the rim; at equal heights the two faces would
        // flicker.
        a.Add(Lathe({{0.11f, 0.02f}, {0.11f, 0.035f}}, 12, Mix(pal::kInk, pal::kRoad, 0.4f).Scaled(0.5f)), at,
              {-90, yaw, 0});
    }
    return std::move(a).Finish("recycling bank", {.floorReach = 0.45f, .cornerReach = 0.1f});
}

Mesh MakePallets(uint64_t seed) {
    KitRandom rnd(seed ^ 0x9A11ull);
    Assembly a;
    const int n = rnd.Int(3, 4);
    for (int i = 0; i < n; ++i) {
        // Each piece is turned about its own middle while its position stays put, so keep the
        // angle small: at 5 degrees the outer slats are already about 0.04 away from where a
        // turned pallet would have them.
        const float y = i * 0.15f, turn = rnd.Range(-5, 5);
        const Color wood = Mix(pal::kSand, pal::kWood, rnd.Range(0.2f, 0.6f));
        for (float z : {-0.35f, 0.0f, 0.35f})
            a.Add(BevelBox({1.2f, 0.08f, 0.1f}, 0, wood.Scaled(0.9f)), {0, y + 0.04f, z}, {0, turn, 0});
        // The limit lies just above 0.5 so that the fifth slat, at the far edge, is included.
        for (float x = -0.5f; x <= 0.51f; x += 0.25f)
            a.Add(BevelBox({0.14f, 0.03f, 0.8f}, 0, wood), {x, y + 0.1f, 0}, {0, turn, 0});
    }
    return std::move(a).Finish("pallets", {.floorReach = 0.3f, .cornerReach = 0});
}

Mesh MakeWheelbarrow(uint64_t seed) {
    KitRandom rnd(seed ^ 0x3BA4ull);
    const Color tub = rnd.Chance(0.5f) ? pal::kTeal : pal::kSun;
    Assembly a;
    a.Add(Extrude({{-0.45f, 0.75f}, {0.35f, 0.75f}, {0.2f, 0.35f}, {-0.3f, 0.35f}}, 0.6f, 0.03f, tub));
    a.Add(BevelBox({0.6f, 0.08f, 0.5f}, 0, Mix(pal::kWoodDark, pal::kLeafDark, 0.3f)), {-0.05f, 0.7f, 0});
    // Turned so that its axle lies along z. Its middle is one radius, 0.2, above the ground, so
    // the wheel touches it.
    a.Add(Lathe({{0.2f, -0.05f}, {0.2f, 0.05f}}, 10, pal::kInk), {0.45f, 0.2f, 0}, {-90, 0, 0});
    for (float z : {-0.22f, 0.22f}) {
        // The tilt of -12 degrees lowers the shafts' ends by the wheel to about 0.37 and lifts the
        // grips at the other end to about 0.64.
        a.Add(BevelBox({1.3f, 0.04f, 0.04f}, 0, pal::kWood), {-0.15f, 0.5f, z}, {0, 0, -12});
        a.Add(BevelBox({0.04f, 0.35f, 0.04f}, 0, pal::kStone), {-0.35f, 0.18f, z});
    }
    return std::move(a).Finish("wheelbarrow", {.floorReach = 0.3f, .cornerReach = 0.1f});
}

}  // namespace filiz
