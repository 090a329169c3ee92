#include "app/scripted_player.h"

#include "app/scripted_menu.h"
#include "app/scripted_missions.h"
#include "app/scripted_pause.h"
#include "app/scripted_record.h"
#include "app/scripted_state_digest.h"

#include <fmt/format.h>

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"
#include "game/player/character_selection.h"
#include "game/player/openable_furniture.h"
#include "game/player/path_controller.h"
#include "game/player/player_interactable_checker.h"
#include "game/player/v_third_person_controller.h"
#include "game/quests/quest_giver.h"
#include "scenes/scene_list.h"

namespace filiz {

namespace {
constexpr double kLookSeconds = 5.0;     ///< game time spent in a scene that has no quests to play
constexpr double kQuestSeconds = 120.0;  ///< game time a quest may take before the run fails
constexpr double kDoorPatience = 2.5;    ///< game time between two uses of a door the child does not get past
constexpr double kBackOffAfter = 6.0;    ///< game time without progress after which the child steps back and retries
constexpr double kBackOffSeconds = 0.6;  ///< game time the child walks back for
constexpr int kMostMissionTries = 3;     ///< times the child walks back to a mission it lost the reach of
constexpr double kGivenSeconds = 5.0;    ///< game time within which a quest is given once the last one ended
constexpr int64_t kStickFinger = 1;
constexpr int64_t kTapFinger = 2;
constexpr int kQuestsBeforeABreak = 2;   ///< quests of the home played before the whole run leaves and returns
constexpr double kLeadOnSeconds = 12.0;  ///< game time a finished level may take to load the next one
/// Game time after a level's last quest within which the run's end opens the leaderboard: the result's upload
/// has ended by then, or has run out of time.
constexpr double kBoardSeconds = 3.0;
/// Game time from the board's opening within which the run's end brings the main menu.
constexpr double kEndToMenuSeconds = 15.0;
constexpr const char* kBoardClose = "LeaderboardClose";

/// The name of what the child's checker has found, for a report.
std::string TargetName(GameManager& keeper) {
    auto* checker = keeper.Player->gameObject().GetComponent<PlayerInteractableChecker>();
    auto* found = checker ? dynamic_cast<engine::Component*>(checker->CurrentTarget()) : nullptr;
    return found ? found->gameObject().name : std::string("nothing");
}

/// Whether the child's checker has found what stands at the quest's path target: the target's object, or an
/// object above or below it.
bool AtQuestPlace(GameManager& keeper, const QuestData& entry) {
    auto* checker = keeper.Player->gameObject().GetComponent<PlayerInteractableChecker>();
    auto* found = checker ? dynamic_cast<engine::Component*>(checker->CurrentTarget()) : nullptr;
    if (!found || !entry.PathTransform) return false;
    const engine::Transform& place = *entry.PathTransform;
    for (const engine::Transform* t = &found->transform(); t; t = t->parent())
        if (t == &place) return true;
    for (const engine::Transform* t = &place; t; t = t->parent())
        if (t == &found->transform()) return true;
    return false;
}
}  // namespace

std::string ScriptedPlayer::WhatTheChildSees() {
    engine::World& world = host_.world();
    GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return "there is no child";
    const engine::Vec3 at = keeper->Player->position();
    const auto* controller = keeper->Player->gameObject().GetComponent<vThirdPersonController>();
    const PathController* guide = PathController::Instance.Get();
    return fmt::format(
        "the child stands at ({:.1f}, {:.1f}, {:.1f}) before {}, {}{}; the cursor is {}; the way is {}", at.x, at.y,
        at.z, TargetName(*keeper), controller && controller->enabled() ? "free to walk" : "held",
        controller && controller->forceStop ? " and stopped" : "", world.input().CursorCaptured() ? "captured" : "free",
        guide && guide->lineRenderer && guide->lineRenderer->gameObject().activeInHierarchy()
            ? fmt::format("shown, {} corners", guide->path.corners.size())
            : std::string("not shown"));
}

void ScriptedPlayer::Press(engine::Key key) {
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::KeyDown;
    down.key = key;
    host_.world().input().Push(down);
    engine::InputEvent up = down;
    up.type = engine::InputEvent::Type::KeyUp;
    host_.world().input().Push(up);
}

void ScriptedPlayer::Finger(int64_t id, engine::InputEvent::Type type, engine::Vec2 at) {
    engine::InputEvent e;
    e.type = type;
    e.finger = id;
    e.position = at;
    host_.world().input().Push(e);
}

bool ScriptedPlayer::Tap(const std::string& element) {
    engine::World& world = host_.world();
    engine::GameObject* target = world.Find(element);
    if (!target) return false;
    const auto at = world.System<engine::UiSystem>().ReachablePoint(*target);
    if (!at) return false;  // only what is on screen and uncovered
    Finger(kTapFinger, engine::InputEvent::Type::TouchDown, *at);
    Finger(kTapFinger, engine::InputEvent::Type::TouchUp, *at);
    return true;
}

bool ScriptedPlayer::Click(const std::string& element) {
    if (touch()) return Tap(element);
    engine::World& world = host_.world();
    engine::GameObject* target = world.Find(element);
    if (!target) return false;
    const auto at = world.System<engine::UiSystem>().ReachablePoint(*target);
    if (!at) return false;
    engine::InputEvent e;
    e.position = *at;
    e.button = engine::MouseButton::Left;
    e.type = engine::InputEvent::Type::MouseMove;
    world.input().Push(e);
    Frame();
    for (auto type : {engine::InputEvent::Type::MouseDown, engine::InputEvent::Type::MouseUp}) {
        e.type = type;
        world.input().Push(e);
    }
    return true;
}

void ScriptedPlayer::Wait(double seconds) {
    const double until = host_.world().time().time + seconds;
    while (host_.world().time().time < until) Frame();
}

bool ScriptedPlayer::WaitFor(double seconds, const std::function<bool()>& seen) {
    const double until = host_.world().time().time + seconds;
    while (!seen()) {
        if (host_.world().time().time > until) return false;
        Frame();
    }
    return true;
}

bool ScriptedPlayer::Sees(const std::string& element) {
    engine::World& world = host_.world();
    engine::GameObject* o = world.Find(element);
    return o && world.System<engine::UiSystem>().ReachablePoint(*o).has_value();
}

bool ScriptedPlayer::SeesReady(const std::string& element) {
    if (!Sees(element)) return false;
    auto* button = host_.world().Find(element)->GetComponent<engine::Button>();
    return button && button->IsInteractable();
}

void ScriptedPlayer::Hold(engine::Key key, bool down) {
    const bool held = std::find(held_.begin(), held_.end(), key) != held_.end();
    if (held == down) return;
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.key = key;
    host_.world().input().Push(e);
    if (down) {
        held_.push_back(key);
    } else {
        std::erase(held_, key);
    }
}

bool ScriptedPlayer::StepAlongTheGuide(std::optional<engine::Vec3> straightAt) {
    engine::World& world = host_.world();
    PathController* guide = PathController::Instance.Get();
    GameManager* keeper = GameManager::Instance.Get();
    engine::Camera* eye = engine::Camera::main(world);
    if (!guide || !keeper || !keeper->Player || !eye) return false;
    const engine::Vec3 me = keeper->Player->position();
    // The end of the guide's segment nearest the child, or the corner after it when that is underfoot: the
    // line may still start at a corner already passed.
    engine::Vec3 next = me;
    const std::vector<engine::Vec3>& corners = guide->path.corners;
    size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const engine::Vec2 a(corners[i].x, corners[i].z), b(corners[i + 1].x, corners[i + 1].z);
        const engine::Vec2 p(me.x, me.z), ab = b - a;
        const float t = glm::dot(ab, ab) > 1e-6f ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
        const float d = glm::length(p - (a + ab * t));
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = i + 1;
        }
    }
    for (size_t i = nearest; i < corners.size(); ++i) {
        if (glm::length(engine::Vec2(corners[i].x - me.x, corners[i].z - me.z)) > 0.4f) {
            next = corners[i];
            break;
        }
    }
    if (straightAt) next = *straightAt;
    const engine::Vec3 forward = eye->transform().forward();
    const float lookYaw = std::atan2(forward.x, forward.z);
    const float wantYaw = std::atan2(next.x - me.x, next.z - me.z);
    float turn = wantYaw - lookYaw;
    while (turn > engine::kPi) turn -= 2 * engine::kPi;
    while (turn < -engine::kPi) turn += 2 * engine::kPi;
    // Turn the camera with the mouse, and walk once it looks roughly the right way.
    const bool far = glm::length(engine::Vec2(next.x - me.x, next.z - me.z)) > 0.2f;
    if (options_.touch) {
        // Push the move stick the way to go, as seen from the camera.
        PushStick(far ? engine::Vec2(std::sin(turn), std::cos(turn)) : engine::Vec2(0));
    } else {
        TurnTheView(turn);
        Hold(engine::Key::W, far && std::abs(turn) < 1.0f);
    }
    return true;
}

