#pragma once
// A button that repeats while it is held: `onHold` is raised at the press and then at most once a frame, no
// sooner than `fireRate` after the last time. A button that turns non-interactable ends the hold.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Button;
}

namespace filiz {

class UI_RepeatButton : public engine::Component, public engine::PointerHandler {
public:
    /// Raised while held; exists from construction, so code may subscribe right after adding the widget.
    engine::Event<> onHold;
    bool isPressed = false;
    double nextFireTime = 0;  ///< scaled seconds of the next raise
    /// The button on this object, found at wake; the widget repeats without one too.
    engine::Ref<engine::Button> targetButton;

    /// Seconds between raises; fixed.
    static constexpr float fireRate = 0.1f;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    [[nodiscard]] uint32_t PointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace filiz
