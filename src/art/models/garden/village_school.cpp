// The village school from its garden: whitewashed walls on a stone plinth, a terracotta roof in rows of tiles, a
// gabled bay with the garden door under a little porch roof, shuttered windows with flower boxes, a bell cote and
// a chimney, so that its outline reads as a school and not as a house.
#include "art/models/garden/village_school.h"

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

namespace {

constexpr float kWidth = 26, kDepth = 12;
constexpr float kPlinth = 0.45f;
constexpr float kWallHeight = 5.0f;  // from the plinth to the eaves
constexpr float kRoofRise = 3.4f;
constexpr float kBayWidth = 7, kBayDepth = 1.2f, kBayRise = 2.4f;
constexpr float kDoorWidth = 1.6f, kDoorHeight = 2.4f;
constexpr float kWindowWidth = 1.5f, kWindowHeight = 2.0f, kWindowSill = 1.3f;  // above the plinth

/// A gabled roof of tiles over a footprint of `width` (x) by `depth` (z) centred on x = 0, z = `midZ`, its eaves
/// at `eaves` and its ridge `rise` higher, overhanging by `overhang`.
void AddRoof(Assembly& shell, KitRandom& rnd, float width, float depth, float midZ, float eaves, float rise,
             float overhang, Color roof) {
    const float run = depth / 2;
    const float slope = std::sqrt(rise * rise + run * run) + overhang;
    const float pitch = std::atan2(rise, run) / engine::kDegToRad;
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 onSlope =
            Pose({0, eaves + rise / 2 + 0.08f, midZ + side * (run / 2 + overhang * 0.4f)}, {side * pitch, 0, 0});
        shell.Add(BevelBox({width + 2 * overhang, 0.14f, slope}, 0.04f, roof.Scaled(0.78f)), onSlope);
        const int rows = std::max(3, static_cast<int>(slope / 0.7f));
        const float rowWidth = width + 2 * overhang + 0.02f;
        const int pieces = std::max(2, static_cast<int>(rowWidth / 3.4f));
        for (int r = 0; r < rows; ++r) {
            const float shift = r % 2 ? 0.5f : 0.0f;
            for (int i = 0; i < pieces + (r % 2); ++i) {
                const float from = std::max(0.0f, i - shift) * rowWidth / pieces;
                const float to = std::min(static_cast<float>(pieces), i + 1 - shift) * rowWidth / pieces;
                // Plain boxes: a roof has a couple of hundred tiles, and bevels would be most of its faces.
                shell.Add(
                    BevelBox({to - from - 0.02f, 0.08f, slope / rows + 0.07f}, 0, roof.Scaled(rnd.Range(0.86f, 1.06f))),
                    onSlope * Pose({-rowWidth / 2 + (from + to) / 2, 0.09f + 0.02f * (r % 2),
                                    (-slope / 2 + (r + 0.5f) * slope / rows) * side}));
            }
        }
    }
    shell.Add(BevelBox({width + 2 * overhang + 0.1f, 0.3f, 0.3f}, 0.05f, roof.Scaled(0.72f)),
              {0, eaves + rise + 0.14f, midZ}, {45, 0, 0});
}

