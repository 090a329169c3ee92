// Renders the boy and the girl standing and through their clips to PNG files, for judging the figures by eye:
//   build/filiz_character_shots DIR
// Nothing is asserted here.
#include <fmt/format.h>

#include "picture_tool.h"

#include <filesystem>
#include <memory>
#include <string>

#include "art/characters/characters.h"
#include "art/models/garden.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace {

using namespace engine;
using filiz::CharacterKind;

// Poses both children in chosen animation states and takes one picture for each entry of a list.
// The world, the lawn, the figures and the camera are made once and kept, so each Shot has to set
// all the animator's inputs again or the last picture's values would remain. The loop sets those
// inputs, plays the state at a given time, places figures and eye, and then takes one tiny step
// that poses and draws them before the pixels are read.
struct Shot {
    std::string name;
    const char* state;
    float magnitude = 0, horizontal = 0, vertical = 0;
    bool strafing = false;
    // A share of the clip and not seconds: 0.25 is a quarter of the way through, however long the
    // clip lasts.
    float time = 0;  ///< normalised time in the state
    Vec3 eye{0, 1.2f, 3};
};

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const filiz::PictureTool tool = filiz::PictureTool::Open(argc, argv, "", exitCode);
    if (exitCode) return exitCode;
    const std::string& dir = tool.dir;
    Renderer renderer;
    World world;
    auto& system = world.System<RenderSystem>();
    system.AttachRenderer(&renderer);
    system.SetScreenSize({1280, 720});
    GameObject& lawn = world.CreateObject("lawn");
    lawn.AddComponent<MeshRenderer>(std::make_shared<Mesh>(filiz::MakeLawn(60, 60, 2.5f, 3)));
    GameObject& boy = filiz::BuildCharacter(world, CharacterKind::Boy);
    GameObject& girl = filiz::BuildCharacter(world, CharacterKind::Girl);
    boy.transform().SetPosition({-0.45f, 0, 0});
    girl.transform().SetPosition({0.45f, 0, 0});
    GameObject& eye = world.CreateObject("eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>().fieldOfView = 40;

    // Three places for the eye. `side` alone has an x above 2, which the loop uses to recognise
    // it.
    const Vec3 front(0.8f, 1.15f, 2.9f), side(3.0f, 1.0f, 0.0f), back(-0.6f, 1.2f, -2.9f);
    std::vector<Shot> shots = {
        {"stand_front", "Free Locomotion", 0, 0, 0, false, 0, front},
        {"stand_back", "Free Locomotion", 0, 0, 0, false, 0.5f, back},
        {"idle_side", "Free Locomotion", 0, 0, 0, false, 0.25f, side},
    };
    // Four pictures at 0, 0.25, 0.5 and 0.75 of the cycle, to show a whole stride. The input
    // magnitude tells the gaits apart: 0.5 to walk, 1 to run and, below, 1.5 to sprint.
    for (int i = 0; i < 4; ++i) {
        shots.push_back({fmt::format("walk_{}", i), "Free Locomotion", 0.5f, 0, 0, false, i * 0.25f, side});
        shots.push_back({fmt::format("run_{}", i), "Free Locomotion", 1, 0, 0, false, i * 0.25f, side});
    }
    shots.push_back({"walk_front", "Free Locomotion", 0.5f, 0, 0, false, 0.25f, front});
    shots.push_back({"sprint_0", "Free Locomotion", 1.5f, 0, 0, false, 0, side});
    shots.push_back({"sprint_1", "Free Locomotion", 1.5f, 0, 0, false, 0.25f, side});
    shots.push_back({"strafe_right_0", "Strafe Sideways", 0, 1, 0, true, 0.25f, front});
    shots.push_back({"strafe_right_1", "Strafe Sideways", 0, 1, 0, true, 0.6f, front});
    shots.push_back({"strafe_left", "Strafe Sideways", 0, -1, 0, true, 0.25f, front});
    shots.push_back({"strafe_back_0", "Strafe Backward", 0, 0, -1, true, 0.0f, side});
    shots.push_back({"strafe_back_1", "Strafe Backward", 0, 0, -1, true, 0.25f, side});
    // The time goes into the name as two digits: 0 gives jump_00 and 0.12 gives jump_12.
    for (float t : {0.0f, 0.12f, 0.4f, 0.9f})
        shots.push_back({fmt::format("jump_{:02.0f}", t * 100), "Jump", 0, 0, 0, false, t, side});
    for (float t : {0.1f, 0.4f, 0.7f})
        shots.push_back({fmt::format("jumpmove_{:02.0f}", t * 100), "JumpMove", 0, 0, 0, false, t, side});
    shots.push_back({"fall", "Fall", 0, 0, 0, false, 0.3f, side});
    shots.push_back({"land", "Land", 0, 0, 0, false, 0.16f, side});

    for (const Shot& shot : shots) {
        for (GameObject* child : {&boy, &girl}) {
            auto* animator = child->GetComponent<Animator>();
            animator->SetFloat("InputMagnitude", shot.magnitude);
            animator->SetFloat("InputHorizontal", shot.horizontal);
            animator->SetFloat("InputVertical", shot.vertical);
            animator->SetBool("IsStrafing", shot.strafing);
            // Wrapping the literal in std::string compares the text; two plain char pointers would
            // compare addresses. Fall is the one state shown off the ground, and the ground
            // distance below agrees with it.
            animator->SetBool("IsGrounded", shot.state != std::string("Fall"));
            animator->SetFloat("GroundDistance", shot.state == std::string("Fall") ? 1.0f : 0.0f);
            // Comes after the inputs, so that the state is evaluated with this picture's values.
            animator->Play(shot.state, shot.time);
        }
        // Seen from the side, the two stand one behind the other along their way, so neither hides the other.
        const bool sideways = shot.eye.x > 2;
        // Side views set the pair 1.2 apart along z, other views 0.9 apart along x. Both
        // arrangements are centred on the origin, where the eye looks.
        boy.transform().SetPosition(sideways ? Vec3(0, 0, -0.6f) : Vec3(-0.45f, 0, 0));
        girl.transform().SetPosition(sideways ? Vec3(0, 0, 0.6f) : Vec3(0.45f, 0, 0));
        eye.transform().SetPosition(shot.eye);
        eye.transform().LookAt({0, 0.72f, 0});
        // Long enough to pose and draw a frame, yet so short that the clip stays practically at
        // the time asked for.
        world.Step(1e-4f);
        SavePng(renderer.ReadPixels(), fmt::format("{}/{}.png", dir, shot.name));
    }
    const std::string errors = renderer.TakeErrors();
    if (!errors.empty()) fmt::print(stderr, "{}\n", errors);
    return 0;
}
