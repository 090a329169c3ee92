/*
 * Runs the splash as a timed routine that starts fades and waits beside them. The waits count
 * fadeDuration themselves instead of listening for a fade's end, so the steps keep their timing
 * even without an image. One fade handle is shared, and each new fade replaces the last.
 */
#include "game/menus/splash_controller.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"

namespace filiz {

void SplashController::FadeIn() {
    FadeTo(1);
}

void SplashController::FadeOut() {
    FadeTo(0);
}

void SplashController::OnEnable() {
    // A splash that is enabled again starts over rather than running twice.
    if (sequence_) StopRoutine(sequence_);
    if (engine::UiImage* image = blackImage.Get()) {
        // A fade still running from the last round would overwrite the opacity set next.
        world().KillTween(fade_);
        image->color.a = 1;
        image->raycastTarget = true;
    }
    playing_ = true;
    sequence_ = StartRoutine(Sequence());
}

// With the defaults the intro goes at 1 + 3 + 1 = 5 seconds and the whole run takes 9.
engine::Routine SplashController::Sequence() {
    FadeOut();
    co_await engine::Seconds(fadeDuration);
    co_await engine::Seconds(waitBeforeReload);
    FadeIn();
    co_await engine::Seconds(fadeDuration);
    if (engine::GameObject* intro = IntroScreen.Get()) intro->SetActive(false);
    co_await engine::Seconds(waitBeforeReload);
    FadeOut();
    co_await engine::Seconds(fadeDuration);
    // The menu under the image can be used now.
    if (engine::UiImage* image = blackImage.Get()) image->raycastTarget = false;
    playing_ = false;
    // Leaves the next enabling no finished routine to stop.
    sequence_ = {};
}

void SplashController::FadeTo(float alpha) {
    engine::UiImage* image = blackImage.Get();
    if (!image) return;
    world().KillTween(fade_);
    // Starts from the present opacity, so an interrupted fade does not jump: from 0.4 towards 1, t
    // = 0.5 gives 0.7.
    const float from = image->color.a;
    const engine::Ref<engine::UiImage> target = image;
    engine::TweenSpec spec;
    spec.duration = fadeDuration;
    spec.apply = [target, from, alpha](float t) {
        if (engine::UiImage* i = target.Get()) i->color.a = from + (alpha - from) * t;
    };
    fade_ = world().StartTween(*image, std::move(spec));
}

}  // namespace filiz
