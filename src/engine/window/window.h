#pragma once
// The game's one window with its OpenGL ES 3.0 context, and the events it turns into input.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

struct WindowOptions {
    int width = 1280;  ///< pixels (window points on high-density screens)
    int height = 720;  ///< pixels
    bool fullscreen = false;
    /// For drawing without showing anything (tests, the scripted player, screenshots).
    bool hidden = false;
    /// Samples of the window's own framebuffer; 0 leaves anti-aliasing to the renderer, which is cheaper to resize.
    int msaaSamples = 0;
    /// Fails when only the offscreen fallback is there, so a player without a display hears of it.
    bool requireDisplay = false;
    std::string title = "Filiz";
};

/// What diagnostics report of the graphics device.
struct GraphicsDeviceInfo {
    std::string gpuName;      ///< GL_RENDERER
    std::string apiVersion;   ///< GL_VERSION
    std::string videoDriver;  ///< SDL's video driver, "offscreen" when there is no display
    int maxTextureSize = 0;   ///< pixels
    bool npotTextures = false;
    int64_t gpuMemoryBytes = 0;  ///< 0 when the driver does not tell
};

class Window {
public:
    /// Opens the window and makes its context current. On failure returns null and says why in `error`
    /// (no display, no usable OpenGL ES 3); the caller prints it.
    [[nodiscard]] static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Appends the events that arrived since the last call.
    void PollEvents(std::vector<InputEvent>& out);
    void SwapBuffers();

    /// Relative mouse mode: the pointer is hidden and held, and only motion is reported.
    void SetCursorCaptured(bool captured);
    [[nodiscard]] bool CursorCaptured() const;
    void SetCursorVisible(bool visible);
    void StartTextInput();
    void StopTextInput();
    [[nodiscard]] std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);
    void SetTitle(const std::string& title);
    /// Borderless over the whole display, or back to a window.
    void SetFullscreen(bool fullscreen);

    [[nodiscard]] Vec2 DrawableSize() const;
    /// Dots per inch of the window's display; 0 when unknown.
    [[nodiscard]] float DisplayDpi() const;
    [[nodiscard]] const GraphicsDeviceInfo& Device() const { return device_; }
    [[nodiscard]] bool Offscreen() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    GraphicsDeviceInfo device_;
};

}  // namespace engine
