#pragma once
// A group of lights that go on and off together: the meshes that glow while it is on, and the points its light
// comes from, both in the frame of the model that holds the group.
#include <vector>

#include "engine/render/mesh.h"

namespace filiz {

struct LightGroup {
    engine::Mesh glow;                 ///< drawn glowing while the group is on, plain while it is off
    std::vector<engine::Vec3> points;  ///< where a point light of the group sits
};

/// A flat screen or sign face for the interface to draw on: its centre, its size (width along `right`, height
/// along `up`) and the way it faces, all in the frame of the model that holds it.
struct ScreenRect {
    engine::Vec3 centre{0};
    engine::Vec2 size{0};
    engine::Vec3 normal{0, 0, -1};
    engine::Vec3 up{0, 1, 0};
};

}  // namespace filiz
