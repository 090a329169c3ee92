#include "app/scripted_missions.h"
#include "app/scripted_player.h"

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {

namespace {

constexpr const char* kCloseUp = "Laundry close-up";
constexpr const char* kEntry = "Laundry corner";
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

/// Whether the child stands where it can use the machine: its prompt is the one shown.
bool AtTheMachine(ScriptedPlayer& player) {
    const GameManager* keeper = GameManager::Instance.Get();
    engine::GameObject* spot = player.world().Find(kEntry);
    if (!keeper || !keeper->Player || !spot) return false;
    const auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    const auto* found = checker ? dynamic_cast<const engine::Component*>(checker->CurrentTarget()) : nullptr;
    return found && &found->gameObject() == spot;
}

/// The guide may hand over at the edge of the machine's reach, with the child still moving: a person then takes a
/// step or two towards the machine, by the keys or the stick, as seen from the camera.
bool StepToTheMachine(ScriptedPlayer& player, double seconds) {
    engine::World& world = player.world();
    const GameManager* keeper = GameManager::Instance.Get();
    engine::GameObject* spot = world.Find(kEntry);
    if (!keeper || !keeper->Player || !spot) return false;
    const double until = world.time().time + seconds;
    bool there = AtTheMachine(player);
    while (!there && world.time().time < until) {
        const engine::Camera* eye = engine::Camera::main(world);
        engine::Vec3 to = spot->transform().position() - keeper->Player->position();
        to.y = 0;
        if (!eye || glm::length(to) < 0.05f) break;
        engine::Vec3 forward = eye->transform().forward(), right = eye->transform().right();
        forward.y = right.y = 0;
        const engine::Vec2 way =
            glm::normalize(engine::Vec2(glm::dot(to, glm::normalize(right)), glm::dot(to, glm::normalize(forward))));
        if (player.touch()) {
            player.PushStick(way);
        } else {
            player.Hold(engine::Key::W, way.y > 0.38f);
            player.Hold(engine::Key::S, way.y < -0.38f);
            player.Hold(engine::Key::D, way.x > 0.38f);
            player.Hold(engine::Key::A, way.x < -0.38f);
        }
        player.Frame();
        there = AtTheMachine(player);
    }
    if (player.touch()) {
        player.PushStick(engine::Vec2(0));
    } else {
        for (engine::Key key : {engine::Key::W, engine::Key::S, engine::Key::D, engine::Key::A})
            player.Hold(key, false);
    }
    player.Wait(0.3);
    return AtTheMachine(player);
}

}  // namespace

bool PlayLaundryMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    if (!StepToTheMachine(player, 4)) {
        failure = "the child cannot get to the washing machine";
        return false;
    }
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
    if (!PressButton(player, "Laundry start", failure)) return false;
    player.Wait(0.3);
    player.Shot(kScene, "laundry_not_yet");
    if (!PressButton(player, "Laundry programme eco", failure)) return false;
    if (!PressButton(player, "Laundry temperature 30", failure)) return false;
    player.Shot(kScene, "laundry_chosen");
    if (!PressButton(player, "Laundry start", failure)) return false;
    player.Wait(0.5);
    player.Shot(kScene, "laundry_running");
    if (!player.WaitFor(6, [&world] { return world.Find(kCloseUp) == nullptr; })) {
        failure = "the close-up stayed open after the machine started";
        return false;
    }
    return true;
}

}  // namespace filiz
