#include "art/models/menu_scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/models/garden.h"
#include "art/palette.h"
#include "engine/core/parallel_for.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

Mesh MakeMenuStand(uint64_t seed) {
    KitRandom rnd(seed ^ 0x57A4Dull);
    constexpr float kRadius = 0.45f;
    constexpr float h = kMenuStandHeight;
    Assembly stand;
    // A wooden drum with a bevelled rim, a darker band at its foot, and a lawn a little inside the rim.
    stand.Add(Lathe({{kRadius - 0.02f, 0}, {kRadius, 0.02f}, {kRadius, 0.07f}, {kRadius - 0.01f, 0.08f}}, 28,
                    pal::kWoodDark));
    stand.Add(Lathe({{kRadius - 0.01f, 0.08f},
                     {kRadius, 0.09f},
                     {kRadius, h - 0.04f},
                     {kRadius - 0.03f, h - 0.01f},
                     {0, h - 0.01f}},
                    28, pal::kWood));
    stand.Add(Lathe({{kRadius - 0.05f, h - 0.02f}, {kRadius - 0.06f, h}, {0, h + 0.005f}}, 28, pal::kLeaf));
    // Tufts and flowers round the rim, leaving the middle clear for the child's feet.
    for (int i = 0; i < 9; ++i) {
        const float a = (static_cast<float>(i) + rnd.Range(-0.2f, 0.2f)) * 2 * 3.14159265f / 9;
        const float r = kRadius - rnd.Range(0.08f, 0.12f);
        const Vec3 at(std::cos(a) * r, h - 0.01f, std::sin(a) * r);
        if (i % 3 == 0) {
            stand.Add(MakeFlower(rnd.Next()), at, {0, rnd.Range(0, 360), 0}, Vec3(0.45f));
        } else {
            stand.Add(MakeGrassTuft(rnd.Next()), at, {0, rnd.Range(0, 360), 0}, Vec3(0.55f));
        }
    }
    return std::move(stand).Finish("menu stand", {.floorReach = 0.15f, .cornerReach = 0.05f});
}

