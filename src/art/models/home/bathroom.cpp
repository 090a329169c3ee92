/*
 * Builds the meshes of a bathroom from simple shapes: the Make functions fill an Assembly and give
 * it up through Finish or Take, so parts must be added before that std::move. The bath, basin,
 * shower and wall pieces are laid out straight in the wall's frame, at negative z. The toilet and
 * the washing machine are laid out with their wall side at positive z and pass through BackToWall
 * with their depth. BathTapAt, BasinTapTip and ToiletLidAt give points in the finished fixtures'
 * frames, and some repeat numbers from the geometry, so change both together. Several builders
 * ignore their seed.
 */
#include "art/models/home/bathroom.h"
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
using engine::Vec3;
using namespace kit;
namespace pal = palette;

namespace {

const Color kCeramic = pal::kWallLight;
const Color kChrome = Mix(pal::kStone, pal::kWallLight, 0.45f);

// Faces -x and grows from `at`, the point under its body, which sinks 0.005 below it at scale 1 so
// that the duck seems to rest. Offsets and sizes both take `scale`, so the parts keep touching at
// any size.
void AddDuck(Assembly& into, Vec3 at, float scale) {
    into.Add(FacetedSphere(0.05f * scale, 1, pal::kSun), at + Vec3(0, 0.04f, 0) * scale, {}, {1.3f, 0.9f, 1});
    into.Add(FacetedSphere(0.03f * scale, 1, pal::kSun), at + Vec3(-0.045f, 0.1f, 0) * scale);
    into.Add(BevelBox(Vec3(0.03f, 0.012f, 0.025f) * scale, 0.003f, pal::kCoral), at + Vec3(-0.08f, 0.1f, 0) * scale);
    for (float z : {-1.0f, 1.0f})
        into.Add(FacetedSphere(0.006f * scale, 0, pal::kInk), at + Vec3(-0.06f, 0.115f, z * 0.018f) * scale);
}

}  // namespace

// The height is the rim's 0.58 plus the 0.04 of the base that MakeBath stands under this point. If
// H changes there, this has to follow.
Vec3 BathTapAt() {
    return {-kBathLength / 2 + 0.2f, 0.62f, -0.05f};
}

Mesh MakeBath(uint64_t seed) {
    (void)seed;
    Assembly bath;
    const float L = kBathLength, W = kBathWidth, H = 0.58f, rim = 0.08f;
    bath.Add(BevelBox({L, 0.06f, W}, 0.01f, Mix(pal::kStone, pal::kWallLight, 0.5f)), {0, 0.03f, -W / 2});
    // The body runs from y = 0.06 to 0.52 and the rim from 0.5 to 0.58, so they overlap by 0.02
    // and no seam opens between them.
    bath.Add(BevelBox({L - 0.04f, H - 0.12f, W - 0.04f}, 0.03f, kCeramic.Scaled(0.97f)),
             {0, 0.06f + (H - 0.12f) / 2, -W / 2});
    // Each bar is moved in by half its own thickness, which keeps its outer face flush with the
    // footprint: rim * 0.7 is half of rim * 1.4. The end bars do the same with rim, half of rim *
    // 2.
    for (float z : {-1.0f, 1.0f})
        bath.Add(BevelBox({L, rim, rim * 1.4f}, 0.03f, kCeramic), {0, H - rim / 2, -W / 2 + z * (W / 2 - rim * 0.7f)});
    for (float x : {-1.0f, 1.0f})
        bath.Add(BevelBox({rim * 2, rim, W}, 0.03f, kCeramic), {x * (L / 2 - rim), H - rim / 2, -W / 2});
    bath.Add(BevelBox({L - 0.3f, 0.02f, W - 0.24f}, 0, Mix(kCeramic, pal::kWater, 0.25f)), {0, 0.2f, -W / 2});
    // The spout over the bath's end, and the handle's base beside it.
    bath.Add(Tube(CurvePoints({-L / 2 + 0.4f, H, -0.05f}, {-L / 2 + 0.4f, H + 0.3f, -0.05f},
                              {-L / 2 + 0.4f, H + 0.15f, -0.3f}, 6),
                  0.02f, 8, kChrome));
    // The lathe is 0.04 high, so starting it that far below the tap point puts its foot on the rim
    // at 0.58.
    bath.Add(Lathe({{0.03f, 0}, {0.025f, 0.04f}}, 8, kChrome), BathTapAt() - Vec3(0, 0.04f, 0));
    AddDuck(bath, {0.4f, H, -0.05f}, 1.2f);
    return std::move(bath).Finish("bath", {.floorReach = 0.5f, .cornerReach = 0});
}