/// A window in a wall facing +z (or turned by `yaw`): frame, cross bars, sill, two shutters and a box of flowers.
void AddWindow(Assembly& shell, Assembly& glass, KitRandom& rnd, Vec3 centre, float yaw, Color trim, Color shutter,
               Color pane, bool flowers) {
    Assembly f;
    const float w = kWindowWidth, h = kWindowHeight, bar = 0.1f;
    for (float s : {-1.0f, 1.0f}) {
        f.Add(BevelBox({bar, h + 2 * bar, 0.16f}, 0.02f, trim), {s * (w + bar) / 2, 0, 0.04f});
        f.Add(BevelBox({w + 2 * bar, bar, 0.16f}, 0.02f, trim), {0, s * (h + bar) / 2, 0.04f});
        // Shutters folded back against the wall, with slats.
        Assembly leaf;
        leaf.Add(BevelBox({w / 2, h, 0.06f}, 0.02f, shutter));
        for (int k = 0; k < 5; ++k)
            leaf.Add(BevelBox({w / 2 - 0.1f, 0.05f, 0.03f}, 0, shutter.Scaled(0.85f)),
                     {0, -h / 2 + (k + 0.75f) * h / 5.5f, 0.04f});
        f.Add(leaf.mesh(), {s * (w / 2 + bar + w / 4 + 0.02f), 0, 0.05f});
    }
    f.Add(BevelBox({0.06f, h, 0.05f}, 0.01f, trim), {0, 0, 0.06f});
    f.Add(BevelBox({w, 0.06f, 0.05f}, 0.01f, trim), {0, h * 0.15f, 0.06f});
    f.Add(BevelBox({w + 0.4f, 0.08f, 0.3f}, 0.02f, pal::kWallLight), {0, -h / 2 - bar - 0.04f, 0.14f});
    if (flowers) {
        f.Add(BevelBox({w, 0.24f, 0.26f}, 0.03f, pal::kWood), {0, -h / 2 - bar - 0.2f, 0.3f});
        for (int k = 0; k < 6; ++k) {
            const Color bloom = k % 3 == 0 ? pal::kCoral : (k % 3 == 1 ? pal::kSun : pal::kLavender);
            f.Add(FacetedSphere(0.11f, 0, pal::kLeaf), {-w / 2 + 0.15f + k * (w - 0.3f) / 5, -h / 2 - 0.02f, 0.32f});
            f.Add(FacetedSphere(0.07f, 0, bloom),
                  {-w / 2 + 0.15f + k * (w - 0.3f) / 5 + rnd.Range(-0.04f, 0.04f), -h / 2 + 0.07f, 0.38f});
        }
    }
    Assembly g;
    g.Add(BevelBox({w, h, 0.03f}, 0, pane));
    const Mat4 at = Pose(centre, {0, yaw, 0});
    shell.Add(f.mesh(), at);
    glass.Add(g.mesh(), at);
}

}  // namespace

