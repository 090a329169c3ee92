/*
 * Builds the garden's static props, the bee and the burnt ground as coloured meshes in metres, y
 * up. Apart from the scorched earth, which lays its own quads, a model is put together by adding
 * posed primitives to an Assembly, which is then moved from and closed by Finish or Take. Seeded
 * makers mix the seed with a constant of their own, so neighbouring models given one seed don't
 * share a random sequence. Values are drawn in sequence, so adding, dropping or moving a draw
 * changes what comes after it in that model.
 */
#include "art/models/garden/bee_garden.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/mesh_builder.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Vec3;
using kit::Assembly;
using kit::BevelBox;
using kit::FacetedSphere;
using kit::KitRandom;
using kit::Lathe;
using kit::Pose;
namespace pal = palette;

namespace {

/// Charcoal to ash, from the palette's darkest earth, its ink and its stone: 0 is black-brown char, 1 pale ash.
Color Charcoal(float t) {
    // The char end is darkened to 0.8 after its mix. Callers keep t within 0 to 1: about 0 to 0.2
    // for burnt wood, 0.8 and over for ash, and the scorched earth clamps its value first.
    return Mix(Mix(pal::kWoodDark, pal::kInk, 0.6f).Scaled(0.8f), Mix(pal::kStone, pal::kWoodDark, 0.35f), t);
}

}  // namespace

// The bed is returned as two meshes, earth and frame, in the same space, centred on the origin
// with the floor at y 0. The side must be more than 0.5, since the furrows are side - 0.5 long.
// For a side of 2 the earth is 1.84 wide and the opening between the boards 1.8, so the earth runs
// 0.02 under each board and leaves no gap.
PlotBedModel MakePlotBed(float side, uint64_t seed) {
    KitRandom rnd(seed ^ 0xB0Dull);
    PlotBedModel bed;
    Mesh earth = BevelBox({side - 0.16f, 0.16f, side - 0.16f}, 0, Mix(pal::kWoodDark, pal::kInk, 0.2f));
    // Subdividing comes before the jitter, which can only move vertices that exist: without it the
    // top would tilt at its corners but stay flat between them. The jitter is vertical only, so
    // the sides stay within the frame.
    kit::Subdivide(earth, 0.35f);
    kit::Jitter(earth, Vec3(0, 0.02f, 0), rnd.Next());
    Assembly soil;
    soil.Add(earth, {0, 0.08f, 0});
    // A few furrows, so that the bed reads as dug earth.
    for (int i = 0; i < 3; ++i)
        soil.Add(BevelBox({side - 0.5f, 0.05f, 0.12f}, 0.02f, Mix(pal::kWoodDark, pal::kWood, 0.25f)),
                 {0, 0.17f, (i - 1) * side * 0.25f});
    bed.earth = std::move(soil).Finish("plot earth", {.floorReach = 0.2f, .cornerReach = 0.1f});
    Assembly frame;
    for (float s : {-1.0f, 1.0f}) {
        frame.Add(BevelBox({side, 0.22f, 0.1f}, 0.025f, pal::kWood), {0, 0.11f, s * (side / 2 - 0.05f)});
        // These two boards are shorter by 0.2, the thickness of the other pair, so they fit
        // between them instead of overlapping at the corners.
        frame.Add(BevelBox({0.1f, 0.22f, side - 0.2f}, 0.025f, pal::kWood.Scaled(0.95f)),
                  {s * (side / 2 - 0.05f), 0.11f, 0});
    }
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            frame.Add(BevelBox({0.14f, 0.3f, 0.14f}, 0.03f, pal::kWoodDark),
                      {x * (side / 2 - 0.06f), 0.15f, z * (side / 2 - 0.06f)});
    bed.frame = std::move(frame).Finish("plot frame", {.floorReach = 0.2f, .cornerReach = 0.1f});
    return bed;
}

