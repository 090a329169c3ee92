#pragma once
// The start screen's splash: a full-screen black image fades away, the intro screen shows for a while, the
// screen goes black again, the intro screen is taken away and the menu behind it fades in. It replays each time
// the component is enabled; waits and fades run in scaled game time.
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace filiz {

class SplashController : public engine::Component {
public:
    /// Covers the whole screen; it catches the pointer until the sequence ends.
    engine::Ref<engine::UiImage> blackImage;
    float fadeDuration = 1;      ///< seconds of each fade
    float waitBeforeReload = 3;  ///< seconds of each hold between fades
    /// Hidden in the middle of the sequence, while the screen is black.
    engine::Ref<engine::GameObject> IntroScreen;

    /// Fades the black image in to full opacity over `fadeDuration`.
    void FadeIn();
    /// Fades the black image out to nothing over `fadeDuration`.
    void FadeOut();
    /// Whether the sequence is still under way.
    [[nodiscard]] bool IsPlaying() const { return playing_; }

    void OnEnable() override;

private:
    engine::Routine Sequence();
    void FadeTo(float alpha);

    engine::RoutineHandle sequence_;
    engine::TweenHandle fade_;
    bool playing_ = false;
};

}  // namespace filiz
