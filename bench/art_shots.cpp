// Renders every model, and the first corner of the world, to PNG files for a person to look at:
//   build/filiz_art_shots DIR [models|corner|home|all]
// Nothing here is asserted; the pictures are for judging the art by eye.
#include <fmt/format.h>

#include "picture_tool.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/models/garden.h"
#include "art/models/house.h"
#include "art/models/landscape.h"
#include "art/models/street.h"
#include "art/models/trees.h"
#include "art/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "scenes/common/first_corner.h"
#include "scenes/home/home_layout.h"

namespace {

using namespace engine;
using filiz::TreeKind;

// Makes two kinds of picture: bare models set out in rows, and whole scenes run by a World. For
// models, ModelShots places the meshes and RenderShot builds a RenderFrame by hand, with a camera
// fitted to their bounds. For the corner and the home, a world's RenderSystem draws while one
// camera object is moved from view to view. In both cases the frame has to be drawn before
// ReadPixels, since SavePng stores whatever the renderer holds at that moment. One Renderer, owned
// by main, serves every picture.
Mat4 LookFrom(Vec3 eye, Vec3 target) {
    // The eye and the target must differ, as a zero vector has no direction to normalise. The turn
    // applies before the move, so the eye's position is not itself rotated.
    return glm::translate(Mat4(1), eye) * glm::mat4_cast(LookRotation(glm::normalize(target - eye)));
}

struct Shot {
    std::string name;
    std::vector<std::pair<Mesh, MaterialParams>> meshes;
};

MaterialParams Plain() {
    return {};
}
MaterialParams Glowing(Color c) {
    MaterialParams m;
    m.emission = c;
    m.emissionIntensity = 1;
    return m;
}

std::vector<Shot> ModelShots() {
    std::vector<Shot> shots;
    // `make` is given the numbers 1 to count. The steps for glass and lamp heads further down
    // repeat that numbering to fetch the same variants again.
    auto row = [&](std::string name, std::function<Mesh(uint64_t)> make, int count, float spacing) {
        Shot shot{std::move(name), {}};
        for (int i = 0; i < count; ++i) {
            Mesh m = make(static_cast<uint64_t>(i + 1));
            Mesh placed;
            // Centres the row on x = 0 for any count: 3 houses at spacing 13 land at -13, 0 and
            // 13, and 4 trees at spacing 5 at -7.5, -2.5, 2.5 and 7.5.
            placed.Append(m, glm::translate(Mat4(1), Vec3((i - (count - 1) / 2.0f) * spacing, 0, 0)));
            shot.meshes.push_back({std::move(placed), Plain()});
        }
        shots.push_back(std::move(shot));
    };
    row(
        "houses", [](uint64_t s) { return filiz::MakeHouse(s).shell; }, 3, 13);
    row(
        "round_trees", [](uint64_t s) { return filiz::MakeTree(TreeKind::Round, s); }, 4, 5);
    row(
        "fruit_trees", [](uint64_t s) { return filiz::MakeTree(TreeKind::Fruit, s); }, 4, 5);
    row(
        "conifers", [](uint64_t s) { return filiz::MakeTree(TreeKind::Conifer, s); }, 4, 4);
    row(
        "birches", [](uint64_t s) { return filiz::MakeTree(TreeKind::Birch, s); }, 4, 3.5f);
    row("bushes", filiz::MakeBush, 5, 1.5f);
    row(
        "lamps", [](uint64_t s) { return filiz::MakeStreetLamp(s).post; }, 3, 2.5f);
    row("benches", filiz::MakeBench, 2, 2.4f);
    row(
        "fences", [](uint64_t s) { return filiz::MakeFenceSegment(2, s); }, 3, 2.0f);
    row(
        "hedges", [](uint64_t s) { return filiz::MakeHedge(3, s); }, 2, 3.4f);
    row(
        "flower_beds", [](uint64_t s) { return filiz::MakeFlowerBed(2, 1, s); }, 2, 2.5f);
    row("flowers", filiz::MakeFlower, 6, 0.35f);
    row("tufts", filiz::MakeGrassTuft, 6, 0.4f);
    row("rocks", filiz::MakeRock, 5, 1.3f);
    row(
        "kerb_paving",
        [](uint64_t s) {
            // Three strips joined into one mesh, each shifted further along -z. With a count of 1
            // the row's own offset is 0, so its spacing has no effect.
            Mesh m = filiz::MakePaving(4, 3, 0.6f, 0.15f, s);
            m.Append(filiz::MakeKerb(4, s), glm::translate(Mat4(1), Vec3(0, 0, -1.65f)));
            m.Append(filiz::MakeRoad(4, 3, 100, s), glm::translate(Mat4(1), Vec3(0, 0, -3.3f)));
            return m;
        },
        1, 0);
    row("clouds", filiz::MakeCloud, 3, 14);
    row(
        "hills", [](uint64_t s) { return filiz::MakeHill(25, 6, s); }, 2, 50);
    // Glass and lamp heads glow, as they do at night.
    for (Shot& shot : shots) {
        if (shot.name == "houses") {
            for (int i = 0; i < 3; ++i) {
                Mesh glass;
                // The number and the offset must match the houses row: i + 1 picks the same house
                // and (i - 1) * 13 gives -13, 0 and 13. Change the row's count or spacing without
                // this and the glass parts from its walls.
                glass.Append(filiz::MakeHouse(i + 1).windows, glm::translate(Mat4(1), Vec3((i - 1) * 13.0f, 0, 0)));
                shot.meshes.push_back({std::move(glass), Plain()});
            }
        }
        if (shot.name == "lamps") {
            for (int i = 0; i < 3; ++i) {
                Mesh head;
                // The head is a mesh of its own because it needs a glowing material while the post
                // stays plain. Its 2.5 spacing repeats that of the lamps row.
                head.Append(filiz::MakeStreetLamp(i + 1).head, glm::translate(Mat4(1), Vec3((i - 1) * 2.5f, 0, 0)));
                shot.meshes.push_back({std::move(head), Glowing(filiz::palette::kLampLight)});
            }
        }
    }
    return shots;
}

void RenderShot(Renderer& renderer, const Shot& shot, int width, int height, const std::string& dir) {
    RenderFrame frame;
    frame.width = width;
    frame.height = height;
    Bounds bounds;
    bool first = true;
    for (const auto& [mesh, material] : shot.meshes) {
        const Bounds b = mesh.ComputeBounds();
        // The first box replaces the default Bounds, so the framing depends on the meshes alone.
        if (first) bounds = b;
        bounds.Encapsulate(b);
        first = false;
        DrawItem item;
        // The vertices already carry their place in the row, so the item's matrix stays at its
        // default.
        item.mesh = std::make_shared<Mesh>(mesh);
        item.material = material;
        frame.items.push_back(item);
    }
    // Added after the bounds are taken: a lawn 200 wide would otherwise set the camera's distance
    // and leave the models tiny.
    auto lawn = std::make_shared<Mesh>(filiz::MakeLawn(200, 200, 2.5f, 3));
    frame.items.push_back({lawn, Mat4(1), {}, true});
    const Vec3 centre = bounds.Center();
    // Half the diagonal of the box, so wide rows and tall models are both covered. The floor of
    // 0.5 keeps the distance above zero even for a box without extent.
    const float radius = std::max(glm::length(bounds.Size()) * 0.5f, 0.5f);
    CameraView camera;
    camera.fov = 40;
    // At radius / tan(20 degrees) the radius would just fill half the view; 0.75 of that comes
    // closer. A radius of 10 gives 10 / 0.364 * 0.75, about 20.6.
    const float distance = radius / std::tan(camera.fov * 0.5f * kDegToRad) * 0.75f;
    camera.world = LookFrom(centre + glm::normalize(Vec3(-0.35f, 0.45f, -1)) * distance, centre);
    camera.farClip = std::max(500.0f, distance * 4);
    // The radius is at most about 0.49 of the distance, so the models end near 1.49 times it, in
    // front of where the fog starts.
    frame.environment.fogStart = distance * 2;
    frame.environment.fogEnd = distance * 8;
    frame.cameras.push_back(camera);
    renderer.Render(frame);
    SavePng(renderer.ReadPixels(), fmt::format("{}/{}.png", dir, shot.name));
}

/// The corner as the game builds it, drawn through the world's render system by day and by night.
void RenderCorner(Renderer& renderer, const std::string& dir) {
    World world;
    auto& system = world.System<RenderSystem>();
    system.AttachRenderer(&renderer);
    system.SetScreenSize({1280, 720});
    const auto plan = filiz::PlanFirstCorner(1);
    GameObject& root = filiz::BuildFirstCorner(world, *plan);
    GameObject& eye = world.CreateObject("eye");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 55;
    struct View {
        const char* name;
        Vec3 eye, target;
    };
    const View views[] = {
        {"street", {-9, 3.2f, -9}, {1, 2.5f, 12}},
        {"player", plan->playerStart + Vec3(-1.5f, 2.6f, -4.5f), plan->playerStart + Vec3(0, 1.2f, 4)},
        {"gate", plan->gate + Vec3(3, 2.2f, -3), plan->doorstep + Vec3(0, 1.5f, 0)},
        {"park", {4, 2.8f, 9}, {-2, 1.5f, -12}},
        {"along", {-24, 2.5f, 5}, {10, 1.5f, 3}}};
    // A few seconds without drawing, so that smoke has risen and butterflies are on the wing.
    system.AttachRenderer(nullptr);
    // 150 steps of 1/30 s make 5 seconds. The renderer has to be attached again afterwards, or the
    // views below would not be drawn into it.
    for (int i = 0; i < 150; ++i) world.Step(1 / 30.0f);
    system.AttachRenderer(&renderer);
    for (bool night : {false, true}) {
        // The corner's lighting and the render system's scenario are switched separately and must
        // agree on the time of day.
        root.GetComponent<filiz::CornerLighting>()->SetNight(night);
        world.System<engine::RenderSystem>().SetScenario(night ? "Night" : "Day");
        for (const View& v : views) {
            eye.transform().SetPosition(v.eye);
            eye.transform().LookAt(v.target);
            // This step draws the frame from the new viewpoint, so it belongs between moving the
            // eye and reading the pixels.
            world.Step(1 / 30.0f);
            SavePng(renderer.ReadPixels(), fmt::format("{}/corner_{}_{}.png", dir, v.name, night ? "night" : "day"));
        }
    }
    // The frame figures are those of the last view drawn, `along` by night.
    fmt::print("corner: {} pieces, {} triangles; last frame {} triangles, {} draw calls, {:.1f} ms\n",
               plan->pieces.size(), plan->TriangleCount(), system.lastStats().triangles, system.lastStats().drawCalls,
               system.lastStats().cpuMilliseconds);
}

/// Every room of the home from a person's eye height, as the game builds it, and the mirror seen by someone at it.
void RenderHome(Renderer& renderer, const std::string& dir) {
    World world;
    auto& system = world.System<RenderSystem>();
    system.AttachRenderer(&renderer);
    system.SetScreenSize({1280, 720});
    const auto plan = filiz::PlanHome(1);
    const filiz::HomeObjects home = filiz::BuildHome(world, *plan);
    GameObject& eye = world.CreateObject("eye");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.nearClipPlane = 0.05f;
    struct View {
        const char* name;
        Vec3 eye, target;
    };
    const Vec3 basin = plan->fixtures.basin.position;
    const View views[] = {
        {"hall", {0.8f, 1.45f, 0.6f}, {-0.6f, 1.0f, 8}},
        {"hall_back", {-1.5f, 1.45f, 8.4f}, {1.5f, 1.0f, 1}},
        {"living", {-3.6f, 1.45f, 1.0f}, {-10, 0.9f, 8}},
        {"living_sofa", {-10.5f, 1.45f, 10.5f}, {-6, 0.7f, 3}},
        {"kitchen", {3.6f, 1.45f, 1.0f}, {8.5f, 0.9f, 8.5f}},
        {"kitchen_side", {10.8f, 1.45f, 1.0f}, {6, 0.9f, 8.5f}},
        {"bathroom", {0.2f, 1.45f, 9.5f}, {-1.5f, 0.8f, 14.5f}},
        {"laundry", {-2.2f, 1.45f, 14.3f}, {5.5f, 0.6f, 10}},
        {"mirror", basin + Vec3(1.6f, 0.45f, 0.5f), basin + Vec3(0, 0.6f, 0)},
    };
    // Open one of each kind, so that the pictures show their moving parts out of place.
    for (GameObject* o : home.openables) {
        auto* animator = o->GetComponent<Animator>();
        // Each openable needs an Animator whose controller has at least two states; the one at
        // index 1 is played as its opening.
        const std::string opening = animator->controller()->states[1].name;
        if (o->name != "kitchen door" && o->name != "drawer") animator->Play(opening);
    }
    home.mirror->GetComponent<Camera>()->SetEnabled(true);
    system.AttachRenderer(nullptr);
    // About 1.3 seconds pass undrawn, so that the opening clips have run on before the first
    // picture.
    for (int i = 0; i < 40; ++i) world.Step(1 / 30.0f);
    system.AttachRenderer(&renderer);
    for (const View& v : views) {
        eye.transform().SetPosition(v.eye);
        eye.transform().LookAt(v.target);
        world.Step(1 / 30.0f);
        // Two frames are drawn for each view and the second is saved, so that anything one frame
        // behind the moved eye has caught up.
        world.Step(1 / 30.0f);
        SavePng(renderer.ReadPixels(), fmt::format("{}/home_{}.png", dir, v.name));
    }
    fmt::print("home: {} pieces, {} triangles; last frame {} triangles, {} draw calls, {:.1f} ms\n",
               plan->pieces.size(), plan->TriangleCount(), system.lastStats().triangles, system.lastStats().drawCalls,
               system.lastStats().cpuMilliseconds);
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    // Declared before the renderer, the tool is also destroyed after it. A non-zero exit code from
    // Open ends the run before anything is drawn.
    const filiz::PictureTool tool = filiz::PictureTool::Open(argc, argv, " [models|corner|home|all]", exitCode);
    if (exitCode) return exitCode;
    const std::string& dir = tool.dir;
    const std::string what = argc > 2 ? argv[2] : "all";
    Renderer renderer;
    if (what == "models" || what == "all") {
        for (const Shot& shot : ModelShots()) RenderShot(renderer, shot, 960, 600, dir);
    }
    if (what == "corner" || what == "all") {
        RenderCorner(renderer, dir);
    }
    if (what == "home" || what == "all") {
        RenderHome(renderer, dir);
    }
    const std::string errors = renderer.TakeErrors();
    if (!errors.empty()) fmt::print(stderr, "{}\n", errors);
    return 0;
}
