#pragma once
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/render_frame.h"
#include "engine/scene/component.h"

namespace engine {

class World;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< normalised
    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A view into the scene, looking along its object's forward (+z). Cameras draw in ascending `depth`; one with a
/// target texture draws into it instead of the window.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60;  ///< vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the view's height, metres
    float nearClipPlane = 0.1f;  ///< metres
    float farClipPlane = 500;    ///< metres
    Vec4 rect{0, 0, 1, 1};       ///< viewport as fractions of the target: x, y, width, height from the bottom left
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Color::Hex(0x26332E);
    uint32_t cullingMask = 0xFFFFFFFFu;  ///< one bit per object layer
    float depth = 0;                     ///< drawing order: lower first
    TextureId targetTexture = 0;         ///< 0 draws into the window; else a texture made by RenderSystem
    bool fog = true;

    /// The last enabled of the active cameras tagged "MainCamera", or null.
    [[nodiscard]] static Camera* main(World& world);

    /// Pixels of what the camera draws into (the window, or its target texture).
    [[nodiscard]] Vec2 TargetSize() const;
    [[nodiscard]] Vec2 PixelSize() const;  ///< of its viewport
    [[nodiscard]] float aspect() const;

    /// Pixels from the bottom left of the target; z is the distance in front of the camera, in metres
    /// (negative behind it).
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    /// 0 to 1 across the viewport; z as above.
    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 world) const;
    /// The ray from the camera through a screen point, in pixels from the bottom left.
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const;
    [[nodiscard]] Ray ViewportPointToRay(Vec2 viewport) const;
    /// The world point `viewport.z` metres in front of the camera at that viewport position.
    [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;

    [[nodiscard]] Mat4 ViewMatrix() const;
    [[nodiscard]] Mat4 ProjectionMatrix() const;
    /// What the renderer draws for this camera this frame.
    [[nodiscard]] CameraView View() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
