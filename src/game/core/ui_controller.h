#pragma once
// The on-screen message panel: the one place where interaction prompts and short notices are shown. One text at a
// time stays for a while, fades out and is hidden; a text that arrives meanwhile is dropped, unless it is forced.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

namespace filiz {

class UIController : public engine::Component {
public:
    static engine::Ref<UIController> Instance;

    float messageDisplayDuration = 2.0f;  ///< seconds at full opacity
    float messageFadeDuration = 0.5f;     ///< seconds of fading out
    engine::Ref<engine::GameObject> interactMessagePanel;
    engine::Ref<engine::Text> textComponent;       ///< found under the panel at start
    engine::Ref<engine::CanvasGroup> canvasGroup;  ///< found or added at start

    /// Shows the text unless a message is showing or fading; then the call is ignored. Cheap to call every frame.
    void ShowMessage(const std::string& text);
    /// Replaces whatever is shown at once; the new text gets its full time.
    void ForceShowMessage(const std::string& text);
    [[nodiscard]] bool IsBusy() const { return static_cast<bool>(_hideRoutine); }

    void Awake() override;
    void Start() override;

private:
    void Show(const std::string& text);
    engine::Routine HideAfterDelay();

    engine::RoutineHandle _hideRoutine;
};

}  // namespace filiz
