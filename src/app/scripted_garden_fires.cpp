// The forest fires, played as a person: follow the path guide to the fire it leads to, put it out when its prompt
// shows, watch the animal run, and go on to the next until no flames are left.
#include <string>

#include "app/scripted_guided_uses.h"
#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/world.h"

namespace filiz {

namespace {

constexpr double kFiresSeconds = 100;  ///< game time for every fire, walking included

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
    player.Shot("SchoolScene", "fires burning");
    GuidedUses round;
    round.seconds = kFiresSeconds;
    round.left = [&] { return Burning(player); };
    round.notAllInTime = "not every fire was put out in time";
    round.useShowedNothing = "using a fire did not put it out";
    round.after = [&](int putOut, std::string&) {
        player.Wait(1.0);
        if (putOut == 1) player.Shot("SchoolScene", "fire out, animal running");
        return true;
    };
    return UseEachPlaceTheGuideLeadsTo(player, round, failure);
}

}  // namespace filiz
