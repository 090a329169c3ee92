// The school's computers, played as a person: open the school's door, walk in where the path guide leads, and at
// each computer whose screen glows red, use it, until no screen in the hall is red.
#include <cmath>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {
namespace {

constexpr const char* kScene = "EnergyScene";
constexpr double kHallSeconds = 90;  ///< game time to go round the hall before giving up
constexpr int kComputers = 5;
constexpr int kTries = 3;  ///< presses at a red computer before the mission counts as broken

/// What the child's checker has found, as the prompt on the screen shows it.
engine::GameObject* Targeted(engine::World&) {
    GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return nullptr;
    auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    auto* found = checker ? dynamic_cast<engine::Component*>(checker->CurrentTarget()) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

/// A computer's red screen, while it shows.
bool GlowsRed(engine::GameObject& computer) {
    engine::Transform* screen = computer.transform().Find("Screen");
    auto* picture = screen ? screen->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    return picture && picture->enabled();
}

/// The school's door leaf, turned well away from shut.
bool DoorLooksOpen(engine::World& world) {
    engine::GameObject* leaf = world.Find("Left door");
    return leaf && std::abs(glm::dot(leaf->transform().localRotation(), engine::Quat(1, 0, 0, 0))) < 0.9f;
}

/// The red screens the child can see in the hall; none while the hall is not shown.
int RedScreensInView(engine::World& world) {
    engine::GameObject* hall = world.Find("Interior");
    if (!hall) return -1;
    int red = 0;
    for (int i = 1; i <= kComputers; ++i)
        if (engine::Transform* desk = hall->transform().Find("Computer " + std::to_string(i)))
            if (engine::Transform* at = desk->Find("Switch"); at && GlowsRed(at->gameObject())) ++red;
    return red;
}

}  // namespace

bool PlayComputersMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Shot(kScene, "computers_door");
    player.Use();
    if (!player.WaitFor(3, [&] { return DoorLooksOpen(world); })) {
        failure = "the school's door did not open";
        return false;
    }
    const double began = world.time().time;
    bool sawHall = false;
    double hallSince = -1;
    int switched = 0;
    int misses = 0;  ///< presses in a row that left their computer red
    while (RedScreensInView(world) != 0) {
        if (world.time().time - began > kHallSeconds) {
            player.StopWalking();
            failure = "not every computer was switched in " + std::to_string(static_cast<int>(kHallSeconds)) +
                      " s: " + std::to_string(switched) + " were";
            return false;
        }
        if (hallSince < 0 && RedScreensInView(world) > 0) hallSince = world.time().time;
        if (!sawHall && hallSince >= 0 && world.time().time - hallSince > 1.5) {
            sawHall = true;
            player.Shot(kScene, "computers_hall");
        }
        engine::GameObject* found = Targeted(world);
        if (found && found->name == "Switch" && GlowsRed(*found)) {
            // A red computer's prompt: stop, and switch it once the prompt stays.
            player.StopWalking();
            player.Wait(0.3);
            if (Targeted(world) != found) continue;
            player.Use();
            if (!player.WaitFor(2, [&] { return !GlowsRed(*found); })) {
                // Two desks stand side by side: the press may have gone to the neighbour's computer, which the
                // child had turned to by then. A person looks again and presses again, a few times.
                if (++misses < kTries) continue;
                failure = "a computer's screen stayed red after using it";
                return false;
            }
            misses = 0;
            if (++switched == 1) player.Shot(kScene, "computers_switched");
            continue;
        }
        player.WalkToTheGuidesTarget();
        player.Frame();
    }
    player.StopWalking();
    player.Wait(0.5);
    player.Shot(kScene, "computers_done");
    return true;
}

}  // namespace filiz
