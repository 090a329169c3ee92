/*
 * Runs both the restoring and the changing of the language through SwitchLocale, which applies a
 * known code and then saves it. Start launches RestoreLocale, which waits for the localization to
 * be ready before it reads the saved code.
 */
#include "game/core/language_manager.h"

#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"

namespace filiz {

void LanguageManager::ExposeMethods(engine::MethodList& methods) {
    methods.Add("ChangeLocale", [this](const engine::MethodArg& a) {
        if (const auto* code = std::get_if<std::string>(&a)) ChangeLocale(*code);
    });
}

void LanguageManager::Start() {
    world().input().SetCursorLock(engine::CursorLockMode::None);
    StartRoutine(RestoreLocale());
}

void LanguageManager::ChangeLocale(std::string code) {
    StartRoutine(SwitchLocale(std::move(code)));
}

engine::Routine LanguageManager::RestoreLocale() {
    std::function<bool()> ready = [] { return engine::Localization::Current().IsInitialized(); };
    if (!ready()) co_await engine::Until(ready);
    const std::string saved = engine::Prefs::Current().GetString(kSelectedLanguageKey, "");
    // With no saved choice, the locale already selected stays.
    if (!saved.empty()) co_await SwitchLocale(saved);
}

// The code is taken by value because the routine still needs it after waiting, when a caller's
// string could be gone.
engine::Routine LanguageManager::SwitchLocale(std::string code) {
    engine::Localization& texts = engine::Localization::Current();
    const engine::Locale* match = nullptr;
    for (const engine::Locale& l : texts.AvailableLocales())
        if (l.code == code) {
            match = &l;
            break;
        }
    if (!match) co_return;
    texts.SetSelectedLocale(match->code);
    std::function<bool()> ready = [] { return engine::Localization::Current().IsInitialized(); };
    if (!ready()) co_await engine::Until(ready);
    // Saving comes after the wait, so the stored choice changes only once the localization reports
    // itself ready again.
    engine::Prefs::Current().SetString(kSelectedLanguageKey, code);
}

}  // namespace filiz
