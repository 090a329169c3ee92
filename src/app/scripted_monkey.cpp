// The scripted player's random input at the start of each quest, and how it puts right what that input left, as
// a child who has been banging on the keys and the screen would before going on.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/scripted_player.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/player/path_controller.h"

namespace filiz {

namespace {
constexpr int kMostEventsAFrame = 3;
constexpr int kMostFingers = 4;
constexpr int64_t kFirstFinger = 20;   ///< the random fingers' ids, apart from the script's own
constexpr float kMostMotion = 300;     ///< pixels of captured mouse motion in one event
constexpr double kSlideSeconds = 0.8;  ///< a panel's slide takes 0.5 s; a person waits until it has stopped
constexpr double kTidySeconds = 20;    ///< game time within which what the noise opened must be closed
/// Buttons that leave the run; random input never presses them.
constexpr std::array<std::string_view, 3> kLeavingButtons = {"PauseMainMenu", "PauseExit", "Exit"};
/// Where a press that reached such a button is let go: just off the screen, where nothing takes the click.
constexpr engine::Vec2 kOffScreen{-1, -1};
/// What closes what the noise may have opened, topmost first: the boards and the panels over the pause, the
/// pause, a close-up's way back.
constexpr std::array<const char*, 6> kClosers = {
    "LeaderboardClose", "LeaderboardCloseCorner", "ChatClose", "AnimalScreenClose", "PauseResume", "Back"};
/// The energy glasses, which N or their touch button puts on and takes off: a child who put them on by chance
/// takes them off again before walking on, since the lamp at whose foot they are asked for only asks while they
/// are off.
constexpr const char* kGlassesView = "Energy glasses";
constexpr const char* kGlassesButton = "GlassesButton";
/// Sizes a window may be given besides random ones: tiny, narrow, tall and huge.
constexpr std::array<engine::Vec2, 8> kOddSizes = {
    engine::Vec2{1, 1},     engine::Vec2{2, 2},      engine::Vec2{160, 90},    engine::Vec2{320, 480},
    engine::Vec2{480, 320}, engine::Vec2{800, 1280}, engine::Vec2{3840, 2160}, engine::Vec2{7680, 4320}};
/// The keys the game uses, pressed more often than the rest.
constexpr std::array kGameKeys = {engine::Key::W,      engine::Key::A,         engine::Key::S,      engine::Key::D,
                                  engine::Key::E,      engine::Key::Space,     engine::Key::H,      engine::Key::Q,
                                  engine::Key::Up,     engine::Key::Left,      engine::Key::Right,  engine::Key::Down,
                                  engine::Key::Escape, engine::Key::LeftShift, engine::Key::Return, engine::Key::Tab};

/// Text a child, or a cat on the keyboard, may type: Turkish and other letters, emoji, control characters, markup
/// and formatting that must stay plain text, and long strings.
std::vector<std::string> Typings() {
    std::vector<std::string> texts = {"a",
                                      "ğüşıöçĞÜŞİÖÇ",
                                      "İstanbul ılık",
                                      "Ä ß é ñ ø å",
                                      "日本語 한국어 العربية",
                                      "😀🌱🌍👩‍👩‍👧",
                                      "\t",
                                      "\n",
                                      "\r\n",
                                      std::string("\x01\x02\x1b\x7f", 4),
                                      std::string("a\0b", 3),
                                      "<b>{}</b> %s %n {0} \\",
                                      "' OR 1=1; --"};
    std::string many;
    for (int i = 0; i < 300; ++i) many += "ğış";
    texts.push_back(many);
    texts.emplace_back(5000, 'x');
    return texts;
}

/// A key held, a mouse button or a finger down: let go at the end.
struct Pressed {
    engine::Key key = engine::Key::None;
    engine::MouseButton button = engine::MouseButton::Left;
    int64_t finger = -1;  ///< -1 for a key or a mouse button
    engine::Vec2 at{0};
    bool leaves = false;  ///< it reached a button that leaves the run: let go off the screen
};
}  // namespace

bool ScriptedPlayer::LeavesTheRun(engine::Vec2 at) {
    engine::World& world = host_.world();
    for (const engine::GameObject* o = world.System<engine::UiSystem>().Raycast(at); o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (std::find(kLeavingButtons.begin(), kLeavingButtons.end(), o->name) != kLeavingButtons.end()) return true;
    }
    return false;
}

void ScriptedPlayer::Monkey(double seconds) {
    using Type = engine::InputEvent::Type;
    engine::World& world = host_.world();
    engine::Random& dice = dice_;
    static const std::vector<std::string> texts = Typings();
    std::vector<Pressed> presses;
    int64_t nextFinger = kFirstFinger;
    int events = 0;
    const auto point = [&] {
        const engine::Vec2 screen = world.input().ScreenSize();
        return engine::Vec2(dice.Range(0.0f, screen.x), dice.Range(0.0f, screen.y));
    };
    const auto push = [&](engine::InputEvent e) {
        ++events;
        host_.Deliver(std::move(e));
    };
    const auto letGo = [&](size_t i, engine::Vec2 at) {
        const Pressed p = presses[i];
        presses.erase(presses.begin() + static_cast<std::ptrdiff_t>(i));
        engine::InputEvent e;
        e.position = p.leaves ? kOffScreen : at;
        if (p.finger >= 0) {
            e.type = Type::TouchUp;
            e.finger = p.finger;
        } else if (p.key != engine::Key::None) {
            e.type = Type::KeyUp;
            e.key = p.key;
        } else {
            e.type = Type::MouseUp;
            e.button = p.button;
        }
        push(e);
    };
    const auto held = [&](auto match) { return std::find_if(presses.begin(), presses.end(), match) != presses.end(); };
    const auto fingers = [&] {
        return std::count_if(presses.begin(), presses.end(), [](const Pressed& p) { return p.finger >= 0; });
    };

    const int frames = static_cast<int>(seconds * options_.fps);
    for (int f = 0; f < frames; ++f) {
        const int count = dice.Range(0, kMostEventsAFrame + 1);
        for (int n = 0; n < count; ++n) {
            // On a touch device the hands are fingers, with now and then a key from a keyboard beside it.
            int kind = dice.Range(0, 100);
            if (touch() && kind >= 20 && kind < 60) kind = 60 + kind % 25;
            engine::InputEvent e;
            if (kind < 14) {  // a key pressed and held
                engine::Key key =
                    dice.Value() < 0.6f
                        ? kGameKeys[static_cast<size_t>(dice.Range(0, static_cast<int>(kGameKeys.size())))]
                        : static_cast<engine::Key>(dice.Range(1, static_cast<int>(engine::Key::Count)));
                if (held([&](const Pressed& p) { return p.key == key; })) continue;
                e.type = Type::KeyDown;
                e.key = key;
                e.ctrl = dice.Value() < 0.1f;
                presses.push_back({key, {}, -1, {}, false});
                push(e);
            } else if (kind < 20) {  // a key let go
                for (size_t i = 0; i < presses.size(); ++i) {
                    if (presses[i].key == engine::Key::None) continue;
                    letGo(i, {});
                    break;
                }
            } else if (kind < 30) {  // the mouse moved
                e.type = Type::MouseMove;
                e.position = point();
                push(e);
            } else if (kind < 38) {  // captured mouse motion, which turns the camera
                e.type = Type::MouseMotion;
                e.delta = {dice.Range(-kMostMotion, kMostMotion), dice.Range(-kMostMotion, kMostMotion)};
                push(e);
            } else if (kind < 41) {
                e.type = Type::MouseWheel;
                e.delta = {0, dice.Range(-5.0f, 5.0f)};
                push(e);
            } else if (kind < 50) {  // a mouse button pressed where it may start a click or a drag
                const int b = dice.Range(0, 10);
                const auto button = b < 7   ? engine::MouseButton::Left
                                    : b < 9 ? engine::MouseButton::Right
                                            : engine::MouseButton::Middle;
                const engine::Vec2 at = point();
                if (LeavesTheRun(at) || held([&](const Pressed& p) {
                        return p.finger < 0 && p.key == engine::Key::None && p.button == button;
                    }))
                    continue;
                e.type = Type::MouseDown;
                e.button = button;
                e.position = at;
                presses.push_back({engine::Key::None, button, -1, at, false});
                push(e);
            } else if (kind < 60) {  // a mouse button let go, here or after a drag elsewhere
                for (size_t i = 0; i < presses.size(); ++i) {
                    if (presses[i].finger >= 0 || presses[i].key != engine::Key::None) continue;
                    letGo(i, dice.Value() < 0.5f ? presses[i].at : point());
                    break;
                }
            } else if (kind < 68) {  // a finger down
                const engine::Vec2 at = point();
                if (fingers() >= kMostFingers || LeavesTheRun(at)) continue;
                e.type = Type::TouchDown;
                e.finger = nextFinger++;
                e.position = at;
                presses.push_back({engine::Key::None, {}, e.finger, at, false});
                push(e);
            } else if (kind < 80) {  // the fingers down slide together, as in a swipe with two or three
                const engine::Vec2 by{dice.Range(-60.0f, 60.0f), dice.Range(-60.0f, 60.0f)};
                for (Pressed& p : presses) {
                    if (p.finger < 0) continue;
                    p.at += by;
                    e.type = Type::TouchMove;
                    e.finger = p.finger;
                    e.position = p.at;
                    push(e);
                }
            } else if (kind < 85) {  // a finger lifted
                for (size_t i = 0; i < presses.size(); ++i) {
                    if (presses[i].finger < 0) continue;
                    letGo(i, presses[i].at);
                    break;
                }
            } else if (kind < 93) {  // typing, into whatever has the focus
                e.type = Type::Text;
                e.text = texts[static_cast<size_t>(dice.Range(0, static_cast<int>(texts.size())))];
                push(e);
            } else if (kind < 97) {  // the window resized: to an odd size, to any, or back
                const float r = dice.Value();
                e.type = Type::Resized;
                e.size = r < 0.5f   ? kOddSizes[static_cast<size_t>(dice.Range(0, static_cast<int>(kOddSizes.size())))]
                         : r < 0.8f ? engine::Vec2(std::round(dice.Range(1.0f, 2560.0f)),
                                                   std::round(dice.Range(1.0f, 1600.0f)))
                                    : engine::Vec2(options_.width, options_.height);
                push(e);
            } else {  // the window lost the focus for a moment, and got it back
                e.type = Type::FocusLost;
                push(e);
                e.type = Type::FocusGained;
                push(e);
            }
        }
        Frame();
        // A press that reached a button leaving the run (the interface took it for its own, or it lay there once
        // the layout moved) is let go off the screen, so that it never becomes a click.
        const engine::GameObject* selected = world.System<engine::UiSystem>().selected();
        const bool leaving = selected && std::find(kLeavingButtons.begin(), kLeavingButtons.end(), selected->name) !=
                                             kLeavingButtons.end();
        for (Pressed& p : presses)
            if (p.key == engine::Key::None && (leaving || LeavesTheRun(p.at))) p.leaves = true;
    }
    while (!presses.empty()) letGo(presses.size() - 1, presses.back().at);
    Frame();
    fmt::print("monkey: {:.1f} s of random input, {} events\n", seconds, events);
}

bool ScriptedPlayer::TidyUpAfterTheMonkey(std::string& failure) {
    engine::World& world = host_.world();
    // The window back to the size it had.
    engine::InputEvent size;
    size.type = engine::InputEvent::Type::Resized;
    size.size = engine::Vec2(options_.width, options_.height);
    host_.Deliver(size);
    Wait(kSlideSeconds);
    // Close what is open, one thing at a time, as a person looks for the cross or the way back.
    const double until = world.time().time + kTidySeconds;
    while (world.time().time < until) {
        const auto open = std::find_if(kClosers.begin(), kClosers.end(), [&](const char* c) { return SeesReady(c); });
        if (open == kClosers.end()) break;
        Click(*open);
        Wait(kSlideSeconds);
    }
    for (const char* c : kClosers) {
        if (Sees(c)) {
            failure = fmt::format("after the random input, {} stayed on screen", c);
            return false;
        }
    }
    if (engine::GameObject* glasses = world.Find(kGlassesView); glasses && glasses->activeInHierarchy()) {
        if (touch()) {
            Tap(kGlassesButton);
        } else {
            Press(engine::Key::N);
        }
        if (!WaitFor(2, [&] { return !glasses->activeInHierarchy(); })) {
            failure = "after the random input, the energy glasses could not be taken off";
            return false;
        }
    }
    // The way shown again, if the noise turned it off.
    const PathController* guide = PathController::Instance.Get();
    if (guide && !guide->isInMission && guide->lineRenderer && !guide->lineRenderer->gameObject().activeInHierarchy()) {
        if (touch()) {
            Tap("PathButton");
        } else {
            Press(engine::Key::H);
        }
        Frame();
        Frame();
    }
    return true;
}

}  // namespace filiz
