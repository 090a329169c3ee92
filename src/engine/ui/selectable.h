#pragma once
// A control that the pointer can hover, press and select, shown by tinting its target graphic.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

struct ColorTints {
    Color normal{1, 1, 1, 1};
    Color highlighted = Color{0.93f, 0.93f, 0.93f, 1};  ///< under the pointer
    Color pressed = Color{0.80f, 0.80f, 0.80f, 1};
    Color selected{1, 1, 1, 1};
    Color disabled = Color{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  ///< seconds of real time from one tint to the next
};

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// The graphic that shows the state; the first graphic on the same object when none is set.
    Ref<Graphic> targetGraphic;
    ColorTints tints;

    /// Interactable, and so are the canvas groups above it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsHovered() const { return hovered_; }
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    [[nodiscard]] bool IsSelected() const;
    /// Makes this the selected element, as a press on it does.
    void Select();

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    [[nodiscard]] uint32_t PointerEvents() const override {
        return kPointerEnter | kPointerExit | kPointerDown | kPointerUp | kPointerClick;
    }
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    /// Told by the interface system when the selection moves to or from this element.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    [[nodiscard]] Color TargetTint() const;

private:
    bool hovered_ = false;
    bool pressed_ = false;
    Color current_{1, 1, 1, 1};
    bool tinted_ = false;
};

class Button final : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    /// Clicks the button as the pointer would, if it is interactable.
    void Press();
};

}  // namespace engine
