#include "app/scripted_guided_uses.h"

#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"

namespace filiz {

bool UseEachPlaceTheGuideLeadsTo(ScriptedPlayer& player, const GuidedUses& round, std::string& failure) {
    engine::World& world = player.world();
    const double began = world.time().time;
    int used = 0;
    while (round.left() > 0) {
        if (world.time().time - began > round.seconds) {
            player.StopWalking();
            failure = round.notAllInTime + " (" + std::to_string(used) + " were)";
            return false;
        }
        const PathController* guide = PathController::Instance.Get();
        const engine::Transform* next = guide ? guide->TargetMission.Get() : nullptr;
        engine::Component* reach = player.InReach();
        // The prompt shows for the place the guide leads to.
        if (next && reach && &reach->transform() == next) {
            player.StopWalking();
            player.Wait(0.3);
            if (round.before) round.before(used);
            const int waiting = round.left();
            player.Use();
            if (!player.WaitFor(2, [&] { return round.left() < waiting; })) {
                failure = round.useShowedNothing;
                return false;
            }
            ++used;
            if (round.after && !round.after(used, failure)) return false;
            continue;
        }
        player.WalkToTheGuidesTarget();
        player.Frame();
    }
    player.StopWalking();
    return true;
}

}  // namespace filiz