// The hive is stacked by hand, so a change of one height moves all above it: legs to 0.22, floor
// to 0.27, lower storey to 0.55, seam to 0.58, upper storey to 0.78, then the lid. Its front is at
// -z. The seed changes only the tint of the storeys, not the shape.
Mesh MakeBeeHive(uint64_t seed) {
    KitRandom rnd(seed ^ 0x417Eull);
    const Color body = Mix(pal::kWallLight, pal::kSun, rnd.Range(0, 0.25f));
    Assembly hive;
    for (float x : {-0.22f, 0.22f})
        for (float z : {-0.18f, 0.18f})
            hive.Add(BevelBox({0.07f, 0.22f, 0.07f}, 0.015f, pal::kWoodDark), {x, 0.11f, z});
    hive.Add(BevelBox({0.62f, 0.05f, 0.52f}, 0.01f, pal::kWood), {0, 0.245f, 0});
    // Two storeys, the lower a little taller, with a seam between them.
    hive.Add(BevelBox({0.54f, 0.28f, 0.44f}, 0.02f, body), {0, 0.41f, 0});
    // The seam is 0.02 wider and deeper than the storeys, so it stands out by 0.01 all round and
    // doesn't share a plane with their walls.
    hive.Add(BevelBox({0.56f, 0.03f, 0.46f}, 0.01f, pal::kSun), {0, 0.565f, 0});
    hive.Add(BevelBox({0.54f, 0.2f, 0.44f}, 0.02f, body.Scaled(0.97f)), {0, 0.68f, 0});
    // The lid, pitched, overhanging.
    hive.Add(kit::Extrude({{-0.36f, 0}, {0.36f, 0}, {0, 0.16f}}, 0.56f, 0.015f, pal::kCoral), {0, 0.78f, 0});
    // The entrance slot and its landing board at the front.
    hive.Add(BevelBox({0.3f, 0.04f, 0.02f}, 0.005f, pal::kInk), {0, 0.3f, -0.225f});
    hive.Add(BevelBox({0.36f, 0.025f, 0.12f}, 0.008f, pal::kSun), {0, 0.27f, -0.27f});
    // Handholds on the sides.
    for (float s : {-1.0f, 1.0f}) hive.Add(BevelBox({0.02f, 0.04f, 0.16f}, 0.005f, pal::kWood), {s * 0.28f, 0.62f, 0});
    return std::move(hive).Finish("bee hive", {.floorReach = 0.4f, .cornerReach = 0.12f});
}

Mesh MakeLavender(uint64_t seed) {
    KitRandom rnd(seed ^ 0x1A7Eull);
    Assembly bush;
    Mesh mound = FacetedSphere(0.34f, 1, Mix(pal::kLeafDark, pal::kStone, 0.35f));
    kit::Jitter(mound, Vec3(0.04f), rnd.Next());
    // Flattened to 0.55, the mound reaches about 0.19 above and below its centre at 0.2, so it
    // rests close to the floor and covers the feet of the stems, which start at y 0.2.
    bush.Add(mound, {0, 0.2f, 0}, {}, {1.1f, 0.55f, 1.1f});
    const int spikes = rnd.Int(14, 18);
    for (int i = 0; i < spikes; ++i) {
        // Each spike has its own slice of the circle and strays over at most 0.6 of it, so
        // neighbours never swap or coincide. With 16 spikes a slice is 22.5 degrees, and spike 2
        // falls between 45 and 58.5.
        const float a = (i + rnd.Range(0, 0.6f)) * 2 * engine::kPi / spikes;
        const float r = rnd.Range(0.08f, 0.3f);
        // The foot lies at 0.6 of the tip's distance from the middle, so the stems lean outwards,
        // more so the further out they stand.
        const Vec3 foot(std::cos(a) * r * 0.6f, 0.2f, std::sin(a) * r * 0.6f);
        const Vec3 tip(std::cos(a) * r, rnd.Range(0.55f, 0.72f), std::sin(a) * r);
        bush.Add(kit::Tube(std::vector<Vec3>{foot, tip}, 0.008f, 3, pal::kLeafDark));
        const Color flower = Mix(pal::kLavender, pal::kInk, rnd.Range(0, 0.2f));
        // With four sides the flower looks the same after a quarter turn, so 0 to 90 degrees
        // covers every distinct spin.
        bush.Add(Lathe({{0, 0}, {0.025f, 0.03f}, {0.02f, 0.1f}, {0, 0.13f}}, 4, flower, rnd.Range(0, 90)),
                 Pose(tip, {0, 0, 0}));
    }
    return std::move(bush).Finish("lavender", {.floorReach = 0.3f, .cornerReach = 0.1f});
}

