#pragma once
// The menu's interface: the splash over everything, then the login card with its confirmation dialog, the intro
// card, the choice of a child, the level buttons, and the language buttons that stay in their corner. The rules
// are attached by the menu scene; this only lays out and styles.
#include <vector>

#include "engine/scene/world.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
class UiImage;
}  // namespace engine

namespace filiz {

class LocalizationTitleSetter;

/// Canvas units from the middle of the screen to each child's button, on a layout 720 high. The menu scene stands
/// the two children in the world so that each appears above its button whatever the window's shape.
inline constexpr float kCharacterSlot = 200;
/// Canvas units from the bottom of the screen to where the children's feet appear.
inline constexpr float kCharacterFeet = 186;

struct MenuInterface {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* splashCanvas = nullptr;
    engine::UiImage* blackImage = nullptr;
    engine::GameObject* introScreen = nullptr;

    engine::GameObject* loginPanel = nullptr;
    engine::InputField* nickNameField = nullptr;
    engine::Button* nickNameApply = nullptr;  ///< for touch devices; the Enter hint stands in for it on a desktop
    engine::GameObject* enterHint = nullptr;
    engine::GameObject* dialog = nullptr;
    LocalizationTitleSetter* dialogTitle = nullptr;
    engine::Button* dialogApply = nullptr;
    engine::Button* dialogCancel = nullptr;

    engine::GameObject* introPanel = nullptr;
    engine::Button* introNext = nullptr;

    engine::GameObject* characterPanel = nullptr;
    engine::Button* chooseBoy = nullptr;
    engine::Button* chooseGirl = nullptr;

    engine::GameObject* levelPanel = nullptr;
    engine::Button* water = nullptr;
    engine::Button* energy = nullptr;
    engine::Button* colors = nullptr;  ///< null when the build has no scene for it
    engine::Button* restart = nullptr;
    engine::Button* exit = nullptr;
    engine::Button* backToCity = nullptr;  ///< the way back into the city, for a player who left it half-way

    /// A button a language, in the order of `engine::Localization::kLocaleOrder`, each named in itself.
    std::vector<std::pair<std::string, engine::Button*>> languages;
    engine::GameObject* languageBar = nullptr;

    /// The buttons of each panel that play the hover motion, for the panels' hover controllers.
    std::vector<engine::Button*> hoverButtons;
    /// Every label whose text comes from the language tables.
    std::vector<engine::Text*> localizedLabels;
};

struct MenuInterfaceOptions {
    bool touch = false;
    bool colorsOfLife = false;  ///< make the colours-of-life button
};

MenuInterface BuildMenuInterface(engine::World& world, const MenuInterfaceOptions& options);

}  // namespace filiz
