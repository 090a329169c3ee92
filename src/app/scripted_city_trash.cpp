// The litter in the park, played as a person: follow the path guide from piece to piece and pick up each one at
// hand, then follow it to the bins and empty what is carried into the one it leads to, until the counter goes.
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"

namespace filiz {

namespace {

constexpr double kMissionSeconds = 240;  ///< game time the whole walk may take
constexpr double kPickPause = 0.35;      ///< seconds between two uses at hand, as a person's press and look
constexpr double kBinPause = 1.3;        ///< seconds to watch a lid open before walking on

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

bool PlayTrashMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    if (!world.Find("Litter counter")) {
        failure = "the litter counter is not shown";
        return false;
    }
    player.Shot("Greenholm", "trash first piece");
    const double began = world.time().time;
    double lastUse = -100;
    int picked = 0, emptied = 0;
    bool binShot = false;
    // The counter shows while the litter is out; it goes when the last kind is in its bin.
    while (world.Find("Litter counter")) {
        const double now = world.time().time;
        if (now - began > kMissionSeconds) {
            player.StopWalking();
            failure = "the litter was not all in its bins after " + std::to_string(picked) + " pieces and " +
                      std::to_string(emptied) + " bins";
            return false;
        }
        engine::Component* reach = player.InReach();
        engine::GameObject* found = reach ? &reach->gameObject() : nullptr;
        const PathController* guide = PathController::Instance.Get();
        const bool led = found && guide && guide->TargetMission && &guide->TargetMission->gameObject() == found;
        if (found && StartsWith(found->name, "Litter ") && now - lastUse > kPickPause) {
            // A piece at hand: pick it up.
            player.StopWalking();
            player.Use();
            lastUse = now;
            if (++picked == 3) player.Shot("Greenholm", "trash picking");
            player.Frame();
            continue;
        }
        if (led && StartsWith(found->name, "Trash bin ") && now - lastUse > kBinPause) {
            // The bin the guide leads to: empty what is carried into it, and watch the lid.
            player.StopWalking();
            player.Use();
            lastUse = now;
            ++emptied;
            player.Wait(0.9);
            if (!binShot) {
                // The lid open and the bag on its way in.
                player.Wait(0.8);
                player.Shot("Greenholm", "trash bin open");
                binShot = true;
            }
            continue;
        }
        player.WalkToTheGuidesTarget();
        player.Frame();
    }
    player.StopWalking();
    return true;
}

}  // namespace filiz
