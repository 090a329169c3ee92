#pragma once
// A panel that slides in from the left edge of the screen and out again: the pause panel, and any other screen
// that opens the same way. The events are raised when a slide begins, not when it ends.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace engine {
class RectTransform;
}

namespace filiz {

class ScreenAnimation : public engine::Component {
public:
    static constexpr const char* kMainMenuScene = "MainMenu";

    /// Holds the closed position; the panel's own rect transform when left empty.
    engine::Ref<engine::RectTransform> StartPos;
    /// Its anchored position is the open position.
    engine::Ref<engine::RectTransform> EndPos;
    float Duration = 0.5f;  ///< seconds of one slide
    engine::Ease TweenEase = engine::Ease::OutCubic;
    /// Raised when a slide in begins.
    engine::Event<> OnOpen;
    /// Raised when a slide out begins.
    engine::Event<> OnClose;
    /// The key that toggles the panel; none by default.
    engine::Key Key = engine::Key::None;

    /// Slides the panel in and raises `OnOpen`; without `EndPos`, only a warning.
    void SetOpen();
    /// Slides the panel out and raises `OnClose`; without `StartPos`, only a warning.
    void SetClose();
    /// Opens a closed panel, closes an open one.
    void OpenClose();
    /// The same toggle, for a button on the panel.
    void MobileOpen_Close();
    /// Replaces the current scene with the main menu at once, without the scene loader.
    void GoToMainMenu();
    /// Asks the application to quit.
    void ExitGame();

    [[nodiscard]] bool IsOpen() const { return isOpen; }
    /// Whether a slide is under way.
    [[nodiscard]] bool IsSliding() const { return sliding_; }

    void Awake() override;
    void Update() override;

private:
    void Slide(engine::Vec2 to);
    /// Screen width, or the canvas's width in its own units where that is larger, so that a shift by it puts a
    /// panel on the screen out of sight.
    [[nodiscard]] float OffscreenShift() const;

    engine::Ref<engine::RectTransform> _rect;
    engine::Vec2 _startAnchoredPos{0, 0};
    engine::Vec2 _endAnchoredPos{0, 0};
    bool isOpen = false;
    bool sliding_ = false;
    engine::TweenHandle slide_;
    float closedShift_ = 0;  ///< the shift that the closed position was last made with
};

}  // namespace filiz
