#pragma once
// The machines on the hill: the wind turbine and a solar panel on its frame. Each stands on y = 0 in its own
// frame: metres, front towards -z, origin at the middle of its foot.
#include <cstdint>

#include "art/models/town/light_group.h"
#include "engine/render/mesh.h"

namespace filiz {

/// A wind turbine of about 20 metres facing -z. The rotor is modelled about its hub at its own origin, blades in
/// the xy plane; set it at `hub` and turn it about `hubAxis`.
struct WindTurbineModel {
    engine::Mesh tower;  ///< foot, tower and nacelle
    engine::Mesh rotor;  ///< hub and three blades
    LightGroup beacon;   ///< the red warning light on the nacelle, lit at night
    engine::Vec3 hub{0};
    engine::Vec3 hubAxis{0, 0, 1};
    float towerHeight = 20.0f;  ///< metres, foot to the nacelle's axis
    float footRadius = 1.5f;    ///< metres
    float rotorRadius = 0;      ///< metres, hub to blade tip
};

[[nodiscard]] WindTurbineModel MakeWindTurbine(uint64_t seed);

/// A solar panel and the frame that holds it, facing -z. The panel is modelled about the middle of its back at its
/// own origin, lying flat (glass up, +y); placed at `panelSeat` and tilted by `tiltDegrees` about x it sits on the
/// frame, so an animation can raise it from the ground onto the frame.
struct SolarPanelModel {
    engine::Mesh frame;  ///< feet, legs and rails
    engine::Mesh panel;  ///< the panel's border and its cells
    engine::Vec3 panelSeat{0};
    float tiltDegrees = 0;      ///< about x; positive tips the glass towards -z (the sun's side)
    engine::Vec2 panelSize{0};  ///< width (x) and length (z, before the tilt) of the panel, metres
    engine::Vec2 footprint{0};  ///< width (x) and depth (z) that one frame with its panel takes on the ground
};

[[nodiscard]] SolarPanelModel MakeSolarPanel(uint64_t seed);

}  // namespace filiz