// Centred on z = 0, unlike the bath, whose middle is at z = -kBathWidth / 2, so whoever places it
// has to add that shift. At 1.6 by 0.6 it is larger than the 1.48 by 0.576 opening within the rim,
// which covers its edges when it lies lower.
Mesh MakeBathWater() {
    Assembly water;
    water.Add(BevelBox({kBathLength - 0.2f, 0.02f, kBathWidth - 0.2f}, 0, Mix(pal::kWater, pal::kWallLight, 0.2f)),
              {0, -0.01f, 0});
    return std::move(water).Take("bath water");
}

// MakeBasin ends its spout at this point, over the tinted slab that spans z = -0.4 to -0.12, so
// the spout follows if the point moves.
Vec3 BasinTapTip() {
    return {0, 1.0f, -0.24f};
}

Mesh MakeBasin(uint64_t seed) {
    (void)seed;
    Assembly basin;
    basin.Add(Lathe({{0.12f, 0}, {0.09f, 0.1f}, {0.07f, 0.6f}, {0.12f, 0.72f}}, 10, kCeramic), {0, 0, -0.2f});
    basin.Add(BevelBox({0.6f, 0.14f, 0.45f}, 0.05f, kCeramic), {0, 0.8f, -0.24f});
    // The bowl is a solid box with its top at 0.87, so the hollow is only suggested by a tinted
    // slab. Its top at 0.881 stands clear of that face, which keeps the two from flickering.
    basin.Add(BevelBox({0.44f, 0.02f, 0.28f}, 0, Mix(kCeramic, pal::kWater, 0.3f)), {0, 0.871f, -0.26f});
    basin.Add(Lathe({{0.025f, 0}, {0.022f, 0.12f}}, 8, kChrome), {0, 0.87f, -0.06f});
    // Starts at 0.98, inside the post that ends at 0.99, so the joint is closed.
    basin.Add(Tube(CurvePoints({0, 0.98f, -0.06f}, {0, 1.02f, -0.15f}, BasinTapTip(), 4), 0.015f, 6, kChrome));
    basin.Add(BevelBox({0.04f, 0.02f, 0.08f}, 0.006f, kChrome), {0, 1.0f, -0.04f}, {-15, 0, 0});
    basin.Add(BevelBox({0.09f, 0.03f, 0.06f}, 0.012f, Mix(pal::kLavender, pal::kWallLight, 0.4f)),
              {0.2f, 0.89f, -0.12f});
    return std::move(basin).Finish("basin", {.floorReach = 0.5f, .cornerReach = 0});
}

Mesh MakeMirrorFrame(float width, float height) {
    Assembly frame;
    const Color wood = Mix(pal::kTeal, pal::kWallLight, 0.25f);
    const float bar = 0.06f;
    for (float s : {-1.0f, 1.0f}) {
        // The bars' inner edges fall on the edge of the glass: for a width of 0.6 the centre is at
        // 0.33 and the bar covers 0.3 to 0.36. The extra 2 * bar of length fills the corners.
        frame.Add(BevelBox({bar, height + 2 * bar, 0.04f}, 0.015f, wood), {s * (width + bar) / 2, 0, -0.02f});
        frame.Add(BevelBox({width + 2 * bar, bar, 0.04f}, 0.015f, wood), {0, s * (height + bar) / 2, -0.02f});
    }
    // The shelf is 0.03 thick, so its top lies 0.035 below the frame, the height at which the two
    // cups stand.
    frame.Add(BevelBox({width + 0.2f, 0.03f, 0.12f}, 0.01f, kCeramic), {0, -height / 2 - bar - 0.05f, -0.06f});
    frame.Add(Lathe({{0.03f, 0}, {0.03f, 0.1f}}, 8, pal::kCoral), {-width / 3, -height / 2 - bar - 0.035f, -0.06f});
    frame.Add(Lathe({{0.02f, 0}, {0.02f, 0.14f}}, 6, pal::kWater),
              {-width / 3 + 0.08f, -height / 2 - bar - 0.035f, -0.06f});
    return std::move(frame).Take("mirror frame");
}