Mesh MakeDaisies(uint64_t seed) {
    KitRandom rnd(seed ^ 0xDA15ull);
    Assembly clump;
    clump.Add(FacetedSphere(0.16f, 1, pal::kLeaf), {0, 0.075f, 0}, {}, {1.4f, 0.45f, 1.4f});
    const int count = rnd.Int(5, 7);
    for (int i = 0; i < count; ++i) {
        const float a = (i + rnd.Range(0, 0.5f)) * 2 * engine::kPi / count;
        // The first daisy stands upright in the middle, so the clump never has a bare centre. It
        // draws no radius, so the sequence is one draw shorter here than for the others.
        const float r = i == 0 ? 0 : rnd.Range(0.08f, 0.2f);
        const float h = rnd.Range(0.35f, 0.55f);
        const Vec3 foot(std::cos(a) * r * 0.5f, 0, std::sin(a) * r * 0.5f);
        const Vec3 head(std::cos(a) * r, h, std::sin(a) * r);
        clump.Add(kit::Tube(std::vector<Vec3>{foot, head}, 0.01f, 3, pal::kLeafDark));
        // One pose serves both petals and heart, so they tilt together, up to 20 degrees about x
        // and z.
        const engine::Mat4 face = Pose(head, {rnd.Range(-20, 20), rnd.Range(0, 360), rnd.Range(-20, 20)});
        // The petals as a flat, many-pointed disc, the yellow heart domed on top.
        clump.Add(Lathe({{0, -0.004f}, {0.075f, 0.002f}, {0.06f, 0.008f}, {0, 0.006f}}, 12, pal::kPaper), face);
        // The heart's lower rim starts at y 0, below the top of the petals, which is about 0.007
        // at that radius, so its edge is sunk in the disc.
        clump.Add(Lathe({{0.03f, 0}, {0.026f, 0.015f}, {0, 0.025f}}, 6, pal::kSun), face);
    }
    return std::move(clump).Finish("daisies", {.floorReach = 0.2f, .cornerReach = 0.08f});
}

// Body and wing are separate meshes so that the wing can move. The wing is made once, for the +x
// side, with its root at its own origin: turning it there beats it about the root, and wingHinge
// says where on the body that root belongs.
BeeModel MakeBee() {
    BeeModel bee;
    Assembly body;
    // Abdomen in yellow and black bands, thorax, head with eyes; all along z, the head at +z.
    const float bands[] = {-0.075f, -0.045f, -0.015f};
    body.Add(FacetedSphere(0.05f, 1, pal::kSun), {0, 0, -0.04f}, {}, {0.9f, 0.85f, 1.35f});
    // A lathe turns its profile about y, so the 90 degrees about x lays each band's axis along the
    // body.
    for (int i = 0; i < 3; ++i)
        body.Add(Lathe({{0.0f, -0.009f}, {0.046f - i * 0.004f, -0.009f}, {0.046f - i * 0.004f, 0.009f}, {0.0f, 0.009f}},
                       8, pal::kInk),
                 Pose({0, 0, bands[i]}, {90, 0, 0}, {0.92f, 1, 0.88f}));
    // The -90 about x points the cone backwards, along -z. Its base at -0.1 lies just inside the
    // abdomen, which ends near -0.1075.
    body.Add(Lathe({{0, 0}, {0.012f, 0.01f}, {0, 0.03f}}, 4, pal::kInk), Pose({0, 0, -0.1f}, {-90, 0, 0}));
    body.Add(FacetedSphere(0.038f, 1, Mix(pal::kSun, pal::kWood, 0.4f)), {0, 0.005f, 0.04f});
    body.Add(FacetedSphere(0.03f, 1, pal::kInk), {0, 0.005f, 0.085f});
    for (float s : {-1.0f, 1.0f}) {
        body.Add(FacetedSphere(0.014f, 0, pal::kPaper), {s * 0.02f, 0.017f, 0.1f});
        body.Add(FacetedSphere(0.007f, 0, pal::kInk), {s * 0.022f, 0.02f, 0.11f});
        body.Add(kit::Tube(
            kit::CurvePoints({s * 0.01f, 0.025f, 0.1f}, {s * 0.02f, 0.06f, 0.12f}, {s * 0.03f, 0.06f, 0.15f}, 3),
            0.003f, 3, pal::kInk));
    }
    bee.body = std::move(body).Finish("bee", {.floorReach = 0});
    Assembly wing;
    // A teardrop of pale paper, flat, reaching out along +x and back a little.
    wing.Add(kit::Extrude({{0, 0.01f}, {0.05f, 0.03f}, {0.1f, 0.01f}, {0.11f, -0.02f}, {0.06f, -0.035f}, {0, -0.01f}},
                          0.004f, 0, pal::kPaper),
             Pose({0, 0, 0}, {90, 0, 0}));
    bee.wing = std::move(wing).Take("bee wing");
    // Measured from the body's origin, this lies just off the upper side of the thorax.
    bee.wingHinge = {0.025f, 0.035f, 0.03f};
    return bee;
}

