// Renders the water missions' props close up, as their close-ups frame them, under the home's light:
//   build/filiz_prop_shots DIR
// Nothing here is asserted; the pictures are for judging the art by eye.
#include <fmt/format.h>

#include "picture_tool.h"

#include <memory>
#include <string>
#include <vector>

#include "art/models/home/bathroom.h"
#include "art/models/home/kitchen.h"
#include "art/models/home/room_shell.h"
#include "art/models/home/water_bath.h"
#include "art/models/home/water_faucet.h"
#include "art/models/home/water_fruit.h"
#include "art/models/home/water_panels.h"
#include "art/models/home/water_toilet.h"
#include "art/palette.h"
#include "engine/render/renderer.h"
#include "scenes/home/home_layout.h"

namespace {

using namespace engine;
namespace pal = filiz::palette;

// Builds a placement from a position and angles in degrees. The turn about z is applied first,
// then x, then y, and the move comes last, so `{0, 30, 0}` spins a prop on its own upright axis
// wherever it stands. Multiplying two of these places the right one within the left one's frame.
Mat4 At(Vec3 position, Vec3 euler = Vec3(0)) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(glm::angleAxis(glm::radians(euler.y), Vec3(0, 1, 0)) *
                                                              glm::angleAxis(glm::radians(euler.x), Vec3(1, 0, 0)) *
                                                              glm::angleAxis(glm::radians(euler.z), Vec3(0, 0, 1)));
}

// Gives the camera's placement in the world, not the inverse that a view matrix would be. The eye
// and the target must differ, since a zero direction cannot be normalized.
Mat4 LookFrom(Vec3 eye, Vec3 target) {
    return glm::translate(Mat4(1), eye) * glm::mat4_cast(LookRotation(glm::normalize(target - eye)));
}

// White tint with the opacity in alpha, so the mesh keeps its own colours. It serves for anything
// seen through, the sand timer's glass as well as water, and casts no shadow that would darken
// what lies behind.
MaterialParams Water(float opacity) {
    MaterialParams m;
    m.tint = Color{1, 1, 1, opacity};
    m.transparent = true;
    m.castShadows = false;
    return m;
}

// One picture: its file name, the camera and everything to draw. The shot functions fill the first
// four fields by position, so their order matters.
struct Shot {
    std::string name;
    Vec3 eye, target;
    float fov = 40;
    std::vector<DrawItem> items;

    // Takes the mesh by value and moves it into shared ownership, so a freshly made mesh is not
    // copied and a copied item list still points to the same meshes.
    void Add(Mesh mesh, const Mat4& world = Mat4(1), MaterialParams material = {}) {
        items.push_back({std::make_shared<Mesh>(std::move(mesh)), world, material});
    }
};

/// A corner of a room round the props: a plank floor and a wall behind, at z = 0.
void AddRoom(Shot& shot, Color wall) {
    shot.Add(filiz::MakePlankFloor(6, 6, pal::kWood, 3), At({0, 0, -2.5f}));
    // Half the thickness back puts the wall's face at z = 0. The props stand on the negative z
    // side, where every camera of these shots is too.
    shot.Add(filiz::MakeWall(6, {}, {wall, wall}), At({-3, 0, filiz::kWallThickness / 2}));
}