void ScriptedPlayer::TurnTheView(float turn) {
    // Mouse units a second for each degree still to turn, and at the most: a hand moves the mouse so far a
    // second. Pushed so far a frame instead, at a high frame rate the pushes pile up while the camera is still
    // swinging round to the last ones, and carry it past the way to go, back and forth.
    constexpr float kGain = 80;
    constexpr float kMost = 1200;
    const float dt = 1.0f / static_cast<float>(options_.fps);  // the frame about to pass
    engine::InputEvent look;
    look.type = engine::InputEvent::Type::MouseMotion;
    look.delta = {std::clamp(turn * engine::kRadToDeg * kGain * dt, -kMost * dt, kMost * dt), 0};
    host_.world().input().Push(look);
}

void ScriptedPlayer::WalkToTheGuidesTarget() {
    // Metres within which the child should be in reach, and the seconds it tries the line before walking straight.
    constexpr float kNear = 4;
    constexpr double kPatience = 4;
    const engine::World& world = host_.world();
    const PathController* guide = PathController::Instance.Get();
    const GameManager* keeper = GameManager::Instance.Get();
    const engine::Transform* target = guide ? guide->TargetMission.Get() : nullptr;
    std::optional<engine::Vec3> straight;
    if (target && keeper && keeper->Player && glm::distance(keeper->Player->position(), target->position()) < kNear) {
        if (nearTarget_ != target) {
            nearTarget_ = target;
            nearSince_ = world.time().time;
        }
        if (world.time().time - nearSince_ > kPatience) straight = target->position();
    } else {
        nearTarget_ = nullptr;
    }
    StepAlongTheGuide(straight);
}

