/*
 * Builds the two panel faces and the loose buttons that go on them, and gives the points where the
 * buttons sit. A button is modelled with its back at z = 0 and its top towards -z, and the
 * position functions put that back on the face's front plane, worked out from the face's depth.
 * Changing a depth therefore moves display and buttons together. Each button starts with the
 * shared round body, and its icon or dots are then raised by the same height that the body was
 * given.
 */
#include "art/models/home/water_panels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/kit/assembly.h"
#include "art/kit/operations.h"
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

constexpr float kDishFaceDepth = 0.03f;
// The machine's face is deeper, so that it sits flush on the machine's front and hides the dial behind it.
constexpr float kMachineFaceDepth = 0.05f;
constexpr float kIconDepth = 0.004f;
const Color kIconColour = pal::kPaper;

/// A round button of `radius` whose back is at z = 0 and whose domed top faces -z.
void AddButtonBody(Assembly& button, float radius, float height, Color colour) {
    // The lathe turns its profile about y; the -90° turn about x points that axis to -z, towards
    // the player.
    button.Add(Lathe({{radius, 0}, {radius, height * 0.6f}, {radius * 0.85f, height}, {0, height}}, 14, colour), {},
               {-90, 0, 0});
    // A darker skirt behind, so the button reads as sitting in a socket.
    button.Add(Lathe({{radius * 1.12f, 0}, {radius * 1.12f, 0.003f}, {0, 0.003f}}, 14, colour.Scaled(0.6f)), {},
               {-90, 0, 0});
}

/// An outline raised on a button's top, in the button's xy plane.
void AddIcon(Assembly& button, std::vector<Vec2> outline, float height, float scale, Color colour = kIconColour) {
    // The outline is passed by value, so scaling it in place leaves the caller's points alone.
    for (Vec2& p : outline) p *= scale;
    // `height` must be the one given to `AddButtonBody`, or the icon floats or sinks. For 0.012
    // the offset is -0.0132.
    button.Add(Extrude(outline, kIconDepth, 0.0008f, colour), {0, 0, -height - kIconDepth * 0.3f});
}

std::vector<Vec2> LeafOutline() {
    // Pointed at both ends, widest in the middle, lying along the diagonal from its stalk to its tip.
    const Vec2 along = Vec2(1, 1) * 0.7071f, across = Vec2(-1, 1) * 0.7071f;
    std::vector<Vec2> outline;
    constexpr int kSteps = 7;
    for (int side : {1, -1})
        for (int i = 0; i <= kSteps; ++i) {
            // The first side runs from stalk to tip and the second back again, so the points form
            // one unbroken loop.
            const float t = side > 0 ? static_cast<float>(i) / kSteps : 1 - static_cast<float>(i) / kSteps;
            // Both ends have zero width and were added by the first side; repeating them would put
            // doubled points in the outline. That leaves 8 + 6 = 14 points.
            if (side < 0 && (i == 0 || i == kSteps)) continue;
            const float width = 0.3f * std::sin(3.14159265f * t) * (1.1f - 0.3f * t);
            outline.push_back(along * (t * 1.3f - 0.6f) + across * (width * static_cast<float>(side)));
        }
    return outline;
}
std::vector<Vec2> BoltOutline() {
    return {{0.1f, 0.6f}, {-0.35f, -0.05f}, {-0.02f, -0.05f}, {-0.15f, -0.6f}, {0.35f, 0.1f}, {0.03f, 0.1f}};
}
// Drawn in units that `AddIcon` scales. At 0.036 the handles' corners reach 23.0 mm from the
// centre, just inside the button's flat top of 0.85 × 28 = 23.8 mm.
std::vector<Vec2> PotOutline() {
    return {{-0.4f, -0.4f},  {0.4f, -0.4f},  {0.42f, 0.1f},  {0.6f, 0.12f},  {0.6f, 0.22f}, {0.42f, 0.22f},
            {0.44f, 0.3f},   {0.1f, 0.3f},   {0.1f, 0.42f},  {-0.1f, 0.42f}, {-0.1f, 0.3f}, {-0.44f, 0.3f},
            {-0.42f, 0.22f}, {-0.6f, 0.22f}, {-0.6f, 0.12f}, {-0.42f, 0.1f}};
}
std::vector<Vec2> ShirtOutline() {
    return {{-0.3f, -0.5f}, {0.3f, -0.5f},    {0.3f, 0.1f}, {0.45f, -0.05f}, {0.62f, 0.2f},
            {0.3f, 0.5f},   {0.12f, 0.5f},    {0, 0.38f},   {-0.12f, 0.5f},  {-0.3f, 0.5f},
            {-0.62f, 0.2f}, {-0.45f, -0.05f}, {-0.3f, 0.1f}};
}

/// A face plate with a small display, centred on the origin, its front at z = -size.z / 2.
void AddFace(Assembly& face, Vec3 size, Color plate, Vec3 displayAt, Vec3 displaySize) {
    face.Add(BevelBox(size, 0.008f, plate));
    // Centred on the front plane, so half of its 8 mm depth stands out of the plate.
    face.Add(BevelBox(displaySize, 0.003f, Mix(pal::kInk, pal::kTeal, 0.3f)), displayAt);
    // The lit area is 12 mm smaller each way, which leaves a 6 mm dark border, and sits 3 mm
    // further forward so that it isn't hidden inside the border's box.
    face.Add(BevelBox(displaySize - Vec3(0.012f, 0.012f, 0), 0.002f, Mix(pal::kTeal, pal::kWallLight, 0.45f)),
             displayAt - Vec3(0, 0, 0.003f));
}

