/*
 * Moves and fades a panel or card with one tween at a time, held in tween_. Awake sets the resting
 * state, OnEnable plays the one-time appearance of an element that does not start closed, and
 * SetTrigger starts slides or the final fade. Slides and the fade begin from the current values,
 * so interrupting a motion causes no jump in what they animate.
 */
#include "game/quests/panel_animator.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace filiz {

namespace {

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Adds the group on first use, so callers need no null check.
engine::CanvasGroup& PanelAnimator::Group() {
    engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
    return group ? *group : gameObject().AddComponent<engine::CanvasGroup>();
}

void PanelAnimator::Awake() {
    engine::RectTransform& rect = engine::RequireRect(gameObject());
    if (startClosed) {
        rect.anchoredPosition = closedPosition;
        Group().alpha = 0;
        open_ = false;
    } else {
        open_ = true;
    }
}

void PanelAnimator::OnEnable() {
    // Being disabled and enabled again does not replay the appearance.
    if (appeared_ || startClosed) return;
    appeared_ = true;
    if (appearDuration <= 0) return;
    Group().alpha = 0;
    transform().SetLocalScale(engine::Vec3(0.92f, 0.92f, 1));
    engine::TweenSpec spec;
    spec.duration = appearDuration;
    spec.ease = engine::Ease::OutBack;
    spec.apply = [this](float t) {
        // OutBack overshoots 1 before settling, so alpha is clamped while the scale briefly grows
        // past full size. Alpha is already full at t = 2/3; the scale ends at 0.92 + 0.08 = 1.
        Group().alpha = engine::Clamp01(t * 1.5f);
        const float s = 0.92f + 0.08f * t;
        transform().SetLocalScale(engine::Vec3(s, s, 1));
    };
    tween_ = world().StartTween(*this, std::move(spec));
}

void PanelAnimator::SetTrigger(std::string_view name) {
    // Once the fade has begun, another trigger would kill its tween, and with it the onComplete
    // that sends DestroyQuestObject.
    if (destroying_) return;
    if (name == "Open") {
        open_ = true;
        Slide(openPosition, 1);
        onOpenChanged.Raise(true);
    } else if (name == "Close") {
        open_ = false;
        Slide(closedPosition, 0);
        onOpenChanged.Raise(false);
    } else if (name == "Destroy") {
        destroying_ = true;
        if (tween_) world().KillTween(tween_);
        const float fromAlpha = Group().alpha;
        const engine::Vec3 fromScale = transform().localScale();
        engine::TweenSpec spec;
        spec.duration = destroyDuration;
        spec.ease = engine::Ease::InQuad;
        spec.apply = [this, fromAlpha, fromScale](float t) {
            Group().alpha = fromAlpha * (1 - t);
            // Shrinks to 85% of the starting size; halfway, at t = 0.5, the factor is 0.925 and
            // alpha is half its starting value.
            const float s = 1 - 0.15f * t;
            transform().SetLocalScale(engine::Vec3(fromScale.x * s, fromScale.y * s, 1));
        };
        // As an animation's closing event would.
        spec.onComplete = [this] { gameObject().SendMessage("DestroyQuestObject"); };
        tween_ = world().StartTween(*this, std::move(spec));
    }
}

void PanelAnimator::Slide(engine::Vec2 to, float alpha) {
    // Two live tweens would write the same position and alpha every frame.
    if (tween_) world().KillTween(tween_);
    engine::RectTransform& rect = engine::RequireRect(gameObject());
    const engine::Vec2 from = rect.anchoredPosition;
    const float fromAlpha = Group().alpha;
    engine::TweenSpec spec;
    spec.duration = slideDuration;
    spec.ease = engine::Ease::OutCubic;
    spec.apply = [this, from, to, fromAlpha, alpha](float t) {
        engine::RequireRect(gameObject()).anchoredPosition = Lerp(from, to, t);
        Group().alpha = fromAlpha + (alpha - fromAlpha) * t;
    };
    tween_ = world().StartTween(*this, std::move(spec));
}

}  // namespace filiz