engine::Component* ScriptedPlayer::InReach() {
    const GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return nullptr;
    auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    return checker ? dynamic_cast<engine::Component*>(checker->CurrentTarget()) : nullptr;
}

void ScriptedPlayer::StopWalking() {
    Hold(engine::Key::W, false);
    PushStick(engine::Vec2(0));
}

void ScriptedPlayer::StepBack(double seconds) {
    StopWalking();
    if (options_.touch) {
        PushStick(engine::Vec2(0, -1));
    } else {
        Hold(engine::Key::S, true);
    }
    Wait(seconds);
    Hold(engine::Key::S, false);
    StopWalking();
}

bool ScriptedPlayer::WalkAlongTheGuideUntil(double seconds, const std::function<bool()>& arrived) {
    const double until = host_.world().time().time + seconds;
    bool there = arrived();
    while (!there && host_.world().time().time < until) {
        StepAlongTheGuide();
        Frame();
        there = arrived();
    }
    StopWalking();
    return there;
}

bool ScriptedPlayer::WalkTheQuests(const std::string& scene, int most) {
    engine::World& world = host_.world();
    QuestGiver* giver = QuestGiver::Instance.Get();
    if (!giver || giver->questList.empty()) return true;
    Frame();
    Frame();
    // Ask for the way, as a child would.
    if (options_.touch) {
        Tap("PathButton");
    } else {
        Press(engine::Key::H);
    }
    int finished = 0;
    for (QuestData& entry : giver->questList) {
        QuestISO& quest = *entry.questISO;
        if (quest.isCompleted) continue;
        if (most > 0 && finished == most) break;
        ++finished;
        // The quest's name, from its title's key: "quest.home.tap.title" is "home.tap".
        std::string name = quest.localizedTitle.key();
        if (name.rfind("quest.", 0) == 0) name = name.substr(6);
        if (name.ends_with(".title")) name.resize(name.size() - 6);
        if (options_.monkeySeconds > 0) {
            // Random input once the quest is given, then what it left put right, before the walk to the quest.
            WaitFor(kGivenSeconds, [&quest] { return quest.isActive || quest.isCompleted; });
            atRandom_ = true;
            Monkey(options_.monkeySeconds);
            std::string failure;
            const bool tidy = TidyUpAfterTheMonkey(failure);
            atRandom_ = false;
            if (!tidy) {
                fmt::print(stderr, "quest {}: {}\n", name, failure);
                return false;
            }
        }
        const double began = world.time().time;
        double lastProgress = began;
        engine::Vec3 lastPlace{0};
        bool shot = false;
        // Set once the child, stopping at the edge of a mission's reach, lost it again: it then walks straight at
        // the mission's place until it stands firmly within reach.
        bool closeIn = false;
        double walked = -1;  ///< game time from the quest's start to its mission's place
        double lastDoorUse = -kDoorPatience;
        int tries = 1;  ///< times the mission's script has been started
        while (!quest.isCompleted) {
            if (world.time().time - began > kQuestSeconds) {
                for (engine::Key k : std::vector<engine::Key>(held_)) Hold(k, false);
                Shot(scene, name + "_stuck");
                fmt::print(stderr, "quest {}: not finished after {:.0f} s of game time; {}\n", name, kQuestSeconds,
                           WhatTheChildSees());
                return false;
            }
            PathController* guide = PathController::Instance.Get();
            GameManager* keeper = GameManager::Instance.Get();
            engine::Camera* eye = engine::Camera::main(world);
            if (!guide || !keeper || !keeper->Player || !eye) {
                Frame();
                continue;
            }
            const engine::Vec3 me = keeper->Player->position();
            std::optional<engine::Vec3> straight;
            if (closeIn && entry.PathTransform) straight = entry.PathTransform->position();
            StepAlongTheGuide(straight);
            // At the quest's own place, a mission to play there: its script takes over until the quest ends.
            if (const MissionScript script = MissionScriptFor(name); script && AtQuestPlace(*keeper, entry)) {
                Hold(engine::Key::W, false);
                PushStick(engine::Vec2(0));
                Wait(0.3);
                // A person walks on until the prompt stays.
                if (!AtQuestPlace(*keeper, entry)) {
                    closeIn = true;
                    continue;
                }
                std::string failure;
                walked = world.time().time - began;
                if (!script(*this, failure)) {
                    // The child slid out of reach before the use took: a person walks back and uses it again.
                    if (tries < kMostMissionTries && !quest.isCompleted && !Sees("Back") &&
                        !AtQuestPlace(*keeper, entry)) {
                        ++tries;
                        closeIn = true;
                        fmt::print("quest {}: {}; out of reach, the child walks back and tries again\n", name, failure);
                        continue;
                    }
                    fmt::print(stderr, "quest {}: {} (the child stood at {}, before {})\n", name, failure,
                               TargetName(*keeper), entry.PathTransform->gameObject().name);
                    return false;
                }
                if (!WaitFor(10, [&quest] { return quest.isCompleted; })) {
                    fmt::print(stderr, "quest {}: its close-up was played through, but the quest did not end\n", name);
                    return false;
                }
                continue;
            }
            // A door in the way: use it, and use it again if the child still does not get on (the noise may have
            // opened it onto the way, or the child stands in its swing); then step back from it and try again.
            auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
            auto* door = checker ? dynamic_cast<OpenableFurniture*>(checker->CurrentTarget()) : nullptr;
            const double still = world.time().time - lastProgress;
            if (door && (!door->open ? still > 1.0 : still > kDoorPatience) &&
                world.time().time - lastDoorUse > kDoorPatience) {
                if (options_.touch) {
                    Tap("InteractButton");
                } else {
                    Press(engine::Key::E);
                }
                lastDoorUse = world.time().time;
            }
            if (still > kBackOffAfter) {
                // Where the way ends short of the mission's reach, or leads nowhere, the child tries the other way:
                // straight at the mission's place, or back along the way shown.
                StepBack(kBackOffSeconds);
                closeIn = !closeIn;
                lastProgress = world.time().time;
                continue;
            }
            if (glm::length(me - lastPlace) > 0.3f) {
                lastPlace = me;
                lastProgress = world.time().time;
            }
            if (!shot && world.time().time - began > 2.0) {
                Shot(scene, name + "_play");
                shot = true;
            }
            Frame();
        }
        Hold(engine::Key::W, false);
        PushStick(engine::Vec2(0));
        Shot(scene, name + "_end");
        if (walked >= 0) {
            fmt::print("quest {}: done in {:.1f} s of game time, {:.1f} s of it walking there\n", name,
                       world.time().time - began, walked);
        } else {
            fmt::print("quest {}: done in {:.1f} s of game time\n", name, world.time().time - began);
        }
    }
    return true;
}

