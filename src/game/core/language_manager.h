#pragma once
#include <string>

#include "engine/scene/component.h"

namespace filiz {

/// Restores the language the player chose earlier, once the texts are loaded, and switches and saves it when a
/// language button is pressed.
class LanguageManager : public engine::Component {
public:
    static constexpr const char* kSelectedLanguageKey = "selectedLang";

    /// Switches to the locale with exactly this code and saves the choice; an unknown code changes nothing.
    void ChangeLocale(std::string code);

    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Routine RestoreLocale();
    engine::Routine SwitchLocale(std::string code);
};

}  // namespace filiz