// The worn state shows the old faucet dripping with the new one beside it; the repaired state
// shows the new one on the base with two screws in and the rest loose.
Shot FaucetShot(bool repaired) {
    Shot shot{repaired ? "faucet_new" : "faucet_worn", {0.35f, 1.38f, -0.75f}, {0.08f, 0.98f, -0.22f}, 38, {}};
    AddRoom(shot, pal::kWall);
    shot.Add(filiz::MakeCounterUnit(1.2f, Mix(pal::kTeal, pal::kWallLight, 0.55f), true, 1));
    const Mat4 base = At({0, filiz::kCounterHeight, -0.2f});
    shot.Add(filiz::MakeFaucetBase(), base);
    // Everything on the faucet hangs from `foot`, and `foot` from `base`, so moving the base
    // carries the faucet, the drop and the screws along.
    const Mat4 foot = base * At(filiz::FaucetOnBase());
    if (!repaired) {
        shot.Add(filiz::MakeWornFaucet(1), foot);
        // The tip is given in the faucet's own frame, hence the multiplication by `foot`; the drop
        // hangs 0.09 below it.
        shot.Add(filiz::MakeWaterDrop(), foot * At(filiz::FaucetTip() - Vec3(0, 0.09f, 0)), Water(0.8f));
        // The new one waiting beside it.
        shot.Add(filiz::MakeNewFaucet(), At({0.4f, filiz::kCounterHeight, -0.25f}, {0, 30, 0}));
    } else {
        shot.Add(filiz::MakeNewFaucet(), foot);
        const auto holes = filiz::FaucetScrewHoles();
        const filiz::FaucetPlane plane = filiz::FaucetScrewPlane();
        for (int i = 0; i < filiz::kFaucetScrewCount; ++i) {
            // The first two screws sit in their holes, the second turned by 30 degrees so that the
            // two do not look alike.
            if (i < 2) {
                shot.Add(filiz::MakeScrew(i + 1), base * At(holes[i], {0, 30.0f * i, 0}));
            } else {
                // Loose screws lie in the holes' plane, off to the side, standing ready to drag.
                const Vec3 loose = plane.point + Vec3(0.2f + 0.1f * (i - 2), 0.0f, -0.05f * (i - 2));
                // The third screw (i = 2) starts 0.2 to the side and is turned 40 degrees; each
                // later one lies 0.1 further along x and turns 20 degrees more.
                shot.Add(filiz::MakeScrew(i + 1), base * At(loose + Vec3(0, 0.1f, 0), {0, 20.0f * i, 0}));
            }
        }
    }
    return shot;
}

Shot DishWasherShot() {
    Shot shot{"dish_washer_panel", {0.1f, 1.08f, -1.4f}, {0.01f, 0.78f, -0.68f}, 30, {}};
    AddRoom(shot, pal::kWall);
    shot.Add(filiz::MakeDishWasher());
    shot.Add(filiz::MakeCounterUnit(0.6f, Mix(pal::kTeal, pal::kWallLight, 0.55f), true, 1), At({0.6f, 0, 0}));
    const Mat4 face = At(filiz::DishWasherPanelAt());
    shot.Add(filiz::MakeDishWasherFace(), face);
    // Indexed by the programme number below, so there must be at least as many icons as
    // programmes.
    const filiz::ProgrammeIcon icons[] = {filiz::ProgrammeIcon::Leaf, filiz::ProgrammeIcon::Bolt,
                                          filiz::ProgrammeIcon::Pot};
    for (int i = 0; i < filiz::kDishWasherProgrammeCount; ++i) {
        // The first button is drawn pushed in: +z leads away from the camera, into the panel.
        const float pressed = i == 0 ? filiz::kPanelButtonTravel : 0;
        shot.Add(filiz::MakeProgrammeButton(icons[i]),
                 face * At(filiz::DishWasherProgrammeButtonAt(i) + Vec3(0, 0, pressed)));
    }
    shot.Add(filiz::MakeStartButton(), face * At(filiz::DishWasherStartButtonAt()));
    return shot;
}

Shot WashingMachineShot() {
    Shot shot{"washing_machine_panel", {0.12f, 1.1f, -1.2f}, {0, 0.72f, -0.62f}, 32, {}};
    AddRoom(shot, pal::kWallLight);
    shot.Add(filiz::MakeWashingMachine(1));
    const Mat4 face = At(filiz::WashingMachineFaceAt());
    shot.Add(filiz::MakeWashingMachineFace(), face);
    const filiz::ProgrammeIcon icons[] = {filiz::ProgrammeIcon::Leaf, filiz::ProgrammeIcon::Bolt,
                                          filiz::ProgrammeIcon::Shirt};
    // All programme buttons stay out here; the pressed one in this picture is among the
    // temperatures.
    for (int i = 0; i < filiz::kLaundryProgrammeCount; ++i)
        shot.Add(filiz::MakeProgrammeButton(icons[i]), face * At(filiz::WashingMachineProgrammeButtonAt(i)));
    for (int i = 0; i < filiz::kLaundryTemperatureCount; ++i) {
        // The second temperature is the pressed one, moved in by the same travel as a programme
        // button.
        const float pressed = i == 1 ? filiz::kPanelButtonTravel : 0;
        shot.Add(filiz::MakeTemperatureButton(i),
                 face * At(filiz::WashingMachineTemperatureButtonAt(i) + Vec3(0, 0, pressed)));
    }
    shot.Add(filiz::MakeStartButton(), face * At(filiz::WashingMachineStartButtonAt()));
    return shot;
}

