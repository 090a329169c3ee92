// The café: a cosy corner house with a striped awning, big windows onto the counter and a paved terrace of
// tables under parasols, with string lights for the evening. The square's clock and the spinner cart live here
// too, since they furnish the same square.
#include "art/models/town/cafe.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/models/home/room_shell.h"
#include "art/models/street.h"
#include "art/palette.h"

namespace filiz {

using engine::Bounds;
using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

namespace {

// The building's measures, metres.
constexpr float kWidth = 10, kDepth = 8;
constexpr float kPlinth = 0.3f;      // the floor inside stands this high
constexpr float kWallHeight = 3.9f;  // from the ground to the eaves
constexpr float kRidge = 5.7f;
constexpr float kWindowFrom = 1.5f, kWindowTo = 4.5f;  // each side of the door, from the middle
constexpr float kWindowBottom = 0.75f, kWindowTop = 3.0f;
// The door is the standard one of kDoorWidth by kDoorHeight.
constexpr float kTerraceDepth = 5;
constexpr float kTableHeight = 0.75f;

/// Lamp glass, warm.
const Color kBulb = pal::kLampLight;

Mesh Chair(Color paint, KitRandom& rnd) {
    Assembly a;
    const Color frame = Mix(pal::kRoad, pal::kInk, 0.3f);
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.19f, 0.19f}) a.Add(BevelBox({0.04f, 0.46f, 0.04f}, 0.01f, frame), {x, 0.23f, z});
    a.Add(BevelBox({0.46f, 0.05f, 0.46f}, 0.015f, paint), {0, 0.47f, 0});
    // The back, on the chair's +z side, with two slats.
    for (float x : {-0.19f, 0.19f}) a.Add(BevelBox({0.04f, 0.5f, 0.04f}, 0.01f, frame), {x, 0.72f, 0.2f});
    for (int i = 0; i < 2; ++i)
        a.Add(BevelBox({0.44f, 0.08f, 0.03f}, 0.01f, paint.Scaled(rnd.Range(0.92f, 1.0f))),
              {0, 0.72f + i * 0.16f, 0.21f});
    return std::move(a).Take("chair");
}

/// A round bistro table, its top at kTableHeight, centred on the origin.
Mesh Table(Color top) {
    Assembly a;
    const Color iron = Mix(pal::kRoad, pal::kInk, 0.4f);
    a.Add(Lathe({{0.28f, 0}, {0.28f, 0.03f}, {0.05f, 0.08f}}, 10, iron));
    a.Add(Lathe({{0.035f, 0}, {0.035f, kTableHeight - 0.06f}}, 8, iron), {0, 0.06f, 0});
    a.Add(Lathe({{0.4f, 0}, {0.42f, 0.02f}, {0.42f, 0.04f}, {0.4f, 0.05f}}, 14, top), {0, kTableHeight - 0.05f, 0});
    return std::move(a).Finish("table", {.floorReach = 0.4f, .cornerReach = 0.08f});
}

/// A market parasol: a pole through the table and a canopy of alternating panels.
Mesh Parasol(Color cloth, KitRandom& rnd) {
    Assembly a;
    const Color pole = pal::kWallLight;
    a.Add(Lathe({{0.03f, 0}, {0.03f, 2.45f}}, 6, pole));
    const float radius = rnd.Range(1.02f, 1.1f), height = 2.45f;
    const int panels = 8;
    for (int i = 0; i < panels; ++i) {
        const Color c = i % 2 ? cloth : pal::kPaper;
        // One panel of the cone, as a thin wedge, so its underside shows its colour too.
        Assembly panel;
        const float half = 180.0f / panels * engine::kDegToRad;
        const Vec2 outline[] = {{0, 0},
                                {radius * std::sin(half), -radius * std::cos(half)},
                                {-radius * std::sin(half), -radius * std::cos(half)}};
        panel.Add(Extrude(outline, 0.02f, 0, c), {0, 0, 0}, {-90 + 20, 0, 0});
        a.Add(panel.mesh(), {0, height, 0}, {0, i * 360.0f / panels, 0});
        // The scalloped hem of the panel.
        a.Add(BevelBox({2 * radius * std::sin(half) * 0.94f, 0.14f, 0.02f}, 0, c.Scaled(0.92f)),
              Pose({0, height, 0}, {0, i * 360.0f / panels, 0}) *
                  Pose({0, -radius * std::cos(half) * std::sin(20 * engine::kDegToRad) - 0.07f,
                        radius * std::cos(half) * std::cos(20 * engine::kDegToRad)}));
    }
    a.Add(FacetedSphere(0.06f, 1, pole), {0, height + 0.05f, 0});
    return std::move(a).Take("parasol");
}

