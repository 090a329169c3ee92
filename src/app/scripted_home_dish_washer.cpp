#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {
namespace {

constexpr const char* kScene = "MainScene";
constexpr const char* kEntry = "Dish-washer";
constexpr float kNear = 0.7f;  ///< metres on the floor from the machine's entry: in front of it, not of the sink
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

/// Whether the child stands where the machine's prompt shows: its checker has the dish-washer's entry.
bool AtTheMachine() {
    const GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return false;
    const auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    const auto* target = checker ? dynamic_cast<const engine::Component*>(checker->CurrentTarget()) : nullptr;
    return target && target->gameObject().name == kEntry;
}

/// Steps up to the machine until its prompt shows and stays, as a child would who sees the prompt of the sink
/// next to it: turns the view towards the machine and walks, or pushes the move stick that way, until it stands
/// right in front. False when that does not happen in `seconds`.
bool StepUpToTheMachine(ScriptedPlayer& player, double seconds) {
    engine::World& world = player.world();
    const double until = world.time().time + seconds;
    for (;;) {
        const engine::GameObject* entry = world.Find(kEntry);
        const GameManager* keeper = GameManager::Instance.Get();
        const engine::Camera* eye = engine::Camera::main(world);
        if (!entry || !keeper || !keeper->Player || !eye) return false;
        const engine::Vec3 me = keeper->Player->position(), to = entry->transform().position();
        const bool near = glm::length(engine::Vec2(to.x - me.x, to.z - me.z)) < kNear;
        if ((near && AtTheMachine()) || world.time().time > until) break;
        const engine::Vec3 forward = eye->transform().forward();
        float turn = std::atan2(to.x - me.x, to.z - me.z) - std::atan2(forward.x, forward.z);
        while (turn > engine::kPi) turn -= 2 * engine::kPi;
        while (turn < -engine::kPi) turn += 2 * engine::kPi;
        if (player.touch()) {
            player.PushStick(near ? engine::Vec2(0) : engine::Vec2(std::sin(turn), std::cos(turn)) * 0.6f);
        } else {
            player.TurnTheView(turn);
            player.Hold(engine::Key::W, !near && std::abs(turn) < 0.6f);
        }
        player.Frame();
    }
    player.Hold(engine::Key::W, false);
    player.PushStick(engine::Vec2(0));
    player.Wait(0.3);
    return AtTheMachine();
}

void HoldFor(ScriptedPlayer& player, engine::Key key, double seconds) {
    player.Hold(key, true);
    player.Wait(seconds);
    player.Hold(key, false);
    player.Wait(0.1);
}

}  // namespace

bool PlayDishWasherMission(ScriptedPlayer& player, std::string& failure) {
    if (!StepUpToTheMachine(player, 4)) {
        const GameManager* keeper = GameManager::Instance.Get();
        const engine::GameObject* entry = player.world().Find(kEntry);
        const auto* checker =
            keeper && keeper->Player ? keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>() : nullptr;
        const auto* target = checker ? dynamic_cast<const engine::Component*>(checker->CurrentTarget()) : nullptr;
        failure = fmt::format(
            "the dish-washer's prompt did not show in front of it: the child is {:.2f} m from it, "
            "at the prompt of \"{}\"",
            keeper && keeper->Player && entry ? glm::distance(keeper->Player->position(), entry->transform().position())
                                              : -1.0f,
            target ? target->gameObject().name : "nothing");
        return false;
    }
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
