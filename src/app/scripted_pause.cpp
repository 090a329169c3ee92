#include "app/scripted_pause.h"

#include <fmt/format.h>

#include <functional>

#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"

namespace filiz {
namespace {

constexpr double kSettleSeconds = 1.0;  ///< game time in a level before reaching for the pause
constexpr double kSlideSeconds = 0.8;   ///< a slide takes 0.5 s; a person waits until it has stopped
constexpr double kWaitSeconds = 5.0;    ///< game time within which what was asked for must show
constexpr double kWalkSeconds = 1.5;    ///< game time spent walking to see that the child moves
constexpr float kWalkedMetres = 0.4f;   ///< what counts as having walked in that time
constexpr int64_t kWalkFinger = 1;      ///< the finger on the move stick

void Wait(ScriptedPlayer& player, double seconds) {
    player.Wait(seconds);
}

bool WaitFor(ScriptedPlayer& player, const std::function<bool()>& seen) {
    return player.WaitFor(kWaitSeconds, seen);
}

bool Visible(ScriptedPlayer& player, const char* element) {
    return player.Sees(element);
}

bool Click(ScriptedPlayer& player, const char* element) {
    return player.Click(element);
}

bool Fail(std::string& failure, std::string why) {
    failure = std::move(why);
    return false;
}

/// Escape on a desktop, the menu button on a touch device; then waits for the panel to come to rest.
bool OpenPause(ScriptedPlayer& player, std::string& failure) {
    // A moment first, as a person takes in a level that has just appeared, and its panel finds the child.
    Wait(player, kSettleSeconds);
    if (player.touch()) {
        if (!player.Tap("MenuButton")) return Fail(failure, "pause: the menu button is not on screen");
    } else {
        player.Press(engine::Key::Escape);
    }
    if (!WaitFor(player, [&] { return Visible(player, "PauseResume"); }))
        return Fail(failure, "pause: the panel did not open");
    Wait(player, kSlideSeconds);
    return true;
}

/// The active child's place on the ground, or nothing when there is none.
std::optional<engine::Vec3> ChildPlace() {
    GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return std::nullopt;
    return keeper->Player->position();
}

/// Walks forward for a moment with the keys or the move stick; the distance covered on the ground.
float WalkABit(ScriptedPlayer& player) {
    const std::optional<engine::Vec3> from = ChildPlace();
    if (!from) return 0;
    engine::World& world = player.world();
    engine::GameObject* stick = world.Find("MovementJoystick");
    if (player.touch() && stick) {
        const engine::Rect r = engine::RequireRect(*stick).ScreenRect();
        player.Finger(kWalkFinger, engine::InputEvent::Type::TouchDown, r.Center());
        player.Finger(kWalkFinger, engine::InputEvent::Type::TouchMove, r.Center() + engine::Vec2(0, r.height * 0.45f));
        Wait(player, kWalkSeconds);
        player.Finger(kWalkFinger, engine::InputEvent::Type::TouchUp, r.Center());
    } else {
        player.Hold(engine::Key::W, true);
        Wait(player, kWalkSeconds);
        player.Hold(engine::Key::W, false);
    }
    Wait(player, 0.3);
    const std::optional<engine::Vec3> to = ChildPlace();
    if (!to) return 0;
    return glm::length(engine::Vec2(to->x - from->x, to->z - from->z));
}

}  // namespace

bool VisitThePause(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    if (!OpenPause(player, failure)) return false;
    if (!player.touch() && world.input().CursorCaptured())
        return Fail(failure, "pause: the cursor is still captured under the open panel");
    if (WalkABit(player) > kWalkedMetres) return Fail(failure, "pause: the child walks under the open panel");

    if (!Click(player, "PauseLeaderboard")) return Fail(failure, "pause: the leaderboard button cannot be reached");
    if (!WaitFor(player, [&] { return Visible(player, "LeaderboardClose"); }))
        return Fail(failure, "leaderboard: it did not open");
    Wait(player, kSlideSeconds);
    if (!Click(player, "LeaderboardClose")) return Fail(failure, "leaderboard: its close button cannot be reached");
    if (!WaitFor(player, [&] { return !Visible(player, "LeaderboardClose"); }))
        return Fail(failure, "leaderboard: it did not close");

    // Back to the game as a player would: Escape at the keyboard, the panel's own button by touch.
    if (player.touch()) {
        if (!Click(player, "PauseResume")) return Fail(failure, "pause: the continue button cannot be reached");
    } else {
        player.Press(engine::Key::Escape);
    }
    if (!WaitFor(player, [&] { return !Visible(player, "PauseResume"); }))
        return Fail(failure, "pause: the panel did not close");
    Wait(player, kSlideSeconds);
    if (!player.touch() && !world.input().CursorCaptured())
        return Fail(failure, "pause: the cursor is not captured again after closing");
    const float walked = WalkABit(player);
    if (walked < kWalkedMetres)
        return Fail(failure, fmt::format("pause: the child walked only {:.2f} m after closing", walked));
    fmt::print("pause: opened, leaderboard seen, closed; the child walks on\n");
    return true;
}

bool ReturnToMenuThroughPause(ScriptedPlayer& player, std::string& failure) {
    if (!OpenPause(player, failure)) return false;
    if (!Click(player, "PauseMainMenu")) return Fail(failure, "pause: the main-menu button cannot be reached");
    if (!WaitFor(player, [&] { return player.world().ActiveScene().name == "MainMenu"; }))
        return Fail(failure, "pause: the main menu did not come");
    fmt::print("pause: back in the main menu\n");
    return true;
}

}  // namespace filiz
