#pragma once
// The motion of an interface panel or card, by tweens. It answers the triggers that the quest panels fire:
// "Open" slides the element to its open position and fades it in, "Close" slides it to its closed position and
// fades it out, and "Destroy" fades and shrinks a card, then calls "DestroyQuestObject" by name on its object, as
// an animation's closing event would. A card fades in by itself when it is first enabled.
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace filiz {

class PanelAnimator : public engine::Component {
public:
    engine::Vec2 openPosition{0, 0};    ///< anchored position when open, canvas units
    engine::Vec2 closedPosition{0, 0};  ///< anchored position when closed, canvas units
    float slideDuration = 0.35f;        ///< seconds
    float destroyDuration = 0.3f;       ///< seconds
    float appearDuration = 0.25f;       ///< seconds; 0 shows a new card at once
    bool startClosed = true;            ///< a panel starts out of view; a card does not
    /// Told true on "Open" and false on "Close", as the motion begins.
    engine::Event<bool> onOpenChanged;

    /// "Open", "Close" or "Destroy"; other names are ignored.
    void SetTrigger(std::string_view name);
    [[nodiscard]] bool IsOpen() const { return open_; }

    void Awake() override;
    void OnEnable() override;

private:
    void Slide(engine::Vec2 to, float alpha);
    [[nodiscard]] engine::CanvasGroup& Group();

    bool open_ = false;
    bool appeared_ = false;
    bool destroying_ = false;
    engine::TweenHandle tween_;
};

}  // namespace filiz
