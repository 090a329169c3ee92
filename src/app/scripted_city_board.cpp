// The cork board, played as a person: step up to the board and use it, then drag each object that is not yet in a
// pocket onto the pocket with its picture, with the mouse or a finger, until the view closes by itself.
#include <optional>
#include <string>
#include <vector>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace filiz {

namespace {

constexpr int kRounds = 3;             ///< passes over the board; one is enough when every drop is right
constexpr float kInPocket = 0.12f;     ///< metres from a pocket's middle at which an object looks sorted
constexpr double kGlideSeconds = 2.3;  ///< an object's glide into its pocket, and a moment to see it

/// The kind a board object shows, as its name gives it: "Board item plastic 2" is plastic.
std::string KindOf(const std::string& name) {
    const std::string prefix = "Board item ";
    if (name.rfind(prefix, 0) != 0) return {};
    const std::string rest = name.substr(prefix.size());
    return rest.substr(0, rest.find(' '));
}

}  // namespace

bool PlayBoardMission(ScriptedPlayer& player, std::string& failure) {
    engine::World& world = player.world();
    player.Shot("Greenholm", "board at the board");
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees("Back"); })) {
        failure = "the board view did not open";
        return false;
    }
    player.Wait(0.6);
    player.Shot("Greenholm", "board view");
    engine::GameObject* face = world.Find("Board face");
    if (!face) {
        failure = "the board cannot be seen";
        return false;
    }
    for (int round = 0; round < kRounds && player.Sees("Back"); ++round) {
        std::vector<engine::GameObject*> objects;
        for (int i = 0; i < face->transform().childCount(); ++i) {
            engine::GameObject& o = face->transform().GetChild(i).gameObject();
            if (!KindOf(o.name).empty()) objects.push_back(&o);
        }
        int dragged = 0;
        for (engine::GameObject* o : objects) {
            if (!player.Sees("Back")) break;
            engine::GameObject* pocket = world.Find("Pocket " + KindOf(o->name));
            if (!pocket) {
                failure = "no pocket shows the picture of " + o->name;
                return false;
            }
            const engine::Vec3 at = o->transform().position(), into = pocket->transform().position();
            if (glm::distance(at, into) < kInPocket) continue;  // already in
            const std::optional<engine::Vec2> from = player.ScreenPointOf(at), to = player.ScreenPointOf(into);
            if (!from || !to) {
                failure = o->name + " or its pocket is not on screen";
                return false;
            }
            player.DragBetween(*from, *to, 0.6);
            player.Wait(0.3);
            if (++dragged == 2 && round == 0) player.Shot("Greenholm", "board sorting");
        }
        player.Wait(kGlideSeconds);
    }
    if (!player.WaitFor(5, [&] { return !player.Sees("Back"); })) {
        failure = "the board view stayed open with every object dragged to its pocket";
        return false;
    }
    return true;
}

}  // namespace filiz
