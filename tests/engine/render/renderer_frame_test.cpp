#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::testing {
namespace {

Mat4 At(Vec3 p) {
    return glm::translate(Mat4(1.0f), p);
}

class FrameDrawing : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (!renderer) return;
        frame = Frame();
        camera.world = At({0, 1, -10});
        frame.cameras.push_back(camera);
    }
    RenderFrame frame;
    CameraView camera;
    MeshPtr cube = MakeBox({1, 1, 1}, Color::Hex(0xB9814F));
};

TEST_F(FrameDrawing, StaticShadowsAreCachedAndStaticCellsCulled) {
    // A row of props every 30 m, each in a cell of its own, ahead of and behind the camera.
    for (int i = -5; i <= 5; ++i) frame.items.push_back({cube, At({0, 0.5f, i * 30.0f}), {}, true});
    frame.items.push_back({cube, At({0, 0.5f, 5}), {}, false});    // moves, in view
    frame.items.push_back({cube, At({0, 0.5f, -40}), {}, false});  // moves, behind the camera
    renderer->Render(frame);
    const RenderStats first = renderer->Stats();
    EXPECT_EQ(first.staticBatches, 11);
    EXPECT_EQ(first.shadowMapRedraws, 1);

    renderer->Render(frame);
    const RenderStats second = renderer->Stats();
    EXPECT_EQ(second.shadowMapRedraws, 0);
    // In view: the six static cells ahead, the moving cube and the sky; in the moving
    // shadow map: both moving cubes.
    const int64_t cubeTriangles = static_cast<int64_t>(cube->TriangleCount());
    EXPECT_EQ(second.triangles, (6 + 1 + 2) * cubeTriangles + 1);
    EXPECT_GT(second.cpuMilliseconds, 0);

    // Moving a static prop rebuilds the batches and their shadows once.
    frame.items[0].world = At({1, 0.5f, -150});
    renderer->Render(frame);
    EXPECT_EQ(renderer->Stats().shadowMapRedraws, 1);
    renderer->Render(frame);
    EXPECT_EQ(renderer->Stats().shadowMapRedraws, 0);
    // So does turning the sun.
    frame.environment.sunDirection = SunDirection(30, 100);
    renderer->Render(frame);
    EXPECT_EQ(renderer->Stats().shadowMapRedraws, 1);
}

TEST_F(FrameDrawing, AStaticShadowMapWiderThanItsLimitFollowsTheCamera) {
    RendererSettings settings;
    settings.maxStaticShadowExtent = 100;
    renderer = std::make_unique<Renderer>(settings);
    const auto meadow = MakeBox({1000, 0.2f, 1000}, Color::Hex(0x8BC34A));
    frame.items.push_back({meadow, At({0, -0.1f, 0}), {}, true});
    frame.items.push_back({cube, At({0, 0.5f, 0}), {}, true});
    renderer->Render(frame);
    EXPECT_EQ(renderer->Stats().shadowMapRedraws, 1);
    struct Step {
        float x;  ///< where the camera goes, metres
        int redraws;
    };
    // A quarter of the extent is 25 m from where the map was last centred.
    for (const Step& s : {Step{10, 0}, Step{20, 0}, Step{30, 1}, Step{50, 0}, Step{56, 1}}) {
        frame.cameras[0].world = At({s.x, 1, -10});
        renderer->Render(frame);
        EXPECT_EQ(renderer->Stats().shadowMapRedraws, s.redraws) << "camera at x " << s.x;
    }
    // The cube's shadow is still drawn where the map now lies; seen from straight above.
    frame.items[1].world = At({56, 0.5f, 0});
    frame.cameras[0].world = At({56, 12, 0}) * glm::mat4_cast(EulerToQuat({90, 0, 0}));
    renderer->Render(frame);
    const Image image = renderer->ReadPixels();
    const Vec3 sunDir = frame.environment.sunDirection;
    ASSERT_GT(sunDir.x, 0);  // the light goes towards +x and +z, so the shadow lies that way
    ASSERT_GT(sunDir.z, 0);
    const auto seen = [&](Vec3 p) {
        return Luma(Pixel(image, Project(frame.cameras[0], p, frame.width, frame.height)));
    };
    EXPECT_LT(seen({56.9f, 0, 0.9f}), seen({55, 0, -1}) * 0.85f);
}

