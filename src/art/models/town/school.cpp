// The school: a long sunny building under a red roof, with tall windows, a canopy over its double door and a
// sign with a book and a pencil. Inside, one bright hall: a tiled floor, a board at the back, shelves and
// plants, and a row of desks with computers, spaced so a child walks between them.
#include "art/models/town/school.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/models/home/room_shell.h"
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

constexpr float kWidth = 22, kDepth = 14;
constexpr float kStep = 0.15f;       // the plinth, and the floor inside, stand this high
constexpr float kWallHeight = 4.6f;  // from the floor to the eaves
constexpr float kRoofRise = 3.0f;    // from the eaves to the ridge
constexpr float kCeiling = 3.8f;     // inside, from the floor
constexpr float kLeaf = 1.2f;        // each door leaf's share of the doorway
constexpr float kSchoolDoorHeight = 2.4f;
constexpr float kWindowWidth = 2.0f, kWindowBottom = 1.0f, kWindowTop = 3.4f;  // above the floor
constexpr float kDeskHeight = 0.72f;
constexpr float kT = kWallThickness;

/// Window centres along each wall, metres from the wall's middle.
constexpr float kFrontWindows[] = {-9.0f, -6.0f, -3.2f, 3.2f, 6.0f, 9.0f};
constexpr float kBackWindows[] = {-9.0f, -6.0f, 6.0f, 9.0f};
constexpr float kSideWindows[] = {-4.0f, 0.0f, 4.0f};

std::vector<WallOpening> Openings(std::span<const float> centres, float length, bool door) {
    std::vector<WallOpening> out;
    for (float c : centres)
        out.push_back(
            {length / 2 + c - kWindowWidth / 2, length / 2 + c + kWindowWidth / 2, kWindowBottom, kWindowTop});
    if (door) out.push_back({length / 2 - kLeaf, length / 2 + kLeaf, 0, kSchoolDoorHeight});
    return out;
}

/// A window's frame, glazing bars and sill, and its pane, in a wall along x centred on the origin; the sill is on
/// the -z side.
void AddWindow(Assembly& frame, Assembly& glass, const Mat4& at, Color paint, Color pane) {
    Assembly f, g;
    const float w = kWindowWidth, h = kWindowTop - kWindowBottom, bar = 0.1f, depth = kT + 0.06f;
    for (float s : {-1.0f, 1.0f}) {
        f.Add(BevelBox({bar, h + 2 * bar, depth}, 0.02f, paint), {s * (w + bar) / 2, 0, 0});
        f.Add(BevelBox({w + 2 * bar, bar, depth}, 0.02f, paint), {0, s * (h + bar) / 2, 0});
    }
    f.Add(BevelBox({0.06f, h, 0.06f}, 0.01f, paint), {0, 0, 0});
    f.Add(BevelBox({w, 0.06f, 0.06f}, 0.01f, paint), {0, h * 0.22f, 0});
    f.Add(BevelBox({w + 0.36f, 0.07f, 0.3f}, 0.02f, pal::kWallLight), {0, -h / 2 - bar - 0.035f, -0.12f});
    g.Add(BevelBox({w, h, 0.02f}, 0, pane));
    frame.Add(f.mesh(), at);
    glass.Add(g.mesh(), at);
}

/// Where each window goes: its centre in the school's frame and the turn about y that puts its -z side out.
struct WindowPlace {
    Vec3 centre;
    float yaw;
};

std::vector<WindowPlace> WindowPlaces() {
    std::vector<WindowPlace> out;
    const float y = kStep + (kWindowBottom + kWindowTop) / 2;
    for (float x : kFrontWindows) out.push_back({{x, y, kT / 2}, 0});
    for (float x : kBackWindows) out.push_back({{x, y, kDepth - kT / 2}, 180});
    for (float z : kSideWindows) {
        out.push_back({{-kWidth / 2 + kT / 2, y, kDepth / 2 + z}, 90});
        out.push_back({{kWidth / 2 - kT / 2, y, kDepth / 2 + z}, -90});
    }
    return out;
}

/// The four walls from the floor up, with their windows and the doorway cut out; the outer faces in `outside`, the
/// inner in `inside`.
void AddWalls(Assembly& a, Color outside, Color inside, float height, bool skirting) {
    const float longWall = kWidth, shortWall = kDepth - 2 * kT;
    a.Add(MakeWall(longWall, Openings(kFrontWindows, longWall, true), {outside, inside, false, skirting}, height),
          {-kWidth / 2, kStep, kT / 2});
    a.Add(MakeWall(longWall, Openings(kBackWindows, longWall, false), {inside, outside, skirting, false}, height),
          {-kWidth / 2, kStep, kDepth - kT / 2});
    // A side wall turned by -90 about y runs along +z and has its -z face towards +x.
    a.Add(MakeWall(shortWall, Openings(kSideWindows, shortWall, false), {inside, outside, skirting, false}, height),
          {-kWidth / 2 + kT / 2, kStep, kT}, {0, -90, 0});
    a.Add(MakeWall(shortWall, Openings(kSideWindows, shortWall, false), {outside, inside, false, skirting}, height),
          {kWidth / 2 - kT / 2, kStep, kT}, {0, -90, 0});
}

