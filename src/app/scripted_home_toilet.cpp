// The toilet tank, played as a child would: open it, click each worn part in the tank until none is left, click
// each new part on the seat until all are back in, then press the flush handle and watch the close-up close.
#include <optional>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace filiz {
namespace {

constexpr const char* kScene = "MainScene";
constexpr const char* kPartNames[] = {"Float", "Fill valve", "Flapper"};
constexpr double kMoveSeconds = 0.8;  // a part's slide and a little more
constexpr double kMostSeconds = 60;   // of game time for the whole close-up
constexpr int kMostPresses = 12;      // six parts' moves and the handle, with room for a missed press

/// The shown look of a part: its worn or its new model, when that is on screen.
engine::MeshRenderer* Look(engine::Transform& part, const char* which) {
    engine::Transform* look = part.Find(which);
    if (!look || !look->gameObject().activeInHierarchy()) return nullptr;
    return look->gameObject().GetComponent<engine::MeshRenderer>();
}

/// Whether a point lies over the tank's water, seen from above.
bool InTank(const engine::Bounds& water, engine::Vec3 at) {
    constexpr float kRim = 0.04f;
    return at.x > water.min.x - kRim && at.x < water.max.x + kRim && at.z > water.min.z - kRim &&
           at.z < water.max.z + kRim;
}

}  // namespace

bool PlayToiletMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    // The child may still be coming to a stop at the first press; like a person, press again once it stands.
    bool open = false;
    for (int attempt = 0; attempt < 3 && !open; ++attempt) {
        player.Use();
        open = player.WaitFor(1.0, [&player] { return player.Sees("Back"); });
    }
    if (!open) {
        failure = "using the toilet did not open its close-up";
        return false;
    }
    player.Wait(0.8);  // the lid comes off
    engine::GameObject* tank = world.Find("Toilet tank");
    engine::Transform* waterAt = tank ? tank->transform().Find("Tank water") : nullptr;
    auto* water = waterAt ? waterAt->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (!water) {
        failure = "no tank with water in the close-up";
        return false;
    }
    player.Shot(kScene, "home.toilet_open");
    const engine::Bounds inside = water->bounds();
    const double began = world.time().time;
    bool shotAside = false;
    for (int press = 0; press < kMostPresses && world.time().time - began < kMostSeconds; ++press) {
        // First what is worn in the tank, then what is new beside it, then the handle.
        std::optional<engine::Vec3> target;
        bool allNewOut = true;
        for (const char* name : kPartNames) {
            engine::Transform* part = tank->transform().Find(name);
            if (!part) continue;
            if (engine::MeshRenderer* worn = Look(*part, "Worn")) {
                if (!target) target = worn->bounds().Center();
                allNewOut = false;
            }
        }
        if (!target) {
            for (const char* name : kPartNames) {
                engine::Transform* part = tank->transform().Find(name);
                engine::MeshRenderer* fresh = part ? Look(*part, "New") : nullptr;
                if (!fresh) continue;
                if (InTank(inside, part->position())) {
                    allNewOut = false;
                } else if (!target) {
                    target = fresh->bounds().Center();
                }
            }
            if (target && allNewOut && !shotAside) {
                player.Shot(kScene, "home.toilet_new_parts");
                shotAside = true;
            }
        }
        const bool atHandle = !target;
        if (atHandle) {
            engine::Transform* handle = tank->transform().Find("Flush handle");
            auto* look = handle ? handle->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
            if (!look) {
                failure = "the tank has no flush handle";
                return false;
            }
            player.Wait(1.0);  // the camera comes round to the handle
            player.Shot(kScene, "home.toilet_handle");
            target = look->bounds().Center();
        }
        const std::optional<engine::Vec2> spot = player.ScreenPointOf(*target);
        if (!spot) {
            failure = "the next thing to use in the tank is not in view";
            return false;
        }
        player.PressAt(*spot);
        if (atHandle) {
            if (player.WaitFor(3, [&player] { return !player.Sees("Back"); })) return true;
        } else {
            player.Wait(kMoveSeconds);
        }
    }
    failure = "the tank's close-up was still open after every part and the handle were used";
    return false;
}

}  // namespace filiz
