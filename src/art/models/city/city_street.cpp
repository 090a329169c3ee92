/*
 * Composes street furniture and a tram from simple solids, each function filling one Assembly and
 * giving it up at the end through Finish or Take. Boxes are placed by their centres with y up and
 * the ground at 0, so one that stands on the ground sits at half its height. Every function mixes
 * its seed with a constant of its own, so that one seed does not start the same random stream in
 * two models. Thin layers are set slightly further out than what they lie on, so that they show.
 */
#include "art/models/city/city_street.h"

#include <algorithm>
#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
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

namespace {

const Color kIron = Mix(pal::kRoad, pal::kInk, 0.55f);

}  // namespace

Mesh MakeTramShelter(uint64_t seed) {
    KitRandom rnd(seed ^ 0x7A3Aull);
    const float l = kTramShelterLength, d = kTramShelterDepth, h = 2.6f;
    const Color frame = Mix(pal::kTeal, pal::kInk, 0.3f);
    const Color glass = Mix(pal::kWater, pal::kWallLight, 0.55f);
    Assembly a;
    // Four posts, the glass back and ends, and a roof that curves up at the front.
    for (float x : {-l / 2 + 0.08f, l / 2 - 0.08f})
        for (float z : {-d / 2 + 0.1f, d / 2 - 0.08f}) a.Add(BevelBox({0.1f, h, 0.1f}, 0.02f, frame), {x, h / 2, z});
    // The back is at +z and the kerb side at -z. The pane is 2.0 high about 1.25, so it ends at
    // 0.25 and 2.25, exactly where the two frame bars below are centred.
    a.Add(BevelBox({l - 0.2f, 2.0f, 0.04f}, 0, glass), {0, 1.25f, d / 2 - 0.08f});
    for (float x : {-l / 2 + 0.08f, l / 2 - 0.08f})
        a.Add(BevelBox({0.04f, 2.0f, d - 0.4f}, 0, glass), {x, 1.25f, 0.1f});
    a.Add(BevelBox({l - 0.2f, 0.06f, 0.06f}, 0, frame), {0, 0.25f, d / 2 - 0.08f});
    a.Add(BevelBox({l - 0.2f, 0.06f, 0.06f}, 0, frame), {0, 2.25f, d / 2 - 0.08f});
    // The roof is drawn in side view and extruded along its length, which the turn of 90 degrees
    // then lays along x. The outline is concave, its underside rising to 0.1 in the middle, and
    // the extra 0.4 of length gives an overhang of 0.2 at each end.
    const Vec2 roof[] = {{-d / 2 - 0.25f, 0.0f}, {-d / 2 - 0.2f, 0.14f},  {0, 0.22f},
                         {d / 2 + 0.15f, 0.1f},  {d / 2 + 0.15f, -0.02f}, {0, 0.1f}};
    a.Add(Extrude(std::span<const Vec2>(roof), l + 0.4f, 0.02f, Mix(pal::kTeal, pal::kWallLight, 0.3f)), {0, h, 0},
          {0, 90, 0});
    // A bench along the back, and a timetable case with a map at the +x end.
    a.Add(BevelBox({2.4f, 0.06f, 0.4f}, 0.02f, pal::kWood), {-0.3f, 0.46f, d / 2 - 0.35f});
    for (float x : {-1.3f, 0.7f}) a.Add(BevelBox({0.06f, 0.44f, 0.3f}, 0, kIron), {x, 0.22f, d / 2 - 0.35f});
    // Case, paper and bars are stacked towards -z, with their fronts at d/2 - 0.21, d/2 - 0.23 and
    // d/2 - 0.24. A bar shifted by the full 0.08 reaches 0.33 from the middle and stays on the
    // paper, which reaches 0.38.
    a.Add(BevelBox({0.9f, 1.2f, 0.1f}, 0.02f, frame), {l / 2 - 0.75f, 1.4f, d / 2 - 0.16f});
    a.Add(BevelBox({0.76f, 1.04f, 0.02f}, 0, pal::kPaper), {l / 2 - 0.75f, 1.4f, d / 2 - 0.22f});
    for (int i = 0; i < 5; ++i)
        a.Add(BevelBox({0.5f, 0.06f, 0.01f}, 0, i % 2 ? pal::kCoral : pal::kTeal),
              {l / 2 - 0.75f + rnd.Range(-0.08f, 0.08f), 1.78f - i * 0.18f, d / 2 - 0.235f});
    // The stop's sign: a pole, and a round plate with a tram on it in white.
    const Vec3 pole(-l / 2 - 0.6f, 0, -d / 2 + 0.2f);
    a.Add(Lathe({{0.16f, 0}, {0.12f, 0.1f}, {0.05f, 0.15f}}, 8, kIron), pole);
    a.Add(Lathe({{0.045f, 0}, {0.045f, 3.0f}}, 8, kIron), pole);
    // A lathe stands along y, so the turn of -90 degrees about x makes the disc face along z. The
    // disc is 0.08 thick, the plate 0.1, the strip 0.11 and the wheels 0.12, so each pokes out of
    // the last on both sides.
    a.Add(Lathe({{0.42f, -0.04f}, {0.42f, 0.04f}}, 14, pal::kTeal), pole + Vec3(0, 3.0f, 0), {-90, 0, 0});
    a.Add(BevelBox({0.46f, 0.3f, 0.1f}, 0.05f, pal::kWallLight), pole + Vec3(0, 3.02f, 0));
    a.Add(BevelBox({0.34f, 0.1f, 0.11f}, 0, pal::kTeal), pole + Vec3(0, 3.06f, 0));
    for (float x : {-0.12f, 0.12f})
        a.Add(Lathe({{0.05f, -0.06f}, {0.05f, 0.06f}}, 6, pal::kInk), pole + Vec3(x, 2.84f, 0), {-90, 0, 0});
    // A yellow strip along the kerb's edge that tells where to wait.
    a.Add(BevelBox({l + 1.6f, 0.01f, 0.25f}, 0, pal::kSun), {-0.4f, 0.005f, -d / 2 - 0.6f});
    return std::move(a).Finish("tram shelter", {.floorReach = 0.6f, .cornerReach = 0.2f});
}

