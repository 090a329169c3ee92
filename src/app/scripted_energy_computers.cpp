#include "app/scripted_missions.h"

namespace filiz {

bool PlayComputersMission(ScriptedPlayer&, std::string& failure) {
    failure = "this mission has no script yet";
    return false;
}

}  // namespace filiz
