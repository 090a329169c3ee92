/*
 * Drives the nickname login by two flags, database ready and dialog showing. Start asks the
 * database whether it is ready; until then submitting only logs a warning. Enter (through Update
 * and GetInput) or the on-screen button leads to GetInputMobile, which opens the dialog by
 * GiveWarning; its buttons lead to ApplyWarning, which writes the record, or to CancelWarning. A
 * successful write gives the name to NickNameHolder and moves on to IntroScene; a failed one
 * leaves the dialog open.
 */
#include "game/accounts/login_input_listener.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/user_data.h"
#include "game/core/localization_title_setter.h"

namespace filiz {

namespace {

// An empty string counts as blank too. " Ada " does not, and it goes on with its spaces.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

}  // namespace

void LoginInputListener::Awake() {
    if (engine::InputField* field = inputField.Get()) field->characterLimit = kNickNameLimit;
}

void LoginInputListener::OnEnable() {
    focusPending_ = true;
}

// The button stays locked until the database answers, and after a failed answer too. The callback
// holds a Ref and checks it, because the component may be gone by then.
void LoginInputListener::Start() {
    ApplyButton->interactable = false;
    engine::Ref<LoginInputListener> self(this);
    engine::DocumentDatabase::Done<engine::NoValue> done = [self](engine::TaskResult<engine::NoValue> result) {
        LoginInputListener* login = self.Get();
        if (!login) return;
        if (!result.Completed()) {
            engine::LogError("Firebase başlatılamadı: {0}", result.error);
            return;
        }
        login->isFirebaseReady = true;
        if (engine::Button* apply = login->ApplyButton.Get()) apply->interactable = true;
        engine::LogInfo("Firebase Hazır (Native).");
    };
    engine::Documents::Current().CheckReady(std::move(done));
}

void LoginInputListener::Update() {
    if (focusPending_) {
        // Cleared first, so that focus is requested at most once per enabling.
        focusPending_ = false;
        if (engine::InputField* field = inputField.Get(); field && !isWarningGiven) field->ActivateInputField();
    }
    // Enter reaches the submit action even while the field has the focus.
    const engine::Input& in = world().input();
    if (in.GetKeyDown(engine::Key::Return) || in.GetKeyDown(engine::Key::KeypadEnter))
        GetInput({InputActionPhase::Performed});
}

// While the dialog shows, Enter must not open it again with the field's current text.
void LoginInputListener::GetInput(const InputActionContext& context) {
    if (context.phase == InputActionPhase::Performed && !isWarningGiven) GetInputMobile();
}

// Without a ready database the field is not even read; a blank name is ignored without a message.
void LoginInputListener::GetInputMobile() {
    if (!isFirebaseReady) {
        engine::LogWarning("Firebase henüz hazır değil, lütfen bekleyin...");
        return;
    }
    std::string candidate = inputField->text();
    if (IsBlank(candidate)) return;
    GiveWarning(std::move(candidate));
}

void LoginInputListener::GiveWarning(std::string tmpNickName) {
    try {
        WarningArea->SetActive(true);
        if (LocalizationTitleSetter* title = titleSetter.Get()) {
            // The nickname is the player's own text: shown as typed, never read as markup.
            if (engine::Text* label = title->PlaceableText.Get()) label->rich = false;
            title->UpdatePointerText(tmpNickName);
        }
        isWarningGiven = true;
        engine::Button& apply = *ApplyButton;
        engine::Button& cancel = *CancelButton;
        // Handlers from an earlier candidate go first; otherwise one press could also confirm the
        // old name.
        apply.onClick.DisconnectAll();
        cancel.onClick.DisconnectAll();
        // The candidate is the one shown in the dialog now; a later edit of the field does not change it.
        std::function<void()> onApply = [this, tmpNickName] { ApplyWarning(tmpNickName); };
        std::function<void()> onCancel = [this] { CancelWarning(); };
        apply.onClick.Connect(*this, std::move(onApply));
        cancel.onClick.Connect(*this, std::move(onCancel));
    } catch (const std::exception& e) {
        engine::LogError("Error:{}", e.what());
    }
}

void LoginInputListener::ApplyWarning(std::string nickName) {
    if (!isFirebaseReady) return;
    // Both buttons are locked while the write runs, so the player can neither repeat nor cancel
    // it; OnRegistrationError unlocks them.
    ApplyButton->interactable = false;
    CancelButton->interactable = false;
    // Copied before nickName is moved into Set below, since OnRegistrationSuccess needs it later.
    writing_ = nickName;
    const UserData record{nickName, 0, 0};
    engine::Ref<LoginInputListener> self(this);
    engine::DocumentDatabase::Done<engine::NoValue> done = [self](engine::TaskResult<engine::NoValue> result) {
        LoginInputListener* login = self.Get();
        if (!login) return;
        if (result.Completed())
            login->OnRegistrationSuccess("Native Success");
        else
            login->OnRegistrationError(result.error);
    };
    engine::Documents::Current().Set(kScoreCollection, std::move(nickName), record.ToFields(), std::move(done));
}

void LoginInputListener::OnRegistrationSuccess(const std::string& response) {
    engine::LogInfo("Registered: {}", response);
    if (engine::GameObject* dialog = WarningArea.Get()) dialog->SetActive(false);
    // The record just written is under the confirmed nickname, whatever the field holds by now.
    if (NickNameHolder* holder = NickNameHolder::Instance.Get()) holder->SetNickName(writing_);
    isWarningGiven = false;
    // The panel is switched off before the intro is shown, and the holder, if there is one, has
    // the name by then.
    gameObject().SetActive(false);
    if (engine::GameObject* intro = IntroScene.Get()) intro->SetActive(true);
}

// isWarningGiven stays true and the handlers stay connected, so the player can press apply again
// for the same name or cancel.
void LoginInputListener::OnRegistrationError(const std::string& error) {
    engine::LogError("Firebase Error (Native): {}", error);
    if (engine::Button* apply = ApplyButton.Get()) apply->interactable = true;
    if (engine::Button* cancel = CancelButton.Get()) cancel->interactable = true;
}

void LoginInputListener::CancelWarning() {
    WarningArea->SetActive(false);
    inputField->SetText("");
    isWarningGiven = false;
    ApplyButton->onClick.DisconnectAll();
    CancelButton->onClick.DisconnectAll();
    // Goes back to the database's state rather than to true, so the lock from Start is kept.
    ApplyButton->interactable = isFirebaseReady;
    CancelButton->interactable = true;
    // Back to typing: the field has the focus again, so Enter submits the next try.
    inputField->ActivateInputField();
}

}  // namespace filiz
