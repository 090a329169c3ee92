#pragma once
// "MainMenu", the game's front door: a living view of the world behind the splash, the login with its
// confirmation, the intro, the choice of a child, the level buttons and the language buttons.
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

/// Names of the menu's elements, unique in the scene, for the scripted player and the tests.
namespace menu_names {
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kIntroScreen = "Intro screen";
inline constexpr const char* kLoginPanel = "Login panel";
inline constexpr const char* kNickNameField = "Nickname field";
inline constexpr const char* kNickNameApply = "Nickname confirm";
inline constexpr const char* kDialog = "Nickname dialog";
inline constexpr const char* kDialogApply = "Dialog yes";
inline constexpr const char* kDialogCancel = "Dialog change";
inline constexpr const char* kIntroPanel = "Intro panel";
inline constexpr const char* kIntroNext = "Intro next";
inline constexpr const char* kCharacterPanel = "Character panel";
inline constexpr const char* kChooseBoy = "Choose boy";
inline constexpr const char* kChooseGirl = "Choose girl";
inline constexpr const char* kLevelPanel = "Level panel";
inline constexpr const char* kWaterLevel = "Water level";
inline constexpr const char* kEnergyLevel = "Energy level";
inline constexpr const char* kColorsLevel = "Colours level";
inline constexpr const char* kRestart = "Restart";
inline constexpr const char* kExit = "Exit";
inline constexpr const char* kBackToCity = "Back to city";
inline constexpr const char* kTurkish = "Language tr";
inline constexpr const char* kEnglish = "Language en";
/// The button of the language with this code: "Language tr", "Language en".
[[nodiscard]] inline std::string LanguageButton(std::string_view code) {
    return "Language " + std::string(code);
}
}  // namespace menu_names

/// The menu's scene. The colours-of-life button is made only when the world's catalog holds its scene.
[[nodiscard]] engine::SceneDefinition MainMenuSceneDefinition(const SceneOptions& options);

}  // namespace filiz