Shot FruitShot() {
    Shot shot{"fruit_wash", {0.35f, 1.55f, -1.05f}, {0, 0.92f, -0.35f}, 40, {}};
    AddRoom(shot, pal::kWall);
    shot.Add(filiz::MakeSinkUnit(1.2f, Mix(pal::kTeal, pal::kWallLight, 0.55f), 1));
    shot.Add(filiz::MakeCounterUnit(0.8f, Mix(pal::kTeal, pal::kWallLight, 0.55f), true, 1), At({1.0f, 0, 0}));
    shot.Add(filiz::MakeTapHandle(pal::kWater), At(filiz::SinkTapTip() + Vec3(0.12f, -0.25f, 0.25f)));
    // The bowl is only moved, never turned, which is what lets the stream's length below be worked
    // out from plain heights.
    const Mat4 bowl = At(filiz::SinkBasinFloor());
    shot.Add(filiz::MakeWashBowl(1), bowl);
    shot.Add(filiz::MakeWashBowlWater(), bowl * At(filiz::WashBowlWaterAt(0.6f)), Water(0.7f));
    const Vec3 tip = filiz::SinkTapTip();
    // The stream hangs from the tap's tip and must end on the water. With the tip at 1.3, the
    // basin floor at 0.8 and the water 0.1 above that, it is 0.4 long. The fill level of 0.6 has
    // to match the one used for the bowl's water.
    shot.Add(filiz::MakeWaterStream(tip.y - filiz::SinkBasinFloor().y - filiz::WashBowlWaterAt(0.6f).y), At(tip),
             Water(0.55f));
    const filiz::FruitKind kinds[] = {filiz::FruitKind::Apple, filiz::FruitKind::Pear, filiz::FruitKind::Orange,
                                      filiz::FruitKind::Grapes};
    // Two columns and two rows on the counter: i % 2 picks the column and i / 2 the row, so the
    // fourth fruit lands at x = -0.40, z = -0.34.
    for (int i = 0; i < 4; ++i)
        shot.Add(filiz::MakeFruit(kinds[i], i + 1),
                 At({-0.52f + 0.12f * (i % 2), filiz::kCounterHeight, -0.2f - 0.14f * (i / 2)}, {0, 40.0f * i, 0}));
    // One more apple, its origin 0.05 below the water's surface, so that it sits in the water and
    // not on it.
    shot.Add(filiz::MakeFruit(filiz::FruitKind::Apple, 7),
             bowl * At(filiz::WashBowlWaterAt(0.6f) - Vec3(0.05f, 0.05f, 0)));
    return shot;
}

Shot FruitRowShot() {
    Shot shot{"fruits", {0, 0.4f, -0.75f}, {0, 0.05f, 0}, 35, {}};
    shot.Add(filiz::MakePlankFloor(4, 4, pal::kWood, 3));
    shot.Add(filiz::MakeFruitBowl(1), At({0, 0, 0.15f}));
    const filiz::FruitKind kinds[] = {filiz::FruitKind::Apple, filiz::FruitKind::Pear, filiz::FruitKind::Orange,
                                      filiz::FruitKind::Grapes};
    // The two seeds show how much one kind varies. Seed 1 fills x from -0.33 to 0.06, seed 2 runs
    // from 0.17 to 0.56 and a little nearer the camera, so the groups do not overlap.
    for (int seed = 1; seed <= 2; ++seed)
        for (int i = 0; i < 4; ++i)
            shot.Add(filiz::MakeFruit(kinds[i], seed),
                     At({-0.33f + 0.13f * i + (seed - 1) * 0.5f - 0.0f, 0, -0.05f * seed}));
    return shot;
}

Shot ToiletShot(bool worn) {
    Shot shot{worn ? "toilet_tank_worn" : "toilet_tank_new", {0.03f, 1.5f, -0.36f}, {0, 0.6f, -0.08f}, 36, {}};
    AddRoom(shot, Mix(pal::kWater, pal::kWallLight, 0.6f));
    shot.Add(filiz::MakeToilet(1));
    // Thin enough, at 0.35, for the tank's parts to be seen through it.
    shot.Add(filiz::MakeTankWater(), At(filiz::TankWaterAt()), Water(0.35f));
    for (filiz::TankPart part : {filiz::TankPart::FillValve, filiz::TankPart::Float, filiz::TankPart::Flapper})
        shot.Add(filiz::MakeTankPart(part, worn), At(filiz::TankPartAt(part)));
    // Besides the parts, the handle tells the two pictures apart: level in the worn one, turned by
    // 25 degrees in the new one.
    shot.Add(filiz::MakeFlushHandle(), At(filiz::FlushHandleAt(), {0, 0, worn ? 0.0f : 25.0f}));
    // The lid, lifted off and leaning against the wall.
    shot.Add(filiz::MakeToiletLid(), At({0.55f, 0.12f, -0.1f}, {0, 0, 80}));
    return shot;
}

