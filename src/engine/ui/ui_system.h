#pragma once
// The interface's part of the frame. In the pointer-events step it lays every canvas out and delivers pointer
// and touch events to the topmost raycast target; in the drawing step it lays out again, paints the canvases in
// sort order into one draw list and records the immediate overlay from components' OnGUI on top.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/canvas_draw.h"
#include "engine/scene/world_system.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Canvas;
class GameObject;
class MemoryTextureSink;
class TextEngine;
class TextureSink;

/// A world-space canvas's drawing: its list in canvas pixels, and the matrix that carries those into the world.
struct WorldCanvasDraw {
    CanvasDrawList list;
    Mat4 world{1.0f};
    uint8_t layer = 0;
};

class UiSystem final : public WorldSystem {
public:
    float dragThreshold = 10;  ///< pixels a press must travel before it becomes a drag

    explicit UiSystem(World& world);
    ~UiSystem() override;

    /// After the systems that move things, so that it draws where they left them.
    [[nodiscard]] int Order() const override { return 100; }
    void PointerEvents() override;
    void Draw() override;

    /// Whether the pointer (the mouse, which the first finger also moves, or a finger by its id) was over an
    /// element that takes the pointer, as of this frame's pointer step.
    [[nodiscard]] bool IsPointerOverUI(int64_t pointerId = kMousePointer) const;
    /// The topmost raycast target at a screen point, as of the last layout.
    [[nodiscard]] GameObject* Raycast(Vec2 screenPoint) const;

    /// A point on screen where a press would reach the element (or something inside it): within the screen and not
    /// covered by anything above it. None when it is hidden, off screen, covered or on a world-space canvas.
    /// For the scripted player, which clicks only what a person could.
    [[nodiscard]] std::optional<Vec2> ReachablePoint(const GameObject& element) const;

    /// The element that has the selection (a pressed control, a focused text field), or null.
    [[nodiscard]] GameObject* selected() const;
    void SetSelected(GameObject* object);
    /// True while a text field has the focus.
    [[nodiscard]] bool TextFieldFocused() const;

    /// Works the layout out now, so that rectangles are current before the next frame's.
    void ForceLayout();

    /// What the last drawing step produced for the screen: the screen canvases in order, then the overlay. The
    /// drawing step also submits it, and the world-space lists, to the world's render system if it has one.
    [[nodiscard]] const CanvasDrawList& drawList() const;
    /// The world-space canvases of the last drawing step, in sort order, to be drawn depth-tested in the scene.
    [[nodiscard]] const std::vector<WorldCanvasDraw>& worldCanvasLists() const;
    /// Where textures go. By default they go to the world's render system once it has one (which hands them to
    /// its renderer), and copies stay in memory; a sink set here replaces that, and null brings the default back.
    void SetTextureSink(TextureSink* sink);
    [[nodiscard]] TextureSink& textureSink();
    /// Gives back a texture that a graphic made while painting with the given texture generation; one made for an
    /// earlier sink is left to it.
    void ReleaseTexture(TextureId id, uint64_t generation);
    [[nodiscard]] const MemoryTextureSink& memoryTextures() const;
    [[nodiscard]] TextEngine& text();
    [[nodiscard]] Overlay& overlay();
    /// The view-projection through which the pointer hits world-space canvases; without one set, the render
    /// system's main camera's; without either they take no pointer events.
    void SetWorldCamera(const Mat4& viewProjection);
    void ClearWorldCamera();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
