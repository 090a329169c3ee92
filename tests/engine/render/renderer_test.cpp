#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

Mat4 LookAt(Vec3 from, Vec3 to) {
    Mat4 m = glm::mat4_cast(LookRotation(to - from));
    m[3] = Vec4(from, 1);
    return m;
}

Mat4 At(Vec3 p) {
    Mat4 m(1.0f);
    m[3] = Vec4(p, 1);
    return m;
}

class SceneDrawing : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (!renderer) return;
        frame = Frame();
        camera.world = LookAt({7, 5, -10}, {0, 1, 0});
        camera.fov = 60;
        frame.cameras.push_back(camera);
        frame.environment.fogStart = 15;
        frame.environment.fogEnd = 70;
        frame.items.push_back({ground, Mat4(1.0f), {}, true});
        frame.items.push_back({box, At({0, 1, 0}), {}, false});
    }

    Image Draw() {
        renderer->Render(frame);
        return renderer->ReadPixels();
    }
    glm::ivec2 At2(Vec3 world) const { return Project(camera, world, frame.width, frame.height); }

    MeshPtr ground = [] {
        auto m = MakeBox({200, 0.2f, 200}, Color::Hex(0xE8D9C0));
        for (Vertex& v : m->vertices) v.position.y -= 0.1f;
        return m;
    }();
    MeshPtr box = MakeBox({2, 2, 2}, Color::Hex(0xFBF3E4));
    RenderFrame frame;
    CameraView camera;
};

TEST_F(SceneDrawing, LitBoxOnPlaneUnderSkyWithShadowLightAndFog) {
    const Image lit = Draw();
    ASSERT_EQ(lit.width, frame.width);
    ASSERT_EQ(lit.height, frame.height);
    SavePng(lit, "scene_day.png");

    // The sky: blue overhead, close to the designers' colour, lighter towards the horizon.
    const Vec3 top = Pixel(lit, {frame.width / 2, 2});
    EXPECT_GT(top.b, top.r + 40) << top.r << " " << top.g << " " << top.b;
    const Vec3 sunSide = Pixel(lit, At2({-0.2f, 1.2f, -1.0f}));   // faces -z, towards the sun
    const Vec3 shadeSide = Pixel(lit, At2({1.0f, 1.2f, -0.2f}));  // faces +x, away from it
    EXPECT_GT(Luma(sunSide), Luma(shadeSide) + 25) << Luma(sunSide) << " vs " << Luma(shadeSide);
    // Shade is tinted by the cool sky, never black.
    EXPECT_GT(Luma(shadeSide), 60);
    EXPECT_GT(shadeSide.b / shadeSide.r, sunSide.b / sunSide.r + 0.05f);

    // The box's shadow falls away from the sun; ground beside it is in full sun.
    const Vec3 shadowed = Pixel(lit, At2({1.4f, 0, 1.6f}));
    const Vec3 open = Pixel(lit, At2({-2.5f, 0, -2.5f}));
    EXPECT_LT(Luma(shadowed), Luma(open) * 0.8f) << Luma(shadowed) << " vs " << Luma(open);

    // Fog takes the far ground to the horizon's colour.
    const Vec3 fogColour = Vec3(0xE4, 0xF4, 0xFB);
    const Vec3 far = Pixel(lit, At2({-20, 0, 120}));
    EXPECT_LT(glm::length(far - fogColour), 6) << far.r << " " << far.g << " " << far.b;
    EXPECT_GT(glm::length(open - fogColour), 30);

    // A point light makes a warm pool on the ground nearby and leaves ground beyond its range alone.
    frame.pointLights.push_back({{-3, 0.8f, -3}, Color::Hex(0xFF8A30), 2.0f, 3.0f});
    frame.environment.sunIntensity = 0.4f;
    const Image dim = [&] {
        auto f = frame;
        f.pointLights.clear();
        renderer->Render(f);
        return renderer->ReadPixels();
    }();
    const Image pooled = Draw();
    SavePng(pooled, "scene_point_light.png");
    const Vec3 under = Pixel(pooled, At2({-3, 0, -3})) - Pixel(dim, At2({-3, 0, -3}));
    EXPECT_GT(under.r, 40);
    EXPECT_GT(under.r, under.b + 25);
    const Vec3 beyond = Pixel(pooled, At2({3, 0, -6})) - Pixel(dim, At2({3, 0, -6}));
    EXPECT_LT(glm::length(beyond), 2);
}

