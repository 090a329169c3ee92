#pragma once
// Gathers a world's cameras, renderers and lights into a frame and draws it. A world runs without one drawing
// (tests, the scripted player without pictures): until a renderer is attached, the system keeps its lists and
// answers camera questions but draws nothing.
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/render_frame.h"
#include "engine/scene/world_system.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// After the interface, whose Draw submits its canvases first.
    [[nodiscard]] int Order() const override { return 1000; }

    /// Starts drawing with `renderer`, which must outlive the system or be detached with null.
    void AttachRenderer(Renderer* renderer);
    [[nodiscard]] Renderer* renderer() const { return renderer_; }
    /// The window's drawable size in pixels; also used for camera maths when there is no window.
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    [[nodiscard]] Vec2 screenSize() const { return screenSize_; }

    /// The scene's sky, ambient light, fog and sun; a directional Light overrides the sun. Each scene starts from
    /// the defaults (a clear day) with no scenarios: what a scene sets is gone when it unloads.
    [[nodiscard]] Environment& environment() { return environment_; }
    /// Named lighting (day, night, an interior); SetScenario copies one into the environment.
    void AddScenario(const std::string& name, const Environment& environment);
    /// False, with a console warning, when no scenario has that name.
    bool SetScenario(const std::string& name);
    [[nodiscard]] const std::string& scenario() const { return scenario_; }
    /// The scenario of that name, or null.
    [[nodiscard]] const Environment* FindScenario(const std::string& name) const;
    [[nodiscard]] bool HasScenarios() const { return !scenarios_.empty(); }

    /// Screen-space canvas lists for this frame, drawn over everything in the order submitted. The lists must
    /// live until this frame's drawing is done.
    void SubmitCanvas(const CanvasDrawList& list);
    /// A canvas placed in the world; `world` maps canvas pixels to metres.
    void SubmitWorldCanvas(const CanvasDrawList& list, const Mat4& world, int layer = 0);

    /// Pictures for sprites and canvases, passed to the renderer. Without one, ids are handed out and the pixels
    /// dropped, so that a world runs the same with and without a window.
    [[nodiscard]] TextureId CreateTexture(const Image& image);
    void UpdateTexture(TextureId id, const Image& image);
    void DestroyTexture(TextureId id);
    /// A texture that cameras can draw into. Without a renderer it has a size but no pixels.
    [[nodiscard]] TextureId CreateRenderTexture(int width, int height);
    /// Pixels of a camera target: 0 is the screen.
    [[nodiscard]] Vec2 TargetSize(TextureId target) const;

    /// The last enabled of the active cameras tagged "MainCamera", in the order they were enabled.
    [[nodiscard]] Camera* MainCamera() const;
    /// The frame as it would be drawn now.
    [[nodiscard]] RenderFrame BuildFrame();
    [[nodiscard]] const RenderStats& lastStats() const { return stats_; }

    void Draw() override;
    void SceneUnloading(Scene& scene) override;

private:
    friend class Camera;
    friend class MeshRenderer;
    friend class Light;
    friend class LineRenderer;
    friend class SpriteRenderer;
    friend class ParticleSystem;
    template <class T>
    static void AddTo(std::vector<Ref<T>>& list, T& item);
    template <class T>
    static void RemoveFrom(std::vector<Ref<T>>& list, const T& item);
    void Add(Camera& c);
    void Remove(const Camera& c);
    void Add(MeshRenderer& r);
    void Remove(const MeshRenderer& r);
    void Add(Light& l);
    void Remove(const Light& l);
    void Add(LineRenderer& l);
    void Remove(const LineRenderer& l);
    void Add(SpriteRenderer& s);
    void Remove(const SpriteRenderer& s);
    void Add(ParticleSystem& p);
    void Remove(const ParticleSystem& p);

    void GatherLights(RenderFrame& frame, Vec3 viewer);

    Renderer* renderer_ = nullptr;
    Vec2 screenSize_{1280, 720};
    Environment environment_;
    std::map<std::string, Environment> scenarios_;
    std::string scenario_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<MeshRenderer>> meshes_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<LineRenderer>> lines_;
    std::vector<Ref<SpriteRenderer>> sprites_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<const CanvasDrawList*> canvases_;
    std::vector<WorldCanvas> worldCanvases_;
    std::map<TextureId, Vec2> targetSizes_;
    TextureId nextHeadlessTarget_ = 0x40000000u;
    RenderStats stats_;
};

}  // namespace engine
