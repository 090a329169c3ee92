/*
 * Builds garden props as meshes, with a seed to vary sizes, colours and small irregularities. Each
 * maker mixes the seed with a constant of its own, so one seed shared by several props still
 * starts them differently. Parts are gathered in an Assembly, or face by face in a MeshBuilder for
 * grass and lawn, and then turned into one mesh. The makers share no state, and only the flower
 * bed calls another maker, for its flowers. Random draws are taken in sequence, so adding,
 * removing or reordering one changes what follows it for the same seed.
 */
#include "art/models/garden.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/mesh_builder.h"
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

// The posts are centred on the two ends, so segments set exactly `length` apart put their end
// posts in the same place.
Mesh MakeFenceSegment(float length, uint64_t seed) {
    KitRandom rnd(seed ^ 0xFE4Cull);
    const Color paint = Mix(pal::kWallLight, pal::kWall, rnd.Range(0, 0.4f));
    Assembly fence;
    for (float x : {-length / 2, length / 2}) {
        fence.Add(BevelBox({0.12f, 1.05f, 0.12f}, 0.02f, paint.Scaled(0.95f)), {x, 0.525f, 0});
        fence.Add(Lathe({{0.09f, 0}, {0.09f, 0.04f}, {0, 0.12f}}, 4, paint.Scaled(0.95f), 45), {x, 1.05f, 0});
    }
    // The rails are centred 0.06 in front of the posts' middle and the pickets at 0.09, so the
    // pickets stand on the +z side.
    for (float y : {0.3f, 0.75f})
        fence.Add(BevelBox({length, 0.08f, 0.05f}, 0.015f, paint.Scaled(0.9f)), {0, y, 0.06f});
    // A length of 2 gives 12 pickets, and (2 - 0.12) / 12 spaces them about 0.157 apart. The 0.12
    // taken off is one post's width, half of it at each end; very short fences still get two
    // pickets.
    const int pickets = std::max(2, static_cast<int>(length / 0.16f));
    const float spacing = (length - 0.12f) / pickets;
    for (int i = 0; i < pickets; ++i) {
        const float h = 0.95f + rnd.Range(-0.03f, 0.03f);
        Mesh picket = Extrude({{-0.045f, 0}, {0.045f, 0}, {0.045f, h - 0.08f}, {0, h}, {-0.045f, h - 0.08f}}, 0.025f, 0,
                              paint.Scaled(rnd.Range(0.97f, 1.03f)));
        // The picket's own origin is at its foot, so the slight roll leans it from there.
        fence.Add(picket, {-length / 2 + 0.06f + (i + 0.5f) * spacing, 0.02f, -0.02f + 0.11f},
                  {0, 0, rnd.Range(-1.5f, 1.5f)});
    }
    return std::move(fence).Finish("picket fence", {.floorReach = 0.8f, .cornerReach = 0.15f});
}

Mesh MakeHedge(float length, uint64_t seed) {
    KitRandom rnd(seed ^ 0x4ED6ull);
    const float height = rnd.Range(1.3f, 1.6f);
    const float depth = rnd.Range(0.8f, 1.0f);
    const Color base = Mix(pal::kLeafDark, pal::kLeaf, rnd.Range(0, 0.4f));
    Mesh body = BevelBox({length, height, depth}, 0.22f, base);
    // The subdivision has to come before the jitter: it puts vertices inside the large faces, and
    // without them only the box's edges could turn lumpy.
    Subdivide(body, 0.8f);
    Jitter(body, Vec3(0.05f, 0.04f, 0.05f), rnd.Next());
    // The tint is written to the vertices, so a triangle is evenly coloured only if it shares none
    // of them; a shared vertex keeps the colour of the last triangle that uses it.
    for (size_t t = 0; t < body.indices.size(); t += 3) {
        const Color c = Mix(base, rnd.Chance(0.5f) ? pal::kLeafDark : pal::kLeafLight, rnd.Range(0, 0.12f));
        for (int k = 0; k < 3; ++k) body.vertices[body.indices[t + k]].color = c;
    }
    Assembly hedge;
    // The foot is sunk 0.05 into the ground, a little more than the 0.04 of vertical jitter, so
    // the uneven underside stays hidden.
    hedge.Add(body, {0, height / 2 - 0.05f, 0});
    return std::move(hedge).Finish("hedge", {.floorReach = 1.0f, .cornerReach = 0.2f});
}

