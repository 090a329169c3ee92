/*
 * Builds four pieces of play equipment from tubes, boxes, lathed and extruded shapes, placed in
 * metres with the ground at y = 0. Each public builder mixes the seed with a constant of its own,
 * gathers its shapes in a local Assembly and gives that Assembly up to Finish, so nothing can be
 * added afterwards. The builders share no state; the seed reaches just colours, shades and the
 * seesaw's tilt.
 */
#include "art/models/city/playground.h"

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

/// A round post from `a` to `b`.
Mesh Pole(Vec3 a, Vec3 b, float radius, Color c) {
    const Vec3 path[] = {a, b};
    return Tube(path, radius, 6, c);
}

}  // namespace

Mesh MakeSwings(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5314ull);
    const Color frame = rnd.Chance(0.5f) ? pal::kCoral : pal::kTeal;
    const float h = 2.3f, half = 1.6f;
    Assembly a;
    // The feet stand at z = ±0.8 but both tops share z = 0, so each pair of legs meets under the
    // bar.
    for (float x : {-half, half})
        for (float z : {-0.8f, 0.8f}) a.Add(Pole({x, 0, z}, {x, h, 0}, 0.06f, frame));
    a.Add(Pole({-half - 0.1f, h, 0}, {half + 0.1f, h, 0}, 0.07f, frame));
    for (float x : {-0.7f, 0.7f}) {
        // The ropes end at 0.5, just inside the seat, whose top is at 0.48 + 0.025 = 0.505, so no
        // gap shows.
        for (float dx : {-0.22f, 0.22f}) a.Add(Pole({x + dx, h, 0}, {x + dx, 0.5f, 0}, 0.012f, pal::kStone));
        a.Add(BevelBox({0.55f, 0.05f, 0.24f}, 0.02f, x < 0 ? pal::kSun : pal::kLavender), {x, 0.48f, 0});
    }
    return std::move(a).Finish("swings", {.floorReach = 0.5f, .cornerReach = 0.15f});
}

Mesh MakeSlide(uint64_t seed) {
    KitRandom rnd(seed ^ 0x511Dull);
    const Color wood = Mix(pal::kWood, pal::kSand, 0.3f), chute = rnd.Chance(0.5f) ? pal::kSun : pal::kCoral;
    const float deck = 1.5f;
    Assembly a;
    // Four posts carry the deck and a pointed roof.
    for (float x : {-0.6f, 0.6f})
        for (float z : {-0.6f, 0.6f}) a.Add(BevelBox({0.12f, 2.9f, 0.12f}, 0.02f, wood), {x, 1.45f, z});
    a.Add(BevelBox({1.4f, 0.1f, 1.4f}, 0.02f, wood.Scaled(0.9f)), {0, deck, 0});
    // Rails close the two z sides alone; the x sides stay open for the ladder and the chute.
    for (float z : {-0.6f, 0.6f}) a.Add(BevelBox({1.3f, 0.08f, 0.06f}, 0.01f, wood), {0, deck + 0.6f, z});
    a.Add(Lathe({{1.15f, 0}, {0, 0.7f}}, 4, pal::kTeal, 45), {0, 2.9f, 0});
    // The ladder at -x.
    for (float z : {-0.3f, 0.3f}) a.Add(BevelBox({0.08f, 1.9f, 0.08f}, 0.01f, wood), {-1.05f, 0.85f, z}, {0, 0, -18});
    for (int i = 1; i <= 4; ++i) a.Add(BevelBox({0.1f, 0.06f, 0.6f}, 0.01f, wood), {-1.28f + i * 0.075f, i * 0.33f, 0});
    // The chute, with raised sides, curving out at its foot.
    const float run = 2.4f, slope = std::atan2(deck - 0.35f, run) * engine::kRadToDeg;
    const float len = std::hypot(run, deck - 0.35f);
    a.Add(BevelBox({len, 0.05f, 0.6f}, 0.02f, chute), {0.7f + run / 2, (deck + 0.35f) / 2, 0}, {-slope, 0, 0},
          {1, 1, 1});
    for (float z : {-0.3f, 0.3f})
        a.Add(BevelBox({len, 0.18f, 0.05f}, 0.02f, chute.Scaled(0.9f)), {0.7f + run / 2, (deck + 0.35f) / 2 + 0.09f, z},
              {-slope, 0, 0});
    a.Add(BevelBox({0.5f, 0.05f, 0.6f}, 0.02f, chute), {0.7f + run + 0.22f, 0.33f, 0});
    a.Add(BevelBox({0.1f, 0.35f, 0.5f}, 0.02f, wood), {0.7f + run + 0.3f, 0.16f, 0});
    return std::move(a).Finish("slide", {.floorReach = 0.6f, .cornerReach = 0.15f});
}

