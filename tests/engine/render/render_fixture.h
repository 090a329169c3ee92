/*
 * Gives each drawing test its own window and renderer, a box mesh to draw, and helpers for judging
 * the result. A test fills the RenderFrame from Frame(), renders it and reads the picture back;
 * Project then finds the pixel for a world point, Pixel reads it and Luma reduces it to a
 * brightness.
 */
#pragma once
// A hidden window and a renderer for tests that draw; skips the test when no OpenGL ES 3 context can be made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera_math.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace engine::testing {

inline std::shared_ptr<Mesh> MakeBox(Vec3 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // a and b span the face with a x b = n, so the two triangles run counter-clockwise seen
        // from outside. Faces share no vertices, which keeps the normals flat: 24 vertices in all.
        const Vec3 a = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 b = glm::cross(n, a);
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (int i = 0; i < 4; ++i) {
            const float s = (i == 1 || i == 2) ? 1.0f : -1.0f;
            const float t = (i >= 2) ? 1.0f : -1.0f;
            mesh->vertices.push_back({(n + a * s + b * t) * h, n, color});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
    }
    return mesh;
}

class DrawingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        std::string error;
        window = Window::Open(options, error);
        // GTEST_SKIP returns from this SetUp alone, so a derived SetUp still runs on and must
        // check renderer first.
        if (!window) GTEST_SKIP() << "No OpenGL ES 3 context, drawing tests skipped: " << error;
        renderer = std::make_unique<Renderer>();
    }
    void TearDown() override {
        if (renderer) {
            EXPECT_EQ(renderer->TakeErrors(), "");
        }
        // The renderer goes before the window, while the OpenGL context it was made in still
        // exists.
        renderer.reset();
        window.reset();
    }

    [[nodiscard]] RenderFrame Frame() const {
        RenderFrame f;
        const Vec2 size = window->DrawableSize();
        f.width = static_cast<int>(size.x);
        f.height = static_cast<int>(size.y);
        return f;
    }

    /// Where a world point lands in a picture of `camera`, in pixels from the top left.
    static glm::ivec2 Project(const CameraView& camera, Vec3 world, int width, int height) {
        const Mat4 vp = ProjectionMatrix(camera, static_cast<float>(width) / height) * ViewMatrix(camera.world);
        const Vec4 clip = vp * Vec4(world, 1);
        const Vec2 ndc = Vec2(clip) / clip.w;
        // Picture rows count downwards while ndc.y points up: at height 240, ndc.y 0.5 gives row
        // 60.
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * width), static_cast<int>((0.5f - ndc.y * 0.5f) * height)};
    }

    static Vec3 Pixel(const Image& image, glm::ivec2 p) {
        // Four values a pixel, rows from the top; p must lie inside the image.
        const size_t i = (static_cast<size_t>(p.y) * image.width + p.x) * 4;
        return Vec3(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]);
    }

    static float Luma(Vec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace engine::testing