Mesh MakeFlower(uint64_t seed) {
    KitRandom rnd(seed ^ 0xF10Eull);
    const Color petals[] = {pal::kCoral, pal::kSun, pal::kLavender, pal::kWallLight, Mix(pal::kCoral, pal::kSun, 0.5f)};
    const Color petal = rnd.Pick<Color>(petals);
    const float height = rnd.Range(0.3f, 0.5f);
    // Flowers come by the dozen, so each is kept to a few dozen faces.
    Assembly flower;
    const float lean = rnd.Range(-8, 8);
    // Leaf and head are placed through this same pose, so they follow the stem however it leans
    // and turns.
    const engine::Mat4 stem = Pose({}, {lean, rnd.Range(0, 360), 0});
    flower.Add(Lathe({{0.014f, 0}, {0.009f, height}}, 3, pal::kLeafDark), stem);
    flower.Add(Extrude({{0, 0}, {0.12f, 0.05f}, {0.02f, 0.03f}}, 0.01f, 0, pal::kLeaf),
               stem * Pose({0, height * 0.3f, 0}));
    // The head sits at the tip of the leaning stem and adds a nod of its own.
    const engine::Mat4 head = stem * Pose({0, height, 0}, {rnd.Range(-15, 15), 0, 0});
    flower.Add(Lathe({{0, -0.02f}, {0.1f, 0.01f}, {0, 0.025f}}, rnd.Int(5, 6), petal, rnd.Range(0, 60)), head);
    // Sun-coloured petals get a wood-coloured centre, because the usual one would vanish against
    // them.
    flower.Add(Lathe({{0, 0}, {0.035f, 0.025f}, {0, 0.045f}}, 4, petal == pal::kSun ? pal::kWood : pal::kSun), head);
    // No darkening is asked for here; the bed passes its settings for the whole when it finishes.
    return std::move(flower).Take("flower");
}

Mesh MakeFlowerBed(float width, float depth, uint64_t seed) {
    KitRandom rnd(seed ^ 0xBEDull);
    const Color wood = Mix(pal::kWood, pal::kWoodDark, rnd.Range(0, 0.4f));
    Assembly bed;
    for (float side : {-1.0f, 1.0f}) {
        // These boards run the full width and the other pair fits between them, hence the 0.2 less
        // in its length. The earth fills the same inner space.
        bed.Add(BevelBox({width, 0.28f, 0.1f}, 0.02f, wood), {0, 0.14f, side * (depth / 2 - 0.05f)});
        bed.Add(BevelBox({0.1f, 0.28f, depth - 0.2f}, 0.02f, wood.Scaled(0.95f)),
                {side * (width / 2 - 0.05f), 0.14f, 0});
    }
    Mesh earth = BevelBox({width - 0.2f, 0.22f, depth - 0.2f}, 0, Mix(pal::kWoodDark, pal::kInk, 0.15f));
    Subdivide(earth, 0.3f);
    // The earth is shaken in height only, so its sides stay in line with the boards.
    Jitter(earth, Vec3(0, 0.015f, 0), rnd.Next());
    bed.Add(earth, {0, 0.11f, 0});
    // A bed 2 wide and 1 deep gets 8 columns and 3 rows, 24 flowers in all. The face count
    // therefore grows with the bed's area.
    const int rows = std::max(1, static_cast<int>(depth / 0.3f));
    const int cols = std::max(1, static_cast<int>(width / 0.25f));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Flowers keep 0.2 clear of the outer edge before their small shift, and stand at
            // 0.22, the top of the earth and 0.06 below the rim. A single row or column falls in
            // the middle.
            const Vec3 at(-width / 2 + 0.2f + (c + 0.5f) * (width - 0.4f) / cols + rnd.Range(-0.05f, 0.05f), 0.22f,
                          -depth / 2 + 0.2f + (r + 0.5f) * (depth - 0.4f) / rows + rnd.Range(-0.05f, 0.05f));
            bed.Add(MakeFlower(rnd.Next()), at, {0, rnd.Range(0, 360), 0}, Vec3(rnd.Range(0.75f, 1.0f)));
        }
    return std::move(bed).Finish("flower bed", {.floorReach = 0.3f, .cornerReach = 0.15f});
}

