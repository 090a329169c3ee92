// The café's hours, played as a child plays them: in front of the terrace the close-up opens, the sign by the door
// is read, each tablet's card is set with its arrows (clicked a few times, or held for a long run of minutes) until
// it shows the sign's hours, and Confirm puts the café's lights out.
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/quests/quest_iso.h"

namespace filiz {
namespace {

/// Repeats of a held arrow: one at the press, then one every tenth of a second.
constexpr double kRepeatSeconds = 0.1;
/// More steps than this are held rather than clicked.
constexpr int kClicksAtMost = 4;

struct Time {
    int hour = -1;
    int minute = -1;
};

/// The time a card shows, as read off its large digits.
Time Shown(ScriptedPlayer& player, const std::string& card) {
    engine::GameObject* o = player.world().Find(card);
    engine::Transform* digits = o ? o->transform().Find("Time") : nullptr;
    const auto* text = digits ? digits->gameObject().GetComponent<engine::Text>() : nullptr;
    Time t;
    if (!text || std::sscanf(text->text.c_str(), "%d:%d", &t.hour, &t.minute) != 2) return {};
    return t;
}

/// The sign's hours, as read off the close-up's view of it: "… 18:30 … 22:00".
bool ReadSign(ScriptedPlayer& player, Time& opening, Time& closing) {
    engine::GameObject* sign = player.world().Find("Sign print");
    engine::Transform* print = sign ? sign->transform().Find("Print") : nullptr;
    const auto* text = print ? print->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return false;
    const std::string& s = text->text;
    const size_t first = s.find(':');
    const size_t second = first == std::string::npos ? first : s.find(':', first + 1);
    if (second == std::string::npos || first < 2 || second < 2) return false;
    return std::sscanf(s.c_str() + first - 2, "%d:%d", &opening.hour, &opening.minute) == 2 &&
           std::sscanf(s.c_str() + second - 2, "%d:%d", &closing.hour, &closing.minute) == 2;
}

/// Presses an arrow `steps` times: clicks for a few, a hold for many.
bool PressArrow(ScriptedPlayer& player, const std::string& arrow, int steps) {
    if (steps <= 0) return true;
    if (steps <= kClicksAtMost) {
        for (int i = 0; i < steps; ++i) {
            if (!player.Click(arrow)) return false;
            player.Wait(0.25);
        }
        return true;
    }
    engine::GameObject* o = player.world().Find(arrow);
    const auto at = o ? player.world().System<engine::UiSystem>().ReachablePoint(*o) : std::nullopt;
    if (!at) return false;
    // Let go a little before the repeat that would be one too many; the clicks after it mend any difference.
    player.DragBetween(*at, *at, (steps - 1) * kRepeatSeconds + 0.04);
    player.Wait(0.2);
    return true;
}

/// Sets one part of a card to `want`, the shorter way round a dial of `size`.
bool SetPart(ScriptedPlayer& player, const std::string& card, const char* part, int size, int want,
             std::string& failure) {
    for (int round = 0; round < 4; ++round) {
        const Time now = Shown(player, card);
        const int have = std::string(part) == "hour" ? now.hour : now.minute;
        if (have < 0) {
            failure = card + " shows no time";
            return false;
        }
        if (have == want) return true;
        const int up = ((want - have) % size + size) % size;
        const bool goUp = up <= size - up;
        const std::string arrow = card + " " + part + (goUp ? " up" : " down");
        if (!PressArrow(player, arrow, goUp ? up : size - up)) {
            failure = arrow + " cannot be seen";
            return false;
        }
    }
    failure = fmt::format("{} would not come to {} {}", card, part, want);
    return false;
}

}  // namespace

bool PlayCafeMission(ScriptedPlayer& player, std::string& failure) {
    const QuestISO& quest = QuestAssets::Quest("energy.cafe");
    player.Use();
    if (!player.WaitFor(3, [&] { return player.Sees("Confirm hours"); })) {
        failure = "the café's close-up did not open";
        return false;
    }
    player.Wait(0.5);
    player.Shot("EnergyScene", "energy.cafe_closeup");
    Time opening, closing;
    if (!ReadSign(player, opening, closing)) {
        failure = "the café's sign shows no hours";
        return false;
    }
    if (!SetPart(player, "Opening card", "hour", 24, opening.hour, failure) ||
        !SetPart(player, "Opening card", "minute", 60, opening.minute, failure) ||
        !SetPart(player, "Closing card", "hour", 24, closing.hour, failure) ||
        !SetPart(player, "Closing card", "minute", 60, closing.minute, failure))
        return false;
    player.Shot("EnergyScene", "energy.cafe_set");
    if (!player.Click("Confirm hours")) {
        failure = "the confirm button cannot be seen";
        return false;
    }
    // The lights go out one group after another, in view.
    player.Wait(1.6);
    player.Shot("EnergyScene", "energy.cafe_closing");
    if (!player.WaitFor(8, [&] { return quest.isCompleted; })) {
        failure = "the hours were set to the sign's, but the café did not close";
        return false;
    }
    return true;
}

}  // namespace filiz