Mesh MakePottingTable(uint64_t seed) {
    KitRandom rnd(seed ^ 0x7AB1ull);
    Assembly table;
    table.Add(BevelBox({1.6f, 0.06f, 0.7f}, 0.015f, pal::kWood), {0, 0.87f, 0});
    for (float x : {-0.72f, 0.72f})
        for (float z : {-0.28f, 0.28f})
            table.Add(BevelBox({0.08f, 0.84f, 0.08f}, 0.015f, pal::kWoodDark), {x, 0.42f, z});
    table.Add(BevelBox({1.5f, 0.04f, 0.6f}, 0.01f, pal::kWood.Scaled(0.9f)), {0, 0.25f, 0});
    // A back board, with a rail for tools.
    table.Add(BevelBox({1.6f, 0.4f, 0.04f}, 0.01f, pal::kWood.Scaled(0.95f)), {0, 1.1f, 0.33f});
    // Pots, some stacked, some with seedlings.
    for (int i = 0; i < 4; ++i) {
        // The pots stand on the table top at 0.9, 0.28 apart with rims 0.18 wide, so they don't
        // touch. The range in z keeps them on the top and clear of the back board: at 0.1 the rim
        // reaches 0.19, and the board begins at 0.31. This is the only thing the seed changes.
        const Vec3 at(-0.55f + i * 0.28f, 0.9f, rnd.Range(-0.15f, 0.1f));
        table.Add(Lathe({{0.055f, 0}, {0.08f, 0.14f}, {0.09f, 0.14f}, {0.09f, 0.16f}, {0, 0.16f}}, 8, pal::kCoral), at);
        if (i % 2 == 0) table.Add(FacetedSphere(0.07f, 1, pal::kLeaf), at + Vec3(0, 0.2f, 0), {}, {1, 0.7f, 1});
    }
    // A watering can.
    const Vec3 can(0.55f, 0.9f, -0.05f);
    table.Add(Lathe({{0.1f, 0}, {0.1f, 0.2f}, {0.0f, 0.2f}}, 10, pal::kTeal), can);
    table.Add(kit::Tube(std::vector<Vec3>{can + Vec3(-0.08f, 0.04f, 0), can + Vec3(-0.24f, 0.22f, 0)}, 0.015f, 5,
                        pal::kTeal));
    table.Add(kit::Tube(
        kit::CurvePoints(can + Vec3(0.06f, 0.2f, 0), can + Vec3(0.02f, 0.34f, 0), can + Vec3(-0.06f, 0.2f, 0), 5),
        0.012f, 4, pal::kTeal));
    // A seed sack leaning on a leg.
    table.Add(FacetedSphere(0.22f, 1, pal::kSand), {0.95f, 0.26f, -0.1f}, {0, 0, 8}, {0.8f, 1.1f, 0.7f});
    return std::move(table).Finish("potting table", {.floorReach = 0.6f, .cornerReach = 0.15f});
}

Mesh MakeBrushRing() {
    std::vector<Vec3> circle;
    // The loop runs to 40 inclusive, so that the last point falls on the first and the tube
    // closes.
    for (int i = 0; i <= 40; ++i) {
        const float a = i * 2 * engine::kPi / 40;
        circle.emplace_back(std::cos(a) * 0.48f, 0.02f, std::sin(a) * 0.48f);
    }
    Assembly ring;
    // A path radius of 0.48 and a tube of 0.02 make the ring 1 metre across outside, resting on y
    // 0. Its inner edge at 0.46 is where the ticks end, so the three sizes must change together.
    ring.Add(kit::Tube(circle, 0.02f, 4, pal::kSun));
    // Four ticks pointing in, so that the middle reads too.
    for (int i = 0; i < 4; ++i)
        ring.Add(BevelBox({0.12f, 0.03f, 0.03f}, 0, pal::kSun),
                 Pose({0, 0.02f, 0}, {0, i * 90.0f, 0}) * Pose({0.4f, 0, 0}));
    return std::move(ring).Take("planting brush");
}

