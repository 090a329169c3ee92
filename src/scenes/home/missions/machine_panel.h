#pragma once
// A machine's control panel in the home, for the dish-washer and the washing machine: the face on the machine, its
// buttons in groups (the programmes; the temperatures), the start button, and the words printed on the panel in
// the selected language: a label under each button, and the display, which the mission writes.
//
// The rules are the panel button's and the group's. Each group is an object of its own with its buttons under
// it; the start button sits under the panel's root, whose group lists every group, so that a start press
// completes the mission once all of them are right. The buttons are on `layer`, which the child's checker does
// not look at: they are pressed through a close-up camera's pointer.
#include <string>
#include <vector>

#include "art/palette.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
class Transform;
class World;
}  // namespace engine

namespace filiz {

class DishwasherButtonInteractable;
class DishwasherInteractableController;

struct MachinePanelButton {
    std::string name;
    engine::MeshPtr mesh;
    engine::Vec3 at{0};     ///< the centre of its back, in the face's space (see art/models/home/water_panels.h)
    float radius = 0.03f;   ///< metres, as drawn: its collider's half width; its label goes below it
    float scale = 1;        ///< of the mesh, so that a large button leaves room for its label on a narrow face
    std::string labelKey;   ///< printed under it; empty prints nothing
    std::string promptKey;  ///< shown while the pointer is on it
    bool right = false;     ///< the right choice of its group
};

struct MachinePanelGroup {
    std::string name;
    std::vector<MachinePanelButton> buttons;
};

struct MachinePanelSettings {
    std::string name = "Machine panel";  ///< the root's; the display is "<name> display"
    engine::MeshPtr face;
    engine::Vec2 faceSize{0.58f, 0.1f};  ///< metres, the face's front
    float faceFront = -0.015f;           ///< the face's front, its local z
    std::vector<MachinePanelGroup> groups;
    MachinePanelButton start;
    /// The display's glass, in the face's space, and its size in metres; the mission writes its text.
    engine::Vec3 displayAt{0};
    engine::Vec2 displaySize{0.1f, 0.05f};
    float labelHeight = 0.013f;  ///< metres: the printed letters' size
    /// The print's colour: light on a dark face, dark on a light one.
    engine::Color labelColour = palette::kPaper;
    float pressSeconds = 0.8f;  ///< a whole press, in and out
    int layer = 0;              ///< the close-up pointer's layer
};

struct MachinePanel {
    engine::GameObject* root = nullptr;  ///< carries the machine's group, which completes
    DishwasherInteractableController* machine = nullptr;
    std::vector<DishwasherInteractableController*> groups;            ///< in the order of the settings
    std::vector<std::vector<DishwasherButtonInteractable*>> buttons;  ///< per group, in order
    DishwasherButtonInteractable* start = nullptr;
    engine::Text* display = nullptr;  ///< on the display's glass
};

/// Builds the panel under `parent`, whose origin and axes are the face's. The machine's group lists every group;
/// the mission sets its quest, its camera and its completion.
MachinePanel BuildMachinePanel(engine::World& world, engine::Transform& parent, const MachinePanelSettings& settings);

}  // namespace filiz
