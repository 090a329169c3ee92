// Renders the town's buildings and machines from a child's eye and from afar, by day and by night:
//   build/filiz_building_shots DIR
// Nothing here is asserted; the pictures are for judging the art by eye.
#include <fmt/format.h>

#include "picture_tool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/characters/characters.h"
#include "art/characters/engineer.h"
#include "art/models/garden.h"
#include "art/models/town/cafe.h"
#include "art/models/town/energy_machines.h"
#include "art/models/town/school.h"
#include "art/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/outdoor_light.h"
#include "scenes/home/home_layout.h"

namespace {

using namespace engine;
namespace pal = filiz::palette;

// Composes each picture from model parts instead of running a game scene. main lists Shots whose
// `build` functions fill a Picture with draw items and point lights through the Add functions, and
// Render turns that Picture into one RenderFrame. A World takes part only to pose figures: they
// are built in it, stepped, and then copied into the Picture as meshes with fixed matrices. Each
// shot gets a fresh Picture and World, so nothing carries over between pictures except the shared
// Renderer.
Mat4 At(Vec3 position, float yaw = 0, Vec3 euler = Vec3(0)) {
    // Read from right to left: a vertex is turned about z, then x, then y, and moved last. Angles
    // are in degrees, and `yaw` simply adds to euler.y. At(hub, 0, {0, 0, 20}) therefore spins a
    // part by 20 degrees about its own z axis and then sets it on its hub.
    return glm::translate(Mat4(1), position) *
           glm::mat4_cast(glm::angleAxis(glm::radians(yaw + euler.y), Vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(euler.x), Vec3(1, 0, 0)) *
                          glm::angleAxis(glm::radians(euler.z), Vec3(0, 0, 1)));
}

Mat4 LookFrom(Vec3 eye, Vec3 target) {
    return glm::translate(Mat4(1), eye) * glm::mat4_cast(LookRotation(glm::normalize(target - eye)));
}

MaterialParams Glass() {
    MaterialParams m;
    m.tint = Color{1, 1, 1, 0.35f};
    m.transparent = true;
    return m;
}

// An unlit lamp is still drawn, with a dull grey tint in place of emission, so its shape does not
// vanish by day.
MaterialParams Glow(bool on) {
    MaterialParams m;
    if (on) {
        m.emission = pal::kLampLight;
        m.emissionIntensity = 1;
    } else {
        m.tint = Color{0.55f, 0.55f, 0.6f, 1};
    }
    return m;
}

struct Picture {
    std::vector<DrawItem> items;
    std::vector<PointLight> lights;