TEST_F(FrameDrawing, StaticCastersBeyondTheShadowMapsReachAreNotDrawnIntoIt) {
    RendererSettings settings;
    settings.maxStaticShadowExtent = 100;
    const auto meadow = MakeBox({1000, 0.2f, 1000}, Color::Hex(0x8BC34A));
    frame.items.push_back({meadow, At({0, -0.1f, 0}), {}, true});
    frame.items.push_back({cube, At({0, 0.5f, 0}), {}, true});
    const auto drawn = [&] {
        renderer = std::make_unique<Renderer>(settings);
        renderer->Render(frame);
        EXPECT_EQ(renderer->Stats().shadowMapRedraws, 1);
        return renderer->Stats().triangles;
    };
    const int64_t near = drawn();
    // Out of the camera's view and 400 m off, far past the map's 50 m half-width round the camera.
    frame.items.push_back({cube, At({400, 0.5f, 0}), {}, true});
    EXPECT_EQ(drawn(), near);
}

TEST_F(FrameDrawing, TheWindowSizeMayChangeBetweenFrames) {
    frame.items.push_back({cube, At({0, 1, -5}), {}, false});
    for (Vec2 size : {Vec2(160, 120), Vec2(320, 240), Vec2(200, 100)}) {
        frame.width = static_cast<int>(size.x);
        frame.height = static_cast<int>(size.y);
        renderer->Render(frame);
        const Image image = renderer->ReadPixels();
        EXPECT_EQ(image.width, frame.width);
        EXPECT_EQ(image.height, frame.height);
        // The cube fills the middle of the view whatever the size.
        EXPECT_LT(Luma(Pixel(image, {frame.width / 2, frame.height / 2})), 200);
    }
}

TEST_F(FrameDrawing, CullingMaskLayersAndDistance) {
    frame.items.push_back({cube, At({0, 1, -5}), {}, false, 3});
    frame.cameras[0].cullingMask = ~(1u << 3);
    frame.cameras[0].clear = CameraView::Clear::SolidColor;
    frame.environment.sunShadows = false;
    renderer->Render(frame);
    EXPECT_EQ(renderer->Stats().triangles, 0);
    frame.cameras[0].cullingMask = 1u << 3;
    renderer->Render(frame);
    const auto cubeTriangles = static_cast<int64_t>(cube->TriangleCount());
    EXPECT_EQ(renderer->Stats().triangles, cubeTriangles);

    // Small props drop out beyond their distance, moving or static; the cube is 4.5 m from the camera.
    frame.cameras[0].cullingMask = ~0u;
    frame.items[0].cullDistance = 4;
    frame.items.push_back({cube, At({0, 1, -5}), {}, true, 0, 4});
    renderer->Render(frame);
    EXPECT_EQ(renderer->Stats().triangles, 0);
    frame.items[0].cullDistance = 5;
    frame.items[1].cullDistance = 5;
    renderer->Render(frame);
    EXPECT_EQ(renderer->Stats().triangles, 2 * cubeTriangles);
}

