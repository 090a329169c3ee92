/*
 * Registers the camera with the render system and converts points between world, viewport and
 * screen. The conversions to the screen go through the view and projection matrices, and those
 * back from it invert their product to get a ray. The screen variants only add the step between
 * target pixels and fractions of rect. View() gathers the settings that both the projection and
 * the renderer read.
 */
#include "engine/render/camera.h"

#include "engine/render/camera_math.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::main(World& world) {
    RenderSystem* system = world.FindSystem<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    world().System<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

Vec2 Camera::TargetSize() const {
    return world().System<RenderSystem>().TargetSize(targetTexture);
}

Vec2 Camera::PixelSize() const {
    const Vec2 t = TargetSize();
    // At least one pixel each way, so aspect() does not divide by zero when the target or the
    // viewport has no height.
    return {std::max(1.0f, t.x * rect.z), std::max(1.0f, t.y * rect.w)};
}

float Camera::aspect() const {
    const Vec2 p = PixelSize();
    return p.x / p.y;
}

Mat4 Camera::ViewMatrix() const {
    // The engine:: prefix is needed, since the member of the same name hides the free function.
    return engine::ViewMatrix(transform().RenderMatrix());
}

Mat4 Camera::ProjectionMatrix() const {
    return engine::ProjectionMatrix(View(), aspect());
}

CameraView Camera::View() const {
    CameraView v;
    v.world = transform().RenderMatrix();
    v.orthographic = orthographic;
    v.fov = fieldOfView;
    v.orthographicSize = orthographicSize;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.viewport = rect;
    switch (clearFlags) {
        case ClearFlags::Skybox:
            v.clear = CameraView::Clear::Sky;
            break;
        case ClearFlags::SolidColor:
            v.clear = CameraView::Clear::SolidColor;
            break;
        case ClearFlags::Depth:
            v.clear = CameraView::Clear::DepthOnly;
            break;
        case ClearFlags::Nothing:
            v.clear = CameraView::Clear::Nothing;
            break;
    }
    v.clearColor = backgroundColor;
    v.cullingMask = cullingMask;
    v.target = targetTexture;
    v.fog = fog;
    return v;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Mat4 view = ViewMatrix();
    const Vec4 clip = ProjectionMatrix() * view * Vec4(world, 1);
    // Taken from view space, as clip.w is 1 for every point under an orthographic projection and
    // holds no distance there.
    const float distance = (view * Vec4(world, 1)).z;
    // Behind the camera the divide flips the point; keep it on the side where it lies, as callers expect.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const Vec2 ndc = Vec2(clip) / w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Vec2 target = TargetSize();
    // With rect.x 0.5, rect.z 0.5 and a target 800 pixels wide, a viewport x of 0.5 gives (0.5 +
    // 0.25) * 800 = 600.
    return {(rect.x + v.x * rect.z) * target.x, (rect.y + v.y * rect.w) * target.y, v.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const Vec2 ndc = viewport * 2.0f - 1.0f;
    // Unprojects the same spot at both ends of the clip depth range, which serves both kinds of
    // projection. The ray therefore starts on the near plane, not at the eye.
    const Vec4 n = inv * Vec4(ndc, -1, 1);
    const Vec4 f = inv * Vec4(ndc, 1, 1);
    const Vec3 nearPoint = Vec3(n) / n.w;
    const Vec3 farPoint = Vec3(f) / f.w;
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec2 target = TargetSize();
    const Vec2 viewport{(screen.x / target.x - rect.x) / rect.z, (screen.y / target.y - rect.y) / rect.w};
    return ViewportPointToRay(viewport);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Ray ray = ViewportPointToRay(Vec2(viewport));
    // The ray starts on the near plane; step along it until the point lies `z` in front of the camera.
    const Vec3 forward = glm::normalize(Vec3(transform().RenderMatrix()[2]));
    const Vec3 eye = Vec3(transform().RenderMatrix()[3]);
    const float along = glm::dot(ray.direction, forward);
    // Orthographic rays run parallel to forward, so only the depth the origin already has is taken
    // off: z = 10 with a near plane at 0.1 leaves 9.9 to travel.
    if (orthographic) return ray.origin + ray.direction * (viewport.z - glm::dot(ray.origin - eye, forward));
    // Perspective rays all pass through the eye, so it serves as the start. A ray 60 degrees off
    // forward has along = 0.5 and must go 20 metres to lie 10 in front.
    return eye + ray.direction * (viewport.z / std::max(along, 1e-6f));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 target = TargetSize();
    return ViewportToWorldPoint(
        {(screen.x / target.x - rect.x) / rect.z, (screen.y / target.y - rect.y) / rect.w, screen.z});
}

}  // namespace engine