    void Add(Mesh mesh, const Mat4& world = Mat4(1), MaterialParams material = {}) {
        items.push_back({std::make_shared<Mesh>(std::move(mesh)), world, material});
    }
    // Stores the pointer itself, so a mesh added several times this way is shared and not copied.
    void Add(const MeshPtr& mesh, const Mat4& world) { items.push_back({mesh, world, {}}); }
    void Group(const filiz::LightGroup& group, const Mat4& world, bool night, float intensity = 1.2f, float range = 6) {
        // The lamp's body is added by day and by night; only its material changes. Point lights
        // follow at night alone.
        Add(group.glow, world, Glow(night));
        if (!night) return;
        // The w of 1 makes the matrix move the point as well as turn it, so the light stays with a
        // building placed away from the origin.
        for (Vec3 p : group.points) lights.push_back({Vec3(world * Vec4(p, 1)), pal::kLampLight, intensity, range});
    }
    /// The figure's parts as its bones hold them now.
    void AddFigure(GameObject& figure) {
        for (MeshRenderer* r : figure.GetComponentsInChildren<MeshRenderer>())
            items.push_back({r->mesh, r->transform().LocalToWorld(), {}});
    }
};

void AddGround(Picture& scene, Vec3 centre, float size) {
    // The centres used here are at height 0, which puts the lawn's origin at -0.3 while the
    // buildings and machines stand at 0.
    scene.Add(filiz::MakeLawn(size, size, 1.6f, 3), At(centre - Vec3(0, 0.3f, 0)));
}

void AddCafe(Picture& scene, const Mat4& at, bool night) {
    const filiz::CafeModel cafe = filiz::MakeCafe(1);
    scene.Add(cafe.building, at);
    scene.Add(cafe.inside, at);
    scene.Add(cafe.terrace, at);
    scene.Add(cafe.glass, at, Glass());
    MaterialParams board;
    scene.Add(cafe.signFace, at, board);
    for (const filiz::CafeTablet& tablet : cafe.tablets) scene.Add(tablet.mesh, at);
    scene.Group(cafe.ceilingLamps, at, night, 1.4f, 7);
    scene.Group(cafe.stringLights, at, night, 1.0f, 6);
    scene.Group(cafe.signLight, at, night, 0.8f, 3);
    // With intensity and range at 0, this group shows its glow at night without lighting what is
    // around it.
    scene.Group(cafe.windowGlow, at, night, 0.0f, 0);
    const filiz::SquareClockModel clock = filiz::MakeSquareClock(1);
    // The clock and the cart are placed relative to the café, and their moving parts relative to
    // them. A hand's matrix is thus café, then post, then pivot and turn, and the whole set moves
    // together with `at`.
    const Mat4 clockAt = at * At({-7.5f, 0, -4});
    scene.Add(clock.post, clockAt);
    scene.Add(clock.face, clockAt);
    scene.Add(clock.hourHand, clockAt * At(clock.pivot, 0, {0, 0, 120}));
    scene.Add(clock.minuteHand, clockAt * At(clock.pivot, 0, {0, 0, 290}));
    const filiz::TravellingSpinnerModel spinner = filiz::MakeTravellingSpinner(1);
    const Mat4 cartAt = at * At({6.5f, 0, -6.5f}, -30);
    scene.Add(spinner.cart, cartAt);
    scene.Add(spinner.pinwheel, cartAt * At(spinner.pinwheelHub, 0, {0, 0, 20}));
    for (Vec3 hub : spinner.wheelHubs) scene.Add(spinner.wheel, cartAt * At(hub));
}

void AddSchool(Picture& scene, const Mat4& at, bool night, float doorOpen) {
    const filiz::SchoolModel school = filiz::MakeSchool(1);
    scene.Add(school.exterior, at);
    scene.Add(school.exteriorWindows, at, night ? Glow(true) : MaterialParams{});
    for (const filiz::SchoolDoorLeaf& leaf : school.doors)
        scene.Add(leaf.mesh, at * At(leaf.hinge, doorOpen * leaf.openDegrees));
    scene.Group(school.entranceLight, at, night, 1.2f, 6);
}

void AddSchoolInside(Picture& scene, bool night) {
    const filiz::SchoolModel school = filiz::MakeSchool(1);
    scene.Add(school.interior);
    // The lamps are passed `true` whatever the time of day, so the room has its point lights in
    // daylight pictures too.
    scene.Group(school.interiorLights, Mat4(1), true, 1.0f, 7);
    for (const filiz::SchoolComputer& computer : school.computers) {
        MaterialParams screen;
        screen.emission = pal::kWater;
        screen.emissionIntensity = night ? 1.0f : 0.6f;
        scene.Add(computer.screen, Mat4(1), screen);
    }
    for (const filiz::SchoolDoorLeaf& leaf : school.doors) scene.Add(leaf.mesh, At(leaf.hinge, leaf.openDegrees));
}

void AddMachines(Picture& scene, const Mat4& at, float rotorTurn) {
    const filiz::WindTurbineModel turbine = filiz::MakeWindTurbine(1);
    scene.Add(turbine.tower, at);
    // The rotor turns about the hub and not about the foot of the tower, because the hub's offset
    // is applied after the turn.
    scene.Add(turbine.rotor, at * At(turbine.hub, 0, {0, 0, rotorTurn}));
    scene.Add(turbine.beacon.glow, at, MaterialParams{.emission = pal::kWrong, .emissionIntensity = 1});
    const filiz::SolarPanelModel solar = filiz::MakeSolarPanel(1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            // Columns touch edge to edge along x, and rows leave a 0.6 gap along -z. With a
            // footprint of 2 by 1.5 the columns stand at -8, -6, -4 and -2, and the rows at -6 and
            // -8.1.
            const Mat4 p = at * At({-8.0f + i * solar.footprint.x, 0, -6.0f - j * (solar.footprint.y + 0.6f)});
            scene.Add(solar.frame, p);
            scene.Add(solar.panel, p * At(solar.panelSeat, 0, {solar.tiltDegrees, 0, 0}));
        }
}

struct Shot {
    std::string name;
    Vec3 eye, target;
    float fov;
    bool night;
    // Runs inside Render and not when the list is made, so whatever it needs from main must be
    // captured by value or still be alive then.
    std::function<void(Picture&, World&)> build;
    bool indoors = false;
};

void Render(Renderer& renderer, const Shot& shot, const std::string& dir) {
    World world;
    Picture scene;
    // Everything has to be in the Picture before its items and lights are copied into the frame
    // below.
    shot.build(scene, world);
    RenderFrame frame;
    frame.width = 1280;
    frame.height = 720;
    frame.environment = shot.indoors ? filiz::HomeLight(shot.night)
                        : shot.night ? filiz::NightLight()
                                     : filiz::DayLight();
    // Fog is for outdoor night pictures alone; this line overrides whatever the chosen light
    // preset says about it.
    frame.environment.fog = shot.night && !shot.indoors;
    frame.items = scene.items;
    frame.pointLights = scene.lights;
    CameraView camera;
    camera.fov = shot.fov;
    camera.nearClip = 0.05f;
    camera.world = LookFrom(shot.eye, shot.target);
    frame.cameras.push_back(camera);
    renderer.Render(frame);
    SavePng(renderer.ReadPixels(), fmt::format("{}/{}.png", dir, shot.name));
    size_t triangles = 0;
    // A mesh drawn several times counts each time, so this is the load of the frame and not the
    // size of the models.
    for (const DrawItem& item : scene.items) triangles += item.mesh->TriangleCount();
    fmt::print("{}: {} items, {} triangles, {} lights\n", shot.name, scene.items.size(), triangles,
               scene.lights.size());
}

/// A child standing at `at`, for scale.
void AddChild(Picture& scene, World& world, Vec3 at, float yaw) {
    GameObject& child = filiz::BuildCharacter(world, filiz::CharacterKind::Girl);
    child.transform().SetLocalPosition(at);
    child.transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)));
    // The step lets the child's animation and transforms settle at the new place before AddFigure
    // copies them.
    world.Step(0.02f);
    scene.AddFigure(child);
}

