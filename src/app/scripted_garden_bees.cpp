// The bee garden, played as a person: walk from plot to plot and build on each what a sensible garden has (three
// hives among six lavenders, and three daisies), choosing its card on the panel, then watch the bees fly until the
// counters go, when the garden is won.
#include <array>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/garden/bees/table_interactable.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {

namespace {

constexpr const char* kScene = "SchoolScene";
constexpr double kWalkSeconds = 15;    ///< to the next plot, at most
constexpr double kWatchSeconds = 300;  ///< of bees at work, at most
constexpr float kOnPlot = 0.9f;        ///< metres from a plot's middle at which the child stands on it

/// Plot by plot, in rows of four: hives among the lavenders, so that no bee has far to fly, and the daisies last.
constexpr std::array<const char*, 12> kGarden{"Card hive",     "Card lavender", "Card lavender", "Card hive",
                                              "Card lavender", "Card daisy",    "Card daisy",    "Card lavender",
                                              "Card lavender", "Card hive",     "Card daisy",    "Card lavender"};

/// Whether the child stands on the plot and can use it.
bool OnPlot(ScriptedPlayer& player, engine::GameObject& plot) {
    GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return false;
    const engine::Vec3 me = keeper->Player->position(), at = plot.transform().position();
    if (glm::length(engine::Vec2(me.x - at.x, me.z - at.z)) > kOnPlot) return false;
    auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    return checker && checker->CurrentTarget() == plot.GetComponent<TableInteractable>();
    (void)player;
}

}  // namespace

bool PlayBeesMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Shot(kScene, "bee garden");
    for (size_t i = 0; i < kGarden.size(); ++i) {
        const std::string name = "Plot " + std::to_string(i + 1);
        engine::GameObject* plot = world.Find(name);
        if (!plot) {
            failure = name + " cannot be found";
            return false;
        }
        const double began = world.time().time;
        while (!OnPlot(player, *plot)) {
            if (world.time().time - began > kWalkSeconds) {
                player.StopWalking();
                failure = "the child did not reach " + name;
                return false;
            }
            player.StepAlongTheGuide(plot->transform().position());
            player.Frame();
        }
        player.StopWalking();
        player.Wait(0.3);
        player.Use();
        if (!player.WaitFor(3, [&] { return player.Sees(kGarden[i]); })) {
            failure = "the panel did not open at " + name;
            return false;
        }
        if (i == 0) {
            player.Wait(0.5);
            player.Shot(kScene, "bee garden panel");
        }
        if (!player.Click(kGarden[i])) {
            failure = std::string(kGarden[i]) + " cannot be clicked";
            return false;
        }
        if (!player.WaitFor(2, [&] { return !player.Sees("Bee garden panel"); })) {
            failure = "the panel stayed open at " + name;
            return false;
        }
        if (i == 5) player.Shot(kScene, "bee garden half built");
    }
    // Off the plots to the garden's south-west corner, and a look across it at the bees.
    engine::Vec3 middle(0);
    for (size_t i = 0; i < kGarden.size(); ++i)
        middle += world.Find("Plot " + std::to_string(i + 1))->transform().position();
    middle /= static_cast<float>(kGarden.size());
    const engine::Vec3 corner = middle + engine::Vec3(-9, 0, -8);
    const auto flatDistance = [](engine::Vec3 a, engine::Vec3 b) {
        return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
    };
    for (double until = world.time().time + kWalkSeconds; world.time().time < until;) {
        GameManager* keeper = GameManager::Instance.Get();
        if (keeper && keeper->Player && flatDistance(keeper->Player->position(), corner) < 0.5f) break;
        player.StepAlongTheGuide(corner);
        player.Frame();
    }
    for (double until = world.time().time + 3; world.time().time < until;) {
        GameManager* keeper = GameManager::Instance.Get();
        if (!keeper || !keeper->Player ||
            glm::distance(keeper->Player->position() * engine::Vec3(1, 0, 1), middle * engine::Vec3(1, 0, 1)) < 10.5f)
            break;
        player.StepAlongTheGuide(middle);
        player.Frame();
    }
    player.StopWalking();
    player.Wait(6);
    player.Shot(kScene, "bee garden bees");
    // The garden is won when its counters go with the quest.
    const bool won = player.WaitFor(kWatchSeconds, [&] { return !player.Sees("Bee garden counters"); });
    if (!won) {
        failure = "the bees did not pollinate a hundred flowers in time";
        return false;
    }
    player.Shot(kScene, "bee garden won");
    return true;
}

}  // namespace filiz