// The middle of the tank after the move to the wall: it is laid out at z = 0.1 and MakeToilet
// shifts it by 0.2, which gives -0.1.
Vec3 ToiletLidAt() {
    return {0, 0.82f, -0.1f};
}

Mesh MakeToilet(uint64_t seed) {
    (void)seed;
    Assembly toilet;
    // Stretched by 1.25 along z to make an oval. The seat below takes the same stretch and centre,
    // or it would not fit the bowl.
    toilet.Add(Lathe({{0.13f, 0}, {0.11f, 0.2f}, {0.19f, 0.38f}, {0.2f, 0.4f}}, 12, kCeramic), {0, 0, -0.3f}, {},
               {1, 1, 1.25f});
    toilet.Add(Lathe({{0.2f, 0}, {0.2f, 0.03f}, {0.05f, 0.03f}}, 12, kCeramic.Scaled(0.96f)), {0, 0.4f, -0.3f}, {},
               {1, 1, 1.25f});
    // Bridges the bowl and the tank, from z = -0.225 to 0.025 before the move to the wall.
    toilet.Add(BevelBox({0.22f, 0.3f, 0.25f}, 0.04f, kCeramic), {0, 0.3f, -0.1f});
    // The tank, hollow and open at the top for its lid; its flush handle is apart.
    const float wall = 0.03f;
    toilet.Add(BevelBox({0.48f, 0.06f, 0.2f}, 0.02f, kCeramic), {0, 0.43f, 0.1f});
    for (float z : {wall / 2, 0.2f - wall / 2})
        toilet.Add(BevelBox({0.48f, 0.4f, wall}, 0.01f, kCeramic), {0, 0.6f, z});
    // Shortened by both walls' thickness to fit between the front and back panels without
    // overlapping them.
    for (float x : {-1.0f, 1.0f})
        toilet.Add(BevelBox({wall, 0.4f, 0.2f - 2 * wall}, 0.01f, kCeramic), {x * (0.24f - wall / 2), 0.6f, 0.1f});
    toilet.Add(BevelBox({0.48f - 2 * wall, 0.005f, 0.2f - 2 * wall}, 0, kCeramic.Scaled(0.85f)), {0, 0.4625f, 0.1f});
    return BackToWall(std::move(toilet).Finish("toilet", {.floorReach = 0.4f, .cornerReach = 0}), 0.2f);
}

Mesh MakeToiletLid() {
    Assembly lid;
    // Larger than the tank's 0.48 by 0.2, so it overhangs by 0.02 at the ends and 0.015 at the
    // front and back. Its underside is at y = 0.
    lid.Add(BevelBox({0.52f, 0.04f, 0.23f}, 0.015f, kCeramic), {0, 0.02f, 0});
    lid.Add(Lathe({{0.025f, 0}, {0.022f, 0.015f}}, 8, kChrome), {0, 0.04f, 0});
    return std::move(lid).Take("toilet lid");
}

// The riser, head and mixer keep 0.2 from the +x side whatever the width, and MakeShowerGlass puts
// its side pane at -x. Both functions need the same width and depth to fit together.
Mesh MakeShower(float width, float depth) {
    Assembly shower;
    shower.Add(BevelBox({width, 0.08f, depth}, 0.02f, kCeramic), {0, 0.04f, -depth / 2});
    shower.Add(Lathe({{0.04f, 0}, {0, 0.003f}}, 8, kChrome), {0, 0.081f, -depth / 2});
    // The top rail that the door runs on; the glass is apart.
    shower.Add(BevelBox({width, 0.03f, 0.04f}, 0.006f, kChrome), {0, 2.1f, -depth + 0.02f});
    for (float x : {-width / 2 + 0.01f, width / 2 - 0.01f})
        shower.Add(BevelBox({0.03f, 2.05f, 0.03f}, 0.006f, kChrome), {x, 1.1f, -depth + 0.02f});
    shower.Add(Lathe({{0.012f, 0}, {0.012f, 1.1f}}, 6, kChrome), {width / 2 - 0.2f, 0.9f, -0.03f});
    // Turned upside down, so the profile that widens with height opens towards the floor.
    shower.Add(Lathe({{0.03f, 0}, {0.1f, 0.04f}, {0, 0.045f}}, 10, kChrome), {width / 2 - 0.2f, 2.0f, -0.15f},
               {180, 0, 0});
    shower.Add(Tube(CurvePoints({width / 2 - 0.2f, 2.0f, -0.03f}, {width / 2 - 0.2f, 2.05f, -0.1f},
                                {width / 2 - 0.2f, 2.0f, -0.15f}, 3),
                    0.012f, 6, kChrome));
    shower.Add(BevelBox({0.12f, 0.12f, 0.04f}, 0.02f, kChrome), {width / 2 - 0.2f, 1.1f, -0.02f});
    return std::move(shower).Finish("shower", {.floorReach = 0.3f, .cornerReach = 0});
}