/// A planter box with a low hedge, along x, centred on the origin.
Mesh Planter(float length, KitRandom& rnd) {
    Assembly a;
    a.Add(BevelBox({length, 0.45f, 0.5f}, 0.04f, pal::kWood), {0, 0.225f, 0});
    a.Add(BevelBox({length + 0.06f, 0.06f, 0.56f}, 0.02f, pal::kWoodDark), {0, 0.46f, 0});
    const int bushes = std::max(2, static_cast<int>(length / 0.45f));
    for (int i = 0; i < bushes; ++i) {
        const float x = -length / 2 + (i + 0.5f) * length / bushes;
        const Color leaf = Mix(pal::kLeaf, pal::kLeafDark, rnd.Range(0, 0.6f));
        a.Add(FacetedSphere(rnd.Range(0.26f, 0.32f), 1, leaf), {x, 0.62f + rnd.Range(0, 0.06f), 0},
              {0, rnd.Range(0, 90), 0}, {1, 0.8f, 0.9f});
        if (rnd.Chance(0.4f))
            a.Add(FacetedSphere(0.05f, 0, rnd.Chance(0.5f) ? pal::kCoral : pal::kSun),
                  {x + rnd.Range(-0.1f, 0.1f), 0.86f, -0.2f});
    }
    return std::move(a).Take("planter");
}

/// A tablet on a little stand, its screen facing -z, tipped back; the screen rectangle is reported in `rect`.
Mesh Tablet(ScreenRect& rect) {
    Assembly a;
    const Color shell = pal::kInk;
    const float tilt = 20;  // degrees back from upright
    const Vec2 size{0.26f, 0.19f};
    a.Add(BevelBox({0.14f, 0.015f, 0.12f}, 0.005f, shell.Scaled(1.3f)), {0, 0.0075f, 0.02f});
    a.Add(BevelBox({0.05f, 0.12f, 0.015f}, 0.004f, shell.Scaled(1.3f)), {0, 0.06f, 0.07f}, {tilt, 0, 0});
    const Vec3 centre{0, 0.02f + 0.5f * (size.y + 0.03f) * std::cos(tilt * engine::kDegToRad),
                      0.03f + 0.5f * (size.y + 0.03f) * std::sin(tilt * engine::kDegToRad)};
    a.Add(BevelBox({size.x + 0.03f, size.y + 0.03f, 0.012f}, 0.004f, shell), centre, {tilt, 0, 0});
    const float t = tilt * engine::kDegToRad;
    rect.normal = {0, std::sin(t), -std::cos(t)};
    rect.up = {0, std::cos(t), std::sin(t)};
    rect.centre = centre + rect.normal * 0.0065f;
    rect.size = size;
    return std::move(a).Take("tablet");
}

/// A glowing sphere's worth of bulb on a short socket.
void Bulb(Assembly& glow, Vec3 at, float radius) {
    glow.Add(FacetedSphere(radius, 1, kBulb), at);
}

}  // namespace