Mesh MakeTram(uint64_t seed) {
    KitRandom rnd(seed ^ 0x7A44ull);
    const float car = kTramLength / 2, w = kTramWidth, floor = 0.45f, roof = 3.1f;
    const Color livery = pal::kTeal, white = pal::kWallLight, glass = Mix(pal::kWater, pal::kInk, 0.35f);
    Assembly a;
    for (int c = 0; c < 2; ++c) {
        // The car centres lie car + 0.15 apart while the bodies are car - 0.2 long, which leaves a
        // gap of 0.35; the joint added after the loop is 0.5 long and reaches into both cars.
        const float x = (c - 0.5f) * (car + 0.15f);
        // The body: a skirt in the livery, white sides, a roof; the outer end rounded and leaning.
        a.Add(BevelBox({car - 0.2f, 0.9f, w}, 0.08f, livery), {x, floor + 0.45f, 0});
        a.Add(BevelBox({car - 0.2f, roof - floor - 0.9f, w - 0.04f}, 0.08f, white),
              {x, floor + 0.9f + (roof - floor - 0.9f) / 2, 0});
        a.Add(BevelBox({car - 0.4f, 0.2f, w - 0.3f}, 0.08f, Mix(pal::kStone, pal::kWallLight, 0.3f)),
              {x, roof + 0.1f, 0});
        // The nose, the windscreen's tilt and the lamps all take their side from this sign. The
        // turn of 22.5 degrees makes one of the nose's eight facets look straight ahead, and the
        // scale of 0.5 squashes it along the car.
        const float end = c == 0 ? -1.0f : 1.0f;
        a.Add(Lathe({{w / 2, 0}, {w / 2 - 0.05f, roof - floor - 0.4f}, {w / 2 - 0.4f, roof - floor}}, 8, white, 22.5f),
              {x + end * (car / 2 - 0.3f), floor, 0}, {0, 0, 0}, {0.5f, 1, 1});
        a.Add(BevelBox({0.1f, 1.1f, w - 0.5f}, 0.03f, glass), {x + end * (car / 2 + 0.27f), floor + 1.75f, 0},
              {0, 0, end * 6});
        for (float z : {-0.7f, 0.7f})
            a.Add(FacetedSphere(0.1f, 0, pal::kLampLight), {x + end * (car / 2 + 0.33f), floor + 0.65f, z});
        // A band of windows down both sides, and two doors on the -z side.
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 4; ++i) {
                const float wx = x - car / 2 + 0.9f + i * (car - 1.8f) / 3.0f;
                a.Add(BevelBox({1.2f, 0.95f, 0.04f}, 0, glass), {wx, floor + 1.75f, side * (w / 2 + 0.01f)});
            }
            a.Add(BevelBox({car - 0.3f, 0.12f, 0.03f}, 0, livery), {x, floor + 2.45f, side * (w / 2 + 0.01f)});
        }
        for (float dx : {-car / 4, car / 4}) {
            // The doors come out to 0.045 beyond the side and the windows to 0.03, so a door
            // covers a window behind it; its own panes reach 0.065.
            a.Add(BevelBox({1.3f, 2.1f, 0.05f}, 0.02f, livery.Scaled(0.85f)), {x + dx, floor + 1.05f, -w / 2 - 0.02f});
            a.Add(BevelBox({0.5f, 1.3f, 0.03f}, 0, glass), {x + dx - 0.3f, floor + 1.4f, -w / 2 - 0.05f});
            a.Add(BevelBox({0.5f, 1.3f, 0.03f}, 0, glass), {x + dx + 0.3f, floor + 1.4f, -w / 2 - 0.05f});
        }
        // Bogies under it.
        for (float bx : {-car / 3, car / 3})
            a.Add(BevelBox({1.8f, 0.4f, 1.6f}, 0.05f, Mix(pal::kRoad, pal::kInk, 0.5f)), {x + bx, 0.23f, 0});
    }
    // The joint between the cars and the pantograph on the roof.
    a.Add(BevelBox({0.5f, roof - floor - 0.3f, w - 0.4f}, 0.05f, Mix(pal::kRoad, pal::kInk, 0.4f)),
          {0, floor + (roof - floor - 0.3f) / 2 + 0.1f, 0});
    const Vec3 arm[] = {{-1.2f, roof + 0.2f, 0}, {-0.2f, roof + 1.0f, 0}, {0.6f, roof + 1.2f, 0}};
    a.Add(Tube(arm, 0.04f, 5, pal::kInk), {-car / 2, 0, 0});
    a.Add(BevelBox({0.2f, 0.05f, 1.4f}, 0, pal::kInk), {-car / 2 + 0.6f, roof + 1.22f, 0});
    return std::move(a).Finish("tram", {.floorReach = 0.6f, .cornerReach = 0.2f});
}

