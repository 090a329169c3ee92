#pragma once
// What the touch buttons' bindings share. A few frames after it is enabled, once the scene and the active
// character have settled, a binding finds its target and joins the button on its own object; disabling it lets
// go. However often it is disabled and enabled, a click reaches the handler once.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

namespace filiz {

class MobileButtonBinding : public engine::Component {
public:
    /// End-of-frame waits before binding.
    static constexpr int kSettleFrames = 3;

    /// Whether a click currently reaches the handler.
    [[nodiscard]] bool IsBound() const { return click_.Connected(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Finds the target; false when nothing should be bound (the target it needs is missing).
    virtual bool FindTarget() = 0;
    /// Where the binding keeps the button it joined.
    virtual engine::Ref<engine::Button>& ButtonField() = 0;
    /// What a click does.
    virtual void OnButtonClick() = 0;

private:
    engine::Routine Bind();
    engine::Connection click_;
};

}  // namespace filiz
