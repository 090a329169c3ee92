/*
 * Registers two scenes in a catalogue and builds each from code when its builder runs: a single
 * lit plane, and a garden on a height-mapped terrain. The garden's ground and meadow are functions
 * of position, and its trees come from a generator with a fixed seed, so repeated runs lay out the
 * same load. The terrain data is filled first, with heights, trees and grass, then handed to the
 * ground object. The pond's water level and the camera's place are read back from that terrain, so
 * they must come after the heights are set.
 */
#include "scenes/common/bench_scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "art/kit/shapes.h"
#include "art/models/trees.h"
#include "art/palette.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_collider.h"
#include "scenes/common/outdoor_light.h"

namespace filiz {

namespace {

constexpr float kGardenSize = 96;   // metres a side
constexpr float kGardenHeight = 9;  // metres from the pond's floor to the highest rim
constexpr engine::Vec3 kPond{30, 0, 58};
constexpr float kPondRadius = 9;

// Height in metres at (x, z) in the garden: rolling ground, a bowl for the pond, a rim of hills round the edge
// that closes the view.
float GardenHeight(float x, float z) {
    // The two waves keep the rolling ground between 1.6 and 4.4 m before the rim and the pond
    // change it.
    float h = 3.0f + 0.9f * std::sin(x * 0.09f + 0.4f) * std::cos(z * 0.07f) + 0.5f * std::sin(x * 0.23f + z * 0.17f);
    const float edge = std::min({x, z, kGardenSize - x, kGardenSize - z});
    // The rim starts 16 m from the edge, and squaring lets it begin without a crease: 8 m in it
    // adds 5 * 0.5² = 1.25 m, at the edge the full 5 m.
    h += 5.0f * std::pow(std::max(0.0f, 1 - edge / 16), 2.0f);
    const float pond = std::hypot(x - kPond.x, z - kPond.z) / kPondRadius;
    // The bowl reaches past the pond's radius, to 1.6 * 9 = 14.4 m, where the cosine falls to zero
    // and the bank meets the meadow smoothly. It is 2.6 m deep at the centre and about 0.8 m at
    // the radius itself.
    if (pond < 1.6f) h -= 2.6f * std::pow(std::cos(std::min(pond, 1.6f) / 1.6f * engine::kPi * 0.5f), 2.0f);
    return h;
}

// Meadow density of a one-metre cell: patchy, thick in swathes, none in the pond or on the steep rim.
int MeadowDensity(float x, float z, int kind) {
    // The kind shifts both phases, so the two plants grow thick in different places.
    const float swathe =
        std::sin(x * 0.13f + kind * 2.1f) * std::cos(z * 0.11f - kind) + 0.35f * std::sin(x * 0.5f + z * 0.43f);
    const float pond = std::hypot(x - kPond.x, z - kPond.z);
    if (pond < kPondRadius * 0.95f) return 0;
    // Kind 0 has the higher base and covers more ground: at swathe 0 it gives 1 and kind 1 gives
    // 0, at swathe 1 they give 3 and 2. Negative results are clamped to bare ground.
    const float d = (kind == 0 ? 0.9f : -0.3f) + 2.2f * swathe;
    return std::clamp(static_cast<int>(std::round(d)), 0, 6);
}

void BuildTerrainGarden(engine::World& world) {
    using namespace engine;
    world.System<RenderSystem>().environment() = DayLight();

    auto data = std::make_shared<TerrainData>("garden");
    // 97 samples span 96 intervals, one for each metre of the garden's side.
    const int n = 97;
    data->SetHeightmapResolution(n);
    data->SetSize({kGardenSize, kGardenHeight, kGardenSize});
    std::vector<float> heights;
    // Rows run along x, one after another in z, and heights are stored as fractions of the
    // terrain's height: 4.5 m becomes 0.5.
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            heights.push_back(GardenHeight(x * kGardenSize / (n - 1), z * kGardenSize / (n - 1)) / kGardenHeight);
    data->SetHeights(0, 0, n, n, heights);

    std::vector<TreePrototype> prototypes;
    const TreeKind kinds[] = {TreeKind::Round, TreeKind::Conifer, TreeKind::Birch, TreeKind::Fruit};
    for (int i = 0; i < 4; ++i)
        prototypes.push_back({fmt::format("tree {}", i), std::make_shared<Mesh>(MakeTree(kinds[i], 11 + i)), nullptr});
    // The bush must stay fifth, since the planting below picks it by index 4.
    prototypes.push_back({"bush", std::make_shared<Mesh>(MakeBush(5)), nullptr});
    data->SetTreePrototypes(std::move(prototypes));
    // A wood along the rim and trees dotted over the meadows, never in the pond or on the path of the view.
    std::vector<TreeInstance> trees;
    // Every draw advances one shared sequence, so adding, removing or reordering a draw moves all
    // the trees after it.
    Random random(7);
    // A rejected spot is not counted, so the loop ends with exactly 320 trees however many tries
    // it takes.
    while (trees.size() < 320) {
        const float u = random.Value(), v = random.Value();
        const float x = u * kGardenSize, z = v * kGardenSize;
        const float edge = std::min({x, z, kGardenSize - x, kGardenSize - z});
        // The margin matches the water disc, which is 1.5 m wider than the pond's radius.
        if (std::hypot(x - kPond.x, z - kPond.z) < kPondRadius + 1.5f) continue;
        if (edge > 20 && random.Value() > 0.25f) continue;  // thick at the rim, sparse inside
        if (std::abs(x - 48) < 5 && z < 40) continue;       // keep the view from the child's eye open
        TreeInstance t;
        // Positions are fractions of the garden's side, not metres.
        t.position = {u, 0, v};
        // Further than 20 m from the edge, 45% of the plants are bushes. The rest take 0 to 3: the
        // cast cuts off the fraction, and the upper limit of 3.99 keeps index 4 out.
        t.prototypeIndex = edge > 20 && random.Value() < 0.45f ? 4 : static_cast<int>(random.Range(0.0f, 3.99f));
        const float scale = random.Range(0.8f, 1.3f);
        t.widthScale = scale * random.Range(0.9f, 1.1f);
        t.heightScale = scale;
        t.rotation = random.Range(0.0f, 360.0f);
        const float tint = random.Range(0.9f, 1.08f);
        // Blue is scaled by at most 1, so the tint varies in brightness and leans warm, never
        // cold.
        t.color = Color{tint, tint, tint * random.Range(0.92f, 1.0f), 1};
        trees.push_back(t);
    }
    data->SetTreeInstances(std::move(trees));

    DetailPrototype grass{"meadow grass"};
    grass.healthyColor = palette::kLeaf;
    grass.dryColor = palette::kLeafLight;
    grass.minWidth = 0.25f;
    grass.maxWidth = 0.45f;
    grass.minHeight = 0.25f;
    grass.maxHeight = 0.5f;
    // Copied after the grass is set up, so the clover keeps its widths and differs only in name,
    // colours and height.
    DetailPrototype clover = grass;
    clover.name = "clover";
    clover.healthyColor = palette::kLeafDark;
    clover.dryColor = palette::kLeaf;
    clover.minHeight = 0.15f;
    clover.maxHeight = 0.25f;
    // The order here is the layer number and the kind passed to the density function: 0 is grass,
    // 1 is clover.
    data->SetDetailPrototypes({grass, clover});
    // One cell a metre; the densities are sampled at cell centres, hence the half added below.
    const int cells = 96;
    data->SetDetailResolution(cells);
    for (int kind = 0; kind < 2; ++kind) {
        std::vector<int> densities;
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x) densities.push_back(MeadowDensity(x + 0.5f, y + 0.5f, kind));
        data->SetDetailLayer(0, 0, kind, cells, cells, densities);
    }

