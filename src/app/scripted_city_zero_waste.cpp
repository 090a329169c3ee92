// The zero-waste house, played as a person who knows what makes the least waste but tries one wrong thing first:
// at the door, use it, wait out the fade, and in each room read the three choices and click the right one; in the
// kitchen a wrong one is clicked first, and its card read.
#include <array>
#include <string>

#include "app/scripted_missions.h"
#include "app/scripted_player.h"
#include "engine/locale/localization.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {

namespace {

constexpr int kOptions = 3;
/// What the player knows: the choice of each room that makes the least waste.
constexpr std::array<const char*, 4> kRightChoices = {"mission.zerowaste.jar", "mission.zerowaste.soap_bar",
                                                      "mission.zerowaste.glass", "mission.zerowaste.mend_toy"};

std::string OptionName(int i) {
    return "HouseOption " + std::to_string(i + 1);
}

std::string TextOf(ScriptedPlayer& player, const std::string& element, const char* child) {
    engine::GameObject* o = player.world().Find(element);
    engine::Transform* part = o ? o->transform().Find(child) : nullptr;
    auto* text = part ? part->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

/// The button that shows one of the right choices, or -1.
int RightOption(ScriptedPlayer& player) {
    for (int i = 0; i < kOptions; ++i) {
        const std::string shown = TextOf(player, OptionName(i), "Label");
        for (const char* key : kRightChoices)
            if (!shown.empty() && shown == engine::LocalizedString(key).GetLocalizedString()) return i;
    }
    return -1;
}

}  // namespace

bool PlayZeroWasteMission(ScriptedPlayer& player, std::string& failure) {
    player.Shot("Greenholm", "zero-waste door");
    player.Use();
    // The screen fades; behind it the kitchen, and then the fade clears.
    if (!player.WaitFor(5, [&] { return player.Sees(OptionName(0)) && !player.world().Find("Fade"); })) {
        failure = "the zero-waste house did not open after using its door";
        return false;
    }
    player.Wait(0.6);
    player.Shot("Greenholm", "zero-waste kitchen");
    for (size_t question = 0; question < kRightChoices.size(); ++question) {
        const std::string asked = TextOf(player, "HouseQuestion", "Line");
        const int right = RightOption(player);
        if (right < 0) {
            failure = "no choice in the room was one that makes the least waste: " + asked;
            return false;
        }
        if (question == 0) {
            // A wrong thing first: its card says why it makes waste.
            const int wrong = (right + 1) % kOptions;
            if (!player.Click(OptionName(wrong))) {
                failure = "a wrong choice's button cannot be reached";
                return false;
            }
            player.CountWrongAnswer();
            player.Wait(1.5);
            player.Shot("Greenholm", "zero-waste wrong card");
        }
        if (!player.Click(OptionName(right))) {
            failure = "the right choice's button cannot be reached";
            return false;
        }
        // The last right choice ends the run, and the run's result is worked out as it is taken: a press lasts a
        // frame, and its release, which makes the click, comes in the next.
        if (question + 1 == kRightChoices.size()) {
            player.Frame();
            player.NoteTheLastAnswer();
            break;
        }
        if (!player.WaitFor(2, [&] { return TextOf(player, "HouseQuestion", "Line") != asked; })) {
            failure = "the right choice did not lead on to the next room";
            return false;
        }
        player.Wait(0.8);
        if (question == 1) player.Shot("Greenholm", "zero-waste room");
    }
    player.Wait(0.5);
    player.Shot("Greenholm", "zero-waste done");
    return true;
}

}  // namespace filiz