int ScriptedPlayer::Run() {
    // Without pictures to take, nothing needs drawing: the frames run the same, only faster.
    host_.SetDrawing(options_.draw || !options_.shotsDir.empty());
    std::string failure;
    if (!options_.scene.empty()) {
        // What the menu would have given a level started by name: the child chosen and a registered nickname.
        engine::Prefs::Current().SetInt(kCharacterSelectionKey, options_.character == "boy" ? 0 : 1);
        if (!RegisterAsTheMenuWould(*this, failure)) {
            fmt::print(stderr, "error: {}\n", failure);
            return 2;
        }
        if (!PlayScene(options_.scene)) return 2;
        bool ended = false;
        if (!MeetTheEndOfTheRun(ended, failure) || (ended && !CheckTheStoredRecord(*this, 1, answerTally_, failure))) {
            fmt::print(stderr, "{}\n", failure);
            return 2;
        }
    } else {
        std::string error;
        if (!host_.StartScene(FirstSceneName(), error)) {
            fmt::print(stderr, "error: {}\n", error);
            return 2;
        }
        // The same registered player plays the whole run again from the menu, as many times as asked.
        for (int run = 1; run <= options_.runs; ++run) {
            if (!PlayTheWholeRun(run, failure)) {
                fmt::print(stderr, "{}\n", failure);
                return 2;
            }
        }
        // Out by the menu's exit button.
        if (!ComeBackToTheMenu(*this, true, failure)) {
            fmt::print(stderr, "{}\n", failure);
            return 2;
        }
    }
    if (!NoteTheState("end", failure)) {
        fmt::print(stderr, "error: {}\n", failure);
        return 2;
    }
    return 0;
}