/// One door leaf about its hinge at the origin, reaching `width` along +x: a painted frame round a pane, a kick
/// plate and a push bar on both faces.
Mesh DoorLeaf(float width, Color paint) {
    Assembly a;
    const float h = kSchoolDoorHeight - 0.02f, d = 0.06f, rail = 0.14f;
    const float x = width / 2;
    a.Add(BevelBox({rail, h, d}, 0.015f, paint), {0.01f + rail / 2, h / 2, 0});
    a.Add(BevelBox({rail, h, d}, 0.015f, paint), {width - rail / 2, h / 2, 0});
    a.Add(BevelBox({width - 0.01f, rail, d}, 0.015f, paint), {x + 0.005f, h - rail / 2, 0});
    a.Add(BevelBox({width - 0.01f, 0.8f, d}, 0.015f, paint), {x + 0.005f, 0.4f, 0});
    a.Add(BevelBox({width - 0.05f, 0.3f, d + 0.01f}, 0.01f, pal::kStone), {x + 0.005f, 0.18f, 0});
    a.Add(BevelBox({width - 2 * rail, h - 0.8f - rail, 0.02f}, 0, Mix(pal::kWater, pal::kDaySkyHorizon, 0.55f)),
          {x + 0.005f, 0.8f + (h - 0.8f - rail) / 2, 0});
    for (float s : {-1.0f, 1.0f})
        a.Add(Lathe({{0.02f, -0.3f}, {0.02f, 0.3f}}, 6, pal::kWallLight), {width - 0.45f, 1.05f, s * 0.06f},
              {0, 0, 90});
    for (float s : {-1.0f, 1.0f})
        for (float e : {-0.28f, 0.28f})
            a.Add(BevelBox({0.03f, 0.03f, 0.06f}, 0.005f, pal::kWallLight), {width - 0.45f + e, 1.05f, s * 0.03f});
    return std::move(a).Finish("school door leaf", {.floorReach = 0.4f, .cornerReach = 0});
}

Mesh Monitor(Color shell, ScreenRect& rect, Mesh& screen, const Mat4& place) {
    Assembly a, s;
    const Vec2 size{0.5f, 0.3f};
    a.Add(BevelBox({0.24f, 0.02f, 0.16f}, 0.006f, shell), {0, 0.01f, 0.05f});
    a.Add(BevelBox({0.05f, 0.2f, 0.03f}, 0.01f, shell), {0, 0.12f, 0.08f});
    const Vec3 centre{0, 0.38f, 0.04f};
    a.Add(BevelBox({size.x + 0.05f, size.y + 0.05f, 0.04f}, 0.012f, shell), centre);
    s.Add(BevelBox({size.x, size.y, 0.01f}, 0, pal::kWater), centre + Vec3(0, 0, -0.022f));
    // Keyboard and mouse in front of it.
    a.Add(BevelBox({0.44f, 0.025f, 0.15f}, 0.008f, pal::kWallLight), {0, 0.0125f, -0.22f}, {-4, 0, 0});
    a.Add(FacetedSphere(0.035f, 1, pal::kWallLight), {0.34f, 0.015f, -0.2f}, {}, {0.8f, 0.4f, 1.2f});
    screen = Transformed(std::move(s).Take("school computer screen"), place);
    rect.centre = Vec3(place * glm::vec4(centre + Vec3(0, 0, -0.028f), 1));
    rect.size = size;
    rect.normal = glm::normalize(Vec3(place * glm::vec4(0, 0, -1, 0)));
    rect.up = glm::normalize(Vec3(place * glm::vec4(0, 1, 0, 0)));
    return Transformed(a.mesh(), place);
}

