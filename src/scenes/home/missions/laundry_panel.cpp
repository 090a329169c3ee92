/*
 * Answers presses on the laundry panel with messages and a display line, while the controllers in
 * `groups` and `machine` decide what is right. Button and machine events arrive through Chose,
 * Started and Finished; the display is rebuilt from `chosen_`, which holds one button index per
 * group. Update measures the quiet time in `idle_` and gives a hint when it grows too long.
 */
#include "scenes/home/missions/laundry_panel.h"

#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/ui_controller.h"
#include "game/quests/quest_iso.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"

namespace filiz {
namespace {

std::string Words(const std::string& key) {
    return key.empty() ? std::string() : engine::LocalizedString(key).GetLocalizedString();
}

void Say(const std::string& key) {
    if (UIController* ui = UIController::Instance.Get(); ui && !key.empty()) ui->ForceShowMessage(Words(key));
}

}  // namespace

// Either source is enough: a completed quest counts as running even if this machine's own rule has
// not completed.
bool LaundryPanelStory::Running() const {
    return (machine && machine->IsCompleted()) || (quest && quest->isCompleted);
}

// Once the machine runs, both groups count as right whatever their controllers hold. `group` is
// not range-checked here, so callers must pass 0 or 1.
bool LaundryPanelStory::Right(int group) const {
    const auto& g = groups[static_cast<size_t>(group)];
    return Running() || (g && g->IsEverytingTrue);
}

LaundryPanelStory::Step LaundryPanelStory::NextStep() const {
    if (Running()) return Step::Done;
    if (!Right(kProgramme)) return Step::Programme;
    if (!Right(kTemperature)) return Step::Temperature;
    return Step::Start;
}

void LaundryPanelStory::Chose(int group, int index) {
    if (Running() || group < 0 || group >= kGroups) return;
    idle_ = 0;
    const auto g = static_cast<size_t>(group);
    const GroupWords& w = words[g];
    // This test must come before Right(): the rule has already run, so even the first right press
    // finds the group right and would otherwise get the "kept" answer.
    if (index == w.right) {
        chosen_[g] = index;
        Say(w.chosenKey);
    } else if (Right(group)) {
        Say(w.keptKey);  // the right choice stays, as the rule keeps the group right
    } else {
        chosen_[g] = index;
        Say(w.wrongKey);
    }
    Refresh();
}

void LaundryPanelStory::Started() {
    if (Running()) return;
    idle_ = 0;
    const bool programme = Right(kProgramme), temperature = Right(kTemperature);
    // A press while the start still moves from the one before reaches no rule; it needs no answer.
    if (programme && temperature) return;
    if (!programme && !temperature) {
        Say(notYetKey);
    } else {
        Say(words[programme ? kTemperature : kProgramme].notYetKey);
    }
}

void LaundryPanelStory::Finished() {
    Refresh();
    Say(runningKey);
    StartRoutine(GiveBackSoon());
}

void LaundryPanelStory::Show() {
    // With eco (0) and 40° (1) chosen, only the programme is right, so the temperature goes back
    // to `foundOn`, 3 for 90°.
    for (size_t g = 0; g < kGroups; ++g) chosen_[g] = Right(static_cast<int>(g)) ? words[g].right : words[g].foundOn;
    idle_ = 0;
    Refresh();
}

void LaundryPanelStory::Hint() {
    // Without this reset, Update would repeat the hint every frame once the delay had passed.
    idle_ = 0;
    switch (NextStep()) {
        case Step::Programme:
            Say(words[kProgramme].hintKey);
            break;
        case Step::Temperature:
            Say(words[kTemperature].hintKey);
            break;
        case Step::Start:
            Say(hintStartKey);
            break;
        case Step::Done:
            break;
    }
}

void LaundryPanelStory::Start() {
    Show();
}

void LaundryPanelStory::Update() {
    if (!closeUp || !closeUp->activeSelf() || Running()) {
        // Time outside the close-up does not count, so each visit starts the full wait anew.
        idle_ = 0;
        return;
    }
    // H is the game's key for "what now?"; in the close-up it says the next step. A child who waits long hears it
    // too, also on a touch device, which has no H.
    if (world().input().GetKeyDown(engine::Key::H)) {
        Hint();
        return;
    }
    idle_ += world().time().deltaTime;
    if (idle_ >= hintDelay) Hint();
}

void LaundryPanelStory::Refresh() {
    if (!display) return;
    std::string text = Running() ? "▶ " : "";
    for (size_t g = 0; g < kGroups; ++g) {
        const std::vector<std::string>& names = words[g].names;
        const auto i = static_cast<size_t>(chosen_[g]);
        if (g > 0) text += " · ";
        // An index outside the list adds no name; a negative one turns into a huge size_t and is
        // skipped too.
        if (i < names.size()) text += Words(names[i]);
    }
    display->text = text;
}

engine::Routine LaundryPanelStory::GiveBackSoon() {
    co_await engine::Seconds(leaveDelay);
    // Checked after the wait, since the close-up may have been closed or destroyed meanwhile.
    if (closeUp && closeUp->activeSelf()) closeUp->SetActive(false);
}

}  // namespace filiz
