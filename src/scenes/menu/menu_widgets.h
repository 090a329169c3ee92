#pragma once
// Small pieces that make the menu feel alive and keep it in step: the drifting view, the field that takes the
// focus when it can be seen, things shown along with a panel, and the language buttons that show which is chosen.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "scenes/common/localized_label.h"

namespace engine {
class InputField;
class UiImage;
class Text;
}  // namespace engine

namespace filiz {

/// Moves the menu's camera slowly along a wide figure of eight in front of the place it looks at, as if someone
/// stood there breathing and turning their head; never fast enough to distract from the menu.
class MenuCameraDrift : public engine::Component {
public:
    engine::Vec3 centre{0};                ///< where the camera stands on average, metres
    engine::Vec3 lookAt{0};                ///< what it keeps in view, metres
    engine::Vec3 sway{1.2f, 0.35f, 0.6f};  ///< metres of travel either way, along x, y and z
    float period = 38;                     ///< seconds for one loop; shorter reads as motion sickness
    float lookSway = 0.5f;                 ///< metres the looked-at point wanders, so the view turns a little too

    void Update() override;
};

/// Gives its text field the focus each time the field becomes visible and uncovered, as when the splash clears
/// or a dialog over it closes, so that a child can type at once.
class FocusWhenShown : public engine::Component {
public:
    engine::Ref<engine::InputField> field;

    void OnEnable() override { shown_ = false; }
    void Update() override;

private:
    bool shown_ = false;
};

/// Shows its objects while its own object is active and hides them with it: the 3D children beside the choice
/// panel.
class ShowAlongside : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool on);
};

/// A label that greets the registered player by name, in the selected language; the name is shown literally.
class GreetByName : public engine::Component {
public:
    /// Shows `key`'s text, with the nickname in its {name}, after `prefix`; `nameless` when nobody is registered.
    void Bind(engine::Text& label, std::string key, std::string nameless, std::string prefix = {});

    void OnEnable() override;

private:
    engine::Ref<engine::Text> label_;
    std::string key_;
    std::string nameless_;
    std::string prefix_;
    engine::LocalizedString text_;
};

/// Fills its rectangle with its picture without stretching it, cutting away what sticks out on either side or
/// at the top and bottom, whatever the window's shape.
class CoverImage : public engine::Component {
public:
    engine::Ref<engine::UiImage> image;
    float pictureAspect = 2;  ///< width over height of the picture

    void LateUpdate() override;
};

/// A language button that looks pressed while its language is the selected one.
class LanguageButtonLook : public engine::Component {
public:
    std::string code;  ///< the locale this button selects
    engine::Ref<engine::UiImage> card;
    engine::Ref<engine::Text> label;
    engine::Color chosenFill{1, 1, 1, 1};
    engine::Color chosenText{0, 0, 0, 1};
    engine::Color otherFill{1, 1, 1, 1};
    engine::Color otherText{0, 0, 0, 1};

    void Start() override;
    void Refresh();
};

}  // namespace filiz
