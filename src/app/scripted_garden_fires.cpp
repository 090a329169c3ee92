// The forest fires, played as a person: follow the path guide to the fire it leads to, put it out when its prompt
// shows, watch the animal run, and go on to the next until no flames are left.
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"

namespace filiz {

namespace {

constexpr double kFiresSeconds = 100;  ///< game time for every fire, walking included
constexpr int kTries = 3;              ///< presses at a fire before the mission counts as broken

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

}  // namespace

bool PlayFiresMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    const double began = world.time().time;
    int putOut = 0;
    int misses = 0;  ///< presses in a row that put out no fire
    player.Shot("SchoolScene", "fires burning");
    while (Burning(player) > 0) {
        if (world.time().time - began > kFiresSeconds) {
            player.StopWalking();
            failure = "not every fire was put out in time (" + std::to_string(putOut) + " were)";
            return false;
        }
        const PathController* guide = PathController::Instance.Get();
        const engine::Transform* next = guide ? guide->TargetMission.Get() : nullptr;
        engine::Component* reach = player.InReach();
        // The prompt shows for the fire the guide leads to.
        if (next && reach && &reach->transform() == next) {
            const int before = Burning(player);
            if (!player.StopAndUse(*next)) continue;
            if (!player.WaitFor(2, [&] { return Burning(player) < before; })) {
                // The press may have come as the child turned from the fire: walk up and try again, a few times.
                if (++misses < kTries) continue;
                failure = "using a fire did not put it out";
                return false;
            }
            misses = 0;
            ++putOut;
            player.Wait(1.0);
            if (putOut == 1) player.Shot("SchoolScene", "fire out, animal running");
            continue;
        }
        player.WalkToTheGuidesTarget();
        player.Frame();
    }
    player.StopWalking();
    return true;
}

}  // namespace filiz
