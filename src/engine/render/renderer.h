#pragma once
// Draws RenderFrames with OpenGL ES 3.0 into the current context's window or into textures.
// Create it after the window, whose context must be current on this thread for the renderer's whole life.
#include <memory>
#include <string>

#include "engine/render/canvas_draw.h"
#include "engine/render/render_frame.h"

namespace engine {

enum class AntiAliasing : uint8_t { None, Fxaa, Msaa };

struct RendererSettings {
    /// How the window's picture is smoothed. On the software rasteriser multisampling into a framebuffer of our
    /// own made whole frames several times slower, while FXAA costs one pass over the picture; a window opened
    /// multisampled is left to smooth itself.
    AntiAliasing antiAliasing = AntiAliasing::Fxaa;
    int msaaSamples = 4;             ///< with AntiAliasing::Msaa
    int staticShadowMapSize = 2048;  ///< texels; covers every static caster, drawn only when they or the sun change
    /// Metres the static shadow map spans at most: wider worlds get a map around the camera, drawn again when the
    /// camera has gone a quarter of this. Wider means fewer redraws but coarser shadows (12 cm texels at 240 m).
    float maxStaticShadowExtent = 240;
    int dynamicShadowMapSize = 1024;  ///< texels; redrawn each frame for what moves
    float shadowDistance = 35;        ///< metres from the camera that moving things cast shadows within
    float staticCellSize = 24;        ///< metres; the grid that static batches are cut along for culling
};

class Renderer {
public:
    explicit Renderer(RendererSettings settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the frame; the picture stays in the window's back buffer until it is swapped.
    void Render(const RenderFrame& frame);
    [[nodiscard]] const RenderStats& Stats() const;

    [[nodiscard]] TextureId CreateTexture(const Image& image);
    /// Replaces the picture; a new size reallocates.
    void UpdateTexture(TextureId id, const Image& image);
    void DestroyTexture(TextureId id);
    /// A texture that cameras can draw into and sprites or canvases can show.
    [[nodiscard]] TextureId CreateRenderTexture(int width, int height);
    [[nodiscard]] Vec2 TextureSize(TextureId id) const;

    /// The window's last picture (or a render texture's), rows from the top.
    [[nodiscard]] Image ReadPixels(TextureId target = 0) const;

    /// GL errors seen since the last call, for tests and diagnostics; empty when all went well.
    [[nodiscard]] std::string TakeErrors();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The GL objects that renderers have made and not yet deleted, by kind; for finding leaks.
struct GpuResourceCounts {
    long textures = 0;
    long buffers = 0;
    long vertexArrays = 0;
    long programs = 0;
    long framebuffers = 0;
    long renderbuffers = 0;
    friend bool operator==(const GpuResourceCounts&, const GpuResourceCounts&) = default;
};
[[nodiscard]] GpuResourceCounts LiveGpuResources();

/// Writes a PNG; false (with a console warning) when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
