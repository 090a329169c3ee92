#include "engine/render/render_frame.h"

#include <cmath>

namespace engine {

Vec3 SunDirection(float elevation, float azimuth) {
    const float e = elevation * kDegToRad;
    const float a = azimuth * kDegToRad;
    // From the sun towards the ground: the opposite of the point on the sky where the sun stands.
    const Vec3 towardsSun{std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
    return -towardsSun;
}

void RenderFrame::Clear() {
    cameras.clear();
    pointLights.clear();
    items.clear();
    lines.clear();
    sprites.clear();
    particles.clear();
    worldCanvases.clear();
    screenCanvases.clear();
}

}  // namespace engine