// Static and moving things are drawn nearest first, together: whichever is nearer shows, in whatever order
// the frame lists them.
TEST_F(SceneDrawing, TheNearerOfAStaticAndAMovingThingShowsInEitherOrder) {
    const MeshPtr wall = MakeBox({3, 3, 0.2f}, Color::Hex(0xE03020));
    const MeshPtr cube = MakeBox({1, 1, 1}, Color::Hex(0x2050E0));
    const Vec3 toCamera = glm::normalize(Vec3(camera.world[3]) - Vec3(0, 1, 0));
    struct Case {
        bool wallNearer;
        bool wallFirst;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        frame.items.resize(2);
        frame.items[1].mesh = box;
        frame.items[1].world = At({0, -20, 0});  // out of the way
        const Vec3 near = Vec3(0, 1, 0) + toCamera * 3.0f, far = Vec3(0, 1, 0);
        Mat4 wallAt = LookAt(c.wallNearer ? near : far, Vec3(camera.world[3]));
        Mat4 cubeAt = At(c.wallNearer ? far : near);
        const DrawItem staticWall{wall, wallAt, {}, true};
        const DrawItem movingCube{cube, cubeAt, {}, false};
        frame.items.push_back(c.wallFirst ? staticWall : movingCube);
        frame.items.push_back(c.wallFirst ? movingCube : staticWall);
        const Vec3 seen = Pixel(Draw(), At2(near));
        SCOPED_TRACE(::testing::Message() << "wall nearer " << c.wallNearer << ", listed first " << c.wallFirst);
        if (c.wallNearer) {
            EXPECT_GT(seen.r, seen.b + 40);
        } else {
            EXPECT_GT(seen.b, seen.r + 40);
        }
    }
}

// The backs of closed shapes are left out of the picture. A mirrored shape, a two-sided sheet seen from behind and
// a mesh too large for 16-bit indices still show, static or moving; a one-sided sheet seen from behind does not.
TEST_F(SceneDrawing, BacksAreLeftOutButMirroredTwoSidedAndLargeMeshesShow) {
    const Vec3 spot{0, 1, 0};
    const Color red = Color::Hex(0xE03020);
    const MeshPtr box = MakeBox({1.5f, 1.5f, 1.5f}, red);
    const auto sheet = [&](bool twoSided) {
        // Its front faces away from the camera: (b - a) x (c - a) points along `away`.
        const Vec3 away = glm::normalize(spot - Vec3(camera.world[3]));
        const Vec3 u = glm::normalize(glm::cross(Vec3(0, 1, 0), away)), v = glm::cross(away, u);
        auto m = std::make_shared<Mesh>();
        for (const Vec3& corner : {-u - v, u - v, u + v, -u + v}) m->vertices.push_back({corner, away, red});
        m->indices = {0, 1, 2, 0, 2, 3};
        m->twoSided = twoSided;
        return m;
    };
    auto large = std::make_shared<Mesh>();
    const MeshPtr pebble = MakeBox({0.05f, 0.05f, 0.05f}, Color::Hex(0x2050E0));
    while (large->vertices.size() <= 70000) large->Append(*pebble, At({0, -30, 0}));
    large->Append(*box, At(spot));  // the part in view comes last, past 16-bit indices' reach
    const Mat4 mirrored = glm::scale(At(spot), Vec3(-1, 1, 1));
    struct Case {
        const char* what;
        MeshPtr mesh;
        Mat4 world;
        bool shows;
    };
    const Case cases[] = {
        {"mirrored box", box, mirrored, true},
        {"two-sided sheet from behind", sheet(true), At(spot), true},
        {"one-sided sheet from behind", sheet(false), At(spot), false},
        {"mesh of 70,000 vertices", large, Mat4(1.0f), true},
    };
    frame.items.resize(1);  // the ground alone
    for (const Case& c : cases) {
        for (const bool isStatic : {true, false}) {
            frame.items.resize(1);
            frame.items.push_back({c.mesh, c.world, {}, isStatic});
            const Vec3 seen = Pixel(Draw(), At2(spot));
            SCOPED_TRACE(::testing::Message() << c.what << (isStatic ? ", static" : ", moving"));
            EXPECT_EQ(seen.r > seen.g + 80, c.shows) << seen.r << " " << seen.g << " " << seen.b;
        }
    }
}