float DishFront() {
    return -kDishFaceDepth / 2;
}

float MachineFront() {
    return -kMachineFaceDepth / 2;
}

}  // namespace

Mesh MakeDishWasherFace() {
    Assembly face;
    AddFace(face, {0.58f, 0.1f, kDishFaceDepth}, Mix(pal::kInk, pal::kRoad, 0.35f), {0.08f, 0, DishFront()},
            {0.1f, 0.05f, 0.008f});
    return std::move(face).Take("dish-washer face");
}

Vec3 DishWasherProgrammeButtonAt(int index) {
    // Gives x = -0.2, -0.115 and -0.03 for the three programmes. The index isn't checked, and a
    // fourth at 0.055 would land on the display, which spans 0.03 to 0.13.
    return {-0.2f + 0.085f * static_cast<float>(index), 0, DishFront()};
}

Vec3 DishWasherStartButtonAt() {
    return {0.21f, 0, DishFront()};
}

Mesh MakeWashingMachineFace() {
    Assembly face;
    AddFace(face, {0.6f, 0.15f, kMachineFaceDepth}, Mix(pal::kStone, pal::kWallLight, 0.55f),
            {0.08f, 0.025f, MachineFront()}, {0.11f, 0.05f, 0.008f});
    // A thin line between the programme row and the temperature row.
    face.Add(BevelBox({0.3f, 0.004f, 0.004f}, 0, pal::kStone), {-0.13f, -0.004f, MachineFront() - 0.001f});
    return std::move(face).Take("washing machine face");
}

Vec3 WashingMachineFaceAt() {
    // Half the depth is added so that the face's back lies on z = -0.62 and its front at -0.67.
    return {0, 0.775f, -0.62f - kMachineFaceDepth / 2};
}

Vec3 WashingMachineProgrammeButtonAt(int index) {
    return {-0.22f + 0.085f * static_cast<float>(index), 0.035f, MachineFront()};
}

Vec3 WashingMachineTemperatureButtonAt(int index) {
    // The skirts' tops reach y = -0.013 and those of the programme row end at about 0.004, so both
    // rows clear the dividing line between -0.006 and -0.002.
    return {-0.245f + 0.07f * static_cast<float>(index), -0.038f, MachineFront()};
}

Vec3 WashingMachineStartButtonAt() {
    return {0.215f, 0, MachineFront()};
}

Mesh MakeProgrammeButton(ProgrammeIcon icon) {
    Assembly button;
    const float radius = 0.028f, height = 0.012f;
    // There is no default: a new icon needs its own case, or the button comes out with no parts.
    switch (icon) {
        case ProgrammeIcon::Leaf:
            AddButtonBody(button, radius, height, pal::kLeaf);
            AddIcon(button, LeafOutline(), height, 0.036f);
            button.Add(BevelBox({0.004f, 0.012f, kIconDepth}, 0, kIconColour), {-0.016f, -0.019f, -height}, {0, 0, 40});
            break;
        case ProgrammeIcon::Bolt:
            AddButtonBody(button, radius, height, pal::kSun);
            AddIcon(button, BoltOutline(), height, 0.036f, pal::kInk);
            break;
        case ProgrammeIcon::Pot:
            AddButtonBody(button, radius, height, pal::kCoral);
            AddIcon(button, PotOutline(), height, 0.036f);
            break;
        case ProgrammeIcon::Shirt:
            AddButtonBody(button, radius, height, pal::kLavender);
            AddIcon(button, ShirtOutline(), height, 0.034f);
            break;
    }
    return std::move(button).Take("programme button");
}

Mesh MakeTemperatureButton(int index) {
    // Guards the colour lookup below, whose table needs one entry per temperature.
    index = std::clamp(index, 0, kLaundryTemperatureCount - 1);
    Assembly button;
    const float radius = 0.022f, height = 0.01f;
    const Color coolToWarm[] = {pal::kWater, pal::kTeal, pal::kSun, pal::kCoral};
    AddButtonBody(button, radius, height, coolToWarm[index]);
    const int dots = index + 1;
    for (int i = 0; i < dots; ++i) {
        // Centres the row on the button: one dot sits at 0, four at ±4.5 and ±13.5 mm. The
        // floating-point 2 matters, as whole division would shift even counts by half a step.
        const float x = (static_cast<float>(i) - (dots - 1) / 2.0f) * 0.009f;
        button.Add(FacetedSphere(0.0035f, 1, kIconColour), {x, 0, -height - 0.0005f}, {}, {1, 1, 0.6f});
    }
    return std::move(button).Take("temperature button");
}

Mesh MakeStartButton() {
    Assembly button;
    const float height = 0.016f;
    AddButtonBody(button, 0.04f, height, pal::kAction);
    // A triangle pointing to +x, its corners within 26 mm of the centre and so well inside the 34
    // mm flat top.
    AddIcon(button, {{-0.35f, -0.45f}, {0.5f, 0}, {-0.35f, 0.45f}}, height, 0.045f);
    return std::move(button).Take("start button");
}

}  // namespace filiz
