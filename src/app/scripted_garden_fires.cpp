// The forest fires, played as a person: follow the path guide to the fire it leads to, put it out when its prompt
// shows, watch the animal run, and go on to the next until no flames are left.
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/player/path_controller.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {

namespace {

constexpr double kFiresSeconds = 100;  ///< game time for every fire, walking included
constexpr double kStuckSeconds = 4;

/// The fires still burning, as seen: their flames are up.
int Burning(ScriptedPlayer& player) {
    engine::GameObject* wood = player.world().Find("Forest fires");
    if (!wood) return 0;
    int burning = 0;
    for (engine::Transform* fire : wood->transform().children())
        for (engine::Transform* part : fire->children())
            if (part->gameObject().name == "Fire effect" && part->gameObject().activeInHierarchy()) ++burning;
    return burning;
}

engine::Component* InReach() {
    const GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return nullptr;
    auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    return checker ? dynamic_cast<engine::Component*>(checker->CurrentTarget()) : nullptr;
}

}  // namespace

bool PlayFiresMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    const double began = world.time().time;
    int putOut = 0;
    double stuckSince = -1;
    player.Shot("SchoolScene", "fires burning");
    while (Burning(player) > 0) {
        if (world.time().time - began > kFiresSeconds) {
            player.StopWalking();
            failure = "not every fire was put out in time (" + std::to_string(putOut) + " were)";
            return false;
        }
        const PathController* guide = PathController::Instance.Get();
        const engine::Transform* next = guide ? guide->TargetMission.Get() : nullptr;
        engine::Component* reach = InReach();
        if (reach && Burning(player) > 0 && reach->gameObject().transform().parent() &&
            reach->gameObject().transform().parent()->gameObject().name == "Forest fires" &&
            (!next || &reach->transform() == next)) {
            player.StopWalking();
            player.Wait(0.3);
            const int before = Burning(player);
            player.Use();
            if (!player.WaitFor(2, [&] { return Burning(player) < before; })) {
                failure = "using a fire did not put it out";
                return false;
            }
            ++putOut;
            player.Wait(1.0);
            if (putOut == 1) player.Shot("SchoolScene", "fire out, animal running");
            stuckSince = -1;
            continue;
        }
        std::optional<engine::Vec3> straight;
        const GameManager* keeper = GameManager::Instance.Get();
        if (next && keeper && keeper->Player && glm::distance(keeper->Player->position(), next->position()) < 4) {
            if (stuckSince < 0) stuckSince = world.time().time;
            if (world.time().time - stuckSince > kStuckSeconds) straight = next->position();
        } else {
            stuckSince = -1;
        }
        player.StepAlongTheGuide(straight);
        player.Frame();
    }
    player.StopWalking();
    return true;
}

}  // namespace filiz
