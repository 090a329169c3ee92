#pragma once
// The login panel: takes a nickname, asks for it to be confirmed in a dialog that repeats it, and writes a fresh
// record under it. Waits until the database reports that it can be used.
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace filiz {

class LocalizationTitleSetter;

/// Where an input action is when its callback runs; only a performed action submits.
enum class InputActionPhase { Started, Performed, Canceled };

struct InputActionContext {
    InputActionPhase phase = InputActionPhase::Performed;
};

class LoginInputListener : public engine::Component {
public:
    /// Characters (not bytes) a nickname may have.
    static constexpr int kNickNameLimit = 24;

    engine::Ref<engine::InputField> inputField;
    /// Shown after a successful registration.
    engine::Ref<engine::GameObject> IntroScene;
    /// The dialog's title, whose placeholder receives the nickname; optional.
    engine::Ref<LocalizationTitleSetter> titleSetter;
    /// The confirmation dialog.
    engine::Ref<engine::GameObject> WarningArea;
    engine::Ref<engine::Text> WarningText;
    engine::Ref<engine::Button> ApplyButton;
    engine::Ref<engine::Button> CancelButton;
    /// The dialog is showing.
    bool isWarningGiven = false;
    /// The database reported that it can be used.
    bool isFirebaseReady = false;

    /// The submit action (Enter): opens the dialog when it is performed and no dialog shows.
    void GetInput(const InputActionContext& context);
    /// The on-screen confirm button: validates the nickname and opens the dialog.
    void GetInputMobile();
    void OnRegistrationSuccess(const std::string& response);
    void OnRegistrationError(const std::string& error);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void GiveWarning(std::string tmpNickName);
    void ApplyWarning(std::string nickName);
    void CancelWarning();

    /// The nickname that was confirmed and is being written; the holder takes it on success.
    std::string writing_;
    /// The field takes the focus in the first frame after the panel appears, once everything has woken.
    bool focusPending_ = false;
};

}  // namespace filiz
