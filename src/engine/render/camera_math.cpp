/*
 * Builds view and projection matrices and derives culling planes and corner points from their
 * product. ProjectionMatrix picks the perspective or orthographic form from the camera's settings.
 * Both map near to -1 and far to 1, which FromMatrix and FrustumCorners rely on.
 */
#include "engine/render/camera_math.h"

#include <cmath>

namespace engine {

Mat4 ViewMatrix(const Mat4& cameraWorld) {
    const Vec3 x = glm::normalize(Vec3(cameraWorld[0]));
    const Vec3 y = glm::normalize(Vec3(cameraWorld[1]));
    const Vec3 z = glm::normalize(Vec3(cameraWorld[2]));
    Mat4 rigid(1.0f);
    rigid[0] = Vec4(x, 0);
    rigid[1] = Vec4(y, 0);
    rigid[2] = Vec4(z, 0);
    rigid[3] = cameraWorld[3];
    return glm::inverse(rigid);
}

// Written out rather than taken from glm, whose clip-space depth depends on project-wide macros.
Mat4 PerspectiveMatrix(float fovDegrees, float aspect, float n, float f) {
    const float t = 1.0f / std::tan(fovDegrees * kDegToRad * 0.5f);
    Mat4 p(0.0f);
    p[0][0] = t / aspect;
    p[1][1] = t;
    // With n = 1 and f = 3 this is 2 and the offset below is -3: z = 1 gives -1 / 1 = -1, and z =
    // 3 gives 3 / 3 = 1.
    p[2][2] = (f + n) / (f - n);
    p[2][3] = 1.0f;
    p[3][2] = -2.0f * f * n / (f - n);
    return p;
}

Mat4 OrthographicMatrix(float halfHeight, float aspect, float n, float f) {
    Mat4 p(1.0f);
    p[0][0] = 1.0f / (halfHeight * aspect);
    p[1][1] = 1.0f / halfHeight;
    p[2][2] = 2.0f / (f - n);
    p[3][2] = -(f + n) / (f - n);
    return p;
}

Mat4 ProjectionMatrix(const CameraView& c, float aspect) {
    return c.orthographic ? OrthographicMatrix(c.orthographicSize, aspect, c.nearClip, c.farClip)
                          : PerspectiveMatrix(c.fov, aspect, c.nearClip, c.farClip);
}

Frustum Frustum::FromMatrix(const Mat4& m) {
    // glm indexes by column first, so the rows are gathered by hand. A point is inside when -w <=
    // x <= w, which makes r3 + r0 and r3 - r0 the left and right planes; y and z follow alike.
    const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    Frustum f;
    f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vec4& p : f.planes) p /= glm::length(Vec3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& p : planes) {
        // The box corner furthest along the plane's normal; if even that is behind the plane, the
        // whole box is.
        const Vec3 far{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
        if (glm::dot(Vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

std::array<Vec3, 8> FrustumCorners(const Mat4& viewProjection) {
    const Mat4 inv = glm::inverse(viewProjection);
    std::array<Vec3, 8> out{};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose x, y and depth, so corner 5 is right, bottom, far.
        const Vec4 ndc{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f};
        const Vec4 w = inv * ndc;
        out[i] = Vec3(w) / w.w;
    }
    return out;
}

}  // namespace engine
