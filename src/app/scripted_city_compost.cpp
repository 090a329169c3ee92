// The compost heaps, played as a person: at a heap's meter, open its close-up, read the nitrogen on the panel and
// hold minus or plus until the heap is balanced at 3 nitrogen to 97 carbon; then follow the way to the next heap,
// until none is left.
#include <charconv>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"
#include "game/player/player_interactable_checker.h"

namespace filiz {

namespace {

constexpr int kHeaps = 3;
constexpr int kBalanced = 3;          // nitrogen, in parts of a hundred, that the card asks for
constexpr double kStepSeconds = 0.1;  // a held button's pace
constexpr double kWalkSeconds = 30;   // from one heap to the next

/// The meter that the child stands at, by what its checker has found.
std::string MeterAtHand() {
    GameManager* keeper = GameManager::Instance.Get();
    if (!keeper || !keeper->Player) return {};
    auto* checker = keeper->Player->gameObject().GetComponent<PlayerInteractableChecker>();
    auto* found = checker ? dynamic_cast<engine::Component*>(checker->CurrentTarget()) : nullptr;
    if (!found || found->gameObject().name.rfind("Compost meter", 0) != 0) return {};
    return found->gameObject().name;
}

/// The number at the end of a label on screen, as it is read: "Nitrogen (greens): 10" is 10.
std::optional<int> NumberOn(ScriptedPlayer& player, const std::string& label) {
    engine::GameObject* o = player.world().Find(label);
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    const std::string& s = text->text;
    size_t end = s.size();
    while (end > 0 && (s[end - 1] < '0' || s[end - 1] > '9')) --end;
    size_t begin = end;
    while (begin > 0 && s[begin - 1] >= '0' && s[begin - 1] <= '9') --begin;
    int value = 0;
    if (begin == end || std::from_chars(s.data() + begin, s.data() + end, value).ec != std::errc()) return std::nullopt;
    return value;
}

/// Keeps a button pressed for `seconds`, or until it has gone from the screen.
bool HoldButton(ScriptedPlayer& player, const std::string& name, double seconds) {
    engine::GameObject* o = player.world().Find(name);
    if (!o) return false;
    const std::optional<engine::Vec2> at = player.world().System<engine::UiSystem>().ReachablePoint(*o);
    if (!at) return false;
    player.DragBetween(*at, *at, seconds);
    return true;
}

bool Balance(ScriptedPlayer& player, const std::string& meter, std::string& failure) {
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees("Back") && player.Sees("CompostLess"); })) {
        failure = meter + ": its close-up did not open";
        return false;
    }
    player.Wait(0.5);
    player.Shot("Greenholm", "compost close-up");
    for (int attempt = 0; attempt < 3 && player.Sees("CompostLess"); ++attempt) {
        const std::optional<int> nitrogen = NumberOn(player, "Nitrogen");
        if (!nitrogen) {
            failure = meter + ": the panel shows no nitrogen";
            return false;
        }
        // From 3 itself, one step away and one back; otherwise straight towards 3, which ends the hold.
        if (*nitrogen == kBalanced) {
            HoldButton(player, "CompostLess", 0.05);
            player.Wait(0.3);
            continue;
        }
        const bool less = *nitrogen > kBalanced;
        const double hold = (std::abs(*nitrogen - kBalanced) + 2) * kStepSeconds + 0.5;
        if (!HoldButton(player, less ? "CompostLess" : "CompostMore", hold)) {
            failure = meter + ": a button of the panel cannot be reached";
            return false;
        }
        player.Wait(0.3);
    }
    if (!player.WaitFor(3, [&] { return !player.Sees("Back"); })) {
        failure = meter + ": the heap showed balanced levels, but the close-up stayed";
        return false;
    }
    return true;
}

}  // namespace

bool PlayCompostMission(ScriptedPlayer& player, std::string& failure) {
    std::set<std::string> balanced;
    player.Shot("Greenholm", "compost heaps");
    for (int tries = 0; static_cast<int>(balanced.size()) < kHeaps; ++tries) {
        if (tries > 2 * kHeaps) {
            failure = "the heaps did not all get balanced";
            return false;
        }
        // To the next heap that wants balance, where the way leads.
        const auto ready = [&] {
            const std::string at = MeterAtHand();
            return !at.empty() && !balanced.contains(at);
        };
        if (!player.WalkAlongTheGuideUntil(kWalkSeconds, ready)) {
            failure = "the way did not lead to another compost heap";
            return false;
        }
        player.Wait(0.3);
        const std::string meter = MeterAtHand();
        if (meter.empty() || balanced.contains(meter)) continue;
        if (!Balance(player, meter, failure)) return false;
        balanced.insert(meter);
        if (balanced.size() == 1) player.Shot("Greenholm", "compost balanced");
    }
    return true;
}

}  // namespace filiz