Mesh MakeGrassTuft(uint64_t seed) {
    KitRandom rnd(seed ^ 0x6A55ull);
    const float height = rnd.Range(0.15f, 0.35f);
    const Color base = Mix(pal::kLeaf, pal::kLeafLight, rnd.Range(0.3f, 1));
    MeshBuilder tuft;
    const int blades = rnd.Int(5, 8);
    for (int i = 0; i < blades; ++i) {
        const float a = rnd.Range(0, 2 * engine::kPi);
        const Vec3 out(std::cos(a), 0, std::sin(a));
        const Vec3 side(-out.z, 0, out.x);
        const float h = height * rnd.Range(0.6f, 1.0f);
        const Vec3 root = out * rnd.Range(0.0f, 0.05f);
        // The tip leans outwards by 0.3 to 0.6 of the blade's height, so the tuft opens like a
        // fan.
        const Vec3 tip = root + out * h * rnd.Range(0.3f, 0.6f) + Vec3(0, h, 0);
        const Color c = Mix(base, pal::kLeafDark, rnd.Range(0, 0.25f));
        // Three thin faces around the blade make a sliver that reads from every side.
        const Vec3 a0 = root + side * 0.025f, a1 = root - side * 0.025f, a2 = root + out * 0.02f;
        // The directions tell which way each face looks, away from the blade's middle. They are
        // neither unit length throughout nor exactly square to the leaning faces.
        tuft.Face({a0, a1, tip}, -out, c.Scaled(0.9f));
        tuft.Face({a1, a2, tip}, out - side, c);
        tuft.Face({a2, a0, tip}, out + side, c);
        tuft.Face({a0, a2, a1}, Vec3(0, -1, 0), c);
    }
    Mesh mesh = std::move(tuft).Build("grass tuft");
    // The floor reach equals the greatest possible blade height, so the shading runs over the
    // whole tuft instead of stopping partway up.
    BakeCornerDarkening(mesh, {.floorReach = height, .floorBrightness = 0.75f, .cornerReach = 0});
    return mesh;
}

ButterflyModel MakeButterfly(uint64_t seed) {
    KitRandom rnd(seed ^ 0xB077ull);
    const Color wings[] = {pal::kSun, pal::kCoral, pal::kLavender, pal::kWater, pal::kWallLight};
    const Color wing = rnd.Pick<Color>(wings);
    ButterflyModel b;
    Assembly body;
    // The profile is turned about y, and the 90 degrees about x lay it along z.
    body.Add(Lathe({{0, -0.03f}, {0.008f, -0.02f}, {0.01f, 0.02f}, {0, 0.035f}}, 5, pal::kInk), {}, {90, 0, 0});
    b.body = std::move(body).Take("butterfly body");
    // Fore and hind wings as thin plates in the xz plane, the fore wing larger.
    Assembly plates;
    // Both wing outlines start at the origin, the hinge, so that turning the finished mesh about
    // it flaps the wing without parting it from the body. The outline's y becomes z, which puts
    // the fore wing on the +z side.
    plates.Add(Extrude({{0, 0}, {0.06f, 0.045f}, {0.075f, 0.02f}, {0.05f, -0.005f}}, 0.003f, 0, wing), {}, {90, 0, 0});
    plates.Add(Extrude({{0, 0}, {0.05f, -0.01f}, {0.045f, -0.04f}, {0.015f, -0.035f}}, 0.003f, 0,
                       Mix(wing, pal::kWoodDark, 0.25f)),
               {}, {90, 0, 0});
    // The spot is not turned like the plates, so its place is given directly in the xz plane. It
    // is thicker than the wing and shows on both faces.
    plates.Add(FacetedSphere(0.008f, 0, pal::kInk), {0.055f, 0.002f, 0.025f});
    b.wing = std::move(plates).Take("butterfly wing");
    return b;
}

