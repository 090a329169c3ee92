#pragma once
// The placement of an interface element inside its parent's rectangle: anchors pick a part of the parent, the
// anchored position moves the pivot from the anchors' reference point, and the size delta is what the element
// adds to the anchored span. It sits next to the object's Transform, whose parent gives the hierarchy and whose
// local scale scales the element about its pivot.
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  ///< fractions of the parent's rectangle, from its bottom left
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};       ///< fraction of the element's own rectangle
    Vec2 anchoredPosition{0, 0};  ///< canvas units from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};     ///< canvas units added to the anchored span

    /// Fills the parent: anchors at the corners, no size delta.
    void Stretch();
    /// Anchors and pivot at the same point of the parent, e.g. (0, 1) for the top left, with a fixed size.
    void Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    /// Changes the size along one axis (0 x, 1 y) to `size` whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The size this element takes inside a parent of the given size.
    [[nodiscard]] Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    /// The rectangle relative to the pivot, in canvas units, as of the last layout.
    [[nodiscard]] Rect rect() const { return local_; }
    /// The rectangle in canvas units from the canvas's bottom left, with the scales of this and its parents.
    [[nodiscard]] Rect CanvasRect() const { return canvas_; }
    /// The rectangle in screen pixels from the bottom left (for a world-space canvas: in the canvas's plane).
    [[nodiscard]] Rect ScreenRect() const { return screen_; }
    /// The canvas that this element belongs to, or null when it is under none.
    [[nodiscard]] Canvas* canvas() const;

    /// Converts a screen point into this element's local coordinates (relative to its pivot, canvas units).
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Works out the rectangles from the parent's; the interface system calls this top down in each layout.
    /// A canvas's own rectangle ignores its scale, which for a world-space canvas places it in the world.
    void Compute(const Rect& parentLocal, const Rect& parentCanvas, Vec2 parentScale, float canvasScale,
                 bool ownScale = true);
    [[nodiscard]] Vec2 AccumulatedScale() const { return scale_; }

private:
    Rect local_{};
    Rect canvas_{};
    Rect screen_{};
    Vec2 parentSize_{0, 0};
    Vec2 scale_{1, 1};
    float canvasScale_ = 1;
};

/// The object's rectangle, added if it has none yet.
RectTransform& RequireRect(GameObject& object);

}  // namespace engine
