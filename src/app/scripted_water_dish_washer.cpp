#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/scripted_player.h"
#include "app/scripted_water.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {
namespace {

constexpr const char* kScene = "MainScene";
constexpr double kPressSeconds = 0.9;  ///< a button goes in and comes out again before it answers anew

/// Where a panel button shows through the close-up: the middle of its top, which stands out of the face.
std::optional<engine::Vec2> WhereIs(ScriptedPlayer& player, const char* button) {
    engine::GameObject* o = player.world().Find(button);
    if (!o) return std::nullopt;
    return player.ScreenPointOf(o->transform().TransformPoint({0, 0, -0.01f}));
}

bool PressButton(ScriptedPlayer& player, const char* button, std::string& failure) {
    const std::optional<engine::Vec2> at = WhereIs(player, button);
    if (!at) {
        failure = fmt::format("the button \"{}\" is not in the close-up's view", button);
        return false;
    }
    player.PressAt(*at);
    player.Wait(kPressSeconds);
    return true;
}

/// What the machine's display reads.
std::string Display(ScriptedPlayer& player) {
    engine::GameObject* o = player.world().Find("Dish-washer panel display");
    const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void HoldFor(ScriptedPlayer& player, engine::Key key, double seconds) {
    player.Hold(key, true);
    player.Wait(seconds);
    player.Hold(key, false);
    player.Wait(0.1);
}

}  // namespace

bool PlayDishWasherMission(ScriptedPlayer& player, std::string& failure) {
    player.Use();
    if (!player.WaitFor(3, [&player] { return player.Sees("Back"); })) {
        failure = "using the dish-washer opened no close-up of its panel";
        return false;
    }
    player.Wait(0.5);
    player.Shot(kScene, "dishwasher_panel");
    if (!player.touch()) {
        // The keys that the line of controls names: closer, along the panel, and back out.
        HoldFor(player, engine::Key::W, 0.8);
        HoldFor(player, engine::Key::A, 0.4);
        player.Shot(kScene, "dishwasher_closer");
        HoldFor(player, engine::Key::D, 0.4);
        HoldFor(player, engine::Key::S, 1.2);
    }
    // A child tries the start first, then a programme that is not eco: the panel answers, and nothing is lost.
    if (!PressButton(player, "Dish-washer start", failure)) return false;
    player.Shot(kScene, "dishwasher_not_yet");
    if (!PressButton(player, "Dish-washer quick", failure)) return false;
    if (!PressButton(player, "Dish-washer eco", failure)) return false;
    if (!PressButton(player, "Dish-washer start", failure)) return false;
    if (!player.WaitFor(2, [&player] { return Display(player).starts_with("▶"); })) {
        failure = fmt::format("eco and start did not run the machine; its display reads \"{}\"", Display(player));
        return false;
    }
    player.Shot(kScene, "dishwasher_running");
    if (!player.WaitFor(6, [&player] { return !player.Sees("Back"); })) {
        failure = "the running dish-washer's close-up did not give back the child";
        return false;
    }
    return true;
}

}  // namespace filiz