Mesh Desk(Color top, Color legs) {
    Assembly a;
    a.Add(BevelBox({1.4f, 0.05f, 0.7f}, 0.02f, top), {0, kDeskHeight - 0.025f, 0});
    for (float x : {-0.64f, 0.64f})
        for (float z : {-0.29f, 0.29f})
            a.Add(BevelBox({0.05f, kDeskHeight - 0.05f, 0.05f}, 0.012f, legs), {x, (kDeskHeight - 0.05f) / 2, z});
    a.Add(BevelBox({1.3f, 0.3f, 0.03f}, 0.01f, legs.Scaled(1.1f)), {0, kDeskHeight - 0.2f, 0.3f});
    // The computer's box under the desk, at the back.
    a.Add(BevelBox({0.2f, 0.42f, 0.42f}, 0.02f, pal::kStone.Scaled(0.85f)), {0.5f, 0.21f, 0.08f});
    return std::move(a).Finish("desk", {.floorReach = 0.5f, .cornerReach = 0.1f});
}

Mesh Stool(Color seat) {
    Assembly a;
    a.Add(Lathe({{0.2f, 0}, {0.2f, 0.05f}}, 10, seat), {0, 0.42f, 0});
    for (int i = 0; i < 3; ++i)
        a.Add(Tube(std::vector<Vec3>{{0, 0.42f, 0}, {0.16f * std::sin(i * 2.094f), 0, 0.16f * std::cos(i * 2.094f)}},
                   0.018f, 5, pal::kInk));
    return std::move(a).Take("stool");
}

/// A tall bookcase against a wall, its back at z = 0, facing -z.
Mesh Bookcase(float width, KitRandom& rnd) {
    Assembly a;
    const float h = 1.8f, d = 0.35f;
    a.Add(BevelBox({width, h, 0.03f}, 0, pal::kWood.Scaled(0.85f)), {0, h / 2, -0.015f});
    for (float x : {-width / 2 + 0.02f, width / 2 - 0.02f})
        a.Add(BevelBox({0.04f, h, d}, 0.01f, pal::kWood), {x, h / 2, -d / 2});
    const Color books[] = {pal::kCoral, pal::kTeal, pal::kSun, pal::kLavender, pal::kWater, pal::kLeaf};
    for (int s = 0; s < 4; ++s) {
        const float y = 0.05f + s * 0.45f;
        a.Add(BevelBox({width - 0.06f, 0.03f, d - 0.02f}, 0.008f, pal::kWood), {0, y, -d / 2});
        if (s == 3) break;
        float x = -width / 2 + 0.08f;
        while (x < width / 2 - 0.12f) {
            const float bw = rnd.Range(0.04f, 0.08f), bh = rnd.Range(0.24f, 0.34f);
            a.Add(BevelBox({bw, bh, 0.22f}, 0.005f, books[rnd.Int(0, 5)]), {x + bw / 2, y + 0.015f + bh / 2, -0.14f},
                  {0, 0, rnd.Chance(0.1f) ? 8.0f : 0.0f});
            x += bw + 0.008f;
        }
    }
    a.Add(BevelBox({width, 0.04f, d}, 0.01f, pal::kWood), {0, h - 0.02f, -d / 2});
    // Its back is painted darker instead of darkening its many corners, which would cost long at load.
    return std::move(a).Finish("bookcase", {.floorReach = 0.5f, .cornerReach = 0});
}

Mesh PottedPlant(KitRandom& rnd) {
    Assembly a;
    a.Add(Lathe({{0.16f, 0}, {0.22f, 0.4f}, {0.24f, 0.44f}}, 10, pal::kCoral));
    a.Add(Lathe({{0.2f, 0}, {0.2f, 0.02f}}, 10, pal::kWoodDark), {0, 0.4f, 0});
    for (int i = 0; i < 7; ++i) {
        const float around = i * 51.0f + rnd.Range(-10, 10);
        a.Add(FacetedSphere(0.22f, 1, Mix(pal::kLeaf, pal::kLeafDark, rnd.Range(0, 0.6f))),
              Pose({0, 0.55f, 0}, {0, around, 0}) * Pose({0, rnd.Range(0.1f, 0.5f), 0.16f}, {}, {0.7f, 1.2f, 0.5f}));
    }
    return std::move(a).Take("plant");
}

}  // namespace