Mesh MakeRock(uint64_t seed) {
    KitRandom rnd(seed ^ 0x40CCull);
    const float size = rnd.Range(0.3f, 1.0f);
    Mesh rock = FacetedSphere(0.5f, rnd.Chance(0.5f) ? 0 : 1, Mix(pal::kStone, pal::kWoodDark, rnd.Range(0, 0.25f)));
    // Shaking the unit-sized rock before it is scaled keeps the roughness in proportion to its
    // size.
    Jitter(rock, Vec3(0.12f), rnd.Next());
    Assembly placed;
    // The centre lies at a quarter of the size while half the height is 0.275 to 0.4 of it, so the
    // foot is always below ground. For size 1 and a height factor of 0.8 it reaches 0.25 - 0.4 =
    // -0.15, before tilt and jitter.
    placed.Add(rock, {0, size * 0.25f, 0}, {rnd.Range(0, 30), rnd.Range(0, 360), 0},
               Vec3(size, size * rnd.Range(0.55f, 0.8f), size * rnd.Range(0.7f, 1.0f)));
    return std::move(placed).Finish("rock", {.floorReach = size * 0.5f, .cornerReach = 0});
}

Mesh MakeLawn(float width, float depth, float cell, uint64_t seed) {
    KitRandom rnd(seed ^ 0x1A40ull);
    // `cell` must be above zero. It is only a target: a width of 10 with cells of 3 gives 3
    // columns of about 3.33, which fill the width exactly.
    const int nx = std::max(1, static_cast<int>(std::round(width / cell)));
    const int nz = std::max(1, static_cast<int>(std::round(depth / cell)));
    // Corners lie on a grid, shaken within the plane; each triangle gets its own green so the lawn reads in patches.
    std::vector<Vec3> grid((nx + 1) * (nz + 1));
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i) {
            Vec3 p(-width / 2 + width * i / nx, 0, -depth / 2 + depth * j / nz);
            // Border corners move only along their own edge, so the outline stays straight and
            // meets the skirt. A shift of at most 0.3 of a cell leaves neighbouring columns or
            // rows at least 0.4 apart, so they cannot cross.
            if (i > 0 && i < nx) p.x += rnd.Range(-0.3f, 0.3f) * width / nx;
            if (j > 0 && j < nz) p.z += rnd.Range(-0.3f, 0.3f) * depth / nz;
            // Corners are stored row by row and shared by the cells around them; shaking them
            // separately for each cell would tear gaps in the lawn.
            grid[j * (nx + 1) + i] = p;
        }
    MeshBuilder lawn;
    auto green = [&] {
        // One draw picks both the direction and the strength: 0.4 mixes in 0.2 of the lighter
        // green, 0.9 mixes in 0.12 of the darker.
        const float t = rnd.Unit();
        return t < 0.5f ? Mix(pal::kLeaf, pal::kLeafLight, t * 0.5f)
                        : Mix(pal::kLeaf, pal::kLeafDark, (t - 0.5f) * 0.3f);
    };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            const Vec3 a = grid[j * (nx + 1) + i], b = grid[j * (nx + 1) + i + 1], c = grid[(j + 1) * (nx + 1) + i + 1],
                       d = grid[(j + 1) * (nx + 1) + i];
            lawn.Face({a, d, c}, {0, 1, 0}, green());
            lawn.Face({a, c, b}, {0, 1, 0}, green());
        }
    // A skirt down the sides, so a raised edge never shows a gap.
    const Color earth = Mix(pal::kWoodDark, pal::kLeafDark, 0.3f);
    const float w = width / 2, d = depth / 2, drop = 0.3f;
    // Opposite sides list their corners in the same order, so it is the direction given that must
    // point away from the lawn.
    lawn.Face({{-w, 0, -d}, {w, 0, -d}, {w, -drop, -d}, {-w, -drop, -d}}, {0, 0, -1}, earth);
    lawn.Face({{-w, 0, d}, {w, 0, d}, {w, -drop, d}, {-w, -drop, d}}, {0, 0, 1}, earth);
    lawn.Face({{-w, 0, -d}, {-w, 0, d}, {-w, -drop, d}, {-w, -drop, -d}}, {-1, 0, 0}, earth);
    lawn.Face({{w, 0, -d}, {w, 0, d}, {w, -drop, d}, {w, -drop, -d}}, {1, 0, 0}, earth);
    return std::move(lawn).Build("lawn");
}

