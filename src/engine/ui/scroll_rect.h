#pragma once
// A view onto content larger than itself, moved by dragging and by the wheel, and always kept covering the view
// (clamped). The viewport clips what the content draws.
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    /// The visible window; this object's own rectangle when none is set.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  ///< canvas units per wheel notch
    /// Let go while moving, the content glides on, losing speed by this factor each second (0 stops at once).
    bool inertia = true;
    float decelerationRate = 0.135f;

    /// Raised with the normalised position whenever the content moves.
    Event<Vec2> onValueChanged;

    /// 0 shows the left (or bottom) end, 1 the right (or top) end; as of the last layout.
    [[nodiscard]] Vec2 normalizedPosition() const { return normalized_; }
    [[nodiscard]] float verticalNormalizedPosition() const { return normalized_.y; }
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalized_.x; }
    /// Moves the content at the next layout, when its size is known.
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float y);

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Canvas units per second that the content glides at.
    [[nodiscard]] Vec2 velocity() const { return velocity_; }

    [[nodiscard]] uint32_t PointerEvents() const override { return kBeginDrag | kDrag | kEndDrag | kScroll; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    /// Applies a pending position and keeps the content covering the view; true when the content moved, so
    /// that the layout under it must be worked out again. The interface system calls it after each layout.
    bool SettleContent();
    [[nodiscard]] RectTransform& ViewRect();

private:
    void MoveBy(Vec2 canvasUnits);

    std::optional<Vec2> pending_;
    Vec2 normalized_{0, 1};
    Vec2 velocity_{0, 0};
    long long dragFrame_ = -1;
    bool dragging_ = false;
};

}  // namespace engine
