#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/camera_math.h"
#include "engine/render/render_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

using namespace engine;
using engine::uitest::UiFixture;

namespace {

/// Looks at what the render system holds between the interface's drawing and its own.
class FrameProbe : public WorldSystem {
public:
    using WorldSystem::WorldSystem;
    int Order() const override { return 500; }
    void Draw() override {
        const RenderFrame frame = world().System<RenderSystem>().BuildFrame();
        screenLists = frame.screenCanvases.size();
        worldLists = frame.worldCanvases.size();
    }
    size_t screenLists = 0, worldLists = 0;
};

}  // namespace

using WorldSpaceCanvas = UiFixture;

TEST_F(WorldSpaceCanvas, IsDrawnInItsPlaneAndClickedThroughTheCamera) {
    // A sign of 200 by 100 canvas units at a hundredth of a metre each, facing a camera five metres back.
    GameObject& sign = world.CreateObject("Sign");
    auto& c = sign.AddComponent<Canvas>();
    c.renderMode = CanvasRenderMode::WorldSpace;
    RequireRect(sign).sizeDelta = {200, 100};
    sign.transform().SetLocalPosition({1, 2, 0});
    sign.transform().SetLocalScale(Vec3(0.01f));
    GameObject& o = Element("press", {1, 1}, {0, 0}, {100, 50}, &sign);  // the top-right quarter
    o.AddComponent<UiImage>();
    int clicks = 0;
    auto connection = o.AddComponent<Button>().onClick.Connect([&] { ++clicks; });

    const Mat4 cameraWorld = glm::translate(Mat4(1), Vec3(1, 2, -5));
    const Mat4 viewProjection = PerspectiveMatrix(60, 1280.0f / 720, 0.1f, 100) * ViewMatrix(cameraWorld);
    ui().SetWorldCamera(viewProjection);
    Step();

    // The list's matrix carries canvas pixels into the world: the corners land on the sign's corners.
    ASSERT_EQ(ui().worldCanvasLists().size(), 1u);
    const WorldCanvasDraw& draw = ui().worldCanvasLists()[0];
    EXPECT_FALSE(draw.list.vertices.empty());
    const float ppu = c.worldPixelsPerUnit;
    const Vec3 low(draw.world * Vec4(0, 0, 0, 1)), high(draw.world * Vec4(200 * ppu, 100 * ppu, 0, 1));
    EXPECT_NEAR(glm::distance(low, Vec3(0, 1.5f, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(high, Vec3(2, 2.5f, 0)), 0, 1e-4f);
    EXPECT_TRUE(ui().drawList().vertices.empty());  // nothing of it on the screen list

    // Where the quarter appears on screen, a click presses it; the other quarters take nothing.
    auto toScreen = [&](Vec3 p) {
        const Vec4 clip = viewProjection * Vec4(p, 1);
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(1280, 720);
    };
    EXPECT_EQ(ui().Raycast(toScreen({1.5f, 2.25f, 0})), &o);
    EXPECT_EQ(ui().Raycast(toScreen({0.5f, 1.75f, 0})), nullptr);
    Click(toScreen({1.5f, 2.25f, 0}));
    EXPECT_EQ(clicks, 1);
    // Without a camera a world canvas takes no pointer.
    ui().ClearWorldCamera();
    Click(toScreen({1.5f, 2.25f, 0}));
    EXPECT_EQ(clicks, 1);
    // With none set, the main camera serves; each frame the lists go once to the render system.
    world.System<RenderSystem>().SetScreenSize({1280, 720});
    FrameProbe& probe = world.System<FrameProbe>();
    GameObject& eye = world.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetLocalPosition({1, 2, -5});
    const Camera& camera = eye.AddComponent<Camera>();
    Step();
    const Vec3 onScreen = camera.WorldToScreenPoint({1.5f, 2.25f, 0});
    Click(Vec2(onScreen));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(probe.screenLists, 1u);
    EXPECT_EQ(probe.worldLists, 1u);
}
