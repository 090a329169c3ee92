/*
 * Drives the main menu through simulated clicks, touches and typing, waiting in game time for each
 * element before acting on it. PassTheMenu leads from the splash to the loaded home and goes
 * through Login only when the nickname field shows. ComeBackToTheMenu expects a player who has
 * already registered; without the exit it stops after the choice of a child, and ReturnToTheLevel
 * goes on from there. RegisterAsTheMenuWould clicks nothing: it writes the nickname's record
 * itself and then fills the nickname holder. The four entry points return false at the first step
 * that does not come about, with the reason in failure.
 */
#include "app/scripted_menu.h"

#include <fmt/format.h>

#include <functional>
#include <memory>

#include "app/scripted_player.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/user_data.h"
#include "scenes/menu/main_menu_scene.h"

namespace filiz {
namespace {

namespace names = menu_names;

constexpr double kSplashSeconds = 8;  ///< game time within which the splash must have cleared
constexpr double kWaitSeconds = 5;    ///< game time within which what was asked for must show
constexpr double kLoadSeconds = 20;   ///< game time within which a level must have loaded
constexpr double kReadSeconds = 2;    ///< game time spent reading the intro, as a child would

void Wait(ScriptedPlayer& player, double seconds) {
    player.Wait(seconds);
}

bool WaitFor(ScriptedPlayer& player, double seconds, const std::function<bool()>& seen) {
    return player.WaitFor(seconds, seen);
}

bool Visible(ScriptedPlayer& player, const char* element) {
    return player.Sees(element);
}

bool Ready(ScriptedPlayer& player, const char* element) {
    return player.SeesReady(element);
}

bool Click(ScriptedPlayer& player, const char* element) {
    return player.Click(element);
}

/// Waits for the element, then clicks it; false with the reason when it does not come.
bool WaitAndClick(ScriptedPlayer& player, const char* element, std::string& failure) {
    if (!WaitFor(player, kWaitSeconds, [&] { return Ready(player, element); })) {
        failure = fmt::format("the menu's '{}' did not show", element);
        return false;
    }
    // True from here means that the element was ready and the click was sent, not that it had its
    // effect. Callers learn that by waiting for what should show next.
    Click(player, element);
    player.Frame();
    return true;
}

// Sends the whole text as a single event that names no field, so the right field must have the
// focus beforehand. The frame lets the event be handled before the caller reads the field.
void Type(ScriptedPlayer& player, const std::string& text) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::Text;
    e.text = text;
    player.world().input().Push(e);
    player.Frame();
}

// Call it only while the nickname field is showing, because the field is looked up and used at
// once.
bool Login(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    auto* field = world.Find(names::kNickNameField)->GetComponent<engine::InputField>();
    // The field has the focus when it appears; a finger taps it anyway, to bring up the keyboard.
    if (player.touch() || !field->isFocused()) Click(player, names::kNickNameField);
    // Gives a click on the field a frame to take effect before the text is sent.
    player.Frame();
    Type(player, kScriptedNickName);
    // An exact match is wanted, so lost, doubled or altered letters stop the run before the name
    // is confirmed.
    if (field->text() != kScriptedNickName) {
        failure = fmt::format("the nickname field holds '{}' after typing '{}'", field->text(), kScriptedNickName);
        return false;
    }
    player.Shot("MainMenu", "login");
    // Touch uses the apply button and a desktop the Return key; both must end in the same
    // confirmation dialog.
    if (player.touch()) {
        if (!WaitAndClick(player, names::kNickNameApply, failure)) return false;
    } else {
        player.Press(engine::Key::Return);
        player.Frame();
    }
    if (!WaitFor(player, kWaitSeconds, [&] { return Ready(player, names::kDialogApply); })) {
        failure = "the nickname's confirmation did not open";
        return false;
    }
    player.Shot("MainMenu", "dialog");
    return WaitAndClick(player, names::kDialogApply, failure);
}

}  // namespace

