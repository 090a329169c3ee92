#include "game/menus/screen_animation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace filiz {

void ScreenAnimation::Awake() {
    _rect = &engine::RequireRect(gameObject());
    if (!StartPos) StartPos = _rect;
    closedShift_ = OffscreenShift();
    StartPos->anchoredPosition = {-closedShift_, 0};
    _startAnchoredPos = StartPos->anchoredPosition;
    if (EndPos) _endAnchoredPos = EndPos->anchoredPosition;
    SetClose();
}

void ScreenAnimation::Update() {
    if (Key != engine::Key::None && world().input().GetKeyDown(Key)) OpenClose();
    // A closed panel that holds its own closed position keeps out of sight when the window changes its size.
    if (isOpen || sliding_ || StartPos.Get() != _rect.Get() || !_rect) return;
    const float shift = OffscreenShift();
    if (shift == closedShift_) return;
    closedShift_ = shift;
    _startAnchoredPos = {-shift, 0};
    _rect->anchoredPosition = _startAnchoredPos;
}

void ScreenAnimation::SetOpen() {
    if (!EndPos) {
        engine::LogWarning("ScreenAnimation.SetOpen: EndPos atanmadı.");
        return;
    }
    Slide(_endAnchoredPos);
    isOpen = true;
    OnOpen.Raise();
}

void ScreenAnimation::SetClose() {
    if (!StartPos) {
        engine::LogWarning("ScreenAnimation.SetClose: StartPos atanmadı.");
        return;
    }
    Slide(_startAnchoredPos);
    isOpen = false;
    OnClose.Raise();
}

void ScreenAnimation::OpenClose() {
    if (isOpen) {
        SetClose();
    } else {
        SetOpen();
    }
}

void ScreenAnimation::MobileOpen_Close() {
    OpenClose();
}

void ScreenAnimation::GoToMainMenu() {
    world().LoadScene(kMainMenuScene);
}

void ScreenAnimation::ExitGame() {
    engine::InputEvent quit;
    quit.type = engine::InputEvent::Type::Quit;
    world().input().Push(std::move(quit));
}

void ScreenAnimation::Slide(engine::Vec2 to) {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) return;
    // The new slide takes over from wherever the panel is; the one before would only be overwritten.
    world().KillTween(slide_);
    const engine::Vec2 from = rect->anchoredPosition;
    const engine::Ref<engine::RectTransform> target = rect;
    sliding_ = true;
    engine::TweenSpec spec;
    spec.duration = Duration;
    spec.ease = TweenEase;
    spec.apply = [target, from, to](float t) {
        if (engine::RectTransform* r = target.Get()) r->anchoredPosition = from + (to - from) * t;
    };
    const engine::Ref<ScreenAnimation> self = this;
    spec.onComplete = [self] {
        if (ScreenAnimation* s = self.Get()) s->sliding_ = false;
    };
    slide_ = world().StartTween(*rect, std::move(spec));
}

float ScreenAnimation::OffscreenShift() const {
    const engine::Vec2 screen = world().input().ScreenSize();
    float shift = screen.x;
    // On a canvas drawn smaller than its units, a shift by the pixels alone would leave part of a wide panel in view.
    if (const engine::RectTransform* rect = _rect.Get())
        if (const engine::Canvas* canvas = rect->canvas()) {
            const float scale = canvas->ScaleFor(screen);
            if (scale > 0) shift = std::max(shift, screen.x / scale);
        }
    return shift;
}

}  // namespace filiz
