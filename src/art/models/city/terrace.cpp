#include "art/models/city/terrace.h"

#include <algorithm>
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

constexpr float kStorey = 3.2f;   ///< metres
constexpr float kPlinth = 0.35f;  ///< metres
constexpr float kParapet = 0.9f;  ///< metres above the top storey

struct FrontStyle {
    Color wall, trim, roof, door, glass, plinth;
    bool arched = false;  ///< round-headed upper windows
};

FrontStyle PickStyle(KitRandom& rnd) {
    // Stronger, city colours than the town's pale houses: brick, ochre, mint, plum, sky and slate.
    const Color walls[] = {Mix(pal::kCoral, pal::kWoodDark, 0.35f),  Mix(pal::kSun, pal::kWood, 0.35f),
                           Mix(pal::kTeal, pal::kWallLight, 0.45f),  Mix(pal::kLavender, pal::kWallLight, 0.15f),
                           Mix(pal::kWater, pal::kWallLight, 0.35f), Mix(pal::kCoral, pal::kWallLight, 0.35f),
                           Mix(pal::kStone, pal::kWallLight, 0.2f),  Mix(pal::kLeaf, pal::kWallLight, 0.45f)};
    const Color doors[] = {pal::kTeal,    Mix(pal::kTeal, pal::kInk, 0.4f), pal::kCoral, pal::kInk, pal::kSun,
                           pal::kLavender};
    FrontStyle s;
    s.wall = rnd.Pick<Color>(walls).Scaled(rnd.Range(0.96f, 1.04f));
    s.trim = rnd.Chance(0.7f) ? pal::kWallLight : pal::kWall;
    s.roof = Mix(pal::kRoad, pal::kStone, rnd.Range(0.1f, 0.4f));
    s.door = rnd.Pick<Color>(doors);
    s.glass = Mix(pal::kWater, pal::kInk, 0.35f);
    s.plinth = Mix(pal::kStone, pal::kRoad, rnd.Range(0.2f, 0.5f));
    s.arched = rnd.Chance(0.35f);
    return s;
}

/// A window on the front (z = 0, looking to -z) centred at (x, y): a surround, its pane, a mullion, a sill and a
/// head or a round top. Thin parts are plain boxes and the frame is one surround behind the pane: with dozens of
/// windows to a house, every face counts.
void AddWindow(Assembly& shell, Assembly& glass, const FrontStyle& s, float x, float y, float w, float h, bool arch) {
    const float t = 0.12f;
    shell.Add(BevelBox({w + 2 * t + 0.06f, t, 0.18f}, 0, s.trim), {x, y - h / 2 - t / 2, -0.05f});  // sill
    shell.Add(BevelBox({w + 2 * t, h + t, 0.1f}, 0, s.trim), {x, y + t / 2, -0.01f});               // surround
    shell.Add(BevelBox({0.05f, h, 0.05f}, 0, s.trim), {x, y, -0.1f});                               // mullion
    if (arch) {
        // A round top: a half disc of glass in a curved frame.
        std::vector<Vec2> half, pane;
        for (int i = 0; i <= 6; ++i) {
            const float a = engine::kPi * i / 6;
            half.push_back({std::cos(a) * (w / 2 + t), std::sin(a) * (w / 2 + t)});
            pane.push_back({std::cos(a) * w / 2, std::sin(a) * w / 2});
        }
        shell.Add(Extrude(std::span<const Vec2>(half), 0.1f, 0, s.trim), {x, y + h / 2, -0.01f});
        glass.Add(Extrude(std::span<const Vec2>(pane), 0.02f, 0, s.glass), {x, y + h / 2, -0.07f});
    } else {
        shell.Add(BevelBox({w + 2 * t + 0.1f, 0.16f, 0.14f}, 0, s.trim), {x, y + h / 2 + 0.08f, -0.03f});
    }
    glass.Add(BevelBox({w, h, 0.02f}, 0, s.glass), {x, y, -0.07f});
}