bool ScriptedPlayer::PlayTheWholeRun(int run, std::string& failure) {
    // The run goes into the home through the menu, as a person's does; the levels that no button or mission
    // reaches yet are then visited by name.
    if (!PassTheMenu(*this, failure)) {
        failure = "menu: " + failure;
        return false;
    }
    if (!VisitThePause(*this, failure)) return false;
    // Half the home, then out to the menu through the pause and back in, as a child who stops for the day
    // comes back: the quests go on where they were left.
    const std::string home = host_.world().ActiveScene().name;
    if (!PlayScene(home, false, kQuestsBeforeABreak)) return Failed(failure, home);
    if (!ReturnToMenuThroughPause(*this, failure) || !ComeBackToTheMenu(*this, false, failure) ||
        !ReturnToTheLevel(*this, failure))
        return false;
    if (!PlayScene(home, false)) return Failed(failure, home);
    // The levels that lead on are followed; those that nothing reaches yet are then visited by name.
    // The run ends where its last level leads back to the menu, with the leaderboard open.
    std::vector<std::string> played = {FirstSceneName(), home};
    bool ended = false;
    for (std::string next = FollowTheLevelOn(home); !next.empty() && !ended; next = FollowTheLevelOn(next)) {
        played.push_back(next);
        if (!PlayScene(next, false)) return Failed(failure, next);
        if (!MeetTheEndOfTheRun(ended, failure)) return false;
    }
    const auto& catalog = host_.world().catalog();
    for (int i = 0; i < catalog.Count() && !ended; ++i) {
        const std::string scene = catalog.PathAt(i).substr(7);
        if (std::find(played.begin(), played.end(), scene) != played.end()) continue;
        if (!PlayScene(scene)) return Failed(failure, scene);
        if (!MeetTheEndOfTheRun(ended, failure)) return false;
    }
    if (!ended) {
        failure = fmt::format("run {}: the last level did not end the run with its result and the leaderboard", run);
        return false;
    }
    if (!CheckTheStoredRecord(*this, run, answerTally_, failure)) return false;
    return true;
}

