/*
 * Grows trees and bushes from a seed out of a few shared pieces: bent trunks, lumpy leaf balls,
 * limbs and cones. MakeTree picks the builder for the kind; the builder collects its parts in an
 * Assembly and gives them back with Take, and MakeTree then turns the result and calls Finish with
 * the shading settings. One KitRandom goes by reference through the helpers, so an extra draw in
 * one of them shifts everything drawn after it.
 */
#include "art/models/trees.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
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

/// A lumpy ball of leaves: a faceted sphere pushed about, squashed a little.
Mesh LeafBlob(float radius, Color color, KitRandom& rnd) {
    Mesh blob = FacetedSphere(radius, 1, color);
    Jitter(blob, Vec3(radius * 0.16f), rnd.Next());
    // Each vertex gets its own brightness, within 4 percent of the blob's colour, in place of the
    // even colour the sphere was made with.
    for (engine::Vertex& v : blob.vertices) v.color = color.Scaled(rnd.Range(0.96f, 1.04f));
    return Transformed(blob, Pose({}, {0, rnd.Range(0, 360), 0}, {1, rnd.Range(0.8f, 0.95f), 1}));
}

/// A trunk that narrows as it rises, leaning a little.
Mesh Trunk(float height, float radius, Color color, KitRandom& rnd) {
    const Vec3 lean(rnd.Range(-0.15f, 0.15f), 0, rnd.Range(-0.15f, 0.15f));
    // The lean is a shift of the top in metres. The middle takes 0.4 of it rather than half, so
    // the trunk curves, and the foot starts 0.05 below ground so that no gap shows under it.
    const Vec3 path[] = {{0, -0.05f, 0}, Vec3(0, height * 0.5f, 0) + lean * 0.4f, Vec3(0, height, 0) + lean};
    const float radii[] = {radius * 1.25f, radius * 0.9f, radius * 0.65f};
    return Tube(path, radii, 7, color);
}

Color LeafTint(KitRandom& rnd, Color a, Color b) {
    return Mix(a, b, rnd.Range(0, 1));
}

Mesh RoundTree(KitRandom& rnd, bool fruit) {
    const float height = rnd.Range(4.4f, 6.6f);
    const float crown = height * rnd.Range(0.26f, 0.32f);  // radius of the main ball
    // Half a crown radius below the main ball's centre. With height 5 and crown 1.5 this is 2.75
    // and the centre 3.5; the trunk, 2.75 + 0.6 = 3.35 long, ends out of sight inside the ball.
    const float trunkTop = height - crown * 1.5f;
    Assembly tree;
    tree.Add(Trunk(trunkTop + crown * 0.4f, 0.17f, pal::kWoodDark, rnd));
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 start(0, trunkTop * 0.7f, 0);
        // Ends inside the main ball, 0.7 of its radius to the side and 0.2 below its centre, so
        // the limb's tip is covered by leaves.
        const Vec3 end(side * crown * 0.7f, trunkTop + crown * 0.3f, rnd.Range(-0.3f, 0.3f));
        tree.Add(Tube(CurvePoints(start, start + Vec3(side * 0.2f, 0.6f, 0), end, 4), 0.07f, 5, pal::kWoodDark));
    }
    const Color base = LeafTint(rnd, pal::kLeaf, pal::kLeafLight);
    const Vec3 centre(0, height - crown, 0);
    tree.Add(LeafBlob(crown, base, rnd), centre);
    const int blobs = rnd.Int(3, 5);
    for (int i = 0; i < blobs; ++i) {
        // The blobs share the circle evenly and stray by up to a fifth of a step, so they cannot
        // bunch up on one side: with 4 blobs, 18 degrees either way on steps of 90.
        const float a = (i + rnd.Range(-0.2f, 0.2f)) * 2 * engine::kPi / blobs;
        const float r = crown * rnd.Range(0.55f, 0.75f);
        const Vec3 at =
            centre + Vec3(std::cos(a) * crown * 0.75f, rnd.Range(-0.45f, 0.1f) * crown, std::sin(a) * crown * 0.75f);
        tree.Add(LeafBlob(r, Mix(base, i % 2 ? pal::kLeafDark : pal::kLeafLight, rnd.Range(0.1f, 0.4f)), rnd), at);
    }
    if (fruit) {
        const int apples = rnd.Int(8, 14);
        for (int i = 0; i < apples; ++i) {
            const float a = rnd.Range(0, 2 * engine::kPi), up = rnd.Range(-0.5f, 0.6f);
            // Normalising gives each fruit the same distance from the centre whatever its height.
            // The range of `up` keeps fruit within about 30 degrees of the crown's middle, off its
            // top and underside.
            const Vec3 dir = glm::normalize(Vec3(std::cos(a), up, std::sin(a)));
            tree.Add(FacetedSphere(0.11f, 0, i % 4 ? pal::kCoral : pal::kSun), centre + dir * crown * 1.02f);
        }
    }
    return std::move(tree).Take(fruit ? "fruit tree" : "round tree");
}