Mesh MakeShowerGlass(float width, float depth) {
    Assembly glass;
    const Color tint = Mix(pal::kWater, pal::kWallLight, 0.6f);
    // The panes run from y = 0.08, the top of the tray, to 2.08, just under the rail's lower face
    // at 2.085.
    glass.Add(BevelBox({0.012f, 2.0f, depth}, 0, tint), {-width / 2 + 0.01f, 1.08f, -depth / 2});
    // Covers x = 0 to width / 2; the half towards -x is left open for the door.
    glass.Add(BevelBox({width / 2, 2.0f, 0.012f}, 0, tint), {width / 4, 1.08f, -depth + 0.03f});
    return std::move(glass).Take("shower glass");
}

Mesh MakeWashingMachine(uint64_t seed) {
    (void)seed;
    Assembly machine;
    const float s = 0.62f, h = 0.86f;
    machine.Add(BevelBox({s, h, s}, 0.03f, kCeramic), {0, h / 2, s / 2});
    machine.Add(BevelBox({s - 0.04f, 0.12f, 0.02f}, 0.01f, Mix(pal::kStone, pal::kWallLight, 0.6f)),
                {0, h - 0.08f, -0.005f});
    // Lathes grow along y; turning them by -90 about x points them out of the front, towards -z.
    // The door's ring and window below rely on the same turn.
    machine.Add(Lathe({{0.035f, 0}, {0.03f, 0.025f}}, 8, pal::kStone), {0.18f, h - 0.08f, -0.02f}, {-90, 0, 0});
    machine.Add(BevelBox({0.15f, 0.05f, 0.01f}, 0, Mix(pal::kTeal, pal::kWallLight, 0.4f)),
                {-0.1f, h - 0.08f, -0.016f});
    // The round door: a chrome ring round a tinted window with clothes tumbling behind.
    machine.Add(Lathe({{0.22f, 0}, {0.22f, 0.03f}, {0.16f, 0.04f}, {0.16f, 0.02f}}, 16, kChrome), {0, 0.4f, 0},
                {-90, 0, 0});
    // A radius of 0.165 against the ring's inner 0.16 tucks the window's edge under the ring.
    machine.Add(Lathe({{0.165f, 0}, {0, 0.01f}}, 16, Mix(pal::kWater, pal::kInk, 0.35f)), {0, 0.4f, -0.005f},
                {-90, 0, 0});
    machine.Add(FacetedSphere(0.07f, 1, pal::kCoral), {-0.05f, 0.34f, 0.05f});
    machine.Add(FacetedSphere(0.06f, 1, pal::kLavender), {0.06f, 0.33f, 0.05f});
    // The depth repeats `s`; the two have to stay equal for the back to meet the wall.
    return BackToWall(std::move(machine).Finish("washing machine", {.floorReach = 0.5f, .cornerReach = 0}), 0.62f);
}