CafeModel MakeCafe(uint64_t seed) {
    KitRandom rnd(seed ^ 0xCAFEull);
    const Color wall = Mix(pal::kWall, pal::kSun, rnd.Range(0.15f, 0.3f));
    const Color trim = Mix(pal::kTeal, pal::kInk, rnd.Range(0.1f, 0.25f));
    const Color roof = Mix(pal::kCoral, pal::kWoodDark, rnd.Range(0.1f, 0.3f));
    const Color stripe = rnd.Chance(0.5f) ? pal::kCoral : pal::kTeal;
    const Color glassTint = Mix(pal::kWater, pal::kDaySkyHorizon, 0.6f);
    CafeModel cafe;
    cafe.size = {kWidth, kRidge + 0.3f, kDepth};

    Assembly shell, glass, inside, terrace, windowGlow, ceilingGlow, stringGlow, signGlow;
    // Plinth and walls. The front is a wall with the door and two shop windows cut out; the rest are closed.
    shell.Add(BevelBox({kWidth + 0.3f, kPlinth, kDepth + 0.3f}, 0.05f, pal::kStone), {0, kPlinth / 2, kDepth / 2});
    const float t = kWallThickness;
    const std::vector<WallOpening> front = {
        {kWidth / 2 - kWindowTo, kWidth / 2 - kWindowFrom, kWindowBottom - kPlinth, kWindowTop - kPlinth},
        {kWidth / 2 - kDoorWidth / 2, kWidth / 2 + kDoorWidth / 2, 0, kDoorHeight},
        {kWidth / 2 + kWindowFrom, kWidth / 2 + kWindowTo, kWindowBottom - kPlinth, kWindowTop - kPlinth}};
    const Color inner = pal::kWallLight;
    shell.Add(MakeWall(kWidth, front, {wall, inner, false, true}, kWallHeight - kPlinth),
              {-kWidth / 2, kPlinth, t / 2});
    shell.Add(MakeWall(kWidth, {}, {inner, wall, true, false}, kWallHeight - kPlinth),
              {-kWidth / 2, kPlinth, kDepth - t / 2});
    // Each side wall has two windows, so the café looks lived in from the street's corners too.
    const float sideFrom[] = {1.6f, 4.6f}, sideWidth = 1.4f, sideBottom = 0.7f, sideTop = 2.3f;
    std::vector<WallOpening> sideOpenings;
    for (float a : sideFrom) sideOpenings.push_back({a, a + sideWidth, sideBottom, sideTop});
    for (float side : {-1.0f, 1.0f}) {
        shell.Add(MakeWall(kDepth - 2 * t, sideOpenings,
                           {side > 0 ? wall : inner, side > 0 ? inner : wall, side<0, side> 0}, kWallHeight - kPlinth),
                  {side * (kWidth / 2 - t / 2), kPlinth, t}, {0, -90, 0});
        const float x = side * (kWidth / 2 - t / 2), h = sideTop - sideBottom,
                    cy = kPlinth + (sideBottom + sideTop) / 2;
        for (float a : sideFrom) {
            const float cz = t + a + sideWidth / 2;
            for (float s : {-1.0f, 1.0f}) {
                shell.Add(BevelBox({t + 0.08f, h + 0.2f, 0.1f}, 0.02f, trim),
                          {x, cy, cz + s * (sideWidth / 2 + 0.05f)});
                shell.Add(BevelBox({t + 0.08f, 0.1f, sideWidth + 0.2f}, 0.02f, trim),
                          {x, cy + s * (h / 2 + 0.05f), cz});
            }
            shell.Add(BevelBox({0.08f, h, 0.06f}, 0.01f, trim), {x, cy, cz});
            shell.Add(BevelBox({0.3f, 0.08f, sideWidth + 0.36f}, 0.02f, pal::kWallLight),
                      {x + side * 0.12f, cy - h / 2 - 0.14f, cz});
            glass.Add(BevelBox({0.02f, h, sideWidth}, 0, glassTint), {x, cy, cz});
            // Curtains drawn to the sides of the pane and a valance over it, inside: cloth by day, the window's
            // warm glow at night, and never in front of the view in.
            const float in = x - side * (t / 2 + 0.04f);
            for (float s : {-1.0f, 1.0f})
                windowGlow.Add(BevelBox({0.03f, h, 0.3f}, 0.01f, kBulb), {in, cy, cz + s * (sideWidth / 2 - 0.15f)});
            windowGlow.Add(BevelBox({0.03f, 0.22f, sideWidth}, 0.01f, kBulb), {in, cy + h / 2 - 0.11f, cz});
        }
    }
    // Corner trims and a band under the eaves.
    for (float x : {-1.0f, 1.0f})
        for (float z : {0.0f, kDepth})
            shell.Add(BevelBox({0.3f, kWallHeight - kPlinth, 0.3f}, 0.04f, pal::kWallLight),
                      {x * (kWidth / 2 - 0.05f), (kWallHeight + kPlinth) / 2, z == 0 ? 0.05f : kDepth - 0.05f});
    shell.Add(BevelBox({kWidth + 0.2f, 0.22f, kDepth + 0.2f}, 0.04f, pal::kWallLight),
              {0, kWallHeight - 0.11f, kDepth / 2});
    // The gables and the roof: two tiled slabs meeting at a ridge along x, overhanging all round.
    const float rise = kRidge - kWallHeight, run = kDepth / 2;
    const Vec2 gable[] = {{-run, 0}, {run, 0}, {0, rise}};
    for (float side : {-1.0f, 1.0f})
        shell.Add(Extrude(gable, t, 0, wall), {side * (kWidth / 2 - t / 2), kWallHeight, kDepth / 2}, {0, 90, 0});
    const float slope = std::sqrt(rise * rise + run * run) + 0.6f;
    const float pitch = std::atan2(rise, run) / engine::kDegToRad;
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 onSlope =
            Pose({0, kWallHeight + rise / 2 + 0.1f, kDepth / 2 + side * run / 2}, {side * pitch, 0, 0});
        shell.Add(BevelBox({kWidth + 0.8f, 0.14f, slope}, 0.04f, roof.Scaled(0.8f)), onSlope);
        const int rows = 7;
        // Rows of tiles in lengths of a few metres, each a little different, alternate rows offset by half.
        const float rowWidth = kWidth + 0.84f;
        for (int r = 0; r < rows; ++r) {
            const float along = -slope / 2 + (r + 0.5f) * slope / rows;
            const int pieces = 4;
            const float shift = r % 2 ? 0.5f : 0.0f;
            for (int i = 0; i < pieces + (r % 2); ++i) {
                const float from = std::max(0.0f, i - shift) * rowWidth / pieces;
                const float to = std::min(static_cast<float>(pieces), i + 1 - shift) * rowWidth / pieces;
                shell.Add(BevelBox({to - from - 0.02f, 0.07f, slope / rows + 0.06f}, 0.025f,
                                   roof.Scaled(rnd.Range(0.88f, 1.06f))),
                          onSlope * Pose({-rowWidth / 2 + (from + to) / 2, 0.09f + 0.02f * (r % 2), along * side}));
            }
        }
    }
    shell.Add(BevelBox({kWidth + 0.9f, 0.3f, 0.3f}, 0.05f, roof.Scaled(0.75f)), {0, kRidge + 0.15f, kDepth / 2},
              {45, 0, 0});
    // A chimney for the ovens at the back.
    shell.Add(BevelBox({0.7f, 1.8f, 0.7f}, 0.05f, Mix(pal::kCoral, pal::kWall, 0.5f)),
              {3.2f, kRidge - 0.1f, kDepth * 0.72f});
    shell.Add(BevelBox({0.85f, 0.14f, 0.85f}, 0.03f, pal::kStone), {3.2f, kRidge + 0.85f, kDepth * 0.72f});

    // Shop windows: deep frames, a cross bar, glass; and the door with its frame and a pane of its own.
    for (float side : {-1.0f, 1.0f}) {
        const float cx = side * (kWindowFrom + kWindowTo) / 2, w = kWindowTo - kWindowFrom;
        const float cy = (kWindowBottom + kWindowTop) / 2, h = kWindowTop - kWindowBottom;
        for (float s : {-1.0f, 1.0f}) {
            shell.Add(BevelBox({0.1f, h + 0.2f, t + 0.08f}, 0.02f, trim), {cx + s * (w / 2 + 0.05f), cy, t / 2});
            shell.Add(BevelBox({w + 0.2f, 0.1f, t + 0.08f}, 0.02f, trim), {cx, cy + s * (h / 2 + 0.05f), t / 2});
        }
        for (float f : {-1.0f / 6, 1.0f / 6})
            shell.Add(BevelBox({0.06f, h, 0.08f}, 0.01f, trim), {cx + f * w * 1.5f, cy, t / 2});
        shell.Add(BevelBox({w, 0.06f, 0.08f}, 0.01f, trim), {cx, kWindowTop - 0.55f, t / 2});
        shell.Add(BevelBox({w + 0.4f, 0.08f, 0.32f}, 0.02f, pal::kWallLight), {cx, kWindowBottom - 0.14f, -0.06f});
        glass.Add(BevelBox({w, h, 0.02f}, 0, glassTint), {cx, cy, t / 2});
        for (float s : {-1.0f, 1.0f})
            windowGlow.Add(BevelBox({0.5f, h, 0.03f}, 0.01f, kBulb), {cx + s * (w / 2 - 0.25f), cy, t + 0.04f});
        windowGlow.Add(BevelBox({w, 0.3f, 0.03f}, 0.01f, kBulb), {cx, cy + h / 2 - 0.15f, t + 0.04f});
        cafe.windowGlow.points.push_back({cx, cy, 1.0f});
        // A window box of flowers under each window.
        shell.Add(Planter(w - 0.4f, rnd), Pose({cx, kWindowBottom - 0.75f, -0.3f}, {}, {1, 0.8f, 0.7f}));
        cafe.obstacles.push_back({{cx - w / 2 + 0.2f, 0, -0.5f}, {cx + w / 2 - 0.2f, 0.6f, 0}});
    }
    shell.Add(MakeDoorFrame(trim), {0, kPlinth, t / 2});
    {
        Assembly door;
        door.Add(BevelBox({kDoorWidth - 0.04f, kDoorHeight - 0.02f, 0.06f}, 0.02f, trim.Scaled(0.85f)),
                 {0, kDoorHeight / 2, 0});
        door.Add(BevelBox({0.05f, 0.3f, 0.05f}, 0.015f, pal::kSun), {0.42f, 1.05f, -0.05f});
        shell.Add(door.mesh(), {0, kPlinth, t * 0.75f});
        glass.Add(BevelBox({0.8f, 1.1f, 0.02f}, 0, glassTint), {0, kPlinth + 1.45f, t * 0.75f - 0.035f});
    }
    // The step up to the door.
    shell.Add(BevelBox({2.0f, kPlinth, 0.5f}, 0.04f, pal::kStone.Scaled(1.05f)), {0, kPlinth / 2, -0.25f});

    // The awning: striped cloth sloping out over the windows, with a scalloped valance.
    {
        const float out = 1.6f, drop = 0.7f, top = kWindowTop + 0.25f, width = kWidth + 0.2f;
        const float along = std::sqrt(out * out + drop * drop);
        const float angle = std::atan2(drop, out) / engine::kDegToRad;
        const int stripes = 20;
        for (int i = 0; i < stripes; ++i) {
            const Color c = i % 2 ? pal::kPaper : stripe;
            const float x = -width / 2 + (i + 0.5f) * width / stripes;
            shell.Add(BevelBox({width / stripes, 0.04f, along}, 0, c), {x, top - drop / 2, -out / 2}, {-angle, 0, 0});
            shell.Add(Lathe({{0.5f * width / stripes, 0}, {0.5f * width / stripes, 0.02f}}, 8, c),
                      {x, top - drop - 0.01f, -out}, {90, 0, 0}, {1, 1, 0.55f});
            shell.Add(BevelBox({width / stripes, 0.2f, 0.02f}, 0, c), {x, top - drop - 0.1f, -out});
        }
        for (float side : {-1.0f, 1.0f})
            shell.Add(
                Tube(std::vector<Vec3>{{side * width / 2, top - 0.1f, 0.02f}, {side * width / 2, top - drop, -out}},
                     0.025f, 6, trim));
    }
    // The name board over the awning: a coffee cup with its steam.
    {
        const Vec3 board{0, kWindowTop + 0.5f, -0.16f};
        shell.Add(BevelBox({3.2f, 0.5f, 0.1f}, 0.04f, trim), board);
        shell.Add(BevelBox({3.0f, 0.4f, 0.06f}, 0.02f, pal::kPaper), board + Vec3(0, 0, -0.04f));
        const Vec3 cup = board + Vec3(0, -0.17f, -0.08f);
        shell.Add(Lathe({{0.1f, 0}, {0.14f, 0.22f}}, 10, pal::kCoral), cup, {}, {1, 1, 0.3f});
        shell.Add(
            Tube(CurvePoints(cup + Vec3(0.13f, 0.16f, 0), cup + Vec3(0.24f, 0.1f, 0), cup + Vec3(0.12f, 0.05f, 0), 5),
                 0.02f, 5, pal::kCoral));
        for (float x : {-0.05f, 0.05f})
            shell.Add(
                Tube(CurvePoints(cup + Vec3(x, 0.25f, 0), cup + Vec3(x + 0.06f, 0.3f, 0), cup + Vec3(x, 0.36f, 0), 4),
                     0.014f, 5, pal::kWoodDark));
        for (float side : {-1.0f, 1.0f})
            shell.Add(BevelBox({0.45f, 0.06f, 0.06f}, 0.02f, pal::kSun), board + Vec3(side * 0.85f, 0, -0.08f));
    }
    // The opening-hours board, on the pillar left of the door, with a little lamp arm over it.
    {
        const float x = -(kDoorWidth / 2 + kWindowFrom) / 2 - 0.05f;
        const Vec3 at{x, 1.55f, -0.05f};
        shell.Add(BevelBox({0.66f, 0.9f, 0.06f}, 0.02f, pal::kWood), at);
        Assembly face;
        face.Add(BevelBox({0.56f, 0.78f, 0.02f}, 0, Mix(pal::kInk, pal::kLeafDark, 0.25f)), at + Vec3(0, 0, -0.04f));
        cafe.signFace = std::move(face).Take("cafe hours face");
        cafe.sign = {at + Vec3(0, 0, -0.051f), Vec2(0.5f, 0.7f), {0, 0, -1}, {0, 1, 0}};
        const Vec3 armRoot = at + Vec3(0, 0.62f, 0);
        shell.Add(Tube(CurvePoints(armRoot, armRoot + Vec3(0, 0.12f, -0.1f), armRoot + Vec3(0, 0.05f, -0.3f), 5),
                       0.015f, 5, trim));
        shell.Add(Lathe({{0.1f, 0}, {0.06f, 0.07f}, {0, 0.09f}}, 8, trim), armRoot + Vec3(0, -0.02f, -0.3f));
        signGlow.Add(Lathe({{0.07f, 0}, {0.09f, 0.02f}}, 8, kBulb), armRoot + Vec3(0, -0.04f, -0.3f));
        cafe.signLight.points.push_back(armRoot + Vec3(0, -0.12f, -0.32f));
    }

    // Inside: a plank floor, a counter at the back with a coffee machine and cakes, shelves, three tables.
    {
        const float floor = kPlinth;
        inside.Add(MakePlankFloor(kWidth - 2 * t, kDepth - 2 * t, pal::kWood, seed), {0, floor + 0.004f, kDepth / 2});
        inside.Add(BevelBox({kWidth - 2 * t, 0.1f, kDepth - 2 * t}, 0, pal::kWallLight),
                   {0, kWallHeight - 0.05f, kDepth / 2});
        const float cz = kDepth - 1.8f;
        inside.Add(BevelBox({5.0f, 1.0f, 0.7f}, 0.04f, Mix(pal::kTeal, pal::kWallLight, 0.35f)),
                   {0.5f, floor + 0.5f, cz});
        inside.Add(BevelBox({5.2f, 0.06f, 0.8f}, 0.02f, pal::kWoodDark), {0.5f, floor + 1.03f, cz});
        inside.Add(BevelBox({0.5f, 0.55f, 0.4f}, 0.04f, pal::kStone.Scaled(0.8f)), {-1.3f, floor + 1.33f, cz + 0.1f});
        inside.Add(BevelBox({0.3f, 0.06f, 0.2f}, 0.02f, pal::kInk), {-1.3f, floor + 1.45f, cz - 0.12f});
        for (int i = 0; i < 3; ++i) {
            const Vec3 dome = {0.6f + i * 0.8f, floor + 1.06f, cz};
            inside.Add(Lathe({{0.18f, 0}, {0.18f, 0.03f}}, 10, pal::kWallLight), dome);
            inside.Add(Lathe({{0.14f, 0}, {0.14f, 0.1f}, {0.0f, 0.12f}}, 10, i == 1 ? pal::kCoral : pal::kSand),
                       dome + Vec3(0, 0.03f, 0));
        }
        for (int s = 0; s < 2; ++s) {
            const float y = floor + 1.7f + s * 0.55f;
            inside.Add(BevelBox({4.0f, 0.05f, 0.3f}, 0.015f, pal::kWood), {0.5f, y, kDepth - t - 0.15f});
            for (int j = 0; j < 7; ++j)
                inside.Add(Lathe({{0.06f, 0}, {0.07f, 0.16f}}, 7,
                                 j % 3 == 0 ? pal::kCoral : (j % 3 == 1 ? pal::kWallLight : pal::kSun)),
                           {-1.2f + j * 0.55f, y + 0.025f, kDepth - t - 0.15f});
        }
        for (int i = 0; i < 3; ++i) {
            const Vec3 at{-3.2f + i * 3.2f, floor, 2.0f};
            inside.Add(Table(pal::kWallLight), at);
            for (float side : {-1.0f, 1.0f})
                inside.Add(Chair(pal::kWood, rnd), at + Vec3(side * 0.65f, 0, 0), {0, side * 90, 0});
            cafe.obstacles.push_back({at - Vec3(0.9f, 0, 0.5f), at + Vec3(0.9f, 1, 0.5f)});
        }
        // Pendant lamps on cords.
        for (int i = 0; i < 4; ++i) {
            const Vec3 at{-3.3f + i * 2.2f, kWallHeight - 1.1f, i % 2 ? 2.0f : kDepth - 2.0f};
            inside.Add(Lathe({{0.008f, 0}, {0.008f, 1.0f}}, 4, pal::kInk), at + Vec3(0, 0.05f, 0));
            inside.Add(Lathe({{0.28f, 0}, {0.24f, 0.06f}, {0.1f, 0.2f}, {0.03f, 0.24f}}, 10, pal::kSun),
                       at - Vec3(0, 0.15f, 0));
            Bulb(ceilingGlow, at - Vec3(0, 0.12f, 0), 0.09f);
            ceilingGlow.Add(Lathe({{0.24f, 0}, {0.25f, 0.01f}}, 10, kBulb), at - Vec3(0, 0.165f, 0));
            cafe.ceilingLamps.points.push_back(at - Vec3(0, 0.3f, 0));
        }
    }

    // The terrace: paving, planters at its sides, tables with chairs and parasols, and string lights.
    {
        terrace.Add(MakePaving(kWidth, kTerraceDepth, 0.5f, 0.04f, seed), {0, 0, -kTerraceDepth / 2});
        cafe.terraceArea = {{-kWidth / 2, 0, -kTerraceDepth}, {kWidth / 2, 0.04f, 0}};
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 at{side * (kWidth / 2 - 0.3f), 0.04f, -kTerraceDepth / 2 + 0.2f};
            terrace.Add(Planter(kTerraceDepth - 1.4f, rnd), at, {0, 90, 0});
            const Vec3 half{0.3f, 0.9f, (kTerraceDepth - 1.4f) / 2};
            cafe.obstacles.push_back({at - Vec3(half.x, 0.04f, half.z), at + half});
        }
        // Along the front, planters leave a way in of 3.4 metres in the middle.
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 at{side * 2.9f, 0.04f, -kTerraceDepth + 0.3f};
            terrace.Add(Planter(2.4f, rnd), at);
            cafe.obstacles.push_back({at - Vec3(1.2f, 0.04f, 0.3f), at + Vec3(1.2f, 0.9f, 0.3f)});
        }
        const Color cloths[] = {pal::kCoral, pal::kTeal, pal::kSun, pal::kLavender};
        const Vec3 tables[] = {
            {-3.0f, 0.04f, -1.5f}, {3.0f, 0.04f, -1.5f}, {-1.6f, 0.04f, -3.45f}, {1.6f, 0.04f, -3.45f}};
        int n = 0;
        for (const Vec3& at : tables) {
            KitRandom dice = rnd.Fork(n);
            terrace.Add(Table(Mix(pal::kWallLight, pal::kSand, dice.Range(0, 0.4f))), at);
            terrace.Add(Parasol(cloths[n % 4], dice), at, {0, dice.Range(0, 45), 0});
            for (int c = 0; c < 3; ++c) {
                const float around = c * 120.0f + 30 + dice.Range(-10, 10);
                const float r = 0.72f;
                const Vec3 seat =
                    at + Vec3(std::sin(around * engine::kDegToRad) * r, 0, std::cos(around * engine::kDegToRad) * r);
                terrace.Add(Chair(cloths[(n + 1) % 4], dice), seat, {0, around, 0});
            }
            cafe.tableTops.push_back(at + Vec3(0, kTableHeight, 0));
            cafe.obstacles.push_back({at - Vec3(0.95f, 0, 0.95f), at + Vec3(0.95f, 1, 0.95f)});
            ++n;
        }
        // Tablets on the two front tables, turned towards the way in.
        for (int i = 0; i < 2; ++i) {
            CafeTablet& tablet = cafe.tablets[i];
            tablet.table = cafe.tableTops[2 + i];
            ScreenRect local;
            const Mesh m = Tablet(local);
            const float turn = i == 0 ? 25.0f : -25.0f;
            const Mat4 place = Pose(tablet.table + Vec3(0.1f * (i == 0 ? 1 : -1), 0, 0.05f), {0, turn, 0});
            tablet.mesh = Transformed(m, place);
            tablet.mesh.name = "cafe tablet";
            tablet.screen = local;
            tablet.screen.centre = Vec3(place * glm::vec4(local.centre, 1));
            tablet.screen.normal = glm::normalize(Vec3(place * glm::vec4(local.normal, 0)));
            tablet.screen.up = glm::normalize(Vec3(place * glm::vec4(local.up, 0)));
        }
        // String lights: from two posts at the terrace's front corners to the wall under the awning, and across.
        const Color post = Mix(pal::kRoad, pal::kInk, 0.4f);
        const float postHeight = 3.0f;
        const Vec3 posts[] = {{-kWidth / 2 + 0.3f, 0.04f, -kTerraceDepth + 0.3f},
                              {kWidth / 2 - 0.3f, 0.04f, -kTerraceDepth + 0.3f}};
        for (const Vec3& p : posts) {
            cafe.obstacles.push_back({p - Vec3(0.15f, 0.04f, 0.15f), p + Vec3(0.15f, postHeight, 0.15f)});
            terrace.Add(
                Lathe({{0.12f, 0}, {0.1f, 0.1f}, {0.05f, 0.15f}, {0.045f, postHeight}, {0.06f, postHeight + 0.05f}}, 8,
                      post),
                p);
        }
        int wires = 0;
        auto string = [&](Vec3 a, Vec3 b, int bulbs) {
            // Each wire hangs from its own hook, a little apart from the others on the same post.
            a += Vec3(0, -0.04f * ++wires, 0);
            const Vec3 sag = (a + b) * 0.5f - Vec3(0, 0.45f, 0);
            const std::vector<Vec3> wire = CurvePoints(a, sag, b, 12);
            terrace.Add(Tube(wire, 0.008f, 4, pal::kInk));
            for (int i = 1; i < bulbs; ++i) {
                const float u = static_cast<float>(i) / bulbs;
                const Vec3 at = (1 - u) * (1 - u) * a + 2 * u * (1 - u) * sag + u * u * b - Vec3(0, 0.06f, 0);
                Bulb(stringGlow, at, 0.045f);
                if (i == bulbs / 2) cafe.stringLights.points.push_back(at - Vec3(0, 0.1f, 0));
            }
        };
        const Vec3 topL = posts[0] + Vec3(0, postHeight, 0), topR = posts[1] + Vec3(0, postHeight, 0);
        string(topL, topR, 18);
        string(topL, {-1.8f, kWindowTop + 0.05f, -0.05f}, 10);
        string(topR, {1.8f, kWindowTop + 0.05f, -0.05f}, 10);
        string(topL, {1.8f, kWindowTop + 0.05f, -0.05f}, 12);
    }
    cafe.obstacles.push_back({{-kWidth / 2, 0, 0}, {kWidth / 2, kWallHeight, kDepth}});

    cafe.door = {0, 0, -0.5f};
    cafe.doorWidth = kDoorWidth;
    cafe.doorHeight = kDoorHeight;
    // Walls, furniture and floors come darkened already; darkening the corners of the whole would cost too long
    // at load, so only the fall of light towards the ground is baked here.
    cafe.building = std::move(shell).Finish("cafe", {.floorReach = 0.8f, .cornerReach = 0});
    cafe.glass = std::move(glass).Take("cafe glass");
    cafe.inside = std::move(inside).Finish("cafe inside", {.floorHeight = kPlinth, .cornerReach = 0});
    cafe.terrace =
        std::move(terrace).Finish("cafe terrace", {.floorHeight = 0.04f, .floorReach = 0.6f, .cornerReach = 0});
    cafe.ceilingLamps.glow = std::move(ceilingGlow).Take("cafe ceiling lamps");
    cafe.stringLights.glow = std::move(stringGlow).Take("cafe string lights");
    cafe.signLight.glow = std::move(signGlow).Take("cafe sign light");
    cafe.windowGlow.glow = std::move(windowGlow).Take("cafe window glow");
    return cafe;
}