TEST_F(SceneDrawing, EmissionGlowsInTheDarkAndUnlitIgnoresLight) {
    frame.environment.sunIntensity = 0;
    frame.environment.ambientIntensity = 0.05f;
    frame.environment.fog = false;
    frame.items[1].material.emission = Color::Hex(0xFFD98A);
    frame.items[1].material.emissionIntensity = 1;
    const Image glowing = Draw();
    const Vec3 face = Pixel(glowing, At2({-0.2f, 1.2f, -1.0f}));
    EXPECT_GT(face.r, 200);
    EXPECT_LT(Luma(Pixel(glowing, At2({-2.5f, 0, -2.5f}))), 40);

    frame.items[1].material = {};
    frame.items[1].material.unlit = true;
    frame.items[1].material.tint = Color::Hex(0x1FA193);
    const Image unlit = Draw();
    // Unlit surfaces show vertex colour times tint exactly, converted through linear light and back.
    const Vec3 expected = Vec3(0xFB * 0x1F, 0xF3 * 0xA1, 0xE4 * 0x93) / 255.0f;
    EXPECT_LT(glm::length(Pixel(unlit, At2({-0.2f, 1.2f, -1.0f})) - expected), 8);
}

TEST_F(SceneDrawing, RenderTextureShowsUpRightOnASprite) {
    // A picture blue below and red above, made by two cameras into one texture.
    const TextureId picture = renderer->CreateRenderTexture(64, 32);
    CameraView below;
    below.target = picture;
    below.clear = CameraView::Clear::SolidColor;
    below.clearColor = Color::Hex(0x2040FF);
    below.cullingMask = 0;
    CameraView above = below;
    above.viewport = {0, 0.5f, 1, 0.5f};
    above.clearColor = Color::Hex(0xFF2020);
    // Listed after the window's camera: texture cameras still draw first.
    frame.cameras.push_back(below);
    frame.cameras.push_back(above);
    SpriteItem sprite;
    sprite.world = At({1, 3.2f, -4});
    sprite.billboard = true;
    sprite.size = {2, 1};
    sprite.texture = picture;
    frame.sprites.push_back(sprite);
    const Image shown = Draw();
    SavePng(shown, "scene_render_texture.png");

    const Image direct = renderer->ReadPixels(picture);
    ASSERT_EQ(direct.width, 64);
    EXPECT_GT(Pixel(direct, {32, 4}).r, 200);
    EXPECT_GT(Pixel(direct, {32, 28}).b, 200);

    const glm::ivec2 centre = At2({1, 3.2f, -4});
    const Vec3 upper = Pixel(shown, centre + glm::ivec2(0, -6));
    const Vec3 lower = Pixel(shown, centre + glm::ivec2(0, 6));
    EXPECT_GT(upper.r, 200);
    EXPECT_LT(upper.b, 100);
    EXPECT_GT(lower.b, 200);
    EXPECT_LT(lower.r, 100);
}

}  // namespace
}  // namespace engine::testing