Mesh MakeSapling(bool pine, uint64_t seed) {
    KitRandom rnd(seed ^ (pine ? 0x5A91ull : 0x0A4Bull));
    Assembly tree;
    const float trunk = rnd.Range(0.8f, 1.0f);
    tree.Add(Lathe({{0.07f, 0}, {0.045f, trunk}, {0, trunk + 0.05f}}, 5, pine ? pal::kWoodDark : pal::kWood));
    if (pine) {
        // Three tiers, each narrower, darker below and lighter at the tip.
        for (int i = 0; i < 3; ++i) {
            // Each tier starts below the tip of the one before, so no trunk shows between them.
            // For a trunk of 1 they span 0.55 to 1.3, 1.0 to 1.65 and 1.45 to 2.0.
            const float y = trunk * 0.55f + i * 0.45f;
            const float r = 0.62f - i * 0.16f;
            tree.Add(
                Lathe({{r, 0}, {0, 0.75f - i * 0.1f}}, 6, Mix(pal::kLeafDark, pal::kLeaf, i * 0.3f), rnd.Range(0, 60)),
                {0, y, 0});
        }
    } else {
        Mesh crown = FacetedSphere(0.55f, 0, Mix(pal::kLeaf, pal::kLeafLight, rnd.Range(0.2f, 0.7f)));
        kit::Jitter(crown, Vec3(0.06f), rnd.Next());
        // The crown's underside comes to about 0.045 below the trunk's nominal height, so the
        // trunk's tip, 0.05 above it, is hidden inside.
        tree.Add(crown, {0, trunk + 0.45f, 0}, {0, rnd.Range(0, 360), 0}, {1, 0.9f, 1});
        Mesh top = FacetedSphere(0.36f, 0, Mix(pal::kLeaf, pal::kLeafLight, 0.8f));
        kit::Jitter(top, Vec3(0.04f), rnd.Next());
        tree.Add(top, {rnd.Range(-0.15f, 0.15f), trunk + 0.9f, rnd.Range(-0.15f, 0.15f)});
    }
    return std::move(tree).Finish(pine ? "young pine" : "young oak", {.floorReach = 0.5f, .cornerReach = 0.1f});
}

Mesh MakeBurntStump(uint64_t seed) {
    KitRandom rnd(seed ^ 0x57A9ull);
    const float h = rnd.Range(0.3f, 0.7f);
    const float r = rnd.Range(0.14f, 0.24f);
    Assembly stump;
    // The profile climbs to a rim at h and then drops to 0.92 h in the middle, which dishes the
    // top: for h 0.5, from 0.5 to 0.46. The fixed 0.12 must stay under h * 0.8, which the smallest
    // h, 0.3, keeps at 0.24.
    Mesh trunk = Lathe({{r * 1.25f, 0}, {r, 0.12f}, {r * 0.95f, h * 0.8f}, {r * 0.7f, h}, {0, h * 0.92f}}, 7,
                       Charcoal(rnd.Range(0, 0.2f)), rnd.Range(0, 50));
    kit::Jitter(trunk, Vec3(0.03f, 0.015f, 0.03f), rnd.Next());
    stump.Add(trunk);
    // A glowing-free, ashen top ring and a few roots.
    stump.Add(Lathe({{r * 0.72f, 0}, {r * 0.5f, 0.02f}, {0, 0.02f}}, 7, Charcoal(0.8f)), {0, h * 0.9f, 0});
    const int roots = rnd.Int(3, 4);
    for (int i = 0; i < roots; ++i) {
        const float a = (i + rnd.Range(0, 0.5f)) * 2 * engine::kPi / roots;
        const Vec3 out(std::cos(a), 0, std::sin(a));
        // A root starts at 0.8 r, inside the trunk's flared foot, and runs down to the floor at
        // 2.6 r, thinning as it goes. The four radii belong to the points of a curve of 3 steps,
        // so change both together.
        stump.Add(kit::Tube(
            kit::CurvePoints(out * r * 0.8f + Vec3(0, 0.1f, 0), out * r * 1.7f + Vec3(0, 0.06f, 0), out * r * 2.6f, 3),
            std::vector<float>{0.06f, 0.04f, 0.02f, 0.01f}, 4, Charcoal(0.1f)));
    }
    return std::move(stump).Finish("burnt stump", {.floorReach = 0.3f, .cornerReach = 0.1f});
}

