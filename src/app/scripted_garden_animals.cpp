// Finding the animals, played as a person: follow the path guide to the animal it leads to, use it when its
// prompt shows, read its card and close it, and walk on to the next until no arrow is left over any animal.
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"
#include "scenes/common/mission_tip_arrow.h"

namespace filiz {

namespace {

constexpr double kAnimalsSeconds = 100;  ///< game time for all five, walking included
constexpr int kTries = 3;                ///< presses at an animal before the mission counts as broken

/// The arrows over the animals still to meet, as seen: each is up while its animal waits.
int ArrowsUp(ScriptedPlayer& player) {
    engine::GameObject* mission = player.world().Find("Animal mission");
    if (!mission) return 0;
    int up = 0;
    for (MissionTipArrow* arrow : mission->GetComponentsInChildren<MissionTipArrow>()) up += arrow->IsShowing() ? 1 : 0;
    return up;
}

bool CloseTheCard(ScriptedPlayer& player, std::string& failure) {
    if (!player.WaitFor(2, [&] { return player.Sees("AnimalScreenClose"); })) {
        failure = "the animal's card did not slide in";
        return false;
    }
    player.Wait(1.2);  // reading it
    if (!player.Click("AnimalScreenClose")) {
        failure = "the animal card's cross cannot be clicked";
        return false;
    }
    if (!player.WaitFor(2, [&] { return !player.Sees("AnimalScreenClose"); })) {
        failure = "the animal's card stayed open";
        return false;
    }
    return true;
}

}  // namespace

bool PlayAnimalsMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    const double began = world.time().time;
    int met = 0;
    int misses = 0;  ///< presses in a row that met no animal
    while (ArrowsUp(player) > 0) {
        if (world.time().time - began > kAnimalsSeconds) {
            player.StopWalking();
            failure = "not every animal was met in time (" + std::to_string(met) + " were)";
            return false;
        }
        const PathController* guide = PathController::Instance.Get();
        const engine::Transform* next = guide ? guide->TargetMission.Get() : nullptr;
        engine::Component* reach = player.InReach();
        if (next && reach && &reach->transform() == next) {
            // The animals wander: one may walk out of reach as the child stops, and is followed on.
            const int before = ArrowsUp(player);
            if (!player.StopAndUse(*next)) continue;
            player.Shot("SchoolScene", "animal met " + std::to_string(met + 1));
            if (!player.WaitFor(2, [&] { return ArrowsUp(player) < before; })) {
                // The press may have come as the last card slid away, or as the animal turned from reach: a
                // person walks up and tries again, a few times.
                if (++misses < kTries) continue;
                failure = "using an animal did not mark it met";
                return false;
            }
            misses = 0;
            ++met;
            player.Wait(0.5);
            if (met == 1 || met == 5) player.Shot("SchoolScene", "animal card " + std::to_string(met));
            if (!CloseTheCard(player, failure)) return false;
            continue;
        }
        player.WalkToTheGuidesTarget();
        player.Frame();
    }
    player.StopWalking();
    return true;
}

}  // namespace filiz
