#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

void LineRenderer::OnEnable() {
    world().System<RenderSystem>().Add(*this);
}

void LineRenderer::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

std::vector<Vec3> LineRenderer::DrawnPoints() const {
    std::vector<Vec3> points = positions;
    if (!useWorldSpace) {
        const Mat4 m = transform().RenderMatrix();
        for (Vec3& p : points) p = Vec3(m * Vec4(p, 1));
    }
    if (cornerRadius <= 0 || points.size() < 3 || loop) return points;
    // Each corner becomes a quadratic arc from a point on the leg before it to one on the leg after it.
    constexpr int kArcSteps = 8;
    std::vector<Vec3> out{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 prev = points[i - 1], corner = points[i], next = points[i + 1];
        const float inLength = glm::distance(prev, corner), outLength = glm::distance(corner, next);
        if (inLength < 1e-4f || outLength < 1e-4f) {
            out.push_back(corner);
            continue;
        }
        // At most half a leg, so that neighbouring arcs do not overlap.
        const float r = std::min({cornerRadius, inLength * 0.5f, outLength * 0.5f});
        const Vec3 from = corner + (prev - corner) * (r / inLength);
        const Vec3 to = corner + (next - corner) * (r / outLength);
        for (int k = 0; k <= kArcSteps; ++k) {
            const float t = static_cast<float>(k) / kArcSteps;
            out.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * corner + t * t * to);
        }
    }
    out.push_back(points.back());
    return out;
}

}  // namespace engine