/// A simple picture of what the shop sells, about 0.8 metres across, facing -z, centred on the origin.
Mesh ShopPicture(ShopKind kind) {
    Assembly a;
    switch (kind) {
        case ShopKind::Grocer:  // an apple with its leaf
            a.Add(FacetedSphere(0.32f, 1, pal::kCoral), {0, -0.02f, -0.1f}, {0, 0, 0}, {1, 0.9f, 0.5f});
            a.Add(BevelBox({0.05f, 0.18f, 0.05f}, 0, pal::kWoodDark), {0, 0.32f, -0.16f});
            a.Add(BevelBox({0.22f, 0.09f, 0.04f}, 0.01f, pal::kLeaf), {0.13f, 0.34f, -0.16f}, {0, 0, 25});
            break;
        case ShopKind::Bakery:  // a loaf with its cuts
            a.Add(FacetedSphere(0.36f, 1, Mix(pal::kWood, pal::kSun, 0.4f)), {0, 0, -0.1f}, {0, 0, 0},
                  {1.3f, 0.6f, 0.45f});
            for (float x : {-0.2f, 0.0f, 0.2f})
                a.Add(BevelBox({0.05f, 0.2f, 0.04f}, 0, pal::kWoodDark), {x, 0.04f, -0.26f}, {0, 0, -25});
            break;
        case ShopKind::Books:  // three books leaning together
            a.Add(BevelBox({0.16f, 0.6f, 0.08f}, 0.02f, pal::kTeal), {-0.2f, 0, -0.08f});
            a.Add(BevelBox({0.16f, 0.52f, 0.08f}, 0.02f, pal::kSun), {0.0f, -0.04f, -0.08f});
            a.Add(BevelBox({0.16f, 0.56f, 0.08f}, 0.02f, pal::kCoral), {0.2f, -0.02f, -0.08f}, {0, 0, -12});
            break;
        case ShopKind::Cafe: {  // a cup on its saucer, steaming
            a.Add(Lathe({{0.14f, -0.2f}, {0.2f, 0.1f}, {0.2f, 0.16f}, {0, 0.16f}}, 10, pal::kWallLight), {0, 0, -0.12f},
                  {-90, 0, 0}, {1, 1, 0.4f});
            a.Add(BevelBox({0.6f, 0.05f, 0.06f}, 0.02f, pal::kWallLight), {0, -0.24f, -0.1f});
            const Vec3 steam[] = {{-0.05f, 0.0f, -0.2f}, {0.06f, 0.18f, -0.2f}, {-0.04f, 0.36f, -0.2f}};
            a.Add(Tube(steam, 0.025f, 5, pal::kWallLight), {0, 0.05f, 0});
            break;
        }
        case ShopKind::Bikes:  // two wheels and a frame
            for (float x : {-0.24f, 0.24f})
                a.Add(Lathe({{0.18f, -0.02f}, {0.18f, 0.02f}}, 12, pal::kInk), {x, -0.1f, -0.1f}, {-90, 0, 0});
            a.Add(BevelBox({0.5f, 0.05f, 0.04f}, 0, pal::kCoral), {0, 0.06f, -0.14f}, {0, 0, -15});
            a.Add(BevelBox({0.05f, 0.3f, 0.04f}, 0, pal::kCoral), {0.05f, 0.02f, -0.14f}, {0, 0, 20});
            break;
        case ShopKind::None:
            break;
    }
    return std::move(a).Take("shop picture");
}

Color AwningColour(ShopKind kind) {
    switch (kind) {
        case ShopKind::Grocer:
            return pal::kLeaf;
        case ShopKind::Bakery:
            return pal::kSun;
        case ShopKind::Books:
            return pal::kLavender;
        case ShopKind::Cafe:
            return pal::kCoral;
        case ShopKind::Bikes:
            return pal::kTeal;
        case ShopKind::None:
            break;
    }
    return pal::kTeal;
}

