#pragma once
// Matrices and tests for views. Clip space is OpenGL's, with depth from -1 at the near plane to 1 at the far one;
// views look along their +z (left-handed).
#include <array>

#include "engine/core/math.h"
#include "engine/render/render_frame.h"

namespace engine {

/// The inverse of a camera's placement, with its scale taken out so that a scaled parent does not squash the view.
Mat4 ViewMatrix(const Mat4& cameraWorld);
Mat4 PerspectiveMatrix(float fovDegrees, float aspect, float nearClip, float farClip);
Mat4 OrthographicMatrix(float halfHeight, float aspect, float nearClip, float farClip);
Mat4 ProjectionMatrix(const CameraView& camera, float aspect);

/// The planes of a view volume, pointing inwards.
struct Frustum {
    std::array<Vec4, 6> planes{};
    static Frustum FromMatrix(const Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane; a box near a corner may pass.
    [[nodiscard]] bool Intersects(const Bounds& b) const;
};

/// The eight corners of the volume that `viewProjection` maps to clip space, near face first.
std::array<Vec3, 8> FrustumCorners(const Mat4& viewProjection);

}  // namespace engine
