// The wind turbine and the solar panels on the hill: a slender white tower on a concrete foot with a nacelle and
// three long blades, and panels of blue cells on light metal frames.
#include "art/models/town/energy_machines.h"

#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

namespace filiz {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

WindTurbineModel MakeWindTurbine(uint64_t seed) {
    KitRandom rnd(seed ^ 0x7B1Eull);
    const float height = 20.0f, foot = 1.5f;
    const Color white = pal::kWallLight;
    const Color accent = rnd.Chance(0.5f) ? pal::kTeal : pal::kCoral;
    Assembly tower, rotor;
    // The concrete foot with a door and steps up to it, then the tapering tower in three sections.
    tower.Add(Lathe({{foot, 0}, {foot, 0.35f}, {foot - 0.15f, 0.45f}, {0.75f, 0.55f}}, 16, pal::kStone));
    tower.Add(Lathe({{0.75f, 0}, {0.6f, 7.0f}}, 14, white), {0, 0.5f, 0});
    tower.Add(Lathe({{0.62f, 0}, {0.62f, 0.16f}}, 14, white.Scaled(0.93f)), {0, 7.4f, 0});
    tower.Add(Lathe({{0.6f, 0}, {0.42f, 7.0f}}, 14, white), {0, 7.5f, 0});
    tower.Add(Lathe({{0.44f, 0}, {0.44f, 0.16f}}, 14, white.Scaled(0.93f)), {0, 14.4f, 0});
    tower.Add(Lathe({{0.42f, 0}, {0.3f, height - 14.5f - 0.5f}}, 14, white), {0, 14.5f, 0});
    // A coloured band near the foot, and the door.
    tower.Add(Lathe({{0.745f, 0}, {0.73f, 0.6f}}, 14, accent), {0, 1.3f, 0});
    tower.Add(BevelBox({0.7f, 1.9f, 0.2f}, 0.04f, Mix(pal::kStone, pal::kInk, 0.4f)), {0, 1.5f, -0.68f});
    tower.Add(BevelBox({1.3f, 0.5f, 0.8f}, 0.04f, pal::kStone.Scaled(1.05f)), {0, 0.25f, -1.75f});
    // The nacelle: a rounded housing on the tower's top, its nose towards -z.
    const float axis = height;
    tower.Add(Lathe({{0.32f, 0}, {0.36f, 0.3f}}, 12, white), {0, axis - 0.8f, 0});
    tower.Add(Lathe({{0, -2.4f}, {0.55f, -2.2f}, {0.7f, -1.6f}, {0.7f, 0.6f}, {0.55f, 1.0f}, {0, 1.1f}}, 12, white),
              {0, axis, 0.3f}, {-90, 0, 0});
    tower.Add(Lathe({{0.72f, -0.3f}, {0.72f, 0.3f}}, 12, accent), {0, axis, -0.4f}, {-90, 0, 0});
    tower.Add(Lathe({{0.08f, 0}, {0.06f, 0.5f}}, 6, pal::kStone), {0.3f, axis + 0.6f, 0.8f});
    // A warning light on the nacelle's back, for aircraft at night.
    tower.Add(Lathe({{0.12f, 0}, {0.1f, 0.08f}}, 8, pal::kStone), {-0.2f, axis + 0.66f, 1.4f});
    Assembly beacon;
    beacon.Add(FacetedSphere(0.11f, 1, pal::kWrong), {-0.2f, axis + 0.82f, 1.4f});

    // The rotor, about its hub at the origin, blades in the xy plane and the spinner's nose towards -z.
    rotor.Add(Lathe({{0, -0.8f}, {0.35f, -0.6f}, {0.55f, -0.2f}, {0.55f, 0.3f}, {0, 0.32f}}, 12, white), {},
              {90, 0, 0});
    const float length = 8.0f;
    for (int b = 0; b < 3; ++b) {
        // A blade: wide near its root, twisting and thinning to the tip; an outline in xy pushed out thinly.
        const Vec2 outline[] = {{-0.18f, 0.3f},  {0.22f, 0.3f},    {0.45f, 1.6f},          {0.34f, length * 0.55f},
                                {0.14f, length}, {-0.05f, length}, {-0.2f, length * 0.5f}, {-0.24f, 1.4f}};
        Assembly blade;
        blade.Add(Extrude(outline, 0.12f, 0.03f, white), {}, {0, 8, 0});
        blade.Add(BevelBox({0.3f, 0.6f, 0.1f}, 0.02f, accent), {0.05f, length - 0.45f, 0}, {0, 8, 0});
        rotor.Add(blade.mesh(), {0, 0, 0}, {0, 0, b * 120.0f});
    }
    WindTurbineModel turbine;
    turbine.tower = std::move(tower).Finish("wind turbine", {.floorReach = 1.2f, .cornerReach = 0.06f});
    turbine.rotor = std::move(rotor).Take("wind turbine rotor");
    turbine.beacon.glow = std::move(beacon).Take("wind turbine beacon");
    turbine.beacon.points.push_back({-0.2f, axis + 0.82f, 1.4f});
    turbine.hub = {0, axis, -1.12f};
    turbine.hubAxis = {0, 0, 1};
    turbine.towerHeight = height;
    turbine.footRadius = foot;
    turbine.rotorRadius = length;
    return turbine;
}

SolarPanelModel MakeSolarPanel(uint64_t seed) {
    KitRandom rnd(seed ^ 0x501Aull);
    const float width = 1.7f, length = 1.0f, tilt = 30;
    const float seatHeight = 0.9f;  // the middle of the panel's back above the ground
    const Color metal = Mix(pal::kStone, pal::kWallLight, rnd.Range(0.2f, 0.5f));
    Assembly frame, panel;
    const float t = tilt * engine::kDegToRad;
    const float reach = length / 2 * std::cos(t), lift = length / 2 * std::sin(t);
    // Two trestles: a tall leg at the back, a short one at the front, on concrete feet, and a rail across.
    for (float x : {-width / 2 + 0.15f, width / 2 - 0.15f}) {
        for (float z : {-reach + 0.08f, reach - 0.08f}) {
            const float top = seatHeight + (z < 0 ? -lift : lift) * 0.84f - 0.04f;
            frame.Add(BevelBox({0.2f, 0.12f, 0.2f}, 0.03f, pal::kStone), {x, 0.06f, z});
            frame.Add(BevelBox({0.05f, top - 0.1f, 0.05f}, 0.01f, metal), {x, 0.1f + (top - 0.1f) / 2, z});
        }
        frame.Add(BevelBox({0.05f, 0.05f, 2 * reach}, 0.01f, metal), {x, seatHeight - 0.03f, 0}, {-tilt, 0, 0});
        frame.Add(
            Tube(std::vector<Vec3>{{x, 0.15f, -reach + 0.08f}, {x, seatHeight + lift * 0.7f - 0.1f, reach - 0.08f}},
                 0.018f, 5, metal.Scaled(0.9f)));
    }
    for (float z : {-reach * 0.6f, reach * 0.6f})
        frame.Add(BevelBox({width - 0.2f, 0.04f, 0.04f}, 0.01f, metal),
                  {0, seatHeight - 0.07f + (z < 0 ? -lift : lift) * 0.6f, z});
    // The panel, flat: a frame round a grid of cells, the glass up.
    panel.Add(BevelBox({width, 0.04f, length}, 0.01f, metal.Scaled(0.95f)), {0, 0.02f, 0});
    const int columns = 6, rows = 4;
    const Color cell = Mix(pal::kWater, pal::kInk, 0.55f);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const float cw = (width - 0.08f) / columns, cl = (length - 0.08f) / rows;
            panel.Add(BevelBox({cw - 0.02f, 0.012f, cl - 0.02f}, 0, cell.Scaled(rnd.Range(0.95f, 1.08f))),
                      {-width / 2 + 0.04f + (i + 0.5f) * cw, 0.046f, -length / 2 + 0.04f + (j + 0.5f) * cl});
        }
    // A glint along the upper edge, so that the glass reads as glass from afar.
    panel.Add(BevelBox({width - 0.1f, 0.01f, 0.03f}, 0, Mix(pal::kWater, pal::kWallLight, 0.6f)),
              {0, 0.05f, length / 2 - 0.06f});
    SolarPanelModel solar;
    solar.frame = std::move(frame).Finish("solar frame", {.floorReach = 0.4f, .cornerReach = 0.1f});
    solar.panel = std::move(panel).Take("solar panel");
    solar.panelSeat = {0, seatHeight, 0};
    solar.tiltDegrees = -tilt;
    solar.panelSize = {width, length};
    solar.footprint = {width + 0.1f, 2 * reach + 0.3f};
    return solar;
}

}  // namespace filiz