Mesh MakeLaundryBasket(uint64_t seed) {
    // The constant differs from model to model, so one seed passed to several of them starts each
    // from a different value.
    KitRandom rnd(seed ^ 0x1A6Dull);
    Assembly basket;
    const Color wicker = Mix(pal::kSand, pal::kWood, 0.3f);
    // The profile climbs the outside, crosses the rim and comes down inside to a floor at 0.05,
    // which makes the basket hollow.
    basket.Add(
        Lathe({{0.17f, 0}, {0.22f, 0.5f}, {0.24f, 0.52f}, {0.2f, 0.52f}, {0.16f, 0.05f}, {0, 0.05f}}, 12, wicker),
        {0, 0, 0});
    // The bands widen with the basket's slope and stay about 0.01 outside it: at y = 0.1 the
    // wall's radius is 0.18 and the band's 0.19.
    for (int i = 0; i < 4; ++i)
        basket.Add(Lathe({{0.19f + 0.012f * i, 0}, {0.2f + 0.012f * i, 0.02f}}, 12, wicker.Scaled(0.85f)),
                   {0, 0.1f + 0.11f * i, 0});
    const Color clothes[] = {pal::kCoral, pal::kWater, pal::kWallLight, pal::kSun, pal::kLavender};
    for (int i = 0; i < 4; ++i)
        basket.Add(FacetedSphere(0.1f, 1, rnd.Pick<Color>(clothes)),
                   {rnd.Range(-0.08f, 0.08f), 0.5f + rnd.Range(0, 0.05f), rnd.Range(-0.08f, 0.08f)}, {},
                   {1.2f, 0.5f, 1});
    basket.Add(BevelBox({0.4f, 0.02f, 0.12f}, 0.008f, pal::kTeal), {0.12f, 0.52f, 0.12f}, {70, 30, 0});
    return std::move(basket).Finish("laundry basket", {.floorReach = 0.4f, .cornerReach = 0});
}

Mesh MakeTowelRail(uint64_t seed) {
    KitRandom rnd(seed ^ 0x70E1ull);
    Assembly rail;
    rail.Add(Lathe({{0.012f, -0.45f}, {0.012f, 0.45f}}, 6, kChrome), {0, 0, -0.08f}, {0, 0, 90});
    for (float x : {-0.45f, 0.45f}) rail.Add(BevelBox({0.03f, 0.03f, 0.09f}, 0.008f, kChrome), {x, 0, -0.045f});
    const Color towels[] = {pal::kTeal, pal::kCoral, pal::kSun, pal::kLavender, pal::kWater};
    for (float x : {-0.2f, 0.2f}) {
        const Color t = rnd.Pick<Color>(towels);
        // The two panels hang on either side of the rail at z = -0.08, in front at -0.095 and
        // behind at -0.065, and their tops just clear its axis, so they read as one folded towel.
        rail.Add(BevelBox({0.34f, 0.6f, 0.02f}, 0.008f, t), {x, -0.29f, -0.095f});
        rail.Add(BevelBox({0.34f, 0.45f, 0.02f}, 0.008f, t.Scaled(0.92f)), {x, -0.22f, -0.065f});
        rail.Add(BevelBox({0.34f, 0.04f, 0.02f}, 0.004f, pal::kWallLight), {x, -0.5f, -0.107f});
    }
    return std::move(rail).Take("towel rail");
}

Mesh MakeBathMat(Color colour) {
    Assembly mat;
    mat.Add(BevelBox({0.9f, 0.02f, 0.55f}, 0.008f, colour), {0, 0.01f, 0});
    // The stripes are 0.022 high against the mat's 0.02, so they show 2 mm above it.
    for (int i = 0; i < 4; ++i)
        mat.Add(BevelBox({0.8f, 0.022f, 0.04f}, 0.004f, Mix(colour, pal::kWallLight, 0.4f)),
                {0, 0.011f, -0.18f + 0.12f * i});
    return std::move(mat).Take("bath mat");
}

Mesh MakeBathShelf(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5BE1ull);
    Assembly shelf;
    // Centred on y = 0, so the bottles and the duck stand on its top at 0.015.
    shelf.Add(BevelBox({0.7f, 0.03f, 0.18f}, 0.008f, kCeramic), {0, 0, -0.09f});
    const Color bottles[] = {pal::kTeal, pal::kCoral, pal::kLavender, pal::kSun, pal::kWater};
    for (int i = 0; i < 4; ++i) {
        const float h = rnd.Range(0.12f, 0.22f);
        shelf.Add(Lathe({{0.035f, 0}, {0.035f, h}, {0.015f, h + 0.03f}, {0.015f, h + 0.05f}, {0, h + 0.05f}}, 8,
                        rnd.Pick<Color>(bottles)),
                  {-0.28f + 0.13f * i, 0.015f, -0.09f});
    }
    // The last bottle ends at x = 0.145 and the beak reaches back to 0.165, so there is room for
    // both.
    AddDuck(shelf, {0.26f, 0.015f, -0.09f}, 1);
    return std::move(shelf).Take("bath shelf");
}

}  // namespace filiz
