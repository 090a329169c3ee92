/*
 * Turns anchors, pivot and size delta into rectangles in local, canvas and screen units. Compute
 * takes the parent's results as arguments, so a parent has to be computed before its children. It
 * also stores the parent's size and the scales, which SetSizeWithCurrentAnchors and ScreenToLocal
 * read later. The setters change only the inputs, so the rectangles stay as they were until the
 * next Compute.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // The span that the anchors give is taken from the parent's size at the last layout.
    sizeDelta[axis] = size - parentSize_[axis] * (anchorMax[axis] - anchorMin[axis]);
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    // The floor on the scale keeps an element scaled to zero from dividing by zero.
    const Vec2 fromCorner = (screenPoint - screen_.Min()) / glm::max(scale_ * canvasScale_, Vec2(1e-6f));
    return fromCorner + local_.Min();
}

void RectTransform::Compute(const Rect& parentLocal, const Rect& parentCanvas, Vec2 parentScale, float canvasScale,
                            bool ownScale) {
    parentSize_ = parentLocal.Size();
    // With a parent 200 wide starting at x -100, anchors 0 and 1, pivot 0.5 and size delta -20,
    // the width is 180, the reference point is 0 and local_ starts at -90.
    const Vec2 size = parentLocal.Size() * (anchorMax - anchorMin) + sizeDelta;
    // The pivot's place within the parent's rectangle, in the parent's local units.
    const Vec2 anchorRef = parentLocal.Min() + parentLocal.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    const Vec2 pivotInParent = anchorRef + anchoredPosition;
    local_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

    const Vec3 s = transform().localScale();
    scale_ = ownScale ? parentScale * Vec2(s.x, s.y) : parentScale;
    // The offset to the pivot takes the parent's scale alone: the element's own scale works about
    // the pivot and must not move it.
    const Vec2 pivotCanvas = parentCanvas.Min() + (pivotInParent - parentLocal.Min()) * parentScale;
    const Vec2 min = pivotCanvas + local_.Min() * scale_;
    canvas_ = {min.x, min.y, size.x * scale_.x, size.y * scale_.y};
    canvasScale_ = canvasScale;
    screen_ = {canvas_.x * canvasScale, canvas_.y * canvasScale, canvas_.width * canvasScale,
               canvas_.height * canvasScale};
}

RectTransform& RequireRect(GameObject& object) {
    if (RectTransform* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