void AddEngineer(Picture& scene, World& world, Vec3 at, float yaw, bool talking, float seconds) {
    GameObject& engineer = filiz::BuildEngineer(world);
    engineer.transform().SetLocalPosition(at);
    engineer.transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)));
    world.Step(0.02f);
    // Set after a first step and followed by `seconds` of animation, so that the picture catches
    // the talk under way and not its first instant.
    engineer.GetComponent<Animator>()->SetBool(filiz::engineer_params::kIsTalking, talking);
    // Steps of 0.05 s: 1.3 seconds take about 26 of them, and 0 takes none.
    for (float t = 0; t < seconds; t += 0.05f) world.Step(0.05f);
    scene.AddFigure(engineer);
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const filiz::PictureTool tool = filiz::PictureTool::Open(argc, argv, "", exitCode);
    if (exitCode) return exitCode;
    Renderer renderer;
    std::vector<Shot> shots;
    // Five views, each by day and by night, make ten pictures; the five after the loop are taken
    // once.
    for (bool night : {false, true}) {
        const std::string when = night ? "night" : "day";
        // `night` is captured by value because the function runs after this loop has ended. A
        // reference would point to a variable that is gone.
        shots.push_back({"cafe_far_" + when, {-14, 7, -22}, {0, 2, 0}, 45, night, [night](Picture& s, World& w) {
                             AddGround(s, {0, 0, 0}, 50);
                             AddCafe(s, Mat4(1), night);
                             AddChild(s, w, {-1.0f, 0.04f, -4.0f}, 160);
                         }});
        shots.push_back(
            {"cafe_child_" + when, {-2.5f, 1.3f, -7.5f}, {0.5f, 1.6f, 0}, 55, night, [night](Picture& s, World& w) {
                 AddGround(s, {0, 0, 0}, 50);
                 AddCafe(s, Mat4(1), night);
                 AddChild(s, w, {-0.6f, 0.04f, -4.6f}, 10);
             }});
        shots.push_back({"school_far_" + when, {-20, 9, -26}, {0, 3, 4}, 45, night, [night](Picture& s, World& w) {
                             AddGround(s, {0, 0, 0}, 70);
                             // The school's doors are shut in the far view and 0.6 open in the
                             // view at the door.
                             AddSchool(s, Mat4(1), night, 0);
                             AddChild(s, w, {0.5f, 0, -3.0f}, 170);
                         }});
        shots.push_back(
            {"school_door_" + when, {1.8f, 1.4f, -6.5f}, {0, 1.8f, 0}, 55, night, [night](Picture& s, World& w) {
                 AddGround(s, {0, 0, 0}, 70);
                 AddSchool(s, Mat4(1), night, 0.6f);
                 AddChild(s, w, {-0.4f, 0, -2.6f}, 10);
             }});
        shots.push_back({"machines_far_" + when, {-22, 8, -34}, {0, 9, -4}, 50, night, [](Picture& s, World& w) {
                             AddGround(s, {0, 0, -5}, 80);
                             AddMachines(s, Mat4(1), 15);
                             // The engineer is copied into the picture before the child is built,
                             // so the child's step does not change the engineer's pose.
                             AddEngineer(s, w, {-3, 0, -9}, 200, false, 1);
                             AddChild(s, w, {-4.2f, 0, -10.5f}, 30);
                         }});
    }
    shots.push_back({"cafe_window", {-3.2f, 1.35f, -2.6f}, {-2.6f, 1.3f, 4}, 50, false, [](Picture& s, World& w) {
                         AddGround(s, {0, 0, 0}, 50);
                         AddCafe(s, Mat4(1), false);
                         (void)w;
                     }});
    shots.push_back({"school_inside",
                     {0, 1.5f, 2.2f},
                     {0, 1.2f, 9},
                     60,
                     false,
                     [](Picture& s, World& w) {
                         // The child below stands at height 0.15 here, where the outdoor school
                         // pictures use 0.
                         AddSchoolInside(s, false);
                         AddChild(s, w, {-3.1f, 0.15f, 6.6f}, 0);
                     },
                     true});
    shots.push_back({"school_desks",
                     {4.0f, 1.3f, 4.5f},
                     {-1.5f, 0.8f, 8.0f},
                     55,
                     false,
                     [](Picture& s, World& w) {
                         AddSchoolInside(s, false);
                         AddChild(s, w, {-0.1f, 0.15f, 6.65f}, 0);
                     },
                     true});
    shots.push_back({"engineer_talk", {-1.2f, 1.4f, -12.5f}, {-2.6f, 1.0f, -9.2f}, 40, false, [](Picture& s, World& w) {
                         AddGround(s, {0, 0, -5}, 40);
                         AddMachines(s, Mat4(1), 15);
                         AddEngineer(s, w, {-3, 0, -9}, 120, true, 1.3f);
                         AddChild(s, w, {-2.0f, 0, -9.4f}, -70);
                     }});
    shots.push_back({"turbine_child", {-3.5f, 1.2f, -6.5f}, {0, 10, 0}, 70, false, [](Picture& s, World& w) {
                         AddGround(s, {0, 0, 0}, 40);
                         AddMachines(s, Mat4(1), 40);
                         AddChild(s, w, {-1.2f, 0, -3.0f}, 30);
                     }});
    for (const Shot& shot : shots) Render(renderer, shot, tool.dir);
    const std::string errors = renderer.TakeErrors();
    if (!errors.empty()) fmt::print(stderr, "{}\n", errors);
    return 0;
}
