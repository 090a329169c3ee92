#include "app/scripted_guided_uses.h"

#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "game/player/path_controller.h"

namespace filiz {

namespace {
constexpr int kTries = 3;  ///< presses at a place before its mission counts as broken
}  // namespace

bool UseEachPlaceTheGuideLeadsTo(ScriptedPlayer& player, const GuidedUses& round, std::string& failure) {
    engine::World& world = player.world();
    const double began = world.time().time;
    int used = 0;
    int misses = 0;  ///< presses in a row that showed nothing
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
            const int waiting = round.left();
            // What wanders (an animal) may walk out of reach as the child stops, and is followed on.
            if (!player.StopAndUse(*next, [&] {
                    if (round.before) round.before(used);
                }))
                continue;
            if (!player.WaitFor(2, [&] { return round.left() < waiting; })) {
                // The press may have come as a card slid away, or as the child turned from the place: a person
                // walks up and tries again, a few times.
                if (++misses < kTries) continue;
                failure = round.useShowedNothing;
                return false;
            }
            misses = 0;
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