Mesh Conifer(KitRandom& rnd) {
    const float height = rnd.Range(5.0f, 7.0f);
    const float width = height * rnd.Range(0.2f, 0.26f);  // radius of the lowest tier
    Assembly tree;
    tree.Add(Trunk(1.6f, 0.16f, pal::kWoodDark, rnd));
    const int tiers = rnd.Int(3, 4);
    const float bottom = 1.0f;
    // Tiers start 0.72 of a tier apart and the last one stands at full height, so the stack is
    // tierHeight * (tiers * 0.72 + 0.28). With height 6 and 3 tiers: 5 / 2.44 = 2.05, bases at 1,
    // 2.48 and 3.95, and the tip at 6.
    const float tierHeight = (height - bottom) / (tiers * 0.72f + 0.28f);
    for (int i = 0; i < tiers; ++i) {
        const float y = bottom + i * tierHeight * 0.72f;
        // Each tier loses 0.22 of the full width, down to 0.34 for a fourth. A sixth would come
        // out negative, so more tiers need a smaller step.
        const float r = width * (1 - 0.22f * i) * rnd.Range(0.92f, 1.05f);
        const Color c = Mix(pal::kLeafDark, pal::kLeaf, 0.15f * i + rnd.Range(0, 0.15f));
        Mesh tier = Lathe({{r * 0.35f, 0}, {r, tierHeight * 0.12f}, {r * 0.95f, tierHeight * 0.2f}, {0, tierHeight}}, 8,
                          c, rnd.Range(0, 45));
        Jitter(tier, Vec3(r * 0.06f, tierHeight * 0.03f, r * 0.06f), rnd.Next());
        tree.Add(tier, {0, y, 0});
    }
    return std::move(tree).Take("conifer");
}

Mesh Birch(KitRandom& rnd) {
    const float height = rnd.Range(5.0f, 6.8f);
    Assembly tree;
    const float trunkTop = height * 0.72f;
    tree.Add(Trunk(trunkTop, 0.12f, pal::kWallLight, rnd));
    // The dark marks of the bark.
    for (int i = 0; i < 7; ++i) {
        const float y = 0.4f + i * trunkTop * 0.12f;
        const float a = rnd.Range(0, 360);
        // The inner pose moves the mark 0.11 out from the axis and the outer one turns it round
        // the trunk. The box then spans 0.06 to 0.16 from the axis, so it sits through the bark
        // with its outer face showing.
        tree.Add(BevelBox({0.1f, 0.05f, 0.06f}, 0.01f, pal::kRoad), Pose({0, y, 0}, {0, a, 0}) * Pose({0.11f, 0, 0}));
    }
    const Color base = Mix(pal::kLeafLight, pal::kSun, rnd.Range(0.05f, 0.3f));
    const int blobs = rnd.Int(4, 6);
    for (int i = 0; i < blobs; ++i) {
        // The count starts at 4, so the divisor is not zero. As t goes from 0 to 1 the blobs
        // climb, draw in and shrink: with height 6 their centres rise from 3.42 to 5.3 while the
        // spread falls from 0.9 to 0.2.
        const float t = static_cast<float>(i) / (blobs - 1);
        const float a = rnd.Range(0, 2 * engine::kPi);
        const float spread = (1 - t) * 0.7f + 0.2f;
        const float r = rnd.Range(0.55f, 0.8f) * (1.1f - t * 0.3f);
        const Vec3 at(std::cos(a) * spread, trunkTop - 0.9f + t * (height - trunkTop + 0.2f), std::sin(a) * spread);
        tree.Add(LeafBlob(r, Mix(base, pal::kLeaf, rnd.Range(0, 0.35f)), rnd), at);
    }
    return std::move(tree).Take("birch");
}

}  // namespace

Mesh MakeTree(TreeKind kind, uint64_t seed) {
    // Room for four kinds per seed: seed 5 gives 20 to 23 and seed 6 starts at 24. A fifth kind
    // would share its stream with the first kind of the next seed unless the factor grows too.
    KitRandom rnd(seed * 4 + static_cast<uint64_t>(kind));
    Mesh tree;
    switch (kind) {
        case TreeKind::Round:
            tree = RoundTree(rnd, false);
            break;
        case TreeKind::Fruit:
            tree = RoundTree(rnd, true);
            break;
        case TreeKind::Conifer:
            tree = Conifer(rnd);
            break;
        case TreeKind::Birch:
            tree = Birch(rnd);
            break;
    }
    const std::string name = tree.name;
    Assembly turned;
    turned.Add(tree, {}, {0, rnd.Range(0, 360), 0});
    return std::move(turned).Finish(name, {.floorReach = 1.5f, .cornerReach = 0.4f});
}

Mesh MakeBush(uint64_t seed) {
    KitRandom rnd(seed ^ 0xB05Bull);
    const float size = rnd.Range(0.6f, 1.1f);
    const Color base = LeafTint(rnd, pal::kLeafDark, pal::kLeaf);
    Assembly bush;
    const int blobs = rnd.Int(3, 5);
    for (int i = 0; i < blobs; ++i) {
        const float a = i * 2 * engine::kPi / blobs + rnd.Range(-0.3f, 0.3f);
        const float r = size * rnd.Range(0.35f, 0.5f);
        bush.Add(LeafBlob(r, Mix(base, pal::kLeafLight, rnd.Range(0, 0.3f)), rnd),
                 {std::cos(a) * size * 0.35f, r * 0.8f, std::sin(a) * size * 0.35f});
    }
    // Fills the hollow in the middle of the ring, in the plain base colour, while the blobs round
    // it are mixed towards the lighter green.
    bush.Add(LeafBlob(size * 0.5f, base, rnd), {0, size * 0.5f, 0});
    // The blobs sink a little into the ground, so the bush sits in it rather than on it.
    return std::move(bush).Finish("bush", {.floorReach = 0.6f, .cornerReach = 0.3f});
}

}  // namespace filiz