/// The ground floor of a shop across the front's width: a wide window, a glazed door, a striped awning that
/// leans out over the pavement and a sign board with its picture.
void AddShopFront(Assembly& shell, Assembly& glass, const FrontStyle& s, ShopKind kind, float width, KitRandom& rnd,
                  std::vector<engine::Bounds>& outside) {
    const Color frame = Mix(s.door, pal::kInk, 0.2f);
    const float top = kStorey - 0.15f;
    const float doorX = width / 2 - 1.3f;
    // Stall riser under the window, the frame round it and the door.
    shell.Add(BevelBox({width - 0.4f, 0.6f, 0.2f}, 0.03f, frame), {-0.4f, kPlinth + 0.3f, -0.08f});
    shell.Add(BevelBox({width - 0.3f, 0.14f, 0.2f}, 0.03f, frame), {0, 2.45f, -0.08f});
    for (float x : {-width / 2 + 0.22f, doorX - 0.7f, doorX + 0.7f})
        shell.Add(BevelBox({0.16f, 2.1f, 0.2f}, 0.03f, frame), {x, kPlinth + 1.05f, -0.08f});
    glass.Add(BevelBox({doorX - 0.7f + width / 2 - 0.3f, 1.45f, 0.03f}, 0, s.glass),
              {(-width / 2 + 0.3f + doorX - 0.78f) / 2, kPlinth + 1.33f, -0.02f});
    shell.Add(BevelBox({1.2f, 2.1f, 0.08f}, 0.02f, frame), {doorX, kPlinth + 1.05f, -0.02f});
    glass.Add(BevelBox({0.8f, 1.3f, 0.02f}, 0, s.glass), {doorX, kPlinth + 1.3f, -0.07f});
    shell.Add(BevelBox({0.06f, 0.3f, 0.06f}, 0.01f, pal::kSun), {doorX + 0.45f, kPlinth + 1.0f, -0.1f});
    // Goods shown in the window: a shelf and a few rounded shapes in the awning's colour.
    const Color goods = AwningColour(kind);
    shell.Add(BevelBox({doorX - 0.9f + width / 2 - 0.3f, 0.05f, 0.4f}, 0, pal::kWood), {-0.9f, kPlinth + 1.1f, 0.25f});
    for (int i = 0; i < 4; ++i)
        shell.Add(FacetedSphere(0.16f, 0, Mix(goods, pal::kWallLight, rnd.Range(0, 0.4f))),
                  {-width / 2 + 0.9f + i * 0.7f, kPlinth + 1.25f, 0.25f});
    // What the shop sets out on the pavement under its awning, so that it reads from across the street.
    const float stand = -width / 2 + 1.3f;
    shell.Add(BevelBox({1.6f, 0.7f, 0.6f}, 0.03f, pal::kWood), {stand, 0.35f, -0.6f});
    outside.push_back({{stand - 0.85f, 0, -0.95f}, {stand + 0.85f, 0.9f, 0}});
    for (int i = 0; i < 3; ++i) {
        const Color c = kind == ShopKind::Grocer   ? (i == 1 ? pal::kLeafLight : pal::kCoral)
                        : kind == ShopKind::Bakery ? Mix(pal::kWood, pal::kSun, 0.5f)
                        : kind == ShopKind::Books  ? (i == 0 ? pal::kTeal : (i == 1 ? pal::kSun : pal::kLavender))
                                                   : goods;
        if (kind == ShopKind::Books) {
            shell.Add(BevelBox({0.4f, 0.1f, 0.3f}, 0.02f, c), {stand - 0.5f + i * 0.5f, 0.75f, -0.6f},
                      {0, i * 20.0f, 0});
        } else if (kind == ShopKind::Bikes) {
            continue;
        } else {
            for (int j = 0; j < 3; ++j)
                shell.Add(FacetedSphere(0.11f, 0, c.Scaled(rnd.Range(0.9f, 1.05f))),
                          {stand - 0.55f + i * 0.5f + (j - 1) * 0.13f, 0.78f, -0.6f + (j - 1) * 0.1f});
        }
    }
    if (kind == ShopKind::Cafe) {
        // A table and two stools.
        const float tx = stand + 2.2f;
        outside.push_back({{tx - 0.75f, 0, -1.2f}, {tx + 0.75f, 0.8f, -0.4f}});
        shell.Add(Lathe({{0.05f, 0}, {0.05f, 0.72f}, {0.35f, 0.72f}, {0.35f, 0.76f}, {0, 0.78f}}, 8, pal::kWallLight),
                  {tx, 0, -0.8f});
        for (float dx : {-0.55f, 0.55f})
            shell.Add(Lathe({{0.04f, 0}, {0.04f, 0.42f}, {0.17f, 0.42f}, {0.17f, 0.46f}, {0, 0.47f}}, 6, pal::kCoral),
                      {tx + dx, 0, -0.8f});
    }
    // The awning: stripes of two colours sloping out from the wall, with a scalloped valance.
    const int stripes = std::max(4, static_cast<int>(width / 0.6f));
    const float each = (width - 0.2f) / stripes, reach = 1.4f, drop = 0.55f;
    for (int i = 0; i < stripes; ++i) {
        const Color c = i % 2 ? pal::kWallLight : goods;
        const float x = -width / 2 + 0.1f + (i + 0.5f) * each;
        shell.Add(BevelBox({each, 0.04f, reach / std::cos(glm::radians(22.0f))}, 0, c), {x, top - drop / 2, -reach / 2},
                  {22, 0, 0});
        shell.Add(BevelBox({each, 0.28f, 0.03f}, 0, c), {x, top - drop - 0.14f, -reach});
    }
    // The sign board above, with the picture standing out from it.
    const float signY = kStorey + 0.42f;
    shell.Add(BevelBox({std::min(width - 1.0f, 4.5f), 0.7f, 0.12f}, 0.04f, pal::kPaper), {-0.6f, signY, -0.1f});
    shell.Add(BevelBox({std::min(width - 0.8f, 4.7f), 0.08f, 0.16f}, 0.02f, frame), {-0.6f, signY + 0.38f, -0.1f});
    shell.Add(BevelBox({std::min(width - 0.8f, 4.7f), 0.08f, 0.16f}, 0.02f, frame), {-0.6f, signY - 0.38f, -0.1f});
    for (float px : {-1.4f, 0.2f}) shell.Add(ShopPicture(kind), {-0.6f + px, signY, -0.1f}, {0, 0, 0}, Vec3(0.75f));
    // A hanging sign on a bracket beside the door, its picture on both faces, seen down the street.
    shell.Add(BevelBox({0.05f, 0.05f, 0.8f}, 0, pal::kInk), {width / 2 - 0.3f, kStorey + 0.3f, -0.4f});
    shell.Add(BevelBox({0.06f, 0.6f, 0.6f}, 0.02f, goods), {width / 2 - 0.3f, kStorey - 0.05f, -0.55f});
}

}  // namespace