Mesh MakePath(std::span<const Vec3> points, float width, uint64_t seed) {
    KitRandom rnd(seed ^ 0x9A74ull);
    Assembly path;
    // Written as i + 1 < size because size - 1 would wrap round for an empty span. Fewer than two
    // points lay no stones.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], b = points[i + 1];
        const float length = glm::length(b - a);
        // The lower limit avoids dividing by zero when two points coincide; the direction is then
        // zero and one pair of stones is still laid there.
        const Vec3 along = (b - a) / std::max(length, 1e-4f);
        const Vec3 across(-along.z, 0, along.x);
        // `width` must be above zero. A segment of 5 with a width of 1 gets 9 steps of two stones
        // each.
        const int stones = std::max(1, static_cast<int>(length / (width * 0.55f)));
        for (int s = 0; s < stones; ++s) {
            const float t = (s + 0.5f) / stones;
            for (float side : {-0.25f, 0.25f}) {
                const float r = width * rnd.Range(0.24f, 0.3f);
                const Vec3 at = a + (b - a) * t + across * (side * width + rnd.Range(-0.05f, 0.05f));
                Mesh stone = Lathe({{r, 0}, {r, 0.05f}, {r * 0.9f, 0.07f}}, rnd.Int(5, 7),
                                   Mix(pal::kStone, pal::kSand, rnd.Range(0, 0.6f)), rnd.Range(0, 60));
                Jitter(stone, Vec3(r * 0.12f, 0.005f, r * 0.12f), rnd.Next());
                // Sunk by 0.03, the stones top out at about 0.04, while the gravel's top lies at
                // 0.015, so they stand clear of it.
                path.Add(stone, at + Vec3(0, -0.03f, 0));
            }
        }
    }
    // Gravel under the stones.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], b = points[i + 1];
        const float length = glm::length(b - a);
        // The angle is measured from +z, along which the gravel box is long: a segment towards +x
        // gives 90 degrees.
        const float yaw = std::atan2(b.x - a.x, b.z - a.z) * engine::kRadToDeg;
        // Each strip runs a quarter of the width past both its ends, so strips overlap at bends
        // instead of leaving a notch.
        path.Add(BevelBox({width, 0.04f, length + width * 0.5f}, 0.015f, Mix(pal::kSand, pal::kStone, 0.4f)),
                 (a + b) * 0.5f + Vec3(0, -0.005f, 0), {0, yaw, 0});
    }
    return std::move(path).Finish("path", {.floorReach = 0, .cornerReach = 0.08f});
}

}  // namespace filiz