Mesh MakeSeesaw(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5EE5ull);
    Assembly a;
    a.Add(Extrude({{-0.3f, 0}, {0.3f, 0}, {0.08f, 0.5f}, {-0.08f, 0.5f}}, 0.4f, 0.02f, pal::kTeal));
    // Even at 14 degrees the low end's middle stays about 0.55 - 1.5 * 0.24 = 0.19 metres up,
    // clear of the ground.
    const float tilt = rnd.Range(10, 14);
    a.Add(BevelBox({3.0f, 0.08f, 0.3f}, 0.02f, pal::kSun), {0, 0.55f, 0}, {0, 0, tilt});
    for (float x : {-1.3f, 1.3f}) {
        // The handles stay upright, so each needs the plank's height at its end: at 12 degrees
        // about 0.82 for +x and 0.28 for -x.
        const float y = 0.55f + std::sin(glm::radians(tilt)) * x;
        a.Add(BevelBox({0.06f, 0.3f, 0.5f}, 0.02f, pal::kCoral), {x + 0.2f * (x > 0 ? -1 : 1), y + 0.18f, 0});
    }
    return std::move(a).Finish("seesaw", {.floorReach = 0.4f, .cornerReach = 0.1f});
}

Mesh MakeSandpit(uint64_t seed) {
    KitRandom rnd(seed ^ 0x5A4Dull);
    const float s = 3.0f;
    Assembly a;
    // The sand's top is at 0.2 and the border's at 0.3, which leaves a 10 cm lip.
    a.Add(BevelBox({s - 0.3f, 0.2f, s - 0.3f}, 0.05f, Mix(pal::kSand, pal::kWallLight, 0.2f)), {0, 0.1f, 0});
    // The right-hand pose pushes a plank out to one side, the left-hand one then turns it about
    // the pit's centre; swapped, the planks would not be carried round to the four sides.
    for (int i = 0; i < 4; ++i)
        a.Add(BevelBox({s, 0.3f, 0.22f}, 0.04f, pal::kWood.Scaled(rnd.Range(0.92f, 1.05f))),
              Pose({0, 0.15f, 0}, {0, i * 90.0f, 0}) * Pose({0, 0, s / 2 - 0.11f}));
    // A bucket and a spade left in the sand.
    a.Add(Lathe({{0.1f, 0}, {0.13f, 0.2f}}, 8, pal::kCoral), {0.6f, 0.2f, -0.4f});
    a.Add(BevelBox({0.08f, 0.03f, 0.45f}, 0.01f, pal::kTeal), {-0.5f, 0.22f, 0.5f}, {0, 30, 8});
    // Squashed to half its height, the ball rises to about 0.3 and is buried below 0.2, so it
    // shows as a heap.
    a.Add(FacetedSphere(0.25f, 0, Mix(pal::kSand, pal::kWood, 0.3f)), {-0.3f, 0.18f, -0.5f}, {0, 0, 0}, {1, 0.5f, 1});
    return std::move(a).Finish("sandpit", {.floorReach = 0.3f, .cornerReach = 0.15f});
}

}  // namespace filiz