TerraceHouseModel MakeTerraceHouse(const TerraceSettings& settings, uint64_t seed) {
    KitRandom rnd(seed ^ 0x7E44ull);
    const FrontStyle s = PickStyle(rnd);
    const int storeys = std::clamp(settings.storeys, 3, 4);
    const float w = std::clamp(settings.width, 6.0f, 10.0f), d = std::max(settings.depth, 4.0f);
    const float wallTop = storeys * kStorey + 0.3f;
    const float height = wallTop + kParapet;
    Assembly shell, glass;
    TerraceHouseModel model;

    // The body, its plinth and the parapet with its coping; a cornice under the parapet and a band at each floor.
    shell.Add(BevelBox({w, wallTop, d}, 0, s.wall), {0, wallTop / 2, d / 2});
    shell.Add(BevelBox({w + 0.04f, kPlinth, 0.2f}, 0.03f, s.plinth), {0, kPlinth / 2, -0.06f});
    shell.Add(BevelBox({w, kParapet, d}, 0, s.wall.Scaled(0.97f)), {0, wallTop + kParapet / 2, d / 2});
    shell.Add(BevelBox({w + 0.1f, 0.12f, 0.3f}, 0.03f, s.trim), {0, height + 0.06f, -0.02f});
    shell.Add(BevelBox({w - 0.5f, 0.1f, d - 0.5f}, 0, s.roof), {0, height - 0.2f, d / 2});
    shell.Add(BevelBox({w + 0.16f, 0.28f, 0.4f}, 0.06f, s.trim), {0, wallTop, -0.12f});
    for (int f = 1; f < storeys; ++f)
        shell.Add(BevelBox({w + 0.04f, 0.14f, 0.12f}, 0, s.trim), {0, f * kStorey + 0.15f, -0.05f});
    // Quoins down both sides, so that neighbours read apart.
    for (float x : {-w / 2 + 0.12f, w / 2 - 0.12f})
        for (float y = kPlinth + 0.3f; y < wallTop - 0.3f; y += 1.0f)
            shell.Add(BevelBox({0.26f, 0.45f, 0.06f}, 0, s.trim), {x, y, -0.02f});

    // Upper storeys: a row of tall windows, flower boxes on some.
    const int columns = std::max(2, static_cast<int>(w / 2.4f));
    const float spacing = w / columns;
    const bool boxes = rnd.Chance(0.5f);
    for (int f = 1; f < storeys; ++f) {
        for (int c = 0; c < columns; ++c) {
            const float x = -w / 2 + (c + 0.5f) * spacing;
            const float y = f * kStorey + 1.5f;
            const bool arch = s.arched && f == storeys - 1;
            AddWindow(shell, glass, s, x, y, 1.0f, arch ? 1.3f : 1.6f, arch);
            if (boxes && f == 1) {
                shell.Add(BevelBox({1.2f, 0.22f, 0.25f}, 0, pal::kWood), {x, y - 0.95f, -0.16f});
                shell.Add(BevelBox({1.1f, 0.12f, 0.2f}, 0, pal::kLeaf), {x, y - 0.8f, -0.16f});
                for (float fx : {-0.3f, 0.3f})
                    shell.Add(FacetedSphere(0.12f, 0, rnd.Chance(0.5f) ? pal::kCoral : pal::kSun),
                              {x + fx, y - 0.72f, -0.16f});
            }
        }
    }
    // The ground floor: a shop, or a front door up two steps with a window either side.
    if (settings.shop != ShopKind::None) {
        AddShopFront(shell, glass, s, settings.shop, w, rnd, model.outside);
    } else {
        const float doorX = rnd.Chance(0.5f) ? -w / 2 + 1.4f : w / 2 - 1.4f;
        shell.Add(BevelBox({1.5f, 2.5f, 0.14f}, 0.03f, s.trim), {doorX, kPlinth + 1.25f, -0.04f});
        shell.Add(BevelBox({1.2f, 2.2f, 0.08f}, 0.02f, s.door), {doorX, kPlinth + 1.1f, -0.09f});
        glass.Add(BevelBox({0.9f, 0.3f, 0.02f}, 0, s.glass), {doorX, kPlinth + 2.05f, -0.14f});
        shell.Add(FacetedSphere(0.05f, 0, pal::kSun), {doorX + 0.45f, kPlinth + 1.0f, -0.15f});
        for (int i = 0; i < 2; ++i)
            shell.Add(BevelBox({1.6f, 0.17f, 0.35f - i * 0.15f + 0.2f}, 0.03f, s.plinth),
                      {doorX, 0.085f + i * 0.17f, -0.25f + i * 0.07f});
        for (int c = 0; c < columns; ++c) {
            const float x = -w / 2 + (c + 0.5f) * spacing;
            if (std::abs(x - doorX) < 1.4f) continue;
            AddWindow(shell, glass, s, x, 1.7f, 1.0f, 1.4f, false);
        }
    }
    // On the roof: on some a slate roof rising behind the parapet, so that the skyline is not one flat line; a
    // chimney stack with pots on its ridge or on the flat roof, and on flat roofs sometimes a skylight box.
    const bool pitched = rnd.Chance(0.45f);
    const float ridge = pitched ? std::min(2.4f, d * 0.25f) : 0;
    if (pitched) {
        const Color slate =
            rnd.Chance(0.5f) ? Mix(pal::kRoad, pal::kLavender, 0.3f) : Mix(pal::kCoral, pal::kWoodDark, 0.3f);
        // The outline lies in the depth and height of the house and is pushed out along its width.
        const Vec2 gable[] = {{0.2f, 0}, {d - 0.2f, 0}, {d / 2, ridge + 0.3f}};
        shell.Add(Extrude(std::span<const Vec2>(gable), w - 0.1f, 0, slate), Pose({0, height - 0.3f, 0}, {0, -90, 0}));
    }
    const float stackX = rnd.Range(-w / 2 + 1.0f, w / 2 - 1.0f);
    const float stackBase = height + (pitched ? ridge * 0.8f : 0);
    const Color brick = Mix(pal::kCoral, pal::kWoodDark, 0.5f);
    shell.Add(BevelBox({1.2f, 1.2f, 0.6f}, 0.04f, brick), {stackX, stackBase + 0.4f, d * 0.6f});
    for (float px : {-0.3f, 0.3f})
        shell.Add(Lathe({{0.12f, 0}, {0.1f, 0.35f}, {0.13f, 0.4f}}, 6, Mix(pal::kCoral, pal::kSand, 0.3f)),
                  {stackX + px, stackBase + 1.0f, d * 0.6f});
    if (!pitched && rnd.Chance(0.5f))
        shell.Add(BevelBox({1.6f, 0.7f, 1.4f}, 0.05f, s.roof.Scaled(1.15f)), {-stackX * 0.5f, height, d * 0.35f});

    model.shell = std::move(shell).Finish("terrace house", {.floorReach = 1.4f, .cornerReach = 0.3f});
    model.windows = std::move(glass).Take("terrace windows");
    model.size = {w, height, d};
    model.chimneyTop = {stackX, stackBase + 1.45f, d * 0.6f};
    return model;
}

TerraceSideModel MakeTerraceSide(int storeys, float depth, uint64_t seed) {
    KitRandom rnd(seed ^ 0x51DEull);
    FrontStyle s = PickStyle(rnd);
    Assembly frames, glass;
    // Built on a front at z = 0 looking to -z, then turned so that it looks along +x.
    const int columns = std::max(1, static_cast<int>(depth / 3.2f));
    for (int f = 0; f < std::clamp(storeys, 3, 4); ++f)
        for (int c = 0; c < columns; ++c) {
            const float x = -depth / 2 + (c + 0.5f) * depth / columns;
            AddWindow(frames, glass, s, x, f * kStorey + (f == 0 ? 1.7f : 1.5f), 0.9f, 1.4f, false);
        }
    const engine::Mat4 turn = Pose({0, 0, depth / 2}, {0, -90, 0});
    TerraceSideModel side;
    side.frames = Transformed(std::move(frames).Take("terrace side"), turn);
    side.windows = Transformed(std::move(glass).Take("terrace side windows"), turn);
    return side;
}

}  // namespace filiz
