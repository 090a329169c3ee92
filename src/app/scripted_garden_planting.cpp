// Replanting the burnt ground, played as a person: open the view from above at the edge of the burnt stretch, look
// around it with the move keys or the stick, then choose each of the four brushes in turn, by its key or its button,
// and click or tap the dark ground where nothing of the interface covers it, until the view closes by itself.
#include <array>
#include <optional>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/input/input_event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace filiz {

namespace {

constexpr const char* kScene = "SchoolScene";
/// Spots to plant at, metres from the middle of the burnt ground: spread over it, a few to each brush.
constexpr std::array<std::array<float, 2>, 16> kSpots{{{-7, -2},
                                                       {-2, 2},
                                                       {4, -1},
                                                       {-5, 2.5f},
                                                       {1, -2.5f},
                                                       {6, 2},
                                                       {-9, 0},
                                                       {-3, -1},
                                                       {2, 1},
                                                       {7, -2},
                                                       {-6, -3},
                                                       {0, 3},
                                                       {5, 0},
                                                       {-1, 0},
                                                       {3, 3},
                                                       {-8, 2}}};
constexpr int kClicksPerBrush = 3;

/// A point of the ground that shows through the view with nothing of the interface over it.
std::optional<engine::Vec2> OpenGround(ScriptedPlayer& player, engine::Vec3 at) {
    const std::optional<engine::Vec2> seen = player.ScreenPointOf(at);
    if (!seen) return std::nullopt;
    if (player.world().System<engine::UiSystem>().Raycast(*seen)) return std::nullopt;
    return seen;
}

}  // namespace

bool PlayPlantingMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Shot(kScene, "planting at the burnt ground");
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees("Brush 1") && player.Sees("Back"); })) {
        failure = "the planting view did not open";
        return false;
    }
    player.Wait(0.8);
    player.Shot(kScene, "planting view");

    // A look along the burnt ground and back, as a child tries the view out.
    if (player.touch()) {
        player.PushStick({1, 0});
        player.Wait(0.5);
        player.PushStick({-1, 0});
        player.Wait(0.5);
        player.PushStick({0, 0});
    } else {
        player.Hold(engine::Key::D, true);
        player.Wait(0.5);
        player.Hold(engine::Key::D, false);
        player.Hold(engine::Key::A, true);
        player.Wait(0.5);
        player.Hold(engine::Key::A, false);
    }
    player.Wait(0.5);

    engine::GameObject* burnt = world.Find("Burnt ground");
    if (!burnt) {
        failure = "the burnt ground cannot be found";
        return false;
    }
    const engine::Vec3 middle = burnt->transform().position();
    size_t spot = 0;
    for (int brush = 0; brush < 4 && player.Sees("Back"); ++brush) {
        const std::string button = "Brush " + std::to_string(brush + 1);
        if (player.touch()) {
            if (!player.Click(button)) {
                failure = button + " cannot be seen";
                return false;
            }
        } else {
            player.Press(static_cast<engine::Key>(static_cast<int>(engine::Key::Num1) + brush));
        }
        player.Wait(0.3);
        for (int click = 0; click < kClicksPerBrush && player.Sees("Back"); ++spot) {
            if (spot >= kSpots.size()) {
                failure = "no open ground was left to plant on";
                return false;
            }
            const engine::Vec3 at = middle + engine::Vec3(kSpots[spot][0], 0, kSpots[spot][1]);
            const std::optional<engine::Vec2> point = OpenGround(player, at);
            if (!point) continue;
            player.PointAt(*point);
            player.Wait(0.2);
            player.PressAt(*point);
            player.Wait(0.5);
            ++click;
        }
        if (brush == 1) player.Shot(kScene, "planting trees");
    }
    player.Shot(kScene, "planting done");
    if (!player.WaitFor(5, [&] { return !player.Sees("Back"); })) {
        failure = "the planting view stayed open after the last planting";
        return false;
    }
    player.Wait(0.5);
    player.Shot(kScene, "planting replanted");
    return true;
}

}  // namespace filiz
