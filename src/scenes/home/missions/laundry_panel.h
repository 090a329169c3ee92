#pragma once
// What the washing machine's panel says back to the child. Its display shows the programme and the temperature
// the machine is set to: cotton at 90° as it is found, then what the child chooses. Each group keeps its right
// choice once made, as its rule does: a wrong press after it is answered that the right one stays. A start while
// a group is wrong is answered with what is still to choose; H, or a long pause, says the next step. Once the
// machine runs, the close-up gives back the child a moment later.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace filiz {

class DishwasherInteractableController;
class QuestISO;

class LaundryPanelStory : public engine::Component {
public:
    enum GroupId { kProgramme = 0, kTemperature = 1, kGroups = 2 };
    enum class Step { Programme, Temperature, Start, Done };

    float leaveDelay = 2.5f;  ///< seconds the running machine is shown before the child is given back
    float hintDelay = 15;     ///< seconds in the close-up without a press before the next step is said

    /// Per group: the label keys of its buttons in order, the one it is found on and the right one.
    struct GroupWords {
        std::vector<std::string> names;
        int foundOn = 0;
        int right = 0;
        std::string chosenKey;  ///< said when the right one is chosen
        std::string wrongKey;   ///< said when a wrong one is chosen before it
        std::string keptKey;    ///< said when a wrong one is pressed after it
        std::string notYetKey;  ///< said at a start while this group alone is wrong
        std::string hintKey;    ///< the next step, when it is this group's
    };
    std::array<GroupWords, kGroups> words;
    std::string notYetKey;     ///< said at a start while both groups are wrong
    std::string hintStartKey;  ///< the next step, when it is the start
    std::string runningKey;    ///< said once the machine runs

    engine::Ref<engine::Text> display;
    engine::Ref<DishwasherInteractableController> machine;
    std::array<engine::Ref<DishwasherInteractableController>, kGroups> groups;
    engine::Ref<engine::GameObject> closeUp;
    QuestISO* quest = nullptr;

    /// A button of a group was pressed; its rule has already run.
    void Chose(int group, int index);
    /// The start was pressed and the machine did not start.
    void Started();
    /// The machine runs.
    void Finished();
    /// Shows what the rules hold: the choices kept, the wrong ones forgotten.
    void Show();
    /// Says the next step.
    void Hint();

    [[nodiscard]] int Chosen(int group) const { return chosen_[static_cast<size_t>(group)]; }
    [[nodiscard]] bool Running() const;
    [[nodiscard]] Step NextStep() const;

    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool Right(int group) const;
    void Refresh();
    engine::Routine GiveBackSoon();

    std::array<int, kGroups> chosen_{};
    float idle_ = 0;
};

}  // namespace filiz