VillageSchoolModel MakeVillageSchool(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5C4009ull);
    const Color wall = Mix(pal::kWallLight, pal::kSun, rnd.Range(0.06f, 0.14f));
    const Color trim = Mix(pal::kWood, pal::kWoodDark, 0.3f);
    const Color shutter = Mix(pal::kTeal, pal::kLeafDark, rnd.Range(0.2f, 0.4f));
    const Color roof = Mix(pal::kCoral, pal::kWoodDark, rnd.Range(0.2f, 0.3f));
    const Color pane = Mix(pal::kWater, pal::kDaySkyHorizon, 0.5f);
    VillageSchoolModel school;
    school.width = kWidth;
    school.depth = kDepth;
    school.bayDepth = kBayDepth;

    Assembly shell, glass;
    const float eaves = kPlinth + kWallHeight;
    // A stone plinth of blocks, then the walls, a band under the eaves and corner stones.
    shell.Add(BevelBox({kWidth + 0.3f, kPlinth, kDepth + 0.3f}, 0.05f, pal::kStone), {0, kPlinth / 2, -kDepth / 2});
    for (int i = 0; i < 13; ++i)
        shell.Add(
            BevelBox({kWidth / 13 - 0.06f, kPlinth - 0.1f, 0.06f}, 0.02f, pal::kStone.Scaled(rnd.Range(0.9f, 1.05f))),
            {-kWidth / 2 + (i + 0.5f) * kWidth / 13, kPlinth / 2, 0.15f});
    shell.Add(BevelBox({kWidth, kWallHeight, kDepth}, 0.04f, wall), {0, kPlinth + kWallHeight / 2, -kDepth / 2});
    shell.Add(BevelBox({kWidth + 0.14f, 0.28f, kDepth + 0.14f}, 0.04f, pal::kWall), {0, eaves - 0.14f, -kDepth / 2});
    for (float x : {-1.0f, 1.0f})
        for (float z : {0.0f, -kDepth})
            for (int k = 0; k < 6; ++k)
                shell.Add(BevelBox({k % 2 ? 0.5f : 0.8f, 0.4f, 0.5f}, 0.04f, pal::kStone.Scaled(1.05f)),
                          {x * (kWidth / 2 - 0.2f), kPlinth + 0.35f + k * 0.82f, z + (z < 0 ? 0.2f : -0.2f)});
    // The gables at both ends, then the roof.
    const Vec2 gable[] = {{-kDepth / 2, 0}, {kDepth / 2, 0}, {0, kRoofRise}};
    for (float side : {-1.0f, 1.0f})
        shell.Add(Extrude(gable, 0.3f, 0, wall), {side * (kWidth / 2 - 0.15f), eaves, -kDepth / 2}, {0, 90, 0});
    AddRoof(shell, rnd, kWidth, kDepth, -kDepth / 2, eaves, kRoofRise, 0.6f, roof);

    // The bay: a wider, taller front round the door, under its own gable that meets the main roof.
    const float bayEaves = eaves;
    shell.Add(BevelBox({kBayWidth, kWallHeight, kBayDepth + 0.4f}, 0.04f, wall),
              {0, kPlinth + kWallHeight / 2, kBayDepth / 2 - 0.2f});
    shell.Add(BevelBox({kBayWidth + 0.3f, kPlinth, kBayDepth + 0.5f}, 0.05f, pal::kStone),
              {0, kPlinth / 2, kBayDepth / 2 - 0.1f});
    const Vec2 bayGable[] = {{-kBayWidth / 2, 0}, {kBayWidth / 2, 0}, {0, kBayRise}};
    shell.Add(Extrude(bayGable, 0.3f, 0, wall), {0, bayEaves, kBayDepth - 0.15f});
    {
        // Two slopes running back from the bay's gable into the main roof.
        const float run = kBayWidth / 2, length = kBayDepth + 3.2f;
        const float slope = std::sqrt(run * run + kBayRise * kBayRise) + 0.5f;
        const float pitch = std::atan2(kBayRise, run) / engine::kDegToRad;
        for (float side : {-1.0f, 1.0f}) {
            const Mat4 on =
                Pose({side * (run / 2 + 0.2f), bayEaves + kBayRise / 2 + 0.08f, kBayDepth + 0.5f - length / 2},
                     {0, 0, -side * pitch});
            shell.Add(BevelBox({slope, 0.14f, length}, 0.04f, roof.Scaled(0.78f)), on);
            for (int r = 0; r < 5; ++r)
                shell.Add(BevelBox({slope / 5 + 0.06f, 0.08f, length}, 0, roof.Scaled(rnd.Range(0.86f, 1.06f))),
                          on * Pose({(-slope / 2 + (r + 0.5f) * slope / 5) * side, 0.09f, 0}));
        }
        shell.Add(BevelBox({0.3f, 0.3f, length + 0.1f}, 0.05f, roof.Scaled(0.72f)),
                  {0, bayEaves + kBayRise + 0.14f, kBayDepth + 0.5f - length / 2}, {0, 0, 45});
    }
    // A round window in the bay's gable, and the school's sign: a board with a book and a pencil on it.
    shell.Add(Lathe({{0.55f, 0}, {0.55f, 0.12f}, {0, 0.12f}}, 16, trim), {0, bayEaves + 0.9f, kBayDepth + 0.02f},
              {90, 0, 0});
    glass.Add(Lathe({{0.42f, 0}, {0.42f, 0.04f}, {0, 0.04f}}, 16, pane), {0, bayEaves + 0.9f, kBayDepth + 0.1f},
              {90, 0, 0});
    {
        const Vec3 sign{0, kPlinth + kDoorHeight + 1.75f, kBayDepth + 0.06f};
        shell.Add(BevelBox({3.2f, 0.8f, 0.1f}, 0.04f, pal::kAction), sign);
        shell.Add(BevelBox({0.7f, 0.46f, 0.06f}, 0.03f, pal::kPaper), sign + Vec3(-0.9f, 0, 0.06f), {0, 0, -8});
        shell.Add(BevelBox({0.7f, 0.46f, 0.06f}, 0.03f, pal::kPaper), sign + Vec3(-0.2f, 0, 0.06f), {0, 0, 8});
        shell.Add(BevelBox({1.1f, 0.12f, 0.06f}, 0.03f, pal::kSun), sign + Vec3(0.9f, 0, 0.07f), {0, 0, 25});
        shell.Add(BevelBox({0.2f, 0.12f, 0.06f}, 0.02f, pal::kCoral), sign + Vec3(1.42f, 0.24f, 0.07f), {0, 0, 25});
    }
    // The garden door: a frame, a panelled door with a window and a knob, two stone steps and a porch roof on
    // brackets, with a lantern beside it.
    {
        const float z = kBayDepth;
        for (float s : {-1.0f, 1.0f})
            shell.Add(BevelBox({0.16f, kDoorHeight + 0.16f, 0.2f}, 0.03f, trim),
                      {s * (kDoorWidth / 2 + 0.08f), kPlinth + (kDoorHeight + 0.16f) / 2, z + 0.02f});
        shell.Add(BevelBox({kDoorWidth + 0.5f, 0.2f, 0.24f}, 0.03f, trim),
                  {0, kPlinth + kDoorHeight + 0.1f, z + 0.04f});
        const Color door = Mix(pal::kCoral, pal::kWoodDark, 0.25f);
        shell.Add(BevelBox({kDoorWidth, kDoorHeight, 0.1f}, 0.03f, door), {0, kPlinth + kDoorHeight / 2, z});
        for (float s : {-1.0f, 1.0f})
            shell.Add(BevelBox({kDoorWidth / 2 - 0.2f, 0.8f, 0.04f}, 0.02f, door.Scaled(0.86f)),
                      {s * kDoorWidth / 4, kPlinth + 0.6f, z + 0.06f});
        glass.Add(BevelBox({kDoorWidth - 0.4f, 0.7f, 0.03f}, 0, pane), {0, kPlinth + 1.75f, z + 0.06f});
        shell.Add(FacetedSphere(0.06f, 1, pal::kSun), {kDoorWidth / 2 - 0.2f, kPlinth + 1.05f, z + 0.1f});
        for (int k = 0; k < 2; ++k)
            shell.Add(BevelBox({kDoorWidth + 1.2f - k * 0.3f, kPlinth / 2, 0.5f - k * 0.1f}, 0.03f,
                               pal::kStone.Scaled(1.04f)),
                      {0, kPlinth / 4 + k * kPlinth / 2, z + 0.5f - k * 0.25f});
        const float porch = kPlinth + kDoorHeight + 0.5f;
        for (float s : {-1.0f, 1.0f}) {
            shell.Add(BevelBox({1.3f, 0.1f, 1.2f}, 0.03f, roof.Scaled(0.9f)), {s * 0.58f, porch + 0.3f, z + 0.55f},
                      Vec3(0, 0, -s * 26));
            shell.Add(BevelBox({0.1f, 0.5f, 0.1f}, 0.02f, trim), {s * 1.05f, porch - 0.15f, z + 0.3f}, {-40, 0, 0});
        }
        shell.Add(BevelBox({0.18f, 0.18f, 1.25f}, 0.03f, roof.Scaled(0.72f)), {0, porch + 0.6f, z + 0.55f});
        // The lantern.
        const Vec3 lamp{kDoorWidth / 2 + 0.7f, kPlinth + 2.0f, z + 0.2f};
        shell.Add(BevelBox({0.08f, 0.08f, 0.3f}, 0.02f, pal::kInk), lamp + Vec3(0, 0.2f, -0.05f));
        shell.Add(Lathe({{0.12f, 0}, {0.14f, 0.3f}, {0.05f, 0.42f}, {0, 0.44f}}, 6, pal::kInk),
                  lamp + Vec3(0, -0.1f, 0.1f));
        glass.Add(Lathe({{0.09f, 0}, {0.1f, 0.26f}, {0, 0.26f}}, 6, pal::kSun), lamp + Vec3(0, -0.08f, 0.1f));
    }

    // Windows: three either side of the bay on the garden side, two in each end, and a row in the front.
    const float wy = kPlinth + kWindowSill + kWindowHeight / 2;
    for (float x : {-11.0f, -8.2f, -5.4f, 5.4f, 8.2f, 11.0f})
        AddWindow(shell, glass, rnd, {x, wy, 0.0f}, 0, trim, shutter, pane, true);
    AddWindow(shell, glass, rnd, {-2.2f, wy + 0.1f, kBayDepth}, 0, trim, shutter, pane, false);
    AddWindow(shell, glass, rnd, {2.2f, wy + 0.1f, kBayDepth}, 0, trim, shutter, pane, false);
    for (float side : {-1.0f, 1.0f})
        for (float z : {-3.5f, -8.5f})
            AddWindow(shell, glass, rnd, {side * kWidth / 2, wy, z}, side * 90, trim, shutter, pane, false);
    for (float x : {-9.0f, -3.0f, 3.0f, 9.0f})
        AddWindow(shell, glass, rnd, {x, wy, -kDepth}, 180, trim, shutter, pane, false);

    // A chimney of brick-coloured courses, and a bell cote on the ridge.
    {
        const Vec3 base{-7.5f, eaves + kRoofRise * 0.55f, -kDepth * 0.35f};
        shell.Add(BevelBox({0.9f, 2.6f, 0.9f}, 0.05f, Mix(pal::kCoral, pal::kWoodDark, 0.45f)),
                  base + Vec3(0, 1.3f, 0));
        shell.Add(BevelBox({1.1f, 0.2f, 1.1f}, 0.04f, pal::kStone), base + Vec3(0, 2.65f, 0));
        for (float s : {-1.0f, 1.0f})
            shell.Add(Lathe({{0.14f, 0}, {0.14f, 0.35f}, {0, 0.35f}}, 8, pal::kWoodDark),
                      base + Vec3(s * 0.22f, 2.75f, 0));
    }
    {
        const Vec3 base{4.5f, eaves + kRoofRise - 0.2f, -kDepth / 2};
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                shell.Add(BevelBox({0.16f, 1.2f, 0.16f}, 0.03f, pal::kWallLight), base + Vec3(x, 0.8f, z));
        shell.Add(BevelBox({1.3f, 0.4f, 1.3f}, 0.04f, pal::kWallLight), base + Vec3(0, 0.2f, 0));
        shell.Add(Lathe({{0.05f, 0}, {0.3f, 0.05f}, {0.26f, 0.35f}, {0.1f, 0.5f}, {0, 0.52f}}, 10, pal::kSun),
                  base + Vec3(0, 0.55f, 0));
        shell.Add(Lathe({{0.95f, 0}, {0.95f, 0.06f}, {0, 1.0f}}, 4, roof, 45), base + Vec3(0, 1.4f, 0));
    }
    // A gutter under the garden-side eaves and a downpipe at each end.
    shell.Add(BevelBox({kWidth + 1.0f, 0.14f, 0.16f}, 0.04f, pal::kStone.Scaled(0.8f)), {0, eaves - 0.05f, 0.75f});
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 pipe[] = {{s * (kWidth / 2 - 0.3f), eaves - 0.1f, 0.75f},
                             {s * (kWidth / 2 - 0.3f), eaves - 0.5f, 0.15f},
                             {s * (kWidth / 2 - 0.3f), 0.2f, 0.15f}};
        shell.Add(Tube(pipe, 0.06f, 6, pal::kStone.Scaled(0.8f)));
    }

    school.building = std::move(shell).Finish("village school", {.floorReach = 0.6f, .cornerReach = 0.3f});
    school.windows = std::move(glass).Take("village school windows");
    return school;
}

}  // namespace filiz