SquareClockModel MakeSquareClock(uint64_t seed) {
    KitRandom rnd(seed ^ 0xC10Cull);
    const Color iron = Mix(pal::kTeal, pal::kInk, rnd.Range(0.4f, 0.6f));
    const float centre = 3.1f, radius = 0.42f;
    Assembly post, face, hour, minute;
    post.Add(Lathe({{0.34f, 0}, {0.34f, 0.15f}, {0.24f, 0.25f}, {0.16f, 0.6f}, {0.11f, 0.75f}}, 10, iron));
    post.Add(Lathe({{0.09f, 0}, {0.08f, centre - radius - 0.6f}}, 10, iron), {0, 0.7f, 0});
    post.Add(Lathe({{0.12f, 0}, {0.16f, 0.12f}, {0.16f, 0.2f}, {0.1f, 0.28f}}, 10, iron),
             {0, centre - radius - 0.3f, 0});
    // The case, a drum with its axis along z, and a little finial on top.
    post.Add(Lathe({{0, -0.16f},
                    {radius + 0.06f, -0.16f},
                    {radius + 0.08f, -0.12f},
                    {radius + 0.08f, 0.12f},
                    {radius + 0.06f, 0.16f},
                    {0, 0.16f}},
                   20, iron),
             {0, centre, 0}, {90, 0, 0});
    post.Add(Lathe({{0.08f, 0}, {0.05f, 0.1f}, {0.0f, 0.25f}}, 8, pal::kSun), {0, centre + radius + 0.06f, 0});
    const float front = -0.165f;
    face.Add(Lathe({{0, -0.01f}, {radius, -0.01f}, {radius, 0.01f}, {0, 0.01f}}, 24, pal::kPaper), {0, centre, front},
             {90, 0, 0});
    for (int i = 0; i < 12; ++i) {
        const float a = i * 30 * engine::kDegToRad;
        const bool quarter = i % 3 == 0;
        face.Add(BevelBox({quarter ? 0.04f : 0.025f, quarter ? 0.09f : 0.05f, 0.01f}, 0, pal::kInk),
                 {std::sin(a) * radius * 0.82f, centre + std::cos(a) * radius * 0.82f, front - 0.014f},
                 {0, 0, -i * 30.0f});
    }
    // Hands at 12, lying on the face (their backs towards +z), each with a counterweight past the pivot.
    hour.Add(Extrude({{-0.025f, -0.05f}, {0.025f, -0.05f}, {0.03f, 0.18f}, {0, 0.23f}, {-0.03f, 0.18f}}, 0.012f, 0,
                     pal::kInk));
    // The minute hand runs just in front of the hour hand.
    minute.Add(Extrude({{-0.018f, -0.07f}, {0.018f, -0.07f}, {0.014f, 0.3f}, {0, 0.34f}, {-0.014f, 0.3f}}, 0.01f, 0,
                       pal::kCoral.Scaled(0.8f)),
               {0, 0, -0.012f});
    minute.Add(FacetedSphere(0.028f, 1, pal::kSun), {0, 0, -0.03f});
    SquareClockModel clock;
    clock.post = std::move(post).Finish("square clock", {.floorReach = 0.5f, .cornerReach = 0.1f});
    clock.face = std::move(face).Take("clock face");
    clock.hourHand = std::move(hour).Take("clock hour hand");
    clock.minuteHand = std::move(minute).Take("clock minute hand");
    clock.pivot = {0, centre, front - 0.03f};
    clock.axis = {0, 0, -1};
    clock.height = centre + radius + 0.31f;
    return clock;
}

