#pragma once
// Grows an interface element a little while the pointer rests on it and shrinks it back when the pointer
// leaves, along a smoothstep curve in scaled time.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class RectTransform;
}

namespace filiz {

class Game_HoverQuest : public engine::Component, public engine::PointerHandler {
public:
    /// Factors for the x and y scale while hovered.
    engine::Vec2 hoverScale{1.1f, 1.1f};
    float animationDuration = 0.2f;  ///< seconds of one change
    /// The scale to return to, taken at start.
    engine::Vec3 originalScale{1, 1, 1};
    /// The element's own rect transform, if it has one.
    engine::Ref<engine::RectTransform> rectTransform;
    /// The change under way; empty when none.
    engine::RoutineHandle scaleRoutine;

    void Start() override;
    [[nodiscard]] uint32_t PointerEvents() const override { return engine::kPointerEnter | engine::kPointerExit; }
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

private:
    void ChangeTo(engine::Vec3 target);
    engine::Routine ScaleTo(engine::Vec3 target);
};

}  // namespace filiz
