/*
 * Checks what RenderSystem collects from a world, mostly without drawing: a test creates objects
 * and components, calls BuildFrame and inspects the items, cameras, lights, lines, sprites and
 * canvases in the returned frame. No window or renderer is made, so these tests also run where no
 * OpenGL context is available. The later tests cover scenarios, stepping without a renderer and
 * what a scene change resets. A frame shows the world as it was when built, so a test builds a new
 * one after changing something.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "render_fixture.h"

namespace engine {
namespace {

// The leading :: is needed: inside namespace engine, plain testing means engine::testing, where
// MakeBox lives, and not GoogleTest's namespace.
class Gathering : public ::testing::Test {
protected:
    // Adds an object that draws the shared cube. A null material is accepted, and the returned
    // renderer stays owned by the world.
    MeshRenderer& Prop(const std::string& name, MaterialPtr material, Vec3 at = {0, 0, 0}) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        return o.AddComponent<MeshRenderer>(cube, std::move(material));
    }
    World world;
    MeshPtr cube = testing::MakeBox({1, 1, 1}, Color{});
};

TEST_F(Gathering, RenderersBecomeDrawItemsWithSharedMaterialsStaticsAndLayers) {
    RenderSystem& system = world.System<RenderSystem>();
    auto leaf = std::make_shared<Material>("leaf", Color::Hex(0x8BC34A));
    MeshRenderer& a = Prop("hedge", leaf, {1, 0, 0});
    MeshRenderer& b = Prop("tree", leaf, {3, 0, 0});
    b.gameObject().isStatic = true;
    b.gameObject().layer = 5;
    MeshRenderer& hidden = Prop("hidden", leaf);
    hidden.gameObject().SetActive(false);
    // Two ways of being left out: the object above is inactive, here only the component is
    // disabled. Of four props, two reach the frame, in the order they were created.
    Prop("off", leaf).SetEnabled(false);

    RenderFrame frame = system.BuildFrame();
    ASSERT_EQ(frame.items.size(), 2u);
    // Column 3 of the matrix holds the translation.
    EXPECT_EQ(frame.items[0].world[3], Vec4(1, 0, 0, 1));
    EXPECT_FALSE(frame.items[0].isStatic);
    EXPECT_TRUE(frame.items[1].isStatic);
    EXPECT_EQ(frame.items[1].layer, 5);

    // A rule recolours the shared material: both renderers follow it.
    leaf->color = Color::Hex(0xF0705A);
    frame = system.BuildFrame();
    EXPECT_EQ(frame.items[0].material.tint, Color::Hex(0xF0705A));
    EXPECT_EQ(frame.items[1].material.tint, Color::Hex(0xF0705A));
    // Recolouring one renderer's own copy leaves the other alone.
    a.material().color = Color::Hex(0x4FC3E8);
    frame = system.BuildFrame();
    EXPECT_EQ(frame.items[0].material.tint, Color::Hex(0x4FC3E8));
    EXPECT_EQ(frame.items[1].material.tint, Color::Hex(0xF0705A));
    EXPECT_EQ(b.sharedMaterial(), leaf);

    // Transparent surfaces cast no shadow; shadow switches pass through.
    leaf->transparent = true;
    a.receiveShadows = false;
    frame = system.BuildFrame();
    EXPECT_FALSE(frame.items[1].material.castShadows);
    EXPECT_FALSE(frame.items[0].material.receiveShadows);
}

TEST_F(Gathering, CamerasInDepthOrderAndTheSunFromADirectionalLight) {
    RenderSystem& system = world.System<RenderSystem>();
    GameObject& mainObject = world.CreateObject("main");
    mainObject.tag = "MainCamera";
    Camera& main = mainObject.AddComponent<Camera>();
    main.depth = 1;
    Camera& closeUp = world.CreateObject("close-up").AddComponent<Camera>();
    // Created second but lower in depth, so it must come first in the frame; its clear flag is how
    // the test recognises it.
    closeUp.depth = -1;
    closeUp.clearFlags = Camera::ClearFlags::SolidColor;

    GameObject& sunObject = world.CreateObject("sun");
    sunObject.transform().SetEulerAngles({50, 30, 0});
    Light& sun = sunObject.AddComponent<Light>(Light::Type::Directional);
    sun.intensity = 1.4f;
    // Ten lamps along a street; the eight nearest the main camera are drawn.
    for (int i = 0; i < 10; ++i) {
        GameObject& lamp = world.CreateObject("lamp");
        lamp.transform().SetPosition({0, 4, 10.0f * i});
        lamp.AddComponent<Light>();
    }
    // The lamps stand at z = 0, 10, ... 90. Seen from z = 95 the eight nearest are those from 90
    // down to 20, so the ones at 0 and 10 drop out.
    mainObject.transform().SetPosition({0, 2, 95});

    const RenderFrame frame = system.BuildFrame();
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].clear, CameraView::Clear::SolidColor);
    EXPECT_EQ(frame.cameras[1].clear, CameraView::Clear::Sky);
    // The directional light takes over the environment's sun, its forward axis giving the
    // direction, and does not count among the point lights.
    EXPECT_NEAR(glm::length(frame.environment.sunDirection - sunObject.transform().forward()), 0, 1e-5f);
    EXPECT_FLOAT_EQ(frame.environment.sunIntensity, 1.4f);
    ASSERT_EQ(frame.pointLights.size(), 8u);
    for (const PointLight& l : frame.pointLights) EXPECT_GE(l.position.z, 20) << "the far lamps are left out";
}

TEST_F(Gathering, LinesSpritesScenariosAndCanvases) {
    RenderSystem& system = world.System<RenderSystem>();
    GameObject& path = world.CreateObject("path");
    path.transform().SetPosition({10, 0, 0});
    LineRenderer& line = path.AddComponent<LineRenderer>();
    line.positions = {{0, 0, 0}, {0, 0, 5}};
    // The positions are now relative to the object, so its x of 10 is added and the second point
    // becomes (10, 0, 5).
    line.useWorldSpace = false;
    line.startWidth = 0.4f;
    line.endWidth = 0.1f;
    path.AddComponent<SpriteRenderer>().billboard = true;
    CanvasDrawList hud;
    system.SubmitCanvas(hud);

    RenderFrame frame = system.BuildFrame();
    ASSERT_EQ(frame.lines.size(), 1u);
    EXPECT_EQ(frame.lines[0].points[1], Vec3(10, 0, 5));
    EXPECT_FLOAT_EQ(frame.lines[0].endWidth, 0.1f);
    // Without a material the line has the default colour; with one, below, it takes the material's
    // colour, alpha included.
    EXPECT_EQ(frame.lines[0].color, Color{});
    line.material = std::make_shared<Material>("path", Color::Hex(0xFFC94D, 0.5f));
    EXPECT_EQ(system.BuildFrame().lines[0].color, Color::Hex(0xFFC94D, 0.5f));
    ASSERT_EQ(frame.sprites.size(), 1u);
    EXPECT_TRUE(frame.sprites[0].billboard);
    ASSERT_EQ(frame.screenCanvases.size(), 1u);
    // Canvases are for one frame: drawing clears them, with or without a renderer.
    system.Draw();
    EXPECT_TRUE(system.BuildFrame().screenCanvases.empty());

    Environment night;
    night.skyTop = Color::Hex(0x101A3C);
    night.stars = 1;
    system.AddScenario("night", night);
    EXPECT_TRUE(system.SetScenario("night"));
    EXPECT_EQ(system.environment().skyTop, Color::Hex(0x101A3C));
    EXPECT_EQ(system.scenario(), "night");
    LogCapture log;
    // An unknown name returns false, logs a warning that contains it and leaves the current
    // scenario in force.
    EXPECT_FALSE(system.SetScenario("dusk"));
    EXPECT_TRUE(log.Contains("dusk", LogLevel::Warning));
    EXPECT_EQ(system.scenario(), "night");
}

TEST_F(Gathering, AWorldWithoutARendererStepsAndDrawsNothing) {
    world.CreateObject("eye").AddComponent<Camera>();
    Prop("box", nullptr);
    // Capturing starts after the setup, so only errors logged while stepping count.
    LogCapture log;
    for (int i = 0; i < 3; ++i) world.Step(0.016f);
    EXPECT_EQ(world.System<RenderSystem>().lastStats().drawCalls, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Gathering, EachSceneStartsFromTheDefaultLighting) {
    int builds = 0;
    // The build function runs when the scene loads and registers its scenario with the world's
    // RenderSystem.
    world.catalog().Add({"Street", nullptr, [&](World& w, const std::shared_ptr<void>&) {
                             ++builds;
                             Environment night;
                             night.stars = 1;
                             w.System<RenderSystem>().AddScenario("night", night);
                         }});
    // A scene may have no build function; this one adds no lighting, so whatever remains after
    // loading it would come from Street.
    world.catalog().Add({"Kitchen", nullptr, nullptr});
    ASSERT_TRUE(world.LoadSceneNow("Street"));
    RenderSystem& system = world.System<RenderSystem>();
    ASSERT_TRUE(system.SetScenario("night"));
    EXPECT_EQ(system.environment().stars, 1);
    ASSERT_TRUE(world.LoadSceneNow("Kitchen"));
    // The same RenderSystem is used across both scenes, but loading has reset its environment and
    // scenario name and dropped the scenarios Street added.
    EXPECT_EQ(system.environment().stars, 0);
    EXPECT_EQ(system.scenario(), "");
    LogCapture log;
    EXPECT_FALSE(system.SetScenario("night"));
    // Street was built once, by its own load; loading Kitchen did not run it again.
    EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace engine