TravellingSpinnerModel MakeTravellingSpinner(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5B1Dull);
    const float wheelRadius = 0.22f, axle = wheelRadius;
    const Color bed = Mix(pal::kSun, pal::kWood, rnd.Range(0, 0.3f));
    Assembly cart, pinwheel, wheel;
    cart.Add(BevelBox({0.7f, 0.28f, 1.0f}, 0.04f, bed), {0, axle + 0.2f, 0});
    cart.Add(BevelBox({0.74f, 0.06f, 1.04f}, 0.02f, pal::kWood), {0, axle + 0.36f, 0});
    for (float x : {-0.2f, 0.0f, 0.2f})
        cart.Add(BevelBox({0.08f, 0.2f, 0.02f}, 0.01f, pal::kCoral), {x, axle + 0.2f, -0.51f});
    cart.Add(Lathe({{0.025f, -0.4f}, {0.025f, 0.4f}}, 6, pal::kInk), {0, axle, -0.3f}, {0, 0, 90});
    cart.Add(Lathe({{0.025f, -0.4f}, {0.025f, 0.4f}}, 6, pal::kInk), {0, axle, 0.3f}, {0, 0, 90});
    // A handle at the back to push it by, and a little leg to stand on at rest.
    for (float x : {-0.28f, 0.28f})
        cart.Add(Tube(std::vector<Vec3>{{x, axle + 0.3f, 0.45f}, {x, 0.95f, 1.0f}}, 0.02f, 6, pal::kWoodDark));
    cart.Add(Lathe({{0.03f, -0.32f}, {0.03f, 0.32f}}, 6, pal::kCoral), {0, 0.95f, 1.0f}, {0, 0, 90});
    // The stick with the pinwheel.
    const Vec3 hub{0, 1.55f, -0.3f};
    cart.Add(Lathe({{0.02f, 0}, {0.018f, hub.y - axle - 0.35f}}, 6, pal::kWallLight), {0, axle + 0.39f, -0.3f});
    cart.Add(FacetedSphere(0.04f, 1, pal::kSun), {0, hub.y, hub.z + 0.05f});
    const Color vanes[] = {pal::kCoral, pal::kSun, pal::kTeal, pal::kLavender};
    for (int i = 0; i < 4; ++i) {
        // A vane: a triangle folded out of the plane at its tip, so the wheel catches the wind.
        const Vec2 outline[] = {{0, 0}, {0.34f, 0.02f}, {0.3f, 0.22f}};
        pinwheel.Add(Extrude(outline, 0.012f, 0, vanes[i]), {0, 0, 0}, {8, 0, i * 90.0f});
    }
    pinwheel.Add(FacetedSphere(0.035f, 1, pal::kWallLight), {0, 0, -0.03f});
    for (int i = 0; i < 6; ++i)
        wheel.Add(BevelBox({0.03f, wheelRadius * 1.8f, 0.03f}, 0.005f, pal::kWood), {0, 0, 0}, {i * 30.0f, 0, 0});
    wheel.Add(
        Lathe(
            {{wheelRadius - 0.04f, -0.03f}, {wheelRadius, -0.03f}, {wheelRadius, 0.03f}, {wheelRadius - 0.04f, 0.03f}},
            16, pal::kCoral),
        {}, {0, 0, 90});
    wheel.Add(Lathe({{0.05f, -0.04f}, {0.05f, 0.04f}}, 8, pal::kSun), {}, {0, 0, 90});
    // The wheels' rims are closed rings of their own; the spokes above turn about x in the wheel's plane.
    TravellingSpinnerModel spinner;
    spinner.cart = std::move(cart).Finish("spinner cart", {.floorReach = 0.3f, .cornerReach = 0.08f});
    spinner.pinwheel = std::move(pinwheel).Take("pinwheel");
    spinner.wheel = std::move(wheel).Take("spinner wheel");
    spinner.pinwheelHub = hub;
    spinner.pinwheelAxis = {0, 0, 1};
    spinner.wheelHubs = {Vec3(-0.42f, axle, -0.3f), Vec3(0.42f, axle, -0.3f), Vec3(-0.42f, axle, 0.3f),
                         Vec3(0.42f, axle, 0.3f)};
    spinner.wheelRadius = wheelRadius;
    return spinner;
}

}  // namespace filiz