Mesh MakeTramTrack(float length, uint64_t seed) {
    KitRandom rnd(seed ^ 0x7AC4ull);
    const float gauge = 1.435f;
    Assembly a;
    // The bed between and beside the rails is set in paler setts, in lengths so that it is not one colour.
    const int pieces = std::max(1, static_cast<int>(length / 3));
    // The count is rounded down but is at least one: 10 m gives 3 pieces of 3.33 m, centred at
    // -3.33, 0 and 3.33. Each box is 0.04 shorter than its share, which leaves a joint between
    // neighbours.
    for (int i = 0; i < pieces; ++i) {
        const float each = length / pieces;
        a.Add(BevelBox({each - 0.04f, 0.02f, gauge + 0.7f}, 0, Mix(pal::kStone, pal::kRoad, rnd.Range(0.35f, 0.5f))),
              {-length / 2 + (i + 0.5f) * each, 0.003f, 0});
    }
    for (float z : {-gauge / 2, gauge / 2}) {
        a.Add(BevelBox({length, 0.03f, 0.09f}, 0, Mix(pal::kStone, pal::kWallLight, 0.4f)), {0, 0.018f, z});
        a.Add(BevelBox({length, 0.031f, 0.03f}, 0, kIron), {0, 0.019f, z + 0.02f});
    }
    return std::move(a).Take("tram track");
}

Mesh MakeTreeGrate(uint64_t seed) {
    KitRandom rnd(seed ^ 0x64A7ull);
    const float s = 1.4f;
    Assembly a;
    a.Add(BevelBox({s, 0.03f, s}, 0, Mix(pal::kWoodDark, pal::kInk, 0.4f)), {0, 0.005f, 0});
    for (int i = 0; i < 4; ++i) {
        const float yaw = i * 90.0f;
        // The right-hand pose first pushes the bar out to the rim, then the left one turns it
        // about the middle, so four quarter turns make a frame. Swapped, all four bars would end
        // up at the same side.
        a.Add(BevelBox({s, 0.04f, 0.08f}, 0, kIron), Pose({0, 0.02f, 0}, {0, yaw, 0}) * Pose({0, 0, s / 2 - 0.04f}));
        // The limit 0.37 leaves room for rounding, so that the fourth bar, at 0.36, is not lost.
        // The bars start 0.28 from the middle and leave the centre free.
        for (float t = -0.36f; t <= 0.37f; t += 0.24f)
            a.Add(BevelBox({0.03f, 0.035f, 0.4f}, 0, kIron), Pose({0, 0.02f, 0}, {0, yaw, 0}) * Pose({t, 0, 0.48f}));
    }
    // Hoops on two sides guard the trunk.
    const Color guard = rnd.Chance(0.5f) ? Mix(pal::kTeal, pal::kInk, 0.3f) : kIron;
    // A curve rises only half as far as its control point: 1.3 would give 0.65, and with 5 steps
    // the nearest points, at 0.4 and 0.6 of the way, make a flat top at 0.624.
    const auto hoop = CurvePoints({-0.4f, 0, 0}, {0, 1.3f, 0}, {0.4f, 0, 0}, 5);
    for (float yaw : {0.0f, 180.0f})
        a.Add(Tube(hoop, 0.025f, 4, guard), Pose({0, 0, 0}, {0, yaw, 0}) * Pose({0, 0, 0.5f}));
    return std::move(a).Finish("tree grate", {.floorReach = 0, .cornerReach = 0});
}

