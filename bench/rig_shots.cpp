// Renders the player's rig to PNG files for a person to look at: the child standing, walking, turning and jumping
// in the first corner of the world, followed by its camera, with the touch controls over it.
//   build/filiz_rig_shots DIR [corner|home]
#include <fmt/format.h>

#include "picture_tool.h"

#include <filesystem>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/render_bridge.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/v_third_person_input.h"
#include "scenes/common/first_corner.h"
#include "scenes/common/player_rig.h"
#include "scenes/common/touch_controls.h"
#include "scenes/home/home_layout.h"

namespace {

using namespace engine;

/// A finger on the move stick, which spans 40..260 on both axes of the 1280×720 screen.
void Finger(World& world, InputEvent::Type type, Vec2 at) {
    // Every event carries the same finger number, so a press, its moves and its release count as
    // one touch.
    InputEvent e;
    e.type = type;
    e.finger = 1;
    e.position = at;
    world.input().Push(e);
}

// A key stays down from one call to the next, so each press needs its matching release.
void PushKey(World& world, engine::Key key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    world.input().Push(e);
}

/// Indoors by keys and mouse: into the hall, then the camera turned right round between the walls.
void HomeShots(Renderer& renderer, RendererTextureSink& textures, const std::string& dir) {
    // Set before anything is built, so that the rig starts with keys and mouse; the corner's
    // pictures set it to 1 for touch.
    Prefs::Current().SetInt("UsingMobileControls", 0);
    World world;
    auto& render = world.System<RenderSystem>();
    render.SetScreenSize({1280, 720});
    world.System<UiSystem>().SetTextureSink(&textures);
    const auto plan = filiz::PlanHome(1);
    filiz::BuildHome(world, *plan);
    world.CreateObject("GameManager").AddComponent<filiz::GameManager>();
    filiz::PlayerRigSettings settings;
    settings.position = plan->playerStart;
    settings.yaw = plan->playerStartYaw;
    filiz::PlayerRig rig = filiz::BuildPlayerRig(world, settings);
    filiz::ShowCharacter(rig, filiz::CharacterKind::Girl);
    int shot = 0;
    // Steps the world at 60 frames a second. Without a renderer attached the steps still move
    // everything but draw nothing, which keeps the long waits cheap; it is left detached at the
    // end.
    auto frames = [&](int n, bool draw) {
        render.AttachRenderer(draw ? &renderer : nullptr);
        for (int i = 0; i < n; ++i) world.Step(1 / 60.0f);
        render.AttachRenderer(nullptr);
    };
    // Runs one drawn frame of its own before reading the pixels, so each picture also moves the
    // world on by 1/60 s. The counter gives names such as `home_00_standing.png`, which sort in
    // the order taken.
    auto save = [&](const char* name) {
        frames(1, true);
        SavePng(renderer.ReadPixels(), fmt::format("{}/home_{:02}_{}.png", dir, shot++, name));
        const Vec3 p = rig.girl->transform().position();
        fmt::print("{}: child ({:.2f}, {:.2f}, {:.2f}), camera distance {:.2f}\n", name, p.x, p.y, p.z,
                   rig.followCamera->distance);
    };
    // One second for the child and the camera to settle after being built.
    frames(60, false);
    save("standing");
    // Held through the picture too, so that the child is caught in mid-step; the release comes
    // only after it.
    PushKey(world, engine::Key::W, true);
    frames(60, false);
    save("walking");
    PushKey(world, engine::Key::W, false);
    InputEvent turn;
    turn.type = InputEvent::Type::MouseMotion;
    turn.delta = {30, 0};
    for (const char* name : {"look_a", "look_b", "look_c"}) {
        for (int i = 0; i < 30; ++i) {
            // Pushed anew for every frame, since one event carries one movement. Thirty frames of
            // 30 make 900 units of mouse travel between two pictures.
            world.input().Push(turn);
            frames(1, false);
        }
        save(name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const filiz::PictureTool tool = filiz::PictureTool::Open(argc, argv, "", exitCode);
    if (exitCode) return exitCode;
    const std::string& dir = tool.dir;
    Renderer renderer;
    // The sink works on the renderer, so it is declared after it and goes first.
    RendererTextureSink textures(renderer);
    // Only the exact word `home` leads indoors; anything else, or nothing, gives the corner.
    if (argc > 2 && std::string(argv[2]) == "home") {
        HomeShots(renderer, textures, dir);
        return 0;
    }
    Prefs::Current().SetInt("UsingMobileControls", 1);

    World world;
    // Declared before the touch controls and the rig are built, so that they find a touch screen
    // from the start.
    world.input().SetTouchSupported(true);
    auto& render = world.System<RenderSystem>();
    render.SetScreenSize({1280, 720});
    world.System<UiSystem>().SetTextureSink(&textures);
    const auto plan = filiz::PlanFirstCorner(1);
    filiz::BuildFirstCorner(world, *plan);
    // The corner is scenery only; one box under it is the floor that the child walks on.
    GameObject& floor = world.CreateObject("Floor");
    // The box is one unit thick and centred half a unit below the start, so its top is level with
    // the child's feet: for a start at height 0 it fills -1 to 0.
    floor.transform().SetPosition(plan->playerStart - Vec3(0, 0.5f, 0));
    floor.AddComponent<BoxCollider>(Vec3(200, 1, 200));
    world.CreateObject("GameManager").AddComponent<filiz::GameManager>();
    GameObject& canvas = world.CreateObject("Interface");
    canvas.AddComponent<Canvas>();
    filiz::BuildTouchControls(world, canvas);
    filiz::PlayerRigSettings settings;
    settings.position = plan->playerStart;
    settings.indoors = false;
    filiz::PlayerRig rig = filiz::BuildPlayerRig(world, settings);
    filiz::ShowCharacter(rig, filiz::CharacterKind::Boy);

    int shot = 0;
    auto frames = [&](int n, bool draw) {
        render.AttachRenderer(draw ? &renderer : nullptr);
        for (int i = 0; i < n; ++i) world.Step(1 / 60.0f);
        render.AttachRenderer(nullptr);
    };
    // Like the one indoors, it steps one drawn frame before reading; it also prints where the
    // child and camera are, so that a picture can be checked against numbers.
    auto save = [&](const char* name) {
        frames(1, true);
        SavePng(renderer.ReadPixels(), fmt::format("{}/rig_{:02}_{}.png", dir, shot++, name));
        const Vec3 p = rig.boy->transform().position();
        const Vec3 c = rig.camera->transform().position();
        fmt::print("{}: child ({:.2f}, {:.2f}, {:.2f}) facing {:.0f}, camera ({:.2f}, {:.2f}, {:.2f})\n", name, p.x,
                   p.y, p.z, rig.boy->transform().eulerAngles().y, c.x, c.y, c.z);
    };
    frames(60, false);
    save("standing");
    // By touch, as the device plays: forward on the stick, then to the right, then the jump button.
    Finger(world, InputEvent::Type::TouchDown, {150, 150});
    // The press must be seen at the stick's centre, (150, 150), before the finger moves away from
    // it.
    frames(1, false);
    // Up by 100 of the 110 units from the centre to the edge, nearly full forward.
    Finger(world, InputEvent::Type::TouchMove, {150, 250});
    frames(40, false);
    save("walking");
    // Now 90 to the right and 50 up, so the child turns while still going forward.
    Finger(world, InputEvent::Type::TouchMove, {240, 200});
    frames(25, false);
    save("turning");
    // The finger is still on the stick, so this is a jump on the run.
    filiz::PlayerRig::Input(*rig.boy).MobileJumpPush();
    // With the frame that `save` adds, the picture is taken a quarter of a second after the push,
    // while the child should be in the air.
    frames(14, false);
    save("jumping");
    Finger(world, InputEvent::Type::TouchUp, {240, 200});
    // A second and a half to land and come to rest before the last picture.
    frames(90, false);
    save("stopped");
    // The closing line tells in numbers whether the child ended on the ground and what speed it
    // has left.
    auto& cc = filiz::PlayerRig::Controller(*rig.boy);
    fmt::print("at ({:.2f}, {:.2f}, {:.2f}), grounded {}, speed {:.2f}\n", rig.boy->transform().position().x,
               rig.boy->transform().position().y, rig.boy->transform().position().z, cc.isGrounded, cc.moveSpeed);
    const std::string errors = renderer.TakeErrors();
    if (!errors.empty()) fmt::print(stderr, "{}\n", errors);
    return 0;
}