    GameObject& ground = world.CreateObject("Garden");
    ground.isStatic = true;
    auto& terrain = ground.AddComponent<Terrain>(data);
    terrain.grassColor = palette::kLeafLight;
    terrain.lushColor = palette::kLeaf;
    terrain.lushAmount = 0.7f;
    terrain.earthColor = palette::kWood;
    terrain.sandColor = palette::kSand;
    terrain.sandHeight = 1.6f;
    ground.AddComponent<TerrainCollider>();

    GameObject& pond = world.CreateObject("Pond");
    pond.isStatic = true;
    // The water stands 1.1 m above the bed at the pond's centre, so it follows any change to the
    // ground's shape.
    const float water = data->GetInterpolatedHeight(kPond.x / kGardenSize, kPond.z / kGardenSize) + 1.1f;
    pond.transform().SetPosition({kPond.x, water, kPond.z});
    // The disc's rim, 10.5 m out, lies inside the bank, where the bowl has risen about 2.2 m from
    // its centre, so the edge of the water does not show.
    auto& surface = pond.AddComponent<MeshRenderer>(std::make_shared<Mesh>(
        kit::Lathe({{kPondRadius + 1.5f, 0}, {kPondRadius + 1.5f, 0.05f}, {0, 0.05f}}, 28, palette::kWater)));
    surface.castShadows = false;

    GameObject& eye = world.CreateObject("Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    // The zero height is only a placeholder: the ground point supplies the real one, and the eye
    // is set 1.5 m above it.
    const Vec3 from{48, 0, 6};
    eye.transform().SetPosition(terrain.GroundPoint(from) + Vec3(0, 1.5f, 0));
    eye.transform().LookAt(terrain.GroundPoint({40, 0, 52}) + Vec3(0, 1.0f, 0));
}

}  // namespace

void AddBenchScenes(engine::SceneCatalog& catalog) {
    catalog.Add({kLitPlaneScene, nullptr, [](engine::World& world, const std::shared_ptr<void>&) {
                     world.System<engine::RenderSystem>().environment() = DayLight();
                     engine::GameObject& plane = world.CreateObject("Plane");
                     plane.isStatic = true;
                     plane.AddComponent<engine::MeshRenderer>(
                         std::make_shared<engine::Mesh>(kit::BevelBox({40, 0.1f, 40}, 0, palette::kLeaf)));
                     engine::GameObject& eye = world.CreateObject("Camera");
                     eye.tag = "MainCamera";
                     eye.AddComponent<engine::Camera>();
                     // Looks down at the plane's middle at about 18 degrees, from 4 m up and 12 m
                     // back.
                     eye.transform().SetPosition({0, 4, -12});
                     eye.transform().LookAt({0, 0, 0});
                 }});
    catalog.Add({kTerrainGardenScene, nullptr,
                 [](engine::World& world, const std::shared_ptr<void>&) { BuildTerrainGarden(world); }});
}

}  // namespace filiz
