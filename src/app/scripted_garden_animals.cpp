// Finding the animals, played as a person: follow the path guide to the animal it leads to, use it when its
// prompt shows, read its card and close it, and walk on to the next until no arrow is left over any animal.
#include <string>

#include "app/scripted_guided_uses.h"
#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "scenes/common/mission_tip_arrow.h"

namespace filiz {

namespace {

constexpr double kAnimalsSeconds = 100;  ///< game time for all five, walking included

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
    GuidedUses round;
    round.seconds = kAnimalsSeconds;
    round.left = [&] { return ArrowsUp(player); };
    round.notAllInTime = "not every animal was met in time";
    round.useShowedNothing = "using an animal did not mark it met";
    round.before = [&](int met) { player.Shot("SchoolScene", "animal met " + std::to_string(met + 1)); };
    round.after = [&](int met, std::string& why) {
        player.Wait(0.5);
        if (met == 1 || met == 5) player.Shot("SchoolScene", "animal card " + std::to_string(met));
        return CloseTheCard(player, why);
    };
    return UseEachPlaceTheGuideLeadsTo(player, round, failure);
}

}  // namespace filiz
