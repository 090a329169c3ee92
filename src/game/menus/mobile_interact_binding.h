#pragma once
// The on-screen interact button. A few frames after it is enabled, when the active character is in place, it
// binds its button's click to that character's interaction checker; disabling unbinds it.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {

class MobileInteractBinding : public engine::Component {
public:
    /// Found on the active character when binding.
    engine::Ref<PlayerInteractableChecker> controller;
    /// The button on this object, taken when binding.
    engine::Ref<engine::Button> interact;

    /// Whether a click currently reaches the checker.
    [[nodiscard]] bool IsBound() const { return click_.Connected(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Bind();
    void Interact();

    engine::Connection click_;
};

}  // namespace filiz
