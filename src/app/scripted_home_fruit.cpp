// The fruit wash played as a child plays it: open the tap, watch the bowl fill, shut the tap, then take each fruit
// from the worktop, carry it over the bowl, dip it, lift it out and put it back down. By mouse the fruit is held
// with the left button, lifted and dipped by moving the mouse up and down, and carried by A and D; by touch it is
// touched, then steered with the move stick, and let go by letting the stick go.
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "art/models/home/kitchen.h"
#include "art/models/home/water_fruit.h"
#include "engine/input/input_event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace filiz {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr const char* kScene = "MainScene";
constexpr const char* kFruits[] = {"Fruit: Apple", "Fruit: Pear", "Fruit: Orange"};
// How far a hand moves in a frame: the mouse in pixels, and how long any one move may take.
constexpr float kMousePixelsPerFrame = 4;
constexpr double kMoveSeconds = 6;

/// The mouse, held down, as a hand that carries: it goes where it is told, a frame at a time.
class Hand {
public:
    explicit Hand(ScriptedPlayer& player) : player_(player) {}

    void Down(Vec2 at) {
        at_ = at;
        player_.PointAt(at);
        Send(engine::InputEvent::Type::MouseDown);
        player_.Frame();
    }
    void Up() {
        Send(engine::InputEvent::Type::MouseUp);
        player_.Frame();
    }
    /// Moves up (positive) or down by `pixels` in one frame.
    void Nudge(float pixels) {
        at_.y += pixels;
        Send(engine::InputEvent::Type::MouseMove);
    }

private:
    void Send(engine::InputEvent::Type type) {
        engine::InputEvent e;
        e.type = type;
        e.position = at_;
        e.button = engine::MouseButton::Left;
        player_.world().input().Push(e);
    }

    ScriptedPlayer& player_;
    Vec2 at_{0};
};

/// Frames, doing `act` before each, until `done` holds or the close-up has closed, the wash being over; false
/// when it took longer than a hand would.
bool Until(ScriptedPlayer& player, const std::function<void()>& act, const std::function<bool()>& done) {
    const double until = player.world().time().time + kMoveSeconds;
    while (!done() && player.Sees("Back")) {
        if (player.world().time().time > until) return false;
        act();
        player.Frame();
    }
    return true;
}

struct Sink {
    Vec3 bowl{0};           ///< the bowl's foot, in the basin
    float worktop = 0;      ///< the worktop's height
    float fullSurface = 0;  ///< the water's surface in a full bowl
};

/// Carries one fruit over the bowl, dips it, lifts it out and puts it back down beside the sink.
bool WashOne(ScriptedPlayer& player, engine::Transform& fruit, const Sink& sink, bool picture, std::string& failure) {
    const std::string name = fruit.gameObject().name;
    const Vec3 start = fruit.position();
    const float side = start.x < sink.bowl.x ? -1.0f : 1.0f;  // the side of the sink it lies on
    const std::optional<Vec2> seen = player.ScreenPointOf(start + Vec3(0, 0.04f, 0));
    if (!seen) {
        failure = name + " cannot be seen in the close-up";
        return false;
    }
    const float lifted = sink.worktop + 0.05f;
    const float dipped = sink.fullSurface - 0.04f;
    Hand hand(player);
    // Each move is a direction of the stick on a touch device; on a desktop, the mouse's height and A or D.
    auto move = [&](float up, float across, const std::function<bool()>& done) {
        if (player.touch()) {
            player.PushStick(Vec2(across, up));
            return Until(
                player, [] {}, done);
        }
        const engine::Key key = across < 0 ? engine::Key::A : engine::Key::D;
        if (across != 0) player.Hold(key, true);
        const bool ok = Until(
            player, [&] { hand.Nudge(up * kMousePixelsPerFrame); }, done);
        if (across != 0) player.Hold(key, false);
        return ok;
    };
    if (player.touch()) {
        player.PressAt(*seen);
        player.Wait(0.2);
    } else {
        hand.Down(*seen);
    }
    auto y = [&] { return fruit.position().y; };
    // A moment in the water, for the eye; the stick stays pushed down, so the fruit is not let go.
    auto rest = [&] {
        player.Wait(0.3);
        if (picture) player.Shot(kScene, "fruit_dipped");
        return true;
    };
    auto fromMiddle = [&] { return std::abs(fruit.position().x - sink.bowl.x); };
    const bool ok = move(1, 0, [&] { return y() >= lifted; }) &&
                    move(0.15f, -side, [&] { return fromMiddle() < 0.03f; }) &&
                    move(-1, 0, [&] { return y() <= dipped; }) && rest() && move(1, 0, [&] { return y() >= lifted; }) &&
                    move(0.1f, side, [&] { return fromMiddle() > 0.34f; });
    if (player.touch()) {
        player.PushStick(Vec2(0));
        player.Frame();
    } else {
        hand.Up();
    }
    if (!ok) failure = name + " did not follow the hand into the bowl and out";
    return ok;
}

}  // namespace

bool PlayFruitMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees("Back"); })) {
        failure = "using the sink opened no close-up";
        return false;
    }
    player.Wait(0.6);
    player.Shot(kScene, "fruit_closeup");
    engine::GameObject* tap = world.Find("kitchen tap");
    engine::GameObject* bowl = world.Find("Washing-up bowl");
    if (!tap || !bowl) {
        failure = "the close-up shows no tap or no bowl";
        return false;
    }
    Sink sink;
    sink.bowl = bowl->transform().position();
    sink.worktop = kCounterHeight;
    sink.fullSurface = sink.bowl.y + WashBowlWaterAt(1).y;
    engine::Transform* water = bowl->transform().Find("Water level/Water");

    // The tap, and the bowl filling under it until the water stands just under the rim.
    const std::optional<Vec2> handle = player.ScreenPointOf(tap->transform().position() + Vec3(0, 0.05f, 0));
    if (!handle) {
        failure = "the tap's handle is out of sight";
        return false;
    }
    player.PressAt(*handle);
    if (!player.WaitFor(3, [&] { return world.Find("Kitchen tap stream") != nullptr; })) {
        failure = "the tap gave no water";
        return false;
    }
    player.Wait(3);
    player.Shot(kScene, "fruit_filling");
    if (!player.WaitFor(15, [&] {
            return water && water->gameObject().activeInHierarchy() && water->position().y >= sink.fullSurface - 0.003f;
        })) {
        failure = "the bowl did not fill";
        return false;
    }
    player.Shot(kScene, "fruit_full");
    player.PressAt(*handle);
    if (!player.WaitFor(3, [&] { return world.Find("Kitchen tap stream") == nullptr; })) {
        failure = "the tap did not close";
        return false;
    }
    player.Wait(1.5);
    player.Shot(kScene, "fruit_dip_tips");

    bool first = true;
    for (const char* name : kFruits) {
        engine::GameObject* fruit = world.Find(name);
        if (!fruit) {
            failure = std::string(name) + " is not on the worktop";
            return false;
        }
        if (!WashOne(player, fruit->transform(), sink, first, failure)) return false;
        first = false;
        player.Wait(0.3);
        if (!player.Sees("Back")) break;  // the wash is done and the close-up has closed
    }
    return true;
}

}  // namespace filiz