namespace {

/// How much of a pixel whose centre is `inside` pixels within a shape's edge the shape covers: one pixel of soft
/// edge, so that nothing is jagged.
float Coverage(float inside) {
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

Color Over(Color under, Color top, float coverage) {
    return engine::Mix(under, top, coverage);
}

}  // namespace

engine::Image MakeTitleBackdrop(int width, int height, uint64_t seed) {
    KitRandom rnd(seed ^ 0x717Eull);
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    const float w = static_cast<float>(width);
    const float hgt = static_cast<float>(height);

    struct Hill {
        float base, amplitude, frequency, phase;
        Color colour;
    };
    const Hill hills[] = {
        {0.60f, 0.06f, 1.3f, rnd.Range(0, 6.3f), Mix(pal::kLeafLight, pal::kDaySkyHorizon, 0.35f)},
        {0.70f, 0.05f, 2.1f, rnd.Range(0, 6.3f), pal::kLeafLight},
        {0.82f, 0.04f, 1.7f, rnd.Range(0, 6.3f), pal::kLeaf},
    };
    struct Blob {
        float x, y, r;
    };
    // Round trees on the middle hill, and clouds of three puffs each.
    std::vector<Blob> trees;
    for (int i = 0; i < 14; ++i) trees.push_back({rnd.Range(0.02f, 0.98f), 0, rnd.Range(0.018f, 0.03f)});
    // Clouds of four overlapping puffs on a flat bottom; sizes in fractions of the height, as the puffs are round.
    struct Cloud {
        float x, y, r;
    };
    std::vector<Cloud> clouds;
    for (int i = 0; i < 6; ++i)
        clouds.push_back(
            {(static_cast<float>(i) + rnd.Range(0.2f, 0.8f)) / 6, rnd.Range(0.1f, 0.3f), rnd.Range(0.03f, 0.05f)});
    constexpr Blob kPuffs[] = {{-1.1f, 0.25f, 0.6f}, {-0.4f, -0.25f, 0.9f}, {0.5f, -0.1f, 0.8f}, {1.2f, 0.3f, 0.5f}};
    // Within the middle half, which even a 4:3 window shows.
    const float sunX = 0.7f * w, sunY = 0.2f * hgt, sunR = 0.07f * hgt;

    auto hillTop = [&](const Hill& hill, float x) {
        return (hill.base - hill.amplitude * std::sin(x / w * hill.frequency * 6.2832f + hill.phase)) * hgt;
    };
    // What depends on the column alone is worked out once per column.
    std::vector<std::array<float, std::size(hills)>> tops(static_cast<size_t>(width));
    for (int px = 0; px < width; ++px) {
        for (size_t k = 0; k < std::size(hills); ++k) tops[px][k] = hillTop(hills[k], static_cast<float>(px) + 0.5f);
    }
    std::vector<float> treeGround;
    for (const Blob& t : trees) treeGround.push_back(hillTop(hills[1], t.x * w));
    // How far a cloud reaches from its centre, in its own radii: its flat-bottomed body and its puffs.
    float cloudLeft = 1.5f, cloudRight = 1.5f, cloudTop = 0.1f, cloudBottom = 0.55f;
    for (const Blob& puff : kPuffs) {
        cloudLeft = std::max(cloudLeft, puff.r - puff.x);
        cloudRight = std::max(cloudRight, puff.r + puff.x);
        cloudTop = std::max(cloudTop, puff.r - puff.y);
        cloudBottom = std::max(cloudBottom, puff.r + puff.y);
    }
    // A shape leaves a pixel as it is more than a pixel beyond its edge (its coverage is 0 there), so only the
    // pixels near each shape are worked on; rows stand alone, so the cores share them.
    constexpr size_t kRowsPerThread = 16;
    engine::ParallelFor(static_cast<size_t>(height), kRowsPerThread, [&](size_t rowBegin, size_t rowEnd) {
        for (size_t row = rowBegin; row < rowEnd; ++row) {
            const int py = static_cast<int>(row);
            const float y = static_cast<float>(py) + 0.5f;  // from the top
            const Color sky = Mix(pal::kDaySkyTop, pal::kDaySkyHorizon, std::pow(y / (0.65f * hgt), 1.4f));
            const bool nearSun = std::abs(y - sunY) <= 2.8f * sunR + 1;
            for (int px = 0; px < width; ++px) {
                const float x = static_cast<float>(px) + 0.5f;
                Color c = sky;
                // The sun, with a soft glow round it.
                if (nearSun && std::abs(x - sunX) <= 2.8f * sunR + 1) {
                    const float sd = std::hypot(x - sunX, y - sunY);
                    c = Over(c, pal::kSun, 0.35f * std::clamp(1 - (sd - sunR) / (1.8f * sunR), 0.0f, 1.0f));
                    c = Over(c, pal::kSun, Coverage(sunR - sd));
                }
                for (const Cloud& cloud : clouds) {
                    const float cx = cloud.x * w, cy = cloud.y * hgt, r = cloud.r * hgt;
                    if (x < cx - cloudLeft * r - 1 || x > cx + cloudRight * r + 1 || y < cy - cloudTop * r - 1 ||
                        y > cy + cloudBottom * r + 1)
                        continue;
                    float inside = std::min(cy + 0.55f * r - y, 1.5f * r - std::abs(x - cx));  // the flat bottom
                    inside = std::min(inside, y - (cy - 0.1f * r));
                    for (const Blob& puff : kPuffs)
                        inside =
                            std::max(inside, puff.r * r - std::hypot(x - (cx + puff.x * r), y - (cy + puff.y * r)));
                    c = Over(c, pal::kPaper, Coverage(inside));
                }
                for (size_t k = 0; k < std::size(hills); ++k) {
                    c = Over(c, hills[k].colour, Coverage(y - tops[px][k]));
                    // The middle hill wears its trees, in front of it and behind the near one.
                    if (k != 1) continue;
                    for (size_t i = 0; i < trees.size(); ++i) {
                        const Blob& t = trees[i];
                        const float tx = t.x * w;
                        const float r = t.r * hgt;
                        const float ground = treeGround[i];
                        const float ty = ground - r * 1.6f;
                        if (std::abs(x - tx) > r + 1 || y < ty - (r + 1) / 0.85f ||
                            y > ty + std::max(1.8f * r, (r + 1) / 0.85f) + 1)
                            continue;
                        if (std::abs(x - tx) < r * 0.16f && y > ty && y < ground + r * 0.2f) c = pal::kWoodDark;
                        c = Over(c, pal::kLeafDark, Coverage(r - std::hypot(x - tx, (y - ty) * 0.85f)));
                    }
                }
                uint8_t* out = &image.pixels[(static_cast<size_t>(py) * width + px) * 4];
                out[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
                out[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
                out[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
                out[3] = 255;
            }
        }
    });
    return image;
}

}  // namespace filiz