bool ScriptedPlayer::NoteTheState(const std::string& moment, std::string& failure) {
    if (options_.stateFile.empty()) return true;
    // Written whole each time, so that a run that stops leaves what it had seen.
    stateDigest_ += StateDigest(host_.world(), moment);
    return WriteStateDigest(options_.stateFile, stateDigest_, failure);
}

bool ScriptedPlayer::Failed(std::string& failure, const std::string& scene) {
    failure = fmt::format("scene {}: the run stopped there", scene);
    return false;
}

std::optional<engine::Vec2> ScriptedPlayer::ScreenPointOf(engine::Vec3 at) {
    engine::Camera* eye = engine::Camera::main(host_.world());
    if (!eye) return std::nullopt;
    const engine::Vec3 p = eye->WorldToScreenPoint(at);
    const engine::Vec2 size = host_.world().input().ScreenSize();
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y) return std::nullopt;
    return engine::Vec2(p.x, p.y);
}

void ScriptedPlayer::PointAt(engine::Vec2 at) {
    if (touch()) return;
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::MouseMove;
    e.position = at;
    host_.world().input().Push(e);
    Frame();
}

void ScriptedPlayer::PressAt(engine::Vec2 at) {
    if (touch()) {
        Finger(kTapFinger, engine::InputEvent::Type::TouchDown, at);
        Finger(kTapFinger, engine::InputEvent::Type::TouchUp, at);
        return;
    }
    PointAt(at);
    engine::InputEvent e;
    e.position = at;
    e.button = engine::MouseButton::Left;
    for (auto type : {engine::InputEvent::Type::MouseDown, engine::InputEvent::Type::MouseUp}) {
        e.type = type;
        host_.world().input().Push(e);
    }
}

