#pragma once
// Small rules of the on-screen controls: the held sprint button, the buttons that only make sense while the
// character is on screen, and the desktop's key hints, which only make sense with keys.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace filiz {

/// Sprints the active character while a finger holds this button.
class MobileSprintHold : public engine::Component, public engine::PointerHandler {
public:
    [[nodiscard]] uint32_t PointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDisable() override;

private:
    void Set(bool held);
};

/// Shows its buttons only while the active character is shown: a mission that hides the character hides them.
class CharacterButtons : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> buttons;

    void LateUpdate() override;
};

/// Shows the desktop's row of key hints only while they help: with keys and a mouse (not on a touch device), and
/// while the active character is on screen and free to move. A close-up hides the character; a panel that has
/// the screen (a talk, the pause) holds it with `forceStop`.
class KeyHintsVisibility : public engine::Component {
public:
    engine::Ref<engine::GameObject> hints;

    void LateUpdate() override;
};

}  // namespace filiz
