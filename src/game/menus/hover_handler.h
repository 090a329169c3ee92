#pragma once
// A menu button's hover animation. Its animator's bool "IsInButton" follows the pointer; the menu returns the
// button to its idle state whenever it is switched off.
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Animator;
}

namespace filiz {

/// Something that reacts to the pointer resting on it.
class IHoverable {
public:
    virtual ~IHoverable() = default;
    virtual void OnHoverEnter() = 0;
    virtual void OnHoverExit() = 0;
};

class HoverHandler : public engine::Component, public IHoverable, public engine::PointerHandler {
public:
    static constexpr const char* kInButton = "IsInButton";
    static constexpr const char* kEnterTrigger = "OnHoverEnter";
    static constexpr const char* kExitTrigger = "OnHoverExit";
    static constexpr const char* kIdleState = "StartButtonNormalIdle";

    /// Replaced at start by the animator on this object.
    engine::Ref<engine::Animator> animator;

    void OnHoverEnter() override;
    void OnHoverExit() override;
    /// Plays the idle state from its start, with the bool off and both triggers cleared.
    void ResetToBase();

    /// An interface element: it gets a rect transform if it has none.
    void Awake() override;
    void Start() override;
    [[nodiscard]] uint32_t PointerEvents() const override { return engine::kPointerEnter | engine::kPointerExit; }
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace filiz
