// The dripping tap, played as a person: open the close-up at the sink, click the worn faucet, watch the new one
// come down, then put each screw in a hole, dragged with the mouse or tapped on a touch screen.
#include <array>
#include <optional>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

namespace {

constexpr int kScrews = 4;
constexpr float kSeated = 0.01f;  // metres from a hole at which a screw looks in

engine::GameObject* Seen(ScriptedPlayer& player, const std::string& name) {
    return player.world().Find(name);
}

std::string Numbered(const char* what, int i) {
    return std::string(what) + " " + std::to_string(i + 1);
}

/// Holes with no screw in them or on its way, as the eye judges: nothing sits in them yet.
std::optional<engine::Vec3> FreeHoleNearest(ScriptedPlayer& player, engine::Vec3 from,
                                            const std::array<bool, kScrews>& taken) {
    std::optional<engine::Vec3> best;
    for (int i = 0; i < kScrews; ++i) {
        if (taken[i]) continue;
        engine::GameObject* hole = Seen(player, Numbered("Screw hole", i));
        if (!hole) continue;
        const engine::Vec3 at = hole->transform().position();
        if (!best || glm::distance(from, at) < glm::distance(from, *best)) best = at;
    }
    return best;
}

bool ScrewIn(ScriptedPlayer& player, int screw) {
    engine::GameObject* s = Seen(player, Numbered("Screw", screw));
    if (!s) return false;
    for (int i = 0; i < kScrews; ++i)
        if (engine::GameObject* hole = Seen(player, Numbered("Screw hole", i)))
            if (glm::distance(s->transform().position(), hole->transform().position()) < kSeated) return true;
    return false;
}

}  // namespace

bool PlayTapMission(ScriptedPlayer& player, std::string& failure) {
    player.Shot("MainScene", "tap at the sink");
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees("Back") && Seen(player, "Worn faucet"); })) {
        failure = "the tap's close-up did not open";
        return false;
    }
    player.Wait(0.8);
    player.Shot("MainScene", "tap close-up");

    engine::GameObject* worn = Seen(player, "Worn faucet");
    const std::optional<engine::Vec2> faucetOnScreen =
        player.ScreenPointOf(worn->transform().position() + engine::Vec3(0, 0.09f, 0));
    if (!faucetOnScreen) {
        failure = "the worn faucet is not on screen";
        return false;
    }
    player.PressAt(*faucetOnScreen);
    // The old faucet goes, the new one comes down, and the screws are laid out beside it.
    if (!player.WaitFor(6, [&] { return Seen(player, "Screw 1") != nullptr; })) {
        failure = "the screws did not appear after clicking the worn faucet";
        return false;
    }
    player.Wait(0.3);
    player.Shot("MainScene", "tap new faucet");

    std::array<bool, kScrews> taken{};
    for (int i = 0; i < kScrews; ++i) {
        engine::GameObject* screw = Seen(player, Numbered("Screw", i));
        if (!screw) {
            failure = "a screw went out of sight";
            return false;
        }
        const engine::Vec3 from = screw->transform().position();
        const std::optional<engine::Vec2> grab = player.ScreenPointOf(from);
        if (!grab) {
            failure = "a screw is not on screen";
            return false;
        }
        if (player.touch()) {
            player.PressAt(*grab);
        } else {
            const std::optional<engine::Vec3> hole = FreeHoleNearest(player, from, taken);
            const std::optional<engine::Vec2> drop = hole ? player.ScreenPointOf(*hole) : std::nullopt;
            if (!drop) {
                failure = "no free hole can be seen for a screw";
                return false;
            }
            player.DragBetween(*grab, *drop, 0.7);
        }
        if (!player.WaitFor(3, [&] { return ScrewIn(player, i); })) {
            failure = Numbered("Screw", i) + " did not go into a hole";
            return false;
        }
        for (int h = 0; h < kScrews; ++h)
            if (engine::GameObject* hole = Seen(player, Numbered("Screw hole", h)))
                if (glm::distance(screw->transform().position(), hole->transform().position()) < kSeated)
                    taken[h] = true;
        if (i == 1) player.Shot("MainScene", "tap screws");
    }
    player.Wait(0.4);
    player.Shot("MainScene", "tap mended");
    if (!player.WaitFor(5, [&] { return !player.Sees("Back"); })) {
        failure = "the close-up stayed open after the last screw";
        return false;
    }
    return true;
}

}  // namespace filiz
