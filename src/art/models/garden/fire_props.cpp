/*
 * Builds two meshes for a forest fire: a heap of half-burnt branches over embers, and a ragged
 * piece of dark ground. Both functions seed a KitRandom, gather coloured parts in an Assembly and
 * move it into Finish for the mesh. They share no state, but each draws its random numbers in
 * sequence, so an extra draw changes the parts that come after it.
 */
#include "art/models/garden/fire_props.h"

#include <cmath>
#include <vector>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

engine::Mesh MakeFireWood(uint64_t seed) {
    KitRandom random(seed);
    const Color bark = pal::kWoodDark;
    const Color charred = Mix(pal::kWoodDark, pal::kInk, 0.75f);
    const Color ember = Mix(pal::kCoral, pal::kSun, 0.45f);
    Assembly a;
    // The ember bed: low glowing lumps in a ring of ash.
    a.Add(Lathe({{kFireWoodSpan * 0.5f, 0}, {kFireWoodSpan * 0.45f, 0.04f}, {0, 0.06f}}, 12,
                Mix(pal::kStone, pal::kInk, 0.4f)));
    for (int i = 0; i < 9; ++i) {
        const float angle = 2 * engine::kPi * i / 9 + random.Range(-0.2f, 0.2f);
        // At most 0.51 m out, so the lumps stay well within the ash bed's 0.8 m radius.
        const float r = random.Range(0.1f, kFireWoodSpan * 0.32f);
        a.Add(FacetedSphere(random.Range(0.06f, 0.1f), 0, i % 3 == 0 ? pal::kSun : ember),
              {std::cos(angle) * r, 0.05f, std::sin(angle) * r}, {random.Range(0.0f, 90.0f), 0, 0}, {1, 0.55f, 1});
    }
    // The branches, leaning together like a tent, charred where they meet.
    const int branches = 6;
    for (int i = 0; i < branches; ++i) {
        const float angle = 360.0f * i / branches + random.Range(-15.0f, 15.0f);
        const float length = random.Range(0.8f, 1.05f);
        const float radius = random.Range(0.045f, 0.065f);
        Assembly branch;
        branch.Add(Tube(std::vector<Vec3>{{0, 0, 0}, {0, length * 0.6f, 0}}, radius, 7, bark));
        // Starts at 0.58 of the length while the bark runs to 0.6, so the overlap leaves no gap at
        // the change of colour.
        branch.Add(Tube(std::vector<Vec3>{{0, length * 0.58f, 0}, {0, length, 0}},
                        std::vector<float>{radius, radius * 0.6f}, 7, charred));
        // A stub of a twig, so each reads as a branch and not a pole.
        branch.Add(Tube(std::vector<Vec3>{{0, length * 0.3f, 0}, {0.12f, length * 0.42f, 0}}, radius * 0.45f, 5, bark));
        // Each branch is built upright from its foot, set 0.67 m out and tipped 55 degrees towards
        // the middle. One of 1 m reaches 0.82 m inwards, so its tip passes the centre and crosses
        // the others, about 0.6 m up.
        a.Add(std::move(branch).Take("branch"),
              {std::sin(angle * engine::kDegToRad) * kFireWoodSpan * 0.42f, 0.02f,
               std::cos(angle * engine::kDegToRad) * kFireWoodSpan * 0.42f},
              {-55, angle, 0});
    }
    // Two logs across the front, burnt black at one end.
    for (float s : {-1.0f, 1.0f}) {
        Assembly log;
        log.Add(Tube(std::vector<Vec3>{{-0.45f, 0, 0}, {0.2f, 0, 0}}, 0.08f, 8, bark));
        log.Add(Tube(std::vector<Vec3>{{0.19f, 0, 0}, {0.45f, 0, 0}}, std::vector<float>{0.08f, 0.06f}, 8, charred));
        a.Add(std::move(log).Take("log"), {0, 0.08f, s * 0.25f}, {0, s * 35 + random.Range(-8.0f, 8.0f), 0});
    }
    return std::move(a).Finish("fire wood", {.floorReach = 0.15f, .cornerReach = 0.04f, .cornerBrightness = 0.75f});
}

engine::Mesh MakeScorchedPatch(float radius, uint64_t seed) {
    KitRandom random(seed);
    const int points = 18;
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * engine::kPi * i / points;
        // The rim only ever shrinks from `radius`: with 2 m, its 18 points lie 1.56 to 2 m from
        // the centre.
        const float r = radius * random.Range(0.78f, 1.0f);
        outline.push_back({std::cos(angle) * r, std::sin(angle) * r});
    }
    Assembly a;
    // The outline is drawn in xy, so it is turned to lie flat and raised by half its thickness.
    a.Add(Extrude(outline, 0.02f, 0.005f, Mix(pal::kWoodDark, pal::kInk, 0.55f)), {0, 0.01f, 0}, {90, 0, 0});
    return std::move(a).Finish("scorched patch", {.floorReach = 0, .cornerReach = 0, .cornerBrightness = 1});
}

}  // namespace filiz
