#include "game/player/openable_furniture.h"

#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"

namespace filiz {

void OpenableFurniture::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractText);
}

void OpenableFurniture::InteractAction(engine::GameObject* /*player*/) {
    if (open)
        Play(states_.closing, states_.closingLog, false);
    else
        Play(states_.opening, states_.openingLog, true);
}

void OpenableFurniture::OnEnable() {
    // On a touch device the prompt names the use button rather than the key, where the tables have such a text.
    const std::string& key = localizedInteractionText.key();
    if (world().input().TouchSupported() && !key.empty() && !key.ends_with(".touch")) {
        engine::Localization& texts = engine::Localization::Current();
        if (texts.Find(texts.SelectedLocale().code, key + ".touch"))
            localizedInteractionText = engine::LocalizedString(key + ".touch");
    }
    // The prompt follows the locale: the text arrives now and again after every change of language.
    textSubscription_ = localizedInteractionText.Subscribe([this](const std::string& text) { SetInteractText(text); });
}

void OpenableFurniture::OnDisable() {
    textSubscription_.Disconnect();
}

void OpenableFurniture::Start() {
    open = false;
}

void OpenableFurniture::Play(const char* state, const char* log, bool nowOpen) {
    engine::LogInfo("{}", log);
    engine::Ref<engine::Animator>& animator = PieceAnimator();
    if (!animator) {
        engine::LogError("{} has no animator to play \"{}\"; set it in the scene.", DebugName(), state);
    } else {
        animator->Play(state, 0);
    }
    open = nowOpen;
}

}  // namespace filiz
