#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScrollRect::Awake() {
    RequireRect(gameObject());
}

void ScrollRect::Start() {
    // At start rather than at wake, when the viewport setting is in place.
    GameObject& view = ViewRect().gameObject();
    if (!view.GetComponent<RectMask>()) view.AddComponent<RectMask>();
}

RectTransform& ScrollRect::ViewRect() {
    if (RectTransform* v = viewport.Get()) return *v;
    return RequireRect(gameObject());
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    pending_ = glm::clamp(position, Vec2(0), Vec2(1));
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({pending_ ? pending_->x : normalized_.x, y});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {0, 0};
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::Update() {
    const float dt = world().time().unscaledDeltaTime;
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    // A finger held still before letting go should not throw the content.
    if (dragging_ && dragFrame_ != world().time().frameCount) velocity_ *= 0.5f;
    if (dragging_ || dt <= 0) return;
    if (glm::length(velocity_) < 1) {
        velocity_ = {0, 0};
        return;
    }
    MoveBy(velocity_ * dt);
    velocity_ *= std::pow(decelerationRate, dt);
}

void ScrollRect::MoveBy(Vec2 units) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) units.x = 0;
    if (!vertical) units.y = 0;
    c->anchoredPosition += units;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? std::max(canvas->scaleFactor(), 1e-3f) : 1.0f;
    const Vec2 units = e.delta / scale;
    MoveBy(units);
    // Smoothed over the last few moves, so that one uneven frame does not decide the glide.
    const float dt = world().time().unscaledDeltaTime;
    if (dt > 0) velocity_ = glm::mix(velocity_, units / dt, 0.5f);
    dragFrame_ = world().time().frameCount;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    // A notch away from the user shows what lies above (or to the left), so the content moves down (or right).
    Vec2 d = e.scrollDelta;
    if (!vertical && horizontal && d.x == 0) d.x = -d.y;  // a plain wheel scrolls a row of content
    MoveBy(Vec2(-d.x, -d.y) * scrollSensitivity);
}

bool ScrollRect::SettleContent() {
    RectTransform* c = content.Get();
    if (!c) return false;
    const Rect view = ViewRect().CanvasRect();
    const Rect box = c->CanvasRect();
    const Vec2 scale = glm::max(c->AccumulatedScale() / glm::max(Vec2(c->transform().localScale()), Vec2(1e-6f)),
                                Vec2(1e-6f));  // the parent's scale, which turns anchored units into canvas units
    Vec2 shift{0, 0};
    Vec2 normalized = normalized_;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = box.Size()[axis] - view.Size()[axis];
        // Where the content's low edge may go: from view.low - room (showing its high end) to view.low.
        const float lowEdge = box.Min()[axis];
        float target = lowEdge;
        if (room <= 0) {
            // Shorter than the view: held at its top (or left) end.
            target = axis == 1 ? view.Max()[axis] - box.Size()[axis] : view.Min()[axis];
        } else {
            if (pending_) {
                const float p = (*pending_)[axis];
                target = view.Min()[axis] - room * p;
            }
            target = std::clamp(target, view.Min()[axis] - room, view.Min()[axis]);
        }
        const bool enabled = axis == 0 ? horizontal : vertical;
        if (!enabled && !pending_) target = lowEdge;
        shift[axis] = target - lowEdge;
        normalized[axis] = room > 0 ? std::clamp((view.Min()[axis] - target) / room, 0.0f, 1.0f) : (axis == 1 ? 1 : 0);
    }
    pending_.reset();
    const bool moved = std::abs(shift.x) > 1e-3f || std::abs(shift.y) > 1e-3f;
    if (moved) c->anchoredPosition += shift / scale;
    // Gliding into an end stops there.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(shift[axis]) > 1e-3f) velocity_[axis] = 0;
    }
    if (normalized != normalized_) {
        normalized_ = normalized;
        onValueChanged.Raise(normalized_);
    }
    return moved;
}

}  // namespace engine
