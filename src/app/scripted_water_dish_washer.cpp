#include "app/scripted_player.h"
#include "app/scripted_water.h"

namespace filiz {

bool PlayDishWasherMission(ScriptedPlayer& /*player*/, std::string& failure) {
    failure = "this mission has no script yet";
    return false;
}

}  // namespace filiz