Mesh MakeRailing(float length, uint64_t seed) {
    KitRandom rnd(seed ^ 0x4A11ull);
    const Color iron = Mix(pal::kTeal, pal::kInk, rnd.Range(0.45f, 0.6f));
    Assembly a;
    const int spans = std::max(1, static_cast<int>(std::round(length / 2)));
    // There is one post more than there are spans: a length of 5 m rounds 2.5 up to 3 spans, so 4
    // posts stand 1.67 m apart.
    for (int i = 0; i <= spans; ++i) {
        const float x = -length / 2 + length * i / spans;
        a.Add(BevelBox({0.08f, 0.95f, 0.08f}, 0.015f, iron), {x, 0.475f, 0});
        a.Add(FacetedSphere(0.055f, 0, iron), {x, 0.98f, 0});
    }
    for (float y : {0.12f, 0.85f}) a.Add(BevelBox({length, 0.05f, 0.04f}, 0, iron), {0, y, 0});
    // Bars every 0.25 m, as few faces as will read: a thin box each.
    for (float x = -length / 2 + 0.25f; x < length / 2 - 0.1f; x += 0.25f)
        a.Add(BevelBox({0.025f, 0.73f, 0.025f}, 0, iron), {x, 0.485f, 0});
    return std::move(a).Take("railing");
}

Mesh MakeBikeStand(uint64_t seed) {
    KitRandom rnd(seed ^ 0xB1CEull);
    Assembly a;
    for (int i = 0; i < 3; ++i) {
        // Six steps put a point at the middle, so this hoop does reach half its control height,
        // 0.8 m.
        const auto hoop = CurvePoints({0, 0, -0.35f}, {0, 1.6f, 0}, {0, 0, 0.35f}, 6);
        a.Add(Tube(hoop, 0.03f, 5, kIron), {-0.7f + i * 0.7f, 0, 0});
    }
    return std::move(a).Take("bike stand");
}

Mesh MakeBicycle(uint64_t seed) {
    KitRandom rnd(seed ^ 0xB1C7ull);
    const Color colours[] = {pal::kCoral, pal::kTeal, pal::kSun, pal::kLavender, pal::kLeaf};
    const Color frame = rnd.Pick<Color>(colours);
    Assembly a;
    for (float x : {-0.55f, 0.55f}) {
        // The radius equals the height of the axle, so the wheel just touches the ground.
        a.Add(Lathe({{0.34f, -0.02f}, {0.34f, 0.02f}}, 12, pal::kInk), {x, 0.34f, 0}, {-90, 0, 0});
        a.Add(Lathe({{0.05f, -0.03f}, {0.05f, 0.03f}}, 6, pal::kStone), {x, 0.34f, 0}, {-90, 0, 0});
    }
    // The tubes share these points and the wheel centres, so moving one keeps the frame joined;
    // the parts added after the tubes are placed from them too.
    const Vec3 seat(-0.2f, 0.85f, 0), head(0.4f, 0.9f, 0), crank(0, 0.34f, 0);
    const Vec3 tubes[][2] = {{seat, crank},
                             {crank, head},
                             {seat, head},
                             {crank, {-0.55f, 0.34f, 0}},
                             {seat, {-0.55f, 0.34f, 0}},
                             {head, {0.55f, 0.34f, 0}}};
    for (const auto& t : tubes) {
        const Vec3 path[] = {t[0], t[1]};
        a.Add(Tube(path, 0.025f, 5, frame));
    }
    a.Add(BevelBox({0.25f, 0.06f, 0.1f}, 0.02f, pal::kInk), seat + Vec3(0, 0.05f, 0));
    a.Add(BevelBox({0.04f, 0.04f, 0.5f}, 0, pal::kInk), head + Vec3(0, 0.08f, 0));
    return std::move(a).Take("bicycle");
}

}  // namespace filiz
