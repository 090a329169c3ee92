/*
 * Draws a small street through World and RenderSystem and judges it by the pixels read back. The
 * fixture attaches the renderer to the world's RenderSystem and places a camera, a ground and a
 * house; each test adds its own objects, steps the world, which also draws, and only then reads
 * pixels. One test compares a night and a day scenario of the same scene, the other a top view
 * drawn into a texture.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

class WorldDrawing : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // When no window could be opened the base SetUp has only marked the test as skipped and
        // returned, so system and camera stay null here.
        if (!renderer) return;
        system = &world.System<RenderSystem>();
        system->AttachRenderer(renderer.get());
        system->SetScreenSize(window->DrawableSize());
        GameObject& eye = world.CreateObject("eye");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 3, -9});
        eye.transform().LookAt({0, 1, 0});
        camera = &eye.AddComponent<Camera>();
        GameObject& ground = world.CreateObject("ground");
        ground.isStatic = true;
        // The slab is 0.2 m thick and centred at -0.1, so its top is y = 0, the height the tests
        // sample as street.
        ground.AddComponent<MeshRenderer>(MakeBox({60, 0.2f, 60}, Color::Hex(0xB8B5AE)))
            .gameObject()
            .transform()
            .SetPosition({0, -0.1f, 0});
        GameObject& house = world.CreateObject("house");
        house.isStatic = true;
        house.transform().SetPosition({0, 1.5f, 2});
        // Three metres high and deep around (0, 1.5, 2): it stands on the ground with its front at
        // z = 0.5.
        house.AddComponent<MeshRenderer>(MakeBox({4, 3, 3}, Color::Hex(0xFBF3E4)));
    }
    Vec3 PixelAt(const Image& image, Vec3 world) const {
        const Vec3 s = camera->WorldToScreenPoint(world);
        // The screen point's y counts up from the bottom and image rows count down from the top,
        // so y 0 maps to row 239 of a 240-pixel picture.
        return Pixel(image, {static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y)});
    }

    World world;
    RenderSystem* system = nullptr;
    Camera* camera = nullptr;
};

TEST_F(WorldDrawing, NightScenarioWithLampPoolLitWindowAndSparks) {
    Environment night;
    night.skyTop = Color::Hex(0x101A3C);
    night.skyHorizon = Color::Hex(0x35467A);
    night.fogColor = Color::Hex(0x35467A);
    night.stars = 1;
    night.sunDirection = SunDirection(35, 120);
    night.sunColor = Color::Hex(0x9FB2E8);
    night.sunIntensity = 0.25f;
    night.ambientSky = Color::Hex(0x4A5C9A);
    night.ambientEquator = Color::Hex(0x2E3A66);
    night.ambientGround = Color::Hex(0x2A2A40);
    system->AddScenario("night", night);
    system->AddScenario("day", Environment{});
    ASSERT_TRUE(system->SetScenario("night"));

    // A lit window on the house front, and a lamp's pool on the street before it.
    auto glow = std::make_shared<Material>("window", Color::Hex(0xFFD98A));
    glow->emission = Color::Hex(0xFFD98A);
    // The glow does not depend on the weak night light, so the pane's red can be expected above
    // 220.
    glow->emissionIntensity = 1;
    GameObject& pane = world.CreateObject("window");
    pane.transform().SetPosition({1, 1.7f, 0.45f});
    pane.AddComponent<MeshRenderer>(MakeBox({0.8f, 0.8f, 0.1f}, Color{}), glow);
    GameObject& lamp = world.CreateObject("lamp");
    lamp.transform().SetPosition({-2, 2.5f, -2});
    Light& light = lamp.AddComponent<Light>();
    light.intensity = 2.5f;
    light.range = 5;
    ParticleSystem& sparks = world.CreateObject("sparks").AddComponent<ParticleSystem>();
    sparks.transform().SetPosition({2.5f, 0.2f, -3});
    // Turns forward to point straight up.
    sparks.transform().SetEulerAngles({-90, 0, 0});
    sparks.startColor = Color::Hex(0xFFC94D);
    sparks.rateOverTime = 60;

    // A third of a second, time for about 20 sparks at 60 a second.
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 30);
    EXPECT_GT(system->lastStats().drawCalls, 0);
    const Image night1 = renderer->ReadPixels();
    SavePng(night1, "world_night.png");

    const Vec3 sky = Pixel(night1, {5, 2});
    EXPECT_LT(Luma(sky), 70);
    EXPECT_GT(sky.b, sky.r + 20);
    // The pane's front is at z = 0.45 - 0.05 = 0.4, so this point lies just before it.
    const Vec3 window = PixelAt(night1, {1, 1.7f, 0.39f});
    EXPECT_GT(window.r, 220);
    const Vec3 pool = PixelAt(night1, {-2, 0, -2});
    // The lamp reaches 5 m. The pool point is 2.5 m below it, while this one is about 6.7 m away
    // and gets none of its light.
    const Vec3 street = PixelAt(night1, {3.5f, 0, -5});
    EXPECT_GT(Luma(pool), Luma(street) + 40) << Luma(pool) << " vs " << Luma(street);

    ASSERT_TRUE(system->SetScenario("day"));
    world.Step(1.0f / 30);
    const Image day = renderer->ReadPixels();
    SavePng(day, "world_day.png");
    // The same corner pixel as at night, so only the change of scenario can account for the
    // difference.
    EXPECT_GT(Luma(Pixel(day, {5, 2})), Luma(sky) + 80);
}

TEST_F(WorldDrawing, ACameraIntoATextureDrawsFirstAndTheWindowSeesNoDifference) {
    GameObject& mirrorEye = world.CreateObject("mirror eye");
    mirrorEye.transform().SetPosition({0, 20, 0});
    mirrorEye.transform().SetEulerAngles({90, 0, 0});
    Camera& top = mirrorEye.AddComponent<Camera>();
    top.depth = 5;  // after the main camera in depth, but its texture is drawn first
    top.orthographic = true;
    // The view is 16 m high, so the 64-pixel texture has 4 pixels to the metre and the house
    // centre, 2 m off, lies 8 rows above the middle.
    top.orthographicSize = 8;
    top.targetTexture = system->CreateRenderTexture(64, 64);
    world.Step(1.0f / 30);
    const Image map = renderer->ReadPixels(top.targetTexture);
    ASSERT_EQ(map.width, 64);
    SavePng(map, "world_map.png");
    // Seen from above: the house roof in the middle, the ground around it.
    const Vec3 roof = Pixel(map, {32, 32 - 8});  // the house stands 2 m towards +z, the map's top
    // 28 pixels from the centre each way is 7 m out, clear of the house.
    const Vec3 ground = Pixel(map, {4, 60});
    EXPECT_GT(Luma(roof), Luma(ground) + 10) << Luma(roof) << " vs " << Luma(ground);
    // The main camera is still the tagged one, although the other has the higher depth.
    EXPECT_EQ(Camera::main(world), camera);
}

}  // namespace
}  // namespace engine::testing