TEST_F(FrameDrawing, LinesParticlesAndCanvasesLandWhereTheyShould) {
    frame.environment.fog = false;
    frame.environment.sunShadows = false;
    frame.cameras[0].clear = CameraView::Clear::SolidColor;
    frame.cameras[0].clearColor = Color::Hex(0x000000);
    // A red line across the view at the camera's height, a green dot above it.
    frame.lines.push_back({{{-5, 1, 0}, {5, 1, 0}}, 0.3f, Color::Hex(0xFF0000)});
    frame.particles.push_back({{{{0, 3, 0}, Color::Hex(0x00FF00), 1.0f}}});
    // An interface card over the bottom left, clipped to its left half.
    CanvasDrawList card;
    card.AddQuad({10, 10}, {110, 60}, Color::Hex(0xFFFBF2), 0, {0, 0}, {1, 1}, {10, 10, 50, 50});
    frame.screenCanvases.push_back(&card);
    // A world canvas, 100 canvas pixels to the metre, standing at the left and facing the camera.
    CanvasDrawList sign;
    sign.AddQuad({0, 0}, {100, 100}, Color::Hex(0x4FC3E8));
    frame.worldCanvases.push_back({&sign, At({-4, 0, 0}) * glm::scale(Mat4(1.0f), Vec3(0.01f))});
    renderer->Render(frame);
    const Image image = renderer->ReadPixels();
    SavePng(image, "frame_effects.png");
    const int w = frame.width, h = frame.height;

    const Vec3 line = Pixel(image, Project(camera, {0, 1, 0}, w, h));
    EXPECT_GT(line.r, 200);
    EXPECT_LT(line.g, 40);
    const Vec3 dot = Pixel(image, Project(camera, {0, 3, 0}, w, h));
    EXPECT_GT(dot.g, 200);
    EXPECT_LT(Luma(Pixel(image, Project(camera, {0.45f, 3.45f, 0}, w, h))), 60) << "dots are round";
    EXPECT_LT(Luma(Pixel(image, Project(camera, {0, 2, 0}, w, h))), 10);

    const Vec3 inside = Pixel(image, {30, h - 30});
    EXPECT_GT(Luma(inside), 240);
    EXPECT_LT(Luma(Pixel(image, {90, h - 30})), 10) << "clipped away";
    const Vec3 signPixel = Pixel(image, Project(camera, {-3.5f, 0.5f, 0}, w, h));
    EXPECT_NEAR(signPixel.b, 0xE8, 6);
    EXPECT_NEAR(signPixel.r, 0x4F, 6);
}

TEST_F(FrameDrawing, TransparentSurfacesBlendBackToFrontOverOpaque) {
    frame.environment.fog = false;
    frame.environment.sunShadows = false;
    frame.cameras[0].clear = CameraView::Clear::SolidColor;
    MaterialParams wall;
    wall.unlit = true;
    wall.tint = Color::Hex(0x0000FF);
    MaterialParams glass;
    glass.unlit = true;
    glass.transparent = true;
    glass.tint = Color::Hex(0xFF0000, 0.5f);
    // Single-sided panes, so that each blends exactly once, wound to face the camera along -z.
    auto white = std::make_shared<Mesh>();
    for (Vec3 p : {Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)}) {
        white->vertices.push_back({p, {0, 0, -1}, Color{}});
    }
    white->indices = {0, 2, 1, 0, 3, 2};
    // Listed nearest first: the renderer must sort the panes itself.
    MaterialParams nearGlass = glass;
    nearGlass.tint = Color::Hex(0x00FF00, 0.5f);
    frame.items.push_back({white, At({0, 1, -6}), nearGlass});
    frame.items.push_back({white, At({0, 1, -4}), glass});
    frame.items.push_back({white, At({0, 1, 0}), wall});
    renderer->Render(frame);
    const Image image = renderer->ReadPixels();
    SavePng(image, "frame_transparent.png");
    const Vec3 c = Pixel(image, {frame.width / 2, frame.height / 2});
    // Blue behind, half covered by red, and that half covered by green.
    EXPECT_NEAR(c.g, 128, 4);
    EXPECT_NEAR(c.r, 64, 4);
    EXPECT_NEAR(c.b, 64, 4);
}

}  // namespace
}  // namespace engine::testing