bool PassTheMenu(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    // Either element ends the wait: the login for a new player, or the intro when no login is
    // asked for.
    const bool cleared = WaitFor(player, kSplashSeconds, [&] {
        return Visible(player, names::kNickNameField) || Visible(player, names::kIntroNext);
    });
    if (!cleared) {
        failure = "the splash did not give way to the login or the intro";
        return false;
    }
    // The language first, as a child who reads the other one would.
    const std::string& locale = player.options().locale;
    if (engine::Localization::Current().SelectedLocale().code != locale) {
        // The name's characters are needed only during this call. Do not keep the pointer for
        // later, as a temporary string ends with the full condition.
        if (!WaitAndClick(player, names::LanguageButton(locale).c_str(), failure)) return false;
        if (!WaitFor(player, kWaitSeconds,
                     [&] { return engine::Localization::Current().SelectedLocale().code == locale; })) {
            failure = fmt::format("the language button did not switch to '{}'", locale);
            return false;
        }
    }
    if (Visible(player, names::kNickNameField) && !Login(player, failure)) return false;

    if (!WaitFor(player, kWaitSeconds, [&] { return Ready(player, names::kIntroNext); })) {
        failure = "the intro did not show after the login";
        return false;
    }
    player.Shot("MainMenu", "intro");
    Wait(player, kReadSeconds);
    if (!WaitAndClick(player, names::kIntroNext, failure)) return false;

    // Only the exact word "boy" picks the boy; any other value picks the girl.
    const char* child = player.options().character == "boy" ? names::kChooseBoy : names::kChooseGirl;
    if (!WaitFor(player, kWaitSeconds, [&] { return Ready(player, child); })) {
        failure = "the choice of a child did not show";
        return false;
    }
    Wait(player, 0.5);
    player.Shot("MainMenu", "children");
    if (!WaitAndClick(player, child, failure)) return false;

    if (!WaitFor(player, kWaitSeconds, [&] { return Ready(player, names::kWaterLevel); })) {
        failure = "the level buttons did not show";
        return false;
    }
    player.Shot("MainMenu", "levels");
    if (!WaitAndClick(player, names::kWaterLevel, failure)) return false;
    if (!WaitFor(player, kLoadSeconds, [&] { return world.ActiveScene().name == "MainScene"; })) {
        failure = "the water level's button did not bring the home";
        return false;
    }
    fmt::print("menu: registered '{}', chose the {}, pressed the water level\n", kScriptedNickName,
               player.options().character);
    return true;
}

bool ComeBackToTheMenu(ScriptedPlayer& player, bool exit, std::string& failure) {
    // The login is accepted here too, so that its wrong appearance is reported below with its own
    // reason instead of as a splash that ran out its 8 seconds.
    const bool cleared = WaitFor(player, kSplashSeconds, [&] {
        return Visible(player, names::kNickNameField) || Visible(player, names::kIntroNext);
    });
    if (!cleared) {
        failure = "the splash did not give way to the intro on the way back";
        return false;
    }
    if (Visible(player, names::kNickNameField)) {
        failure = "the login showed again to a player who had registered";
        return false;
    }
    player.Shot("MainMenu", "return");
    if (!WaitAndClick(player, names::kIntroNext, failure)) return false;
    const char* child = player.options().character == "boy" ? names::kChooseBoy : names::kChooseGirl;
    if (!WaitAndClick(player, child, failure)) return false;
    // This returns right after the child is clicked, without waiting for the level buttons;
    // ReturnToTheLevel begins with that wait.
    if (!exit) {
        fmt::print("menu: met the intro again\n");
        return true;
    }
    if (!WaitAndClick(player, names::kExit, failure)) return false;
    if (!WaitFor(player, kWaitSeconds, [&] { return player.QuitRequested(); })) {
        failure = "the exit button did not ask the game to quit";
        return false;
    }
    fmt::print("menu: met the intro again and left by the exit button\n");
    return true;
}

bool ReturnToTheLevel(ScriptedPlayer& player, std::string& failure) {
    if (!WaitFor(player, kWaitSeconds, [&] { return Ready(player, names::kWaterLevel); })) {
        failure = "the level buttons did not show on the way back";
        return false;
    }
    if (!WaitAndClick(player, names::kWaterLevel, failure)) return false;
    if (!WaitFor(player, kLoadSeconds, [&] { return player.world().ActiveScene().name == "MainScene"; })) {
        failure = "the water level's button did not bring the home back";
        return false;
    }
    fmt::print("menu: back into the home\n");
    return true;
}

bool RegisterAsTheMenuWould(ScriptedPlayer& player, std::string& failure) {
    struct Outcome {
        bool done = false;
        engine::TaskResult<engine::NoValue> result;
    };
    // Shared with the callback, which keeps its own reference. If the wait below gives up after 5
    // seconds and this function returns, a late answer still writes into a living object.
    auto outcome = std::make_shared<Outcome>();
    const UserData record{kScriptedNickName, 0, 0};
    engine::DocumentDatabase::Done<engine::NoValue> done = [outcome](engine::TaskResult<engine::NoValue> r) {
        // The result is stored before the flag is set, because the flag is what the wait looks at.
        outcome->result = std::move(r);
        outcome->done = true;
    };
    // The nickname is also the document's key, so each run writes to the same document.
    engine::Documents::Current().Set(kScoreCollection, kScriptedNickName, record.ToFields(), std::move(done));
    if (!WaitFor(player, kWaitSeconds, [&] { return outcome->done; })) {
        failure = "the nickname's registration did not end";
        return false;
    }
    if (!outcome->result.Completed()) {
        failure = "the nickname's registration failed: " + outcome->result.error;
        return false;
    }
    NickNameHolder* holder = NickNameHolder::Instance.Get();
    if (!holder) {
        failure = "the run has no nickname holder";
        return false;
    }
    // Reached only after the write has completed, so a failed registration leaves the holder as it
    // was.
    holder->SetNickName(kScriptedNickName);
    return true;
}

}  // namespace filiz
