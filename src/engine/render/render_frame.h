#pragma once
// One frame as the renderer draws it: plain values, gathered fresh each frame by whoever owns the scene.
// Colours are sRGB as designers write them; the renderer lights in linear space and writes sRGB.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/canvas_draw.h"
#include "engine/render/mesh.h"

namespace engine {

/// The direction sunlight travels for a sun `elevation` degrees above the horizon, coming from `azimuth`
/// degrees clockwise from +z seen from above.
Vec3 SunDirection(float elevation, float azimuth);

struct Environment {
    Vec3 sunDirection = SunDirection(45, 215);  ///< the way the light travels, normalised
    Color sunColor = Color::Hex(0xFFF1D6);
    float sunIntensity = 1.15f;  ///< multiplies sunColor in linear light
    bool sunShadows = true;

    // Hemisphere ambient: cool from the sky, neutral at the sides, warm bounce from below.
    Color ambientSky = Color::Hex(0xA9C9EC);
    Color ambientEquator = Color::Hex(0xB4BCC8);
    Color ambientGround = Color::Hex(0x9C8468);
    float ambientIntensity = 0.6f;

    Color skyTop = Color::Hex(0x6DB9F0);
    Color skyHorizon = Color::Hex(0xE4F4FB);
    float stars = 0;  ///< 0 none, 1 a clear night

    enum class FogMode : uint8_t { Linear, Exponential };
    bool fog = true;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Color::Hex(0xE4F4FB);
    float fogStart = 40;       ///< metres, linear fog
    float fogEnd = 160;        ///< metres, linear fog
    float fogDensity = 0.01f;  ///< per metre, exponential fog (squared falloff)

    /// Scales light before the soft roll-off of bright values; 1 keeps designers' colours as written.
    float exposure = 1.0f;
    /// Shadow strength in the sun's shadow: 1 takes all direct sunlight away, ambient light remains.
    float shadowStrength = 0.85f;
};

struct PointLight {
    Vec3 position{0};
    Color color = Color::Hex(0xFFD98A);
    float intensity = 1.0f;
    float range = 6.0f;  ///< metres; no light beyond it
};

/// How a surface takes light.
struct MaterialParams {
    Color tint{};  ///< multiplies the vertex colours; its alpha is the opacity of transparent surfaces
    Color emission = Color{0, 0, 0, 1};
    float emissionIntensity = 0;  ///< 0 none; 1 glows at the emission colour whatever the light
    bool transparent = false;
    bool unlit = false;
    bool castShadows = true;
    bool receiveShadows = true;
    friend bool operator==(const MaterialParams&, const MaterialParams&) = default;
};

struct DrawItem {
    MeshPtr mesh;
    Mat4 world{1.0f};
    MaterialParams material;
    /// Never moves: merged into batches, culled by cell and cast into the cached shadow map.
    bool isStatic = false;
    uint8_t layer = 0;  ///< 0..31
    /// Metres from the camera beyond which the item is not drawn (it still casts its shadow); 0 draws it at any
    /// distance. Small props drop out early, which matters most where geometry dominates the frame.
    float cullDistance = 0;
};

struct LineItem {
    std::vector<Vec3> points;  ///< world space
    float width = 0.1f;        ///< metres, at the first point
    Color color{};
    bool loop = false;
    uint8_t layer = 0;
    float endWidth = -1;    ///< metres at the last point; negative keeps `width` all along
    bool onGround = false;  ///< lies flat instead of facing the camera
};

struct SpriteItem {
    /// World placement: the quad spans x and y of this matrix, facing its -z; billboards take only its position and
    /// scale and face the camera.
    Mat4 world{1.0f};
    Vec2 size{1, 1};  ///< metres
    Vec2 pivot{0.5f, 0.5f};
    TextureId texture = 0;
    Vec4 uvRect{0, 0, 1, 1};  ///< u, v, width, height; v runs down the picture
    Color tint{};
    bool billboard = false;
    uint8_t layer = 0;
};

struct Particle {
    Vec3 position{0};
    Color color{};
    float size = 0.1f;  ///< metres across
};

struct ParticleBatch {
    std::vector<Particle> particles;
    /// 0 draws soft round dots.
    TextureId texture = 0;
    bool additive = false;
    uint8_t layer = 0;
};

/// An interface canvas placed in the world: canvas pixels are mapped by `world`, depth tested.
struct WorldCanvas {
    const CanvasDrawList* list = nullptr;  ///< must live until Render returns
    Mat4 world{1.0f};
    uint8_t layer = 0;
};

struct CameraView {
    Mat4 world{1.0f};  ///< the camera's placement; it looks along its +z
    bool orthographic = false;
    float fov = 60;              ///< vertical, degrees
    float orthographicSize = 5;  ///< half the view's height, metres
    float nearClip = 0.1f;       ///< metres
    float farClip = 500;         ///< metres
    Vec4 viewport{0, 0, 1, 1};   ///< x, y, width, height as fractions of the target, from the bottom left

    enum class Clear : uint8_t { Sky, SolidColor, DepthOnly, Nothing };
    Clear clear = Clear::Sky;
    Color clearColor = Color::Hex(0x000000);
    uint32_t cullingMask = 0xFFFFFFFFu;
    /// 0 is the window; otherwise a texture made by Renderer::CreateRenderTexture.
    TextureId target = 0;
    /// Whether fog applies in this view.
    bool fog = true;
};

struct RenderFrame {
    int width = 0;  ///< the window's drawable size, pixels
    int height = 0;
    /// Drawn in order, but cameras drawing into textures come first so that others can show their pictures.
    std::vector<CameraView> cameras;
    Environment environment;
    std::vector<PointLight> pointLights;  ///< the first eight are used
    std::vector<DrawItem> items;
    std::vector<LineItem> lines;
    std::vector<SpriteItem> sprites;
    std::vector<ParticleBatch> particles;
    std::vector<WorldCanvas> worldCanvases;
    /// Drawn over the window after every camera, in order.
    std::vector<const CanvasDrawList*> screenCanvases;
    Color windowClear = Color::Hex(0x000000);

    void Clear();
};

struct RenderStats {
    int64_t triangles = 0;
    int drawCalls = 0;
    int staticBatches = 0;       ///< batches made of the static items
    int shadowMapRedraws = 0;    ///< times the static shadow map was drawn this frame (0 or 1)
    double cpuMilliseconds = 0;  ///< wall time inside Render
};

}  // namespace engine
