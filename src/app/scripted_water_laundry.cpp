#include "app/scripted_player.h"
#include "app/scripted_water.h"

#include "engine/scene/world.h"

namespace filiz {

namespace {

constexpr const char* kCloseUp = "Laundry close-up";
constexpr const char* kScene = "MainScene";

/// Presses a panel button where it shows through the close-up; false when it cannot be seen.
bool PressButton(ScriptedPlayer& player, const char* name, std::string& failure) {
    engine::GameObject* button = player.world().Find(name);
    const auto at = button ? player.ScreenPointOf(button->transform().position()) : std::nullopt;
    if (!at) {
        failure = std::string("the button \"") + name + "\" cannot be seen in the close-up";
        return false;
    }
    player.PressAt(*at);
    player.Wait(0.5);
    return true;
}

}  // namespace

bool PlayLaundryMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Use();
    if (!player.WaitFor(2, [&world] { return world.Find(kCloseUp) != nullptr; })) {
        failure = "using the washing machine did not open its close-up";
        return false;
    }
    player.Wait(0.5);
    player.Shot(kScene, "laundry_panel");
    if (!player.touch()) {
        // A look along the panel and a little closer, as a curious child does, and back out again.
        player.Hold(engine::Key::D, true);
        player.Wait(0.3);
        player.Hold(engine::Key::D, false);
        player.Hold(engine::Key::W, true);
        player.Wait(0.4);
        player.Hold(engine::Key::W, false);
        player.Hold(engine::Key::S, true);
        player.Wait(0.6);
        player.Hold(engine::Key::S, false);
    }
    // A first try straight at the start, before anything is chosen: the machine answers that it is not yet.
    if (!PressButton(player, "Laundry panel start", failure)) return false;
    player.Wait(0.3);
    player.Shot(kScene, "laundry_not_yet");
    if (!PressButton(player, "Laundry programme eco", failure)) return false;
    if (!PressButton(player, "Laundry temperature 30", failure)) return false;
    player.Shot(kScene, "laundry_chosen");
    if (!PressButton(player, "Laundry panel start", failure)) return false;
    player.Wait(0.5);
    player.Shot(kScene, "laundry_running");
    if (!player.WaitFor(6, [&world] { return world.Find(kCloseUp) == nullptr; })) {
        failure = "the close-up stayed open after the machine started";
        return false;
    }
    return true;
}

}  // namespace filiz
