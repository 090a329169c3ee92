/*
 * Checks which camera counts as the main one and how points travel between world, viewport and
 * pixels. The fixture's MakeCamera adds cameras to a World that is new for each test, and the
 * RenderSystem of that World supplies the screen size, which the tests set before asking for
 * pixels. Expected values come from the middle or the corner of the picture, where they can be
 * worked out by hand.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // Pass false for main to get a camera that Camera::main must pass over.
    Camera& MakeCamera(const std::string& name, bool main = true) {
        GameObject& o = world.CreateObject(name);
        if (main) o.tag = "MainCamera";
        return o.AddComponent<Camera>();
    }
    World world;
};

TEST_F(CameraTest, MainIsTheLastEnabledActiveCameraTaggedMain) {
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera& first = MakeCamera("first");
    Camera& second = MakeCamera("second");
    // Made last but not tagged, so being the newest is not enough to win.
    MakeCamera("overlay", false);
    EXPECT_EQ(Camera::main(world), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(world), &first);
    // Here the object is switched off and not the component; either one takes a camera out of the
    // choice.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
    // The first camera stays inactive from here on, so destroying the second leaves none.
    second.SetEnabled(true);
    EXPECT_EQ(Camera::main(world), &second);
    world.Destroy(second.gameObject());
    // The destroyed object is looked for only after a step.
    world.Step(0.016f);
    EXPECT_EQ(Camera::main(world), nullptr);
}

TEST_F(CameraTest, ScreenPointsRaysAndWorldPointsAgree) {
    world.System<RenderSystem>().SetScreenSize({1280, 720});
    Camera& cam = MakeCamera("eye");
    cam.transform().SetPosition({2, 3, -8});
    cam.transform().SetEulerAngles({15, 20, 0});
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        const Vec3 target{1, 0.5f, 4};
        const Vec3 screen = cam.WorldToScreenPoint(target);
        EXPECT_GT(screen.z, 0);
        // Back through the same pixel at the same depth lands on the point again.
        const Vec3 back = cam.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(back - target), 0, 1e-3f) << "ortho " << ortho;
        const Ray ray = cam.ScreenPointToRay(Vec2(screen));
        // Measured from the ray's origin and not the camera's position, since orthographic rays
        // start at different places.
        const Vec3 toTarget = target - ray.origin;
        // For a unit direction this is the sine of the angle between the two. It is also 0 for a
        // ray pointing straight away, which the dot product below rules out.
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, toTarget)) / glm::length(toTarget), 0, 1e-4f);
        EXPECT_GT(glm::dot(ray.direction, toTarget), 0);
    }
    // The loop ends with the orthographic setting on.
    cam.orthographic = false;
    // The view's centre looks straight ahead; the bottom left corner is pixel (0, 0).
    const Vec3 ahead = cam.transform().position() + cam.transform().forward() * 10.0f;
    const Vec3 centre = cam.WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 640, 0.01f);
    EXPECT_NEAR(centre.y, 360, 0.01f);
    // The z of a screen point is the distance ahead of the camera in world units.
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    const Vec3 corner = cam.ViewportToWorldPoint({0, 0, 10});
    const Vec3 cornerOnScreen = cam.WorldToScreenPoint(corner);
    EXPECT_NEAR(cornerOnScreen.x, 0, 0.01f);
    EXPECT_NEAR(cornerOnScreen.y, 0, 0.01f);
    // Above the centre on screen is up in the world; behind the camera reads negative.
    EXPECT_GT(cam.WorldToScreenPoint(ahead + cam.transform().up()).y, 360);
    EXPECT_LT(cam.WorldToScreenPoint(cam.transform().position() - cam.transform().forward()).z, 0);
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixels) {
    RenderSystem& system = world.System<RenderSystem>();
    system.SetScreenSize({800, 600});
    Camera& cam = MakeCamera("eye");
    cam.rect = {0.5f, 0, 0.5f, 0.5f};  // the bottom right quarter
    const Vec3 ahead = cam.transform().forward() * 5.0f;
    const Vec3 p = cam.WorldToScreenPoint(ahead);
    // The rect covers x from 400 to 800 and y from 0 to 300, so its middle is (600, 150).
    EXPECT_NEAR(p.x, 600, 0.01f);
    EXPECT_NEAR(p.y, 150, 0.01f);
    EXPECT_FLOAT_EQ(cam.aspect(), 400.0f / 300.0f);

    cam.rect = {0, 0, 1, 1};
    cam.targetTexture = system.CreateRenderTexture(256, 128);
    EXPECT_EQ(cam.TargetSize(), Vec2(256, 128));
    // Pixels now refer to the 256 wide texture and no longer to the 800 wide screen, so the middle
    // is 128.
    EXPECT_NEAR(cam.WorldToScreenPoint(ahead).x, 128, 0.01f);
}

}  // namespace
}  // namespace engine
