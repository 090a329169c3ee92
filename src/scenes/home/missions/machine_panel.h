#pragma once
// A machine's control panel in the home, played in a close-up: its face, its groups of buttons, each group with
// its controller, and the start button with the controller that completes the mission when every group is right.
// The buttons carry no words; their names come from the interface, as tags that follow the buttons on screen,
// and a small world-space display on the face shows the programme that is chosen, in the room too.
//
// A group shows one button as chosen: the machine's wasteful setting at first, then the last one pressed, until
// its right one is pressed; from then on the right one stays chosen, as the group's rule stays right, and a
// press on another is answered that the right one is kept. A start press while a group is wrong changes nothing
// and is answered with what is still to choose.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class RectTransform;
class Text;
class UiImage;
class World;
}  // namespace engine

namespace filiz {

class DishwasherButtonInteractable;
class DishwasherInteractableController;
class QuestISO;

/// One button of a group, in the face's own space (see art/models/home/water_panels.h).
struct MachinePanelButtonSettings {
    std::string name;  ///< the object's name, for finding it
    engine::MeshPtr mesh;
    engine::Vec3 at{0};
    float radius = 0.025f;  ///< metres, for the tag's place beside it
    std::string labelKey;   ///< its name on the tag
    std::string shortKey;   ///< its name on the machine's display; empty uses `labelKey`
    bool right = false;
};

struct MachinePanelGroupSettings {
    std::string name;
    std::vector<MachinePanelButtonSettings> buttons;
    int initial = 0;            ///< the button chosen when the panel is new: the wasteful setting
    bool tagsBelow = false;     ///< the tags hang under the buttons instead of standing over them
    float tagWidth = 110;       ///< canvas units; no wider than the buttons' spacing on screen
    std::string promptKey;      ///< the pointer's prompt over its buttons
    std::string keptKey;        ///< said when another button is pressed once the right one is chosen
    std::string stillWrongKey;  ///< said when the start is pressed while this group is wrong
};

struct MachinePanelSettings {
    std::string name = "Machine panel";
    engine::MeshPtr face;
    std::vector<MachinePanelGroupSettings> groups;
    engine::MeshPtr startMesh;
    engine::Vec3 startAt{0};
    float startRadius = 0.04f;
    std::string startLabelKey;
    float startTagWidth = 130;  ///< canvas units
    std::string startPromptKey;
    std::string allWrongKey;  ///< said at a start press while more than one group is wrong
    std::string runningKey;   ///< the display once the machine runs
    engine::Vec3 displayAt{0};
    engine::Vec2 displaySize{0.1f, 0.045f};  ///< metres
    int layer = 0;                           ///< the close-up pointer's layer
    float pressSeconds = 0.6f;               ///< a whole press, in and out
    float pressTravel = 0.006f;              ///< metres a button goes in
    float tagGap = 0.006f;                   ///< metres between a button's rim and its tag
    /// Seconds in the close-up without a step forward before the tag of the next thing to press is pointed out.
    float hintDelay = 12;
    float runShownSeconds = 2.5f;  ///< the running machine is shown this long before the close-up may close
};

/// The panel's state as the child sees it, and what follows the buttons on screen.
class MachinePanel : public engine::Component {
public:
    struct Tag {
        engine::Ref<engine::Transform> button;
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::UiImage> card;
        engine::Ref<engine::Text> text;
        float radius = 0;
        bool below = false;
    };
    struct Group {
        engine::Ref<DishwasherInteractableController> controller;
        std::vector<engine::Ref<DishwasherButtonInteractable>> buttons;
        std::vector<std::string> shortKeys;
        std::vector<Tag> tags;
        int initial = 0;
        int chosen = 0;
        std::string keptKey;
        std::string stillWrongKey;
    };

    std::vector<Group> groups;
    engine::Ref<DishwasherButtonInteractable> startButton;
    /// Completes the mission; lists every group in its `OtherControllers`.
    engine::Ref<DishwasherInteractableController> starter;
    Tag startTag;
    /// Shown while the close-up plays: the tags' parent on the screen canvas.
    engine::Ref<engine::GameObject> tags;
    engine::Ref<engine::Text> display;
    std::string allWrongKey;
    std::string runningKey;
    float tagGap = 0.006f;  ///< metres
    float hintDelay = 12;   ///< seconds
    /// Seconds the running machine is shown before `onRunShown`.
    float runShownSeconds = 2.5f;
    /// When done before the home is built, the panel shows the machine running.
    QuestISO* quest = nullptr;
    /// Raised once the completed machine has been seen running, for the mission to leave its close-up.
    engine::Event<> onRunShown;

    /// The group's button at `index` was pressed.
    void Choose(int group, int index);
    /// The start was pressed; the rule has already checked it.
    void StartPressed();
    /// The panel as new, with the wasteful setting chosen and the rules' flags left as they are.
    void ShowChosen();
    /// The panel of a machine that already runs on the right setting.
    void ShowFinished();
    /// Shows or hides the tags, and starts the wait before the hint.
    void SetTagsShown(bool shown);
    /// Whether every group is right, as the start's rule sees it.
    [[nodiscard]] bool AllRight() const;
    /// What to press next: the right button of the first wrong group, else the start.
    [[nodiscard]] engine::Transform* NextToPress() const;
    /// Whether the tag of the next thing to press is pointed out now.
    [[nodiscard]] bool HintShown() const { return hint_; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine ShowRun();
    void Say(const std::string& key) const;
    void RefreshDisplay();
    void Restyle();
    void Place(Tag& tag, float canvasScale, bool pointedOut);

    bool hint_ = false;
    bool running_ = false;
    float idle_ = 0;
    float time_ = 0;
};

/// Builds the face and its buttons under `machine` (the face's frame: its origin is the face's centre and its
/// front looks along its -z), the rules on them for `quest`, and the tags under `canvas` (a screen canvas laid out
/// for 1280×720), hidden.
MachinePanel& BuildMachinePanel(engine::World& world, engine::GameObject& machine, engine::GameObject& canvas,
                                QuestISO& quest, const MachinePanelSettings& settings);

}  // namespace filiz
