// Reeds and lily pads: thin tapering blades that lean out from a clump, and flat pads with a notch.
#include "art/models/garden/pond_life.h"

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

Mesh MakeReeds(uint64_t seed) {
    KitRandom rnd(seed ^ 0x4EED5ull);
    Assembly reeds;
    const int blades = rnd.Int(9, 13);
    for (int i = 0; i < blades; ++i) {
        const float a = rnd.Range(0, 2 * engine::kPi), r = rnd.Range(0.05f, 0.35f);
        const Vec3 foot{std::cos(a) * r, 0, std::sin(a) * r};
        const float tall = rnd.Range(1.0f, 1.6f), lean = rnd.Range(0.1f, 0.35f);
        // The lean follows the same direction as the foot's offset, so the blades fan out from the
        // middle and do not cross it.
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        const Color green = Mix(pal::kLeafDark, pal::kLeafLight, rnd.Range(0, 0.6f));
        // Only 0.3 of the lean is reached at half height, which bends the blade: 1.5 m tall with a
        // lean of 0.3 m, it is 0.09 m out at 0.75 m and 0.3 m out at the tip.
        const Vec3 path[] = {foot, foot + out * (lean * 0.3f) + Vec3(0, tall * 0.5f, 0),
                             foot + out * lean + Vec3(0, tall, 0)};
        const float radii[] = {0.025f, 0.018f, 0.004f};
        reeds.Add(Tube(path, radii, 4, green));
        // Nine to twelve blades give three heads, thirteen give four.
        if (i % 4 == 0) {
            // On the blade's upper stretch, 0.82 of the height comes at about 0.75 of the lean, so
            // the head sits on the stem. Changing the path's middle point means changing these
            // too.
            const Vec3 head = foot + out * (lean * 0.75f) + Vec3(0, tall * 0.82f, 0);
            reeds.Add(Lathe({{0, 0}, {0.045f, 0.03f}, {0.045f, 0.2f}, {0, 0.24f}}, 6, pal::kWoodDark), head);
        }
    }
    return std::move(reeds).Finish("reeds", {.floorReach = 0.5f, .cornerReach = 0});
}

Mesh MakeLilyPad(uint64_t seed) {
    KitRandom rnd(seed ^ 0x111Aull);
    const float r = rnd.Range(0.2f, 0.32f);
    std::vector<Vec2> outline;
    // A disc with a wedge cut out, in the xy plane, laid flat below.
    const int n = 14;
    // The centre comes first, so the outline runs in to it and out again, which cuts the notch.
    outline.push_back({0, 0});
    // Both ends are included, giving 15 rim points from 0.35 to 2 pi - 0.35 radians and a notch of
    // 0.7 radians, about 40 degrees, opening towards +x.
    for (int i = 0; i <= n; ++i) {
        const float a = 0.35f + i * (2 * engine::kPi - 0.7f) / n;
        outline.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    Assembly pad;
    pad.Add(Extrude(outline, 0.03f, 0.005f, Mix(pal::kLeaf, pal::kLeafDark, rnd.Range(0, 0.5f))), {0, 0.015f, 0},
            {90, 0, 0});
    if (rnd.Chance(0.45f)) {
        for (int k = 0; k < 6; ++k) {
            const float a = k * engine::kPi / 3;
            // Sine for x and cosine for z match the yaw, so each petal's long side points
            // outwards, and the -35 degrees lifts its outer end into a cup.
            pad.Add(BevelBox({0.05f, 0.03f, 0.12f}, 0.01f, Mix(pal::kWallLight, pal::kCoral, 0.35f)),
                    {std::sin(a) * 0.05f, 0.07f, std::cos(a) * 0.05f}, {-35, a * engine::kRadToDeg, 0});
        }
        pad.Add(FacetedSphere(0.03f, 0, pal::kSun), {0, 0.09f, 0});
    }
    return std::move(pad).Finish("lily pad", {.floorReach = 0, .cornerReach = 0});
}

}  // namespace filiz
