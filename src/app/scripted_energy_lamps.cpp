// The street lamps, played as a child plays them: at the foot of a glaring lamp the energy glasses go on (N, or
// the glasses button), the view is turned with the mouse or the look stick until the crosshair rests on the lamp,
// E (or the lamp button) fixes it, the glasses come off, and the path guide leads to the next glaring lamp.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/energy/lamps/light_prob_interactable.h"
#include "game/player/player_interactable_checker.h"
#include "game/player/virtual_joystick.h"
#include "game/quests/quest_iso.h"
#include "scenes/energy/missions/lamps_mission.h"

namespace filiz {
namespace {

constexpr double kMissionSeconds = 110;  ///< game time for every lamp, walking included
constexpr double kAimSeconds = 6;
constexpr float kAimedDegrees = 1.5f;    ///< near enough to the point aimed at
constexpr double kSteadySeconds = 0.05;  ///< game time the crosshair rests on it before the press
constexpr int64_t kLookFinger = 3;
constexpr float kMouseGain = 12;   ///< mouse units a second for each degree still to turn
constexpr float kMostMouse = 800;  ///< mouse units a second at the most
/// Metres above a post's foot where the child looks: up the post, under the glaring head.
constexpr float kLookHeight = 2.7f;
constexpr double kJumpSeconds = 0.7;   ///< game time the child walks on along the guide after jumping
constexpr double kAsideSeconds = 0.6;  ///< game time it then walks to one side

/// The glaring lamp whose hint the child's checker has found, if any.
LampHint* HintInReach() {
    GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return nullptr;
    auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    auto* hint = checker ? dynamic_cast<LampHint*>(checker->CurrentTarget()) : nullptr;
    return hint && hint->Wanted() ? hint : nullptr;
}

/// A lamp glares while its light burns far brighter than the others.
bool Glares(const LightProbInteractable& lamp) {
    const engine::Light* light = lamp.lightSource.Get();
    return light && light->intensity > 2 * lamp.BaseLightIntensity;
}

bool GlassesOn(ScriptedPlayer& player) {
    engine::GameObject* overlay = player.world().Find("Energy glasses");
    return overlay && overlay->activeInHierarchy();
}

void ToggleGlasses(ScriptedPlayer& player) {
    if (player.touch()) {
        player.Tap("GlassesButton");
    } else {
        player.Press(engine::Key::N);
    }
}

/// Pushes the look stick: x to the right, y up, each -1 to 1; zero lets it go.
void PushLookStick(ScriptedPlayer& player, engine::Vec2 direction, bool& held) {
    engine::GameObject* stick = player.world().Find(VirtualJoystick::kCameraName);
    if (!stick || !stick->activeInHierarchy()) return;
    const engine::Rect r = engine::RequireRect(*stick).ScreenRect();
    if (glm::length(direction) < 1e-4f) {
        if (held) player.Finger(kLookFinger, engine::InputEvent::Type::TouchUp, r.Center());
        held = false;
        return;
    }
    if (!held) player.Finger(kLookFinger, engine::InputEvent::Type::TouchDown, r.Center());
    held = true;
    const engine::Vec2 to = r.Center() + glm::clamp(direction, engine::Vec2(-1), engine::Vec2(1)) * r.width * 0.5f;
    player.Finger(kLookFinger, engine::InputEvent::Type::TouchMove, to);
}

/// Turns the view until the crosshair, in the middle of the screen, rests on `point`.
bool AimAt(ScriptedPlayer& player, engine::Vec3 point) {
    engine::World& world = player.world();
    bool held = false;
    double steadySince = -1;  ///< game time since when the crosshair has rested on the point
    const double until = world.time().time + kAimSeconds;
    while (world.time().time < until) {
        engine::Camera* eye = engine::Camera::main(world);
        if (!eye) return false;
        const engine::Vec3 from = eye->transform().position();
        const engine::Vec3 forward = eye->transform().forward();
        const engine::Vec3 want = glm::normalize(point - from);
        float yaw = (std::atan2(want.x, want.z) - std::atan2(forward.x, forward.z)) * engine::kRadToDeg;
        while (yaw > 180) yaw -= 360;
        while (yaw < -180) yaw += 360;
        const float pitch =
            (std::asin(std::clamp(want.y, -1.0f, 1.0f)) - std::asin(std::clamp(forward.y, -1.0f, 1.0f))) *
            engine::kRadToDeg;
        if (std::abs(yaw) < kAimedDegrees && std::abs(pitch) < kAimedDegrees) {
            if (steadySince < 0) steadySince = world.time().time;
            if (world.time().time - steadySince >= kSteadySeconds) {
                PushLookStick(player, engine::Vec2(0), held);
                return true;
            }
        } else {
            steadySince = -1;
        }
        if (player.touch()) {
            // The stick turns the view by up to 360 degrees a second; push it gently, in proportion, so that the
            // view does not swing past the lamp while the camera catches up, at 20 frames a second too.
            constexpr float gentle = 0.02f;
            PushLookStick(player,
                          glm::clamp(engine::Vec2(yaw, pitch) * gentle, engine::Vec2(-0.8f), engine::Vec2(0.8f)), held);
        } else {
            // A hand moves the mouse so far a second, not so far a frame: at a high frame rate a push for each
            // frame would pile up while the view is still swinging round and carry it past the lamp, back and
            // forth.
            const float dt = world.time().deltaTime;
            engine::InputEvent look;
            look.type = engine::InputEvent::Type::MouseMotion;
            look.delta = glm::clamp(engine::Vec2(yaw, pitch) * (kMouseGain * dt), engine::Vec2(-kMostMouse * dt),
                                    engine::Vec2(kMostMouse * dt));
            world.input().Push(look);
        }
        player.Frame();
    }
    PushLookStick(player, engine::Vec2(0), held);
    return false;
}

/// A child held by something in the way, a kerb taken at a walk or a post, jumps and steps to one side, then
/// goes on.
void StepAside(ScriptedPlayer& player, float side) {
    engine::World& world = player.world();
    engine::Camera* eye = engine::Camera::main(world);
    GameManager* keeper = GameManager::Instance.Get();
    if (!eye || !keeper || !keeper->Player) return;
    engine::Vec3 forward = eye->transform().forward();
    forward.y = 0;
    forward = glm::length(forward) > 1e-3f ? glm::normalize(forward) : engine::Vec3(0, 0, 1);
    const engine::Vec3 right(forward.z, 0, -forward.x);
    const engine::Vec3 aside = keeper->Player->position() + right * (2.0f * side) - forward * 1.5f;
    if (player.touch()) {
        player.Tap("JumpButton");
    } else {
        player.Press(engine::Key::Space);
    }
    // Along the guide for the jump's time in the air, which is game time, not a number of frames.
    for (const double landed = world.time().time + kJumpSeconds; world.time().time < landed;) {
        player.StepAlongTheGuide();
        player.Frame();
    }
    if (glm::distance(keeper->Player->position(), aside) > 3.0f) return;
    const double until = world.time().time + kAsideSeconds;
    while (world.time().time < until) {
        player.StepAlongTheGuide(aside);
        player.Frame();
    }
}

}  // namespace

bool PlayLampsMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    const QuestISO& quest = QuestAssets::Quest("energy.lamps");
    const double until = world.time().time + kMissionSeconds;
    int fixed = 0;
    bool shot = false;
    engine::Vec3 lastPlace{0};
    double lastMoved = world.time().time;
    float sideways = 1;
    while (!quest.isCompleted) {
        if (world.time().time > until) {
            player.StopWalking();
            failure = fmt::format("{} lamps fixed, and still some glaring after {:.0f} s", fixed, kMissionSeconds);
            return false;
        }
        LampHint* hint = HintInReach();
        LightProbInteractable* lamp = hint ? hint->lamp.Get() : nullptr;
        if (!lamp) {
            // On along the guide to the next glaring lamp, stepping aside when a post or a bench holds the child.
            const engine::Vec3 me = GameManager::Instance->Player->position();
            if (glm::distance(me, lastPlace) > 0.3f) {
                lastPlace = me;
                lastMoved = world.time().time;
            }
            if (world.time().time - lastMoved > 1.0) {
                StepAside(player, sideways);
                sideways = -sideways;
                lastMoved = world.time().time;
            }
            player.StepAlongTheGuide();
            player.Frame();
            continue;
        }
        player.StopWalking();
        player.Wait(0.2);
        // The glasses may be on already, put on by a child playing about before the quest.
        if (!GlassesOn(player)) ToggleGlasses(player);
        if (!player.WaitFor(2, [&] { return GlassesOn(player); })) {
            failure = "the energy glasses did not go on";
            return false;
        }
        // The view settles into the child's eyes.
        player.Wait(0.6);
        // Up the post first, then the glaring head itself, over whatever stands in front of the post.
        const engine::Vec3 looks[] = {
            lamp->transform().position() + engine::Vec3(0, kLookHeight, 0),
            lamp->lightSource ? lamp->lightSource->transform().position() : lamp->transform().position()};
        bool done = false;
        for (int attempt = 0; attempt < 6 && !done; ++attempt) {
            if (attempt > 0 && attempt % 2 == 0) {
                // Something stands between the child and the lamp: a few steps closer along the way.
                const double stop = world.time().time + 0.8;
                while (world.time().time < stop) {
                    player.StepAlongTheGuide();
                    player.Frame();
                }
                player.StopWalking();
                player.Wait(0.3);
            }
            if (!AimAt(player, looks[attempt % 2])) continue;
            player.Wait(0.1);
            if (!shot) {
                player.Shot("EnergyScene", "energy.lamps_glasses");
                shot = true;
            }
            if (player.touch()) {
                player.Tap("LampButton");
            } else {
                player.Press(engine::Key::E);
            }
            done = player.WaitFor(1.5, [&] { return !Glares(*lamp); });
        }
        if (!done) {
            failure = fmt::format("lamp {} still glares after looking at it and pressing the fix", fixed + 1);
            return false;
        }
        ++fixed;
        player.Wait(0.4);
        // The last lamp takes the glasses off by itself.
        if (!quest.isCompleted && GlassesOn(player)) {
            ToggleGlasses(player);
            player.WaitFor(2, [&] { return !GlassesOn(player); });
            player.Wait(0.3);
        }
    }
    player.StopWalking();
    if (GlassesOn(player)) {
        failure = "the glasses stayed on after the quest";
        return false;
    }
    return true;
}

}  // namespace filiz