SchoolModel MakeSchool(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5C400ull);
    const Color wall = Mix(pal::kSun, pal::kWallLight, rnd.Range(0.45f, 0.6f));
    const Color band = Mix(pal::kCoral, pal::kWallLight, 0.2f);
    const Color trim = Mix(pal::kTeal, pal::kInk, rnd.Range(0.05f, 0.2f));
    const Color roof = Mix(pal::kCoral, pal::kWoodDark, rnd.Range(0.15f, 0.3f));
    const Color doorPaint = Mix(pal::kTeal, pal::kWater, 0.3f);
    const Color pane = Mix(pal::kWater, pal::kDaySkyHorizon, 0.55f);
    const Color innerWall = Mix(pal::kWallLight, pal::kWater, 0.12f);
    SchoolModel school;
    school.size = {kWidth, kStep + kWallHeight + kRoofRise + 0.4f, kDepth};
    school.stepHeight = kStep;
    school.doorwayWidth = 2 * kLeaf;
    school.doorHeight = kSchoolDoorHeight;
    school.doorway = {0, kStep, kT / 2};

    // ---- The exterior.
    Assembly shell, windows;
    shell.Add(BevelBox({kWidth + 0.3f, kStep, kDepth + 0.3f}, 0.03f, pal::kStone), {0, kStep / 2, kDepth / 2});
    AddWalls(shell, wall, innerWall, kWallHeight, false);
    // Seen through the open door before the interior takes over: the hall's floor colour and its ceiling.
    shell.Add(BevelBox({kWidth - 2 * kT, 0.01f, kDepth - 2 * kT}, 0, Mix(pal::kWater, pal::kWallLight, 0.6f)),
              {0, kStep - 0.003f, kDepth / 2});
    shell.Add(BevelBox({kWidth - 2 * kT, 0.05f, kDepth - 2 * kT}, 0, pal::kWallLight),
              {0, kStep + kCeiling + 0.025f, kDepth / 2});
    // A coral band at the foot of the walls and a white one under the eaves, round corner trims.
    {
        const float h = 0.5f, y = kStep + h / 2, d = kT + 0.08f, piece = kWidth / 2 - kLeaf - 0.15f;
        for (float s : {-1.0f, 1.0f}) {
            shell.Add(BevelBox({piece, h, d}, 0.03f, band), {s * (kWidth / 2 + 0.04f - piece / 2), y, kT / 2});
            shell.Add(BevelBox({d, h, kDepth}, 0.03f, band), {s * (kWidth / 2 - kT / 2), y, kDepth / 2});
        }
        shell.Add(BevelBox({kWidth + 0.08f, h, d}, 0.03f, band), {0, y, kDepth - kT / 2});
    }
    shell.Add(BevelBox({kWidth + 0.16f, 0.3f, kDepth + 0.16f}, 0.04f, pal::kWallLight),
              {0, kStep + kWallHeight - 0.15f, kDepth / 2});
    for (float x : {-1.0f, 1.0f})
        for (float z : {0.0f, 1.0f})
            shell.Add(BevelBox({0.34f, kWallHeight, 0.34f}, 0.05f, pal::kWallLight),
                      {x * (kWidth / 2 - 0.05f), kStep + kWallHeight / 2, z * kDepth + (z > 0 ? -0.05f : 0.05f)});
    for (const WindowPlace& w : WindowPlaces()) AddWindow(shell, windows, Pose(w.centre, {0, w.yaw, 0}), trim, pane);
    // Gables and the roof, tiled, with a ridge along x.
    const float eaves = kStep + kWallHeight, run = kDepth / 2;
    const Vec2 gable[] = {{-run, 0}, {run, 0}, {0, kRoofRise}};
    for (float side : {-1.0f, 1.0f})
        shell.Add(Extrude(gable, kT, 0, wall), {side * (kWidth / 2 - kT / 2), eaves, kDepth / 2}, {0, 90, 0});
    const float slope = std::sqrt(kRoofRise * kRoofRise + run * run) + 0.8f;
    const float pitch = std::atan2(kRoofRise, run) / engine::kDegToRad;
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 onSlope = Pose({0, eaves + kRoofRise / 2 + 0.1f, kDepth / 2 + side * run / 2}, {side * pitch, 0, 0});
        shell.Add(BevelBox({kWidth + 1.0f, 0.16f, slope}, 0.05f, roof.Scaled(0.8f)), onSlope);
        const int rows = 9;
        // Rows of tiles laid in lengths of a few metres, each a little different, so the roof is never one flat
        // colour; alternate rows are offset by half a length.
        const float rowWidth = kWidth + 1.04f;
        for (int r = 0; r < rows; ++r) {
            const int pieces = 6;
            const float shift = r % 2 ? 0.5f : 0.0f;
            for (int i = 0; i < pieces + (r % 2); ++i) {
                const float from = std::max(0.0f, i - shift) * rowWidth / pieces;
                const float to = std::min(static_cast<float>(pieces), i + 1 - shift) * rowWidth / pieces;
                shell.Add(BevelBox({to - from - 0.02f, 0.08f, slope / rows + 0.08f}, 0.03f,
                                   roof.Scaled(rnd.Range(0.88f, 1.06f))),
                          onSlope * Pose({-rowWidth / 2 + (from + to) / 2, 0.1f + 0.02f * (r % 2),
                                          (-slope / 2 + (r + 0.5f) * slope / rows) * side}));
            }
        }
    }
    shell.Add(BevelBox({kWidth + 1.1f, 0.34f, 0.34f}, 0.05f, roof.Scaled(0.75f)),
              {0, eaves + kRoofRise + 0.18f, kDepth / 2}, {45, 0, 0});
    // A little bell turret on the ridge with a pointed cap.
    {
        const Vec3 base{0, eaves + kRoofRise - 0.3f, kDepth / 2};
        shell.Add(BevelBox({1.4f, 1.9f, 1.4f}, 0.05f, pal::kWallLight), base + Vec3(0, 0.95f, 0));
        // Dark openings on all four sides, where the bell hangs.
        for (float yaw : {0.0f, 90.0f})
            shell.Add(BevelBox({0.5f, 0.8f, 1.44f}, 0.02f, trim.Scaled(0.7f)), base + Vec3(0, 1.2f, 0), {0, yaw, 0});
        shell.Add(Lathe({{1.1f, 0}, {1.1f, 0.08f}, {0, 1.4f}}, 4, roof, 45), base + Vec3(0, 1.9f, 0));
        shell.Add(FacetedSphere(0.12f, 1, pal::kSun), base + Vec3(0, 3.35f, 0));
    }
    // The door: a frame round the doorway, a landing one step high, and a canopy on two posts.
    {
        const float casing = 0.14f, w = 2 * kLeaf;
        for (float s : {-1.0f, 1.0f})
            shell.Add(BevelBox({casing, kSchoolDoorHeight + casing, kT + 0.08f}, 0.02f, trim),
                      {s * (w / 2 + casing / 2), kStep + (kSchoolDoorHeight + casing) / 2, kT / 2});
        shell.Add(BevelBox({w + 2 * casing + 0.06f, casing, kT + 0.1f}, 0.02f, trim),
                  {0, kStep + kSchoolDoorHeight + casing / 2, kT / 2});
        shell.Add(BevelBox({5.0f, kStep, 2.4f}, 0.03f, pal::kStone.Scaled(1.06f)), {0, kStep / 2, -1.2f});
        const float canopy = kStep + kSchoolDoorHeight + 0.6f;
        shell.Add(BevelBox({4.4f, 0.2f, 2.0f}, 0.05f, pal::kWallLight), {0, canopy, -1.0f + 0.05f});
        shell.Add(BevelBox({4.5f, 0.1f, 2.1f}, 0.03f, roof), {0, canopy + 0.14f, -1.0f + 0.05f});
        for (float s : {-1.0f, 1.0f}) {
            shell.Add(Lathe({{0.16f, 0},
                             {0.16f, 0.12f},
                             {0.1f, 0.2f},
                             {0.1f, canopy - kStep - 0.3f},
                             {0.15f, canopy - kStep - 0.2f},
                             {0.15f, canopy - kStep - 0.1f}},
                            10, pal::kWallLight),
                      {s * 1.95f, kStep, -1.8f});
            school.obstacles.push_back({{s * 1.95f - 0.18f, 0, -1.98f}, {s * 1.95f + 0.18f, canopy, -1.62f}});
        }
        // The sign over the canopy: a board with an open book, a pencil and a sun.
        const Vec3 sign{0, canopy + 0.98f, -0.16f};
        shell.Add(BevelBox({4.2f, 0.85f, 0.12f}, 0.05f, trim), sign);
        shell.Add(BevelBox({4.0f, 0.7f, 0.06f}, 0.02f, pal::kPaper), sign + Vec3(0, 0, -0.06f));
        for (float s : {-1.0f, 1.0f})
            shell.Add(BevelBox({0.45f, 0.52f, 0.04f}, 0.01f, s < 0 ? pal::kCoral : pal::kTeal),
                      sign + Vec3(s * 0.27f - 1.2f, 0, -0.1f), {0, s * -12, 0});
        shell.Add(BevelBox({0.04f, 0.54f, 0.05f}, 0.005f, pal::kWoodDark), sign + Vec3(-1.2f, 0, -0.12f));
        shell.Add(BevelBox({1.6f, 0.1f, 0.05f}, 0.02f, pal::kSun), sign + Vec3(0.2f, 0, -0.1f), {0, 0, 20});
        shell.Add(Lathe({{0.05f, 0}, {0, 0.12f}}, 6, pal::kWoodDark), sign + Vec3(0.95f, 0.27f, -0.1f), {0, 0, -70});
        shell.Add(BevelBox({0.12f, 0.1f, 0.05f}, 0.02f, pal::kCoral), sign + Vec3(-0.55f, -0.27f, -0.1f), {0, 0, 20});
        shell.Add(FacetedSphere(0.22f, 1, pal::kSun), sign + Vec3(1.55f, 0.05f, -0.1f), {}, {1, 1, 0.3f});
        for (int i = 0; i < 8; ++i)
            shell.Add(BevelBox({0.05f, 0.12f, 0.03f}, 0.01f, pal::kSun),
                      Pose(sign + Vec3(1.55f, 0.05f, -0.1f), {0, 0, i * 45.0f}) * Pose({0, 0.31f, 0}));
    }
    // Flower beds along the front.
    for (float x : {-7.5f, 7.5f}) {
        school.obstacles.push_back({{x - 3.0f, 0, -1.05f}, {x + 3.0f, 0.8f, -0.15f}});
        shell.Add(BevelBox({6.0f, 0.3f, 0.9f}, 0.04f, pal::kStone.Scaled(0.95f)), {x, 0.15f, -0.6f});
        shell.Add(BevelBox({5.8f, 0.06f, 0.7f}, 0.01f, pal::kWoodDark), {x, 0.3f, -0.6f});
        for (int i = 0; i < 9; ++i) {
            const float bx = x - 2.6f + i * 0.65f;
            shell.Add(FacetedSphere(rnd.Range(0.24f, 0.3f), 1, Mix(pal::kLeaf, pal::kLeafDark, rnd.Range(0, 0.5f))),
                      {bx, 0.48f, -0.6f}, {0, rnd.Range(0, 90), 0}, {1, 0.8f, 0.9f});
            shell.Add(FacetedSphere(0.06f, 0, i % 2 ? pal::kCoral : pal::kLavender), {bx + 0.1f, 0.7f, -0.8f});
        }
    }
    // The walls and the floor come darkened already, and darkening corners over a building of this size would
    // cost seconds at load: only the fall of light towards the ground is baked here.
    school.exterior = std::move(shell).Finish("school", {.floorReach = 1.0f, .cornerReach = 0});
    school.exteriorWindows = std::move(windows).Take("school windows");
    {
        // A lantern under the canopy, over the door.
        Assembly glow;
        const Vec3 lamp{0, kStep + kSchoolDoorHeight + 0.42f, -0.9f};
        glow.Add(FacetedSphere(0.14f, 1, pal::kLampLight), lamp, {}, {1, 0.7f, 1});
        school.entranceLight.glow = std::move(glow).Take("school entrance light");
        school.entranceLight.points.push_back(lamp - Vec3(0, 0.3f, 0));
    }

    // ---- The door leaves, hung just inside the doorway so that, opened inwards, they lie clear of its sides.
    const float hingeInset = 0.035f;
    const float leafWidth = kLeaf - hingeInset - 0.008f;
    school.doors[0] = {DoorLeaf(leafWidth, doorPaint), {-kLeaf + hingeInset, kStep, kT - 0.04f}, -90};
    school.doors[1] = {Mirrored(DoorLeaf(leafWidth, doorPaint)), {kLeaf - hingeInset, kStep, kT - 0.04f}, 90};
    school.doors[1].mesh.name = "school door leaf";

    // ---- The interior.
    Assembly inside, insideGlass, lamps;
    const float floor = kStep;
    inside.Add(MakeTileFloor(kWidth - 2 * kT, kDepth - 2 * kT, 0.7f, pal::kWallLight,
                             Mix(pal::kWater, pal::kWallLight, 0.6f), seed),
               {0, floor, kDepth / 2});
    inside.Add(MakeCeiling(kWidth - 2 * kT, kDepth - 2 * kT, pal::kWallLight), {0, floor + kCeiling, kDepth / 2});
    AddWalls(inside, pal::kWallLight, innerWall, kCeiling, true);
    // From inside the panes show only the sky's colour, since the town is not drawn while the child is in.
    for (const WindowPlace& w : WindowPlaces())
        AddWindow(inside, insideGlass, Pose(w.centre, {0, w.yaw + 180, 0}), pal::kWallLight, pane);
    // A coloured stripe round the room at the height of a child's shoulder.
    for (float z : {kT + 0.01f, kDepth - kT - 0.01f})
        for (float s : {-1.0f, 1.0f})
            inside.Add(BevelBox({kWidth / 2 - kLeaf - 0.25f - kT, 0.12f, 0.02f}, 0, pal::kSun),
                       {s * (kLeaf + 0.25f + (kWidth / 2 - kLeaf - 0.25f - kT) / 2), floor + 0.8f, z});
    // The board at the back, a teacher's desk before it, bookcases and plants.
    inside.Add(BevelBox({4.4f, 1.6f, 0.06f}, 0.03f, pal::kWood), {0, floor + 1.8f, kDepth - kT - 0.03f});
    inside.Add(BevelBox({4.2f, 1.4f, 0.04f}, 0.01f, Mix(pal::kLeafDark, pal::kInk, 0.45f)),
               {0, floor + 1.8f, kDepth - kT - 0.07f});
    inside.Add(BevelBox({4.2f, 0.06f, 0.12f}, 0.01f, pal::kWood), {0, floor + 1.0f, kDepth - kT - 0.1f});
    // Chalk drawings on the board: a sun and a little wind turbine.
    inside.Add(FacetedSphere(0.2f, 1, pal::kWallLight), {-1.0f, floor + 2.0f, kDepth - kT - 0.09f}, {}, {1, 1, 0.1f});
    inside.Add(BevelBox({0.05f, 0.8f, 0.01f}, 0, pal::kWallLight), {1.0f, floor + 1.6f, kDepth - kT - 0.09f});
    for (int i = 0; i < 3; ++i)
        inside.Add(BevelBox({0.05f, 0.4f, 0.01f}, 0, pal::kWallLight),
                   Pose({1.0f, floor + 2.0f, kDepth - kT - 0.095f}, {0, 0, i * 120.0f}) * Pose({0, 0.2f, 0}));
    {
        const Vec3 at{0, floor, kDepth - 2.2f};
        inside.Add(BevelBox({2.2f, 0.06f, 0.9f}, 0.02f, pal::kWood), at + Vec3(0, 0.78f, 0));
        inside.Add(BevelBox({2.1f, 0.72f, 0.8f}, 0.03f, Mix(pal::kTeal, pal::kWallLight, 0.4f)),
                   at + Vec3(0, 0.39f, 0.05f));
        inside.Add(PottedPlant(rnd), at + Vec3(0.7f, 0.81f, 0), {}, Vec3(0.5f));
        school.obstacles.push_back({at - Vec3(1.1f, 0, 0.45f), at + Vec3(1.1f, 0.9f, 0.45f)});
    }
    for (float x : {-8.5f, -6.0f, 6.0f, 8.5f}) {
        inside.Add(Bookcase(2.2f, rnd), {x, floor, kDepth - kT});
        school.obstacles.push_back({{x - 1.1f, floor, kDepth - kT - 0.35f}, {x + 1.1f, floor + 1.8f, kDepth - kT}});
    }
    for (Vec3 at : {Vec3(-10.2f, floor, 1.0f), Vec3(10.2f, floor, 1.0f), Vec3(-10.2f, floor, kDepth - 1.0f),
                    Vec3(10.2f, floor, kDepth - 1.0f), Vec3(-2.4f, floor, 0.8f), Vec3(2.4f, floor, 0.8f)}) {
        inside.Add(PottedPlant(rnd), at);
        school.obstacles.push_back({at - Vec3(0.3f, 0, 0.3f), at + Vec3(0.3f, 1.2f, 0.3f)});
    }
    // Low cubbies under the front windows with a coloured bin in each hole, and a reading corner: a rug with
    // floor cushions by the left wall.
    {
        const Color bins[] = {pal::kCoral, pal::kSun, pal::kTeal, pal::kLavender};
        for (float x : {-7.5f, 7.5f}) {
            const Vec3 at{x, floor, kT + 0.22f};
            inside.Add(BevelBox({4.6f, 0.8f, 0.42f}, 0.03f, pal::kWood), at + Vec3(0, 0.4f, 0));
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 2; ++j)
                    inside.Add(BevelBox({0.62f, 0.28f, 0.06f}, 0.02f, bins[(i + j) % 4]),
                               at + Vec3(-1.95f + i * 0.78f, 0.2f + j * 0.38f, -0.2f));
            inside.Add(BevelBox({4.7f, 0.05f, 0.46f}, 0.015f, pal::kWood.Scaled(1.1f)), at + Vec3(0, 0.82f, 0));
            school.obstacles.push_back({at - Vec3(2.3f, 0, 0.22f), at + Vec3(2.3f, 0.85f, 0.22f)});
        }
        const Vec3 rug{-8.0f, floor, 4.6f};
        inside.Add(BevelBox({3.2f, 0.02f, 2.4f}, 0.005f, Mix(pal::kLavender, pal::kWallLight, 0.3f)),
                   rug + Vec3(0, 0.01f, 0));
        inside.Add(BevelBox({2.8f, 0.022f, 2.0f}, 0.005f, Mix(pal::kSun, pal::kWallLight, 0.3f)),
                   rug + Vec3(0, 0.012f, 0));
        const Vec3 cushions[] = {{-1.0f, 0, -0.5f}, {0.1f, 0, 0.6f}, {1.0f, 0, -0.3f}};
        for (int i = 0; i < 3; ++i) {
            inside.Add(FacetedSphere(0.4f, 1, bins[i]), rug + cushions[i] + Vec3(0, 0.22f, 0), {0, i * 40.0f, 0},
                       {1, 0.55f, 1});
            school.obstacles.push_back(
                {rug + cushions[i] - Vec3(0.4f, 0, 0.4f), rug + cushions[i] + Vec3(0.4f, 0.45f, 0.4f)});
        }
    }
    // Posters on the side walls: the sun over a field, and a turbine on a hill.
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (kWidth / 2 - kT - 0.02f);
        for (float z : {kDepth / 2 - 2.0f, kDepth / 2 + 2.0f}) {
            const Mat4 at = Pose({x, floor + 2.0f, z}, {0, s * 90, 0});
            inside.Add(BevelBox({1.0f, 1.3f, 0.02f}, 0, pal::kPaper), at);
            inside.Add(BevelBox({0.9f, 0.45f, 0.02f}, 0, pal::kLeafLight), at * Pose({0, -0.38f, -0.01f}));
            inside.Add(FacetedSphere(0.16f, 1, z < kDepth / 2 ? pal::kSun : pal::kWallLight),
                       at * Pose({0.2f, 0.3f, -0.02f}, {}, {1, 1, 0.1f}));
            inside.Add(BevelBox({0.8f, 0.06f, 0.02f}, 0, pal::kCoral), at * Pose({0, 0.55f, -0.01f}));
        }
    }
    // The computers: five desks in a row across the hall, each screen facing the door side, with aisles of
    // 1.6 metres between them and a stool tucked in at the side.
    const Color deskTop = Mix(pal::kSand, pal::kWallLight, 0.4f);
    const Mesh desks[] = {Desk(deskTop, pal::kCoral), Desk(deskTop, pal::kTeal)};
    for (int i = 0; i < 5; ++i) {
        const Vec3 at{-6.0f + i * 3.0f, floor, 7.6f};
        inside.Add(desks[i % 2], at);
        inside.Add(Stool(i % 2 ? pal::kSun : pal::kLavender), at + Vec3(0.55f, 0, 0.0f));
        SchoolComputer computer;
        const Mat4 place = Pose(at + Vec3(-0.1f, kDeskHeight, 0.05f));
        inside.Add(Monitor(Mix(pal::kInk, pal::kRoad, 0.5f), computer.rect, computer.screen, place));
        computer.spot = at + Vec3(-0.1f, 0, -0.95f);
        computer.facing = 0;
        school.computers.push_back(std::move(computer));
        school.obstacles.push_back({at - Vec3(0.72f, 0, 0.36f), at + Vec3(0.72f, 1.2f, 0.36f)});
    }
    // Ceiling panels in two rows.
    for (int i = 0; i < 4; ++i)
        for (float z : {4.0f, 10.0f}) {
            const Vec3 at{-7.5f + i * 5.0f, floor + kCeiling, z};
            inside.Add(BevelBox({1.5f, 0.08f, 0.7f}, 0.02f, pal::kWallLight), at - Vec3(0, 0.04f, 0));
            lamps.Add(BevelBox({1.3f, 0.03f, 0.5f}, 0, pal::kLampLight), at - Vec3(0, 0.09f, 0));
            school.interiorLights.points.push_back(at - Vec3(0, 0.4f, 0));
        }
    insideGlass.Add(inside.mesh());
    school.interior =
        std::move(insideGlass).Finish("school interior", {.floorHeight = floor, .floorReach = 0.8f, .cornerReach = 0});
    school.interiorLights.glow = std::move(lamps).Take("school ceiling lights");

    // ---- Zones and obstacles. The walls' boxes leave the doorway and the windows' sills to the walls.
    school.outsideZone = {{-kLeaf, 0, -2.2f}, {kLeaf, kSchoolDoorHeight, -0.4f}};
    school.insideZone = {{-kLeaf, floor, kT + 1.4f}, {kLeaf, floor + kSchoolDoorHeight, kT + 3.0f}};
    const float top = floor + kWallHeight;
    school.obstacles.push_back({{-kWidth / 2, 0, 0}, {-kLeaf, top, kT}});
    school.obstacles.push_back({{kLeaf, 0, 0}, {kWidth / 2, top, kT}});
    school.obstacles.push_back({{-kWidth / 2, 0, kDepth - kT}, {kWidth / 2, top, kDepth}});
    school.obstacles.push_back({{-kWidth / 2, 0, 0}, {-kWidth / 2 + kT, top, kDepth}});
    school.obstacles.push_back({{kWidth / 2 - kT, 0, 0}, {kWidth / 2, top, kDepth}});
    return school;
}

}  // namespace filiz
