#include "app/scripted_missions.h"

namespace filiz {

bool PlayCafeMission(ScriptedPlayer&, std::string& failure) {
    failure = "this mission has no script yet";
    return false;
}

}  // namespace filiz