void ScriptedPlayer::DragBetween(engine::Vec2 from, engine::Vec2 to, double seconds) {
    using Type = engine::InputEvent::Type;
    engine::World& world = host_.world();
    const int steps = std::max(2, static_cast<int>(seconds * options_.fps));
    auto send = [&](Type type, engine::Vec2 at) {
        if (touch()) {
            const Type finger = type == Type::MouseDown ? Type::TouchDown
                                : type == Type::MouseUp ? Type::TouchUp
                                                        : Type::TouchMove;
            Finger(kTapFinger, finger, at);
            return;
        }
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        e.button = engine::MouseButton::Left;
        world.input().Push(e);
    };
    PointAt(from);
    send(Type::MouseDown, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        send(Type::MouseMove, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    send(Type::MouseUp, to);
    Frame();
}

bool ScriptedPlayer::PushStick(engine::Vec2 direction) {
    engine::World& world = host_.world();
    engine::GameObject* stick = world.Find("MovementJoystick");
    const bool rest = glm::length(direction) < 1e-4f;
    if (!stick || !stick->activeInHierarchy()) {
        stickHeld_ = false;
        return rest;
    }
    const engine::Rect r = engine::RequireRect(*stick).ScreenRect();
    if (rest) {
        if (stickHeld_) Finger(kStickFinger, engine::InputEvent::Type::TouchUp, r.Center());
        stickHeld_ = false;
        return true;
    }
    const float reach = std::min(r.width, r.height) * 0.45f;
    const engine::Vec2 to = r.Center() + glm::clamp(direction, engine::Vec2(-1), engine::Vec2(1)) * reach;
    if (!stickHeld_) Finger(kStickFinger, engine::InputEvent::Type::TouchDown, r.Center());
    Finger(kStickFinger, engine::InputEvent::Type::TouchMove, to);
    stickHeld_ = true;
    return true;
}

bool ScriptedPlayer::StopAndUse(const engine::Transform& target, const std::function<void()>& before) {
    constexpr double kSettleSeconds = 0.3;
    StopWalking();
    Wait(kSettleSeconds);
    engine::Component* reach = InReach();
    if (!reach || &reach->transform() != &target) return false;
    if (before) before();
    Use();
    return true;
}

void ScriptedPlayer::Use() {
    if (touch()) {
        Tap("InteractButton");
    } else {
        Press(engine::Key::E);
    }
}

void ScriptedPlayer::Frame() {
    // Play time runs in the levels, paused or not, and stops in the menu: a frame runs whole in the scene that
    // was active when it began, since scenes are swapped between frames.
    const engine::Scene& scene = host_.world().ActiveScene();
    const bool inLevel = scene.buildIndex >= 0 && scene.name != FirstSceneName();
    host_.Frame(1.0f / static_cast<float>(options_.fps));
    if (inLevel) tally_.playedSeconds += host_.world().time().deltaTime;
}

void ScriptedPlayer::Shot(const std::string& scene, const std::string& moment) {
    if (options_.shotsDir.empty()) return;
    std::filesystem::create_directories(options_.shotsDir);
    // File names without spaces, whatever a script calls its moment.
    std::string name = moment;
    std::replace(name.begin(), name.end(), ' ', '_');
    engine::SavePng(host_.Screenshot(), fmt::format("{}/{}_{}.png", options_.shotsDir, scene, name));
}

std::string ScriptedPlayer::FollowTheLevelOn(const std::string& from) {
    engine::World& world = host_.world();
    if (!WaitFor(kLeadOnSeconds, [&] { return world.ActiveScene().name != from; })) return {};
    const std::string next = world.ActiveScene().name;
    fmt::print("scene {}: led on to {}\n", from, next);
    return next;
}

bool ScriptedPlayer::MeetTheEndOfTheRun(bool& ended, std::string& failure) {
    ended = false;
    engine::World& world = host_.world();
    const std::string level = world.ActiveScene().name;
    if (level == FirstSceneName() || !WaitFor(kBoardSeconds, [&] { return Sees(kBoardClose); })) return true;
    Shot(level, "board");
    if (!WaitFor(kEndToMenuSeconds, [&] { return world.ActiveScene().name == FirstSceneName(); })) {
        failure = fmt::format("{}: the leaderboard opened at the run's end, but the main menu did not come", level);
        return false;
    }
    ended = true;
    fmt::print("scene {}: the run ended; the main menu came with the leaderboard open\n", level);
    // The board is the run's, so it is still open over the menu, and the cursor is free to close it.
    if (!WaitFor(1.0, [&] { return Sees(kBoardClose); })) {
        failure = "menu: the leaderboard was not open when the run's end brought the menu";
        return false;
    }
    Wait(0.5);
    Shot(FirstSceneName(), "board");
    if (!touch() && world.input().CursorLock() != engine::CursorLockMode::None) {
        failure = "menu: the cursor was not free to close the leaderboard";
        return false;
    }
    if (!Click(kBoardClose) || !WaitFor(2.0, [&] { return !Sees(kBoardClose); })) {
        failure = "menu: the leaderboard could not be closed";
        return false;
    }
    return true;
}

bool ScriptedPlayer::PlayScene(const std::string& name, bool load, int quests) {
    std::string error;
    if (load && !host_.StartScene(name, error)) {
        fmt::print(stderr, "error: {}\n", error);
        return false;
    }
    // A returning player: the quests before the chosen one are done and that one runs, before the first frame.
    if (options_.fromQuest > 0 && !options_.scene.empty()) {
        if (QuestGiver* giver = QuestGiver::Instance.Get()) {
            const auto from = static_cast<size_t>(options_.fromQuest - 1);
            if (from >= giver->questList.size()) {
                fmt::print(stderr, "error: {} has {} quests; --from-quest {} is past them\n", name,
                           giver->questList.size(), options_.fromQuest);
                return false;
            }
            for (size_t i = 0; i < giver->questList.size(); ++i) {
                giver->questList[i].questISO->isCompleted = i < from;
                giver->questList[i].questISO->isActive = i == from;
            }
        }
    }
    Frame();
    Frame();
    Shot(name, "approach");
    if (QuestGiver* giver = QuestGiver::Instance.Get(); giver && !giver->questList.empty()) {
        const bool ok = WalkTheQuests(name, quests);
        Shot(name, quests > 0 ? "break" : "end");
        std::string failure;
        if (ok && quests == 0 && !NoteTheState(name, failure)) {
            fmt::print(stderr, "error: {}\n", failure);
            return false;
        }
        return ok;
    }
    const int frames = static_cast<int>(kLookSeconds * options_.fps);
    for (int i = 0; i < frames; ++i) {
        Frame();
        if (i == frames / 2) Shot(name, "play");
    }
    Shot(name, "end");
    fmt::print("scene {}: looked around for {:.0f} s of game time; it has no quests yet\n", name, kLookSeconds);
    return true;
}

}  // namespace filiz