Mesh MakeBurntLog(uint64_t seed) {
    KitRandom rnd(seed ^ 0x1065ull);
    const float length = rnd.Range(1.6f, 2.4f);
    const float r = rnd.Range(0.11f, 0.16f);
    Assembly log;
    // The log lies along x with its thick end touching the ground: the centre there is at height r
    // with radius r. Towards the thin end the underside rises to 0.15 r, about 0.02 for the
    // thickest log.
    Mesh trunk = kit::Tube(std::vector<Vec3>{{-length / 2, r, 0}, {0, r * 1.05f, 0}, {length / 2, r * 0.9f, 0}},
                           std::vector<float>{r, r * 0.95f, r * 0.75f}, 6, Charcoal(rnd.Range(0, 0.15f)));
    kit::Jitter(trunk, Vec3(0.03f), rnd.Next());
    log.Add(trunk);
    // The branch stub starts at 1.5 r, below the trunk's upper surface, so its open joint is
    // buried.
    log.Add(kit::Tube(std::vector<Vec3>{{length * 0.15f, r * 1.5f, 0}, {length * 0.25f, r * 3.2f, 0.12f}}, r * 0.35f, 4,
                      Charcoal(0.1f)));
    // The broken end shows ash.
    log.Add(Lathe({{r * 0.9f, 0}, {0, 0.02f}}, 6, Charcoal(0.85f)), Pose({-length / 2, r, 0}, {0, 0, 90}));
    return std::move(log).Finish("burnt log", {.floorReach = 0.3f, .cornerReach = 0.1f});
}

// Lays a grid of quads over the ground, centred on the origin, and leaves out cells near the
// border. The width, depth and cell must be positive. The ground function takes x and z from the
// patch's centre and is called again for corners that cells share, so it must give the same height
// each time or cracks open. The lift keeps the patch off the surface it covers.
Mesh MakeScorchedEarth(float width, float depth, float cell, float lift,
                       const std::function<float(float, float)>& ground, uint64_t seed) {
    KitRandom rnd(seed ^ 0xA5E1ull);
    // The cell is the largest size allowed: rounding up and then dividing fits whole cells to the
    // patch. A width of 10 with a cell of 3 gives 4 cells of 2.5.
    const int nx = std::max(1, static_cast<int>(std::ceil(width / cell)));
    const int nz = std::max(1, static_cast<int>(std::ceil(depth / cell)));
    const float dx = width / nx, dz = depth / nz;
    kit::MeshBuilder earth;
    const auto at = [&](int i, int k) {
        const float x = -width / 2 + i * dx, z = -depth / 2 + k * dz;
        return Vec3(x, ground(x, z) + lift, z);
    };
    // A slow wobble along each edge decides where the burn stops, so that the rim is ragged rather than straight.
    const float wobble = rnd.Range(0, 6.28f);
    for (int k = 0; k < nz; ++k)
        for (int i = 0; i < nx; ++i) {
            // Distance in cells from this cell's centre to the nearest border, so 0.5 for the
            // outermost row.
            const float edge = std::min({i + 0.5f, nx - i - 0.5f, k + 0.5f, nz - k - 0.5f});
            // The reach varies from 0.3 to 2.7 cells, so the hole-free middle begins at most 2.7
            // cells in, and where it falls under 0.5 even the border row is kept whole.
            const float reach = 1.5f + 1.2f * std::sin(i * 0.45f + wobble) * std::cos(k * 0.6f + wobble);
            // The chance of keeping a cell grows with its distance from the border: at edge 0.5
            // and reach 2 it is 0.2, just inside the reach about 0.8. The random number is drawn
            // only for cells within the reach.
            if (edge < reach && rnd.Unit() > edge / reach * 0.8f) continue;
            // Char in the middle, ash in patches and towards the rim.
            const float rim = std::clamp(1 - edge / 5, 0.0f, 1.0f);
            const float patch = 0.5f + 0.5f * std::sin(i * 0.7f + k * 0.3f) * std::cos(k * 0.9f - i * 0.2f);
            // The outermost row has a rim of 0.9, giving 0.45 to 0.95 ash; from 5 cells in the rim
            // is 0, leaving 0 to 0.5.
            const float ash = std::clamp(rim * 0.5f + patch * 0.35f + rnd.Range(0, 0.15f), 0.0f, 1.0f);
            // The corners go round the cell, first along z and then along x, and the quad faces
            // up. A cell has one colour, so the ash changes in steps from cell to cell.
            earth.Face({at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i + 1, k)}, Vec3(0, 1, 0), Charcoal(ash));
        }
    return std::move(earth).Build("scorched earth");
}

}  // namespace filiz
