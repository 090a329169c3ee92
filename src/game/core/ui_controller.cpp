/*
 * Shows one message at a time on a panel and takes it away again with a routine. The handle
 * _hideRoutine doubles as the busy flag: Show sets it, HideAfterDelay clears it when the fade
 * ends, and ShowMessage gives way while it is set.
 */
#include "game/core/ui_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace filiz {

engine::Ref<UIController> UIController::Instance;

void UIController::Awake() {
    if (Instance && Instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void UIController::Start() {
    textComponent = interactMessagePanel->GetComponentInChildren<engine::Text>(true);
    engine::CanvasGroup* group = interactMessagePanel->GetComponent<engine::CanvasGroup>();
    if (!group) group = &interactMessagePanel->AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
    interactMessagePanel->SetActive(false);
}

void UIController::ShowMessage(const std::string& text) {
    if (_hideRoutine) return;
    Show(text);
}

void UIController::ForceShowMessage(const std::string& text) {
    if (_hideRoutine) {
        // The old routine has to stop first, or it would go on fading the panel and hide the new
        // text early.
        StopRoutine(_hideRoutine);
        _hideRoutine = {};
    }
    Show(text);
}

void UIController::Show(const std::string& text) {
    interactMessagePanel->SetActive(true);
    canvasGroup->alpha = 1.0f;
    textComponent->text = text;
    _hideRoutine = StartRoutine(HideAfterDelay());
}

engine::Routine UIController::HideAfterDelay() {
    co_await engine::Seconds(messageDisplayDuration);
    float elapsed = 0;
    while (true) {
        // Testing before the division below means a fade of zero seconds hides the panel without
        // dividing by it. With a fade of 0.5, an elapsed time of 0.25 gives an alpha of 0.5.
        if (elapsed >= messageFadeDuration) {
            interactMessagePanel->SetActive(false);
            _hideRoutine = {};
            co_return;
        }
        elapsed += world().time().deltaTime;
        canvasGroup->alpha = 1.0f - engine::Clamp01(elapsed / messageFadeDuration);
        co_await engine::NextFrame();
    }
}

}  // namespace filiz
