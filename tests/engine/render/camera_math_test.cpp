/*
 * Checks the camera matrices and the frustum built from them by pushing known points and boxes
 * through them. The view looks along +z, and the projection maps the near and far planes to depths
 * -1 and 1.
 */
#include "engine/render/camera_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CameraMath, ProjectionsMapNearAndFarToOpenGlDepth) {
    for (bool ortho : {false, true}) {
        CameraView c;
        c.orthographic = ortho;
        c.nearClip = 0.5f;
        c.farClip = 80;
        const Mat4 p = ProjectionMatrix(c, 16.0f / 9.0f);
        for (auto [z, depth] : {std::pair{0.5f, -1.0f}, std::pair{80.0f, 1.0f}}) {
            // The point is already in view space, so no view matrix is used. Dividing by w matters
            // for perspective and changes nothing for orthographic.
            const Vec4 clip = p * Vec4(0, 0, z, 1);
            EXPECT_NEAR(clip.z / clip.w, depth, 1e-4f) << "ortho " << ortho << " z " << z;
        }
    }
    // Looking along +z, +x lands on the right of the picture and +y at the top.
    CameraView c;
    const Mat4 vp = ProjectionMatrix(c, 1) * ViewMatrix(Mat4(1.0f));
    const Vec4 right = vp * Vec4(1, 0, 5, 1);
    const Vec4 up = vp * Vec4(0, 1, 5, 1);
    EXPECT_GT(right.x / right.w, 0);
    EXPECT_GT(up.y / up.w, 0);
}

TEST(CameraMath, ViewIgnoresScaleOfThePlacement) {
    Mat4 placed = glm::mat4_cast(EulerToQuat({20, 70, 0}));
    placed[3] = Vec4(3, 4, 5, 1);
    // Multiplying the scale on the right stretches the three axis columns and leaves the position
    // column alone.
    Mat4 scaled = placed * glm::scale(Mat4(1.0f), Vec3(2, 3, 4));
    const Mat4 a = ViewMatrix(placed), b = ViewMatrix(scaled);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-5f);
    }
    // A view matrix must carry the eye's own position to the origin.
    const Vec4 eye = a * Vec4(3, 4, 5, 1);
    EXPECT_NEAR(glm::length(Vec3(eye)), 0, 1e-5f);
}

TEST(CameraMath, FrustumKeepsWhatIsInViewAndDropsWhatIsNot) {
    CameraView c;
    c.fov = 60;
    c.nearClip = 0.1f;
    c.farClip = 100;
    const Frustum f = Frustum::FromMatrix(ProjectionMatrix(c, 1) * ViewMatrix(Mat4(1.0f)));
    struct Case {
        Bounds box;
        bool visible;
        const char* what;
    };
    // With a 60 degree view, half the width at z = 10 is 10 * tan(30) = 5.77, so the box from 5.5
    // to 7 crosses the edge. The wide box has no corner in view, which a test of corners alone
    // would miss.
    const Case cases[] = {
        {{{-1, -1, 9}, {1, 1, 11}}, true, "ahead"},
        {{{-1, -1, -11}, {1, 1, -9}}, false, "behind"},
        {{{-1, -1, 140}, {1, 1, 150}}, false, "beyond the far plane"},
        {{{30, -1, 9}, {32, 1, 11}}, false, "far to the right"},
        {{{-50, -1, 9}, {50, 1, 11}}, true, "wider than the view"},
        {{{5.5f, -1, 9}, {7, 1, 11}}, true, "straddling the right edge"},
        {{{-1, -1, -1}, {1, 1, 1}}, true, "around the eye"},
    };
    for (const Case& k : cases) EXPECT_EQ(f.Intersects(k.box), k.visible) << k.what;
    const auto corners = FrustumCorners(ProjectionMatrix(c, 1) * ViewMatrix(Mat4(1.0f)));
    // Corner 0 lies on the near plane and corner 7 on the far one, where rounding in the inverse
    // calls for a looser tolerance.
    EXPECT_NEAR(corners[0].z, 0.1f, 1e-3f);
    EXPECT_NEAR(corners[7].z, 100.0f, 0.05f);
}

}  // namespace
}  // namespace engine