Shot TankPartsShot() {
    Shot shot{"toilet_parts", {0, 0.62f, -1.15f}, {0, 0.1f, 0}, 35, {}};
    shot.Add(filiz::MakePlankFloor(4, 4, pal::kWood, 3));
    int i = 0;
    for (filiz::TankPart part : {filiz::TankPart::FillValve, filiz::TankPart::Float, filiz::TankPart::Flapper}) {
        // The worn part stands behind at z = 0.1 and its new counterpart in front at z = -0.15,
        // both at the same x for comparison. The float is raised by 0.1 in both rows.
        shot.Add(filiz::MakeTankPart(part, true),
                 At({-0.45f + 0.32f * i, part == filiz::TankPart::Float ? 0.1f : 0, 0.1f}));
        shot.Add(filiz::MakeTankPart(part, false),
                 At({-0.45f + 0.32f * i, part == filiz::TankPart::Float ? 0.1f : 0, -0.15f}));
        ++i;
    }
    shot.Add(filiz::MakeFlushHandle(), At({0.5f, 0.05f, -0.1f}));
    return shot;
}

Shot BathShot() {
    Shot shot{"bath", {-0.05f, 1.35f, -1.3f}, {-0.55f, 0.6f, -0.35f}, 42, {}};
    AddRoom(shot, Mix(pal::kWater, pal::kWallLight, 0.6f));
    shot.Add(filiz::MakeBath(1), At({0, 0, 0}));
    // The water's height of 0.56 is used again for the stream's length; changing one alone would
    // leave the stream short of the surface or poking through it.
    shot.Add(filiz::MakeBathWater(), At({0, 0.56f, -filiz::kBathWidth / 2}), Water(0.6f));
    shot.Add(filiz::MakeBathTapHandle(), At(filiz::BathTapAt(), {0, 30, 0}));
    const Vec3 tip = filiz::BathSpoutTip();
    shot.Add(filiz::MakeWaterStream(tip.y - 0.56f), At(tip), Water(0.55f));
    shot.Add(filiz::MakeSandTimer(), At(filiz::SandTimerAt()));
    // The glass is a mesh apart from the timer because it needs the see-through material; both
    // must share one placement.
    shot.Add(filiz::MakeSandTimerGlass(), At(filiz::SandTimerAt()), Water(0.35f));
    return shot;
}

// Draws one shot without any world or scene: a frame is put together by hand, rendered, and read
// back at once, before the next shot overwrites it.
void Render(Renderer& renderer, const Shot& shot, const std::string& dir) {
    RenderFrame frame;
    frame.width = 1280;
    frame.height = 720;
    frame.environment = filiz::HomeLight(false);
    // Copies the list but not the meshes, which the items share.
    frame.items = shot.items;
    CameraView camera;
    camera.fov = shot.fov;
    // The cameras stand close, about 0.72 from the target for the faucet, so the near plane has to
    // be close as well or it could cut into the props.
    camera.nearClip = 0.03f;
    camera.world = LookFrom(shot.eye, shot.target);
    frame.cameras.push_back(camera);
    renderer.Render(frame);
    SavePng(renderer.ReadPixels(), fmt::format("{}/{}.png", dir, shot.name));
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    // The tool owns the hidden window and is declared before the renderer, so it is destroyed
    // after it. On failure there is no window, hence the return before a renderer is made.
    const filiz::PictureTool tool = filiz::PictureTool::Open(argc, argv, "", exitCode);
    if (exitCode) return exitCode;
    Renderer renderer;
    const Shot shots[] = {FaucetShot(false), FaucetShot(true), DishWasherShot(),  WashingMachineShot(), FruitShot(),
                          FruitRowShot(),    ToiletShot(true), ToiletShot(false), TankPartsShot(),      BathShot()};
    for (const Shot& shot : shots) Render(renderer, shot, tool.dir);
    // Rendering errors are gathered over all the shots and printed at the end; they do not change
    // the exit code.
    const std::string errors = renderer.TakeErrors();
    if (!errors.empty()) fmt::print(stderr, "{}\n", errors);
    return 0;
}
