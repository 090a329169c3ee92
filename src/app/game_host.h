#pragma once
// Everything a run of the game needs around the world: the window and renderer (shown or hidden), sound, the
// player's store and texts, the scenes of the build and the services that last the whole run.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input_event.h"
#include "engine/render/canvas_draw.h"
#include "engine/scene/world.h"

namespace engine {
class Window;
class Renderer;
class FrameLimiter;
class RendererTextureSink;
}  // namespace engine

namespace filiz {

struct HostSettings {
    bool deterministic = false;  ///< the scripted player and the benchmark replay a seed exactly
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool hidden = false;          ///< draw without showing a window
    bool requireDisplay = false;  ///< fail, rather than draw unseen, when there is no display
    int maxFps = 60;
    bool touch = false;
    bool verbose = false;
    std::optional<std::string> locale;  ///< else the saved choice or the system's
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configFile;
    bool memoryStore = false;  ///< keep saved data in memory only
    /// The scene that will be started first, if known: its models are made while the window opens.
    std::string firstScene;

    /// Drawing unseen, as fast as it can, replaying a seed exactly, with nothing saved: tools and benchmarks.
    [[nodiscard]] static HostSettings Offscreen() {
        HostSettings s;
        s.hidden = true;
        s.deterministic = true;
        s.memoryStore = true;
        s.maxFps = 0;
        return s;
    }
};

/// What one frame cost, for measuring.
struct FrameCost {
    double frameMs = 0;  ///< wall time of the whole frame, input to the shown picture
    /// The renderer's drawing and the swap that waits for the picture; gathering the frame counts as outside.
    double drawMs = 0;
};

class GameHost {
public:
    /// Sets everything up; null with the reason in `error` when the window or drawing cannot be had.
    [[nodiscard]] static std::unique_ptr<GameHost> Create(const HostSettings& settings, std::string& error);
    ~GameHost();

    [[nodiscard]] engine::World& world() { return *world_; }
    [[nodiscard]] engine::Renderer& renderer() { return *renderer_; }
    [[nodiscard]] const HostSettings& settings() const { return settings_; }

    /// Loads the named scene (the first of the build when empty) with what the menu would have given it;
    /// false with a message when there is no such scene.
    bool StartScene(const std::string& name, std::string& error);
    /// Queues an event as the window would have delivered it: a resize also reaches the renderer and the
    /// device's screen size.
    void Deliver(engine::InputEvent e);
    /// Moves the window's events into the input queue, runs a frame of `seconds` and shows it.
    void Frame(float seconds);
    /// Runs frames at the real pace until the window closes.
    int RunInteractive();
    [[nodiscard]] bool QuitRequested() const { return quit_; }
    /// Frames still run every step without drawing; for runs that take no pictures.
    void SetDrawing(bool on);
    /// Whether the child can act now: no scene load is under way, and in a level the character is not held still
    /// (in a menu, its buttons answer).
    [[nodiscard]] bool Playable();
    /// Told the cost of every frame after it is shown; empty to stop.
    void SetFrameObserver(std::function<void(const FrameCost&)> observer) { observer_ = std::move(observer); }
    /// The last picture drawn.
    [[nodiscard]] engine::Image Screenshot() const;

private:
    GameHost() = default;
    void StandInForFinger(engine::InputEvent& e);
    HostSettings settings_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::RendererTextureSink> textures_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::FrameLimiter> limiter_;
    std::function<void(const FrameCost&)> observer_;
    bool quit_ = false;
    bool textInput_ = false;
    bool mouseFingerDown_ = false;
};

}  // namespace filiz
