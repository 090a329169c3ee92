#include "scenes/common/start_message.h"

#include "engine/locale/localization.h"
#include "game/core/ui_controller.h"

namespace filiz {

void StartMessage::Start() {
    StartRoutine(ShowWhenReady());
}

engine::Routine StartMessage::ShowWhenReady() {
    // The panel's controller finds its label in its own start, which may come after this one.
    co_await engine::NextFrame();
    if (UIController* panel = UIController::Instance.Get())
        panel->ShowMessage(engine::Localization::Current().Get(key));
}

}  // namespace filiz
