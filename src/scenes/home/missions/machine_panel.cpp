#include "scenes/home/missions/machine_panel.h"

#include "art/models/home/water_panels.h"
#include "art/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/water/common/water_prompts.h"
#include "game/water/dishwasher/dishwasher_button_interactable.h"
#include "game/water/dishwasher/dishwasher_interactable_controller.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

// The printed words lie on a canvas a little in front of the face, clear of the display's glass, so that neither
// hides them; a button stands further out and hides what is behind it, as print on a real panel would be.
constexpr float kPrintClearance = 0.009f;  ///< metres in front of the face
constexpr float kUnit = 0.0005f;           ///< metres per canvas unit
constexpr float kPixelsPerUnit = 3;        ///< the print's raster, for crisp letters up close
// The canvas reaches a little past the face below, where the start button's label may hang.
constexpr float kPrintMargin = 0.02f;  ///< metres

/// A button of `group` (or of the machine) at its place on the face, on the pointer's layer.
DishwasherButtonInteractable& AddButton(engine::World& world, engine::Transform& parent, const MachinePanelButton& spec,
                                        DishwasherButtonType type, const MachinePanelSettings& settings) {
    engine::GameObject& o = world.CreateObject(spec.name, &parent);
    o.transform().SetLocalPosition(spec.at);
    o.transform().SetLocalScale(engine::Vec3(spec.scale));
    o.layer = settings.layer;
    if (spec.mesh) o.AddComponent<engine::MeshRenderer>(spec.mesh);
    // The collider covers the button's round top; a trigger, so that it stops nothing.
    const float half = spec.radius / spec.scale;
    auto& box = o.AddComponent<engine::BoxCollider>(engine::Vec3(2 * half, 2 * half, 0.02f / spec.scale),
                                                    engine::Vec3(0, 0, -0.008f / spec.scale));
    box.isTrigger = true;
    auto& button = o.AddComponent<DishwasherButtonInteractable>();
    button.ButtonType = type;
    button.IsTrueMod = spec.right;
    button.AnimationTime = settings.pressSeconds;
    // Its own frame is scaled; the press goes in by the panel's travel in the face's metres.
    button.BackOffset = spec.at.z + kPanelButtonTravel;
    if (!spec.promptKey.empty())
        button.LocalizedInteractionText =
            water_prompts::ForDevice(engine::LocalizedString(spec.promptKey), world.input().TouchSupported());
    return button;
}

/// A line of print on the panel's canvas, centred at a point of the face.
engine::Text& Print(engine::GameObject& canvas, const char* name, engine::Vec2 at, engine::Vec2 size, float height,
                    engine::Color colour) {
    engine::Text& text = Label(canvas, name, height / kUnit, colour, true);
    engine::RequireRect(text.gameObject()).Place({0.5f, 0.5f}, at / kUnit, size / kUnit);
    text.horizontal = engine::HorizontalAlign::Center;
    text.wrap = false;
    return text;
}

}  // namespace

MachinePanel BuildMachinePanel(engine::World& world, engine::Transform& parent, const MachinePanelSettings& settings) {
    MachinePanel panel;
    engine::GameObject& root = world.CreateObject(settings.name, &parent);
    panel.root = &root;
    if (settings.face) world.CreateObject("Face", &root.transform()).AddComponent<engine::MeshRenderer>(settings.face);
    auto& machine = root.AddComponent<DishwasherInteractableController>();
    panel.machine = &machine;

    // The print: a world canvas over the face, its centre on the face's centre.
    engine::GameObject& print = world.CreateObject("Print", &root.transform());
    auto& canvas = print.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = kPixelsPerUnit;
    const engine::Vec2 printSize = settings.faceSize + engine::Vec2(0, 2 * kPrintMargin);
    engine::RequireRect(print).sizeDelta = printSize / kUnit;
    print.transform().SetLocalPosition({0, 0, settings.faceFront - kPrintClearance});
    print.transform().SetLocalScale(engine::Vec3(kUnit));

    auto label = [&](const MachinePanelButton& spec) {
        if (spec.labelKey.empty()) return;
        const float spacing = 2.9f * spec.radius;
        const engine::Vec2 at(spec.at.x, spec.at.y - spec.radius - settings.labelHeight * 0.62f);
        const std::string name = spec.name + " label";
        engine::Text& text = Print(print, name.c_str(), at, {spacing, settings.labelHeight * 1.5f},
                                   settings.labelHeight, settings.labelColour);
        Localize(text, spec.labelKey.c_str());
    };

    for (const MachinePanelGroup& spec : settings.groups) {
        engine::GameObject& o = world.CreateObject(spec.name, &root.transform());
        auto& group = o.AddComponent<DishwasherInteractableController>();
        machine.OtherControllers.emplace_back(group);
        panel.groups.push_back(&group);
        std::vector<DishwasherButtonInteractable*>& buttons = panel.buttons.emplace_back();
        for (const MachinePanelButton& b : spec.buttons) {
            DishwasherButtonInteractable& button =
                AddButton(world, o.transform(), b, DishwasherButtonType::Mode, settings);
            button.dishwasherInteractableController = group;
            buttons.push_back(&button);
            label(b);
        }
    }
    panel.start = &AddButton(world, root.transform(), settings.start, DishwasherButtonType::Start_Cancel, settings);
    panel.start->dishwasherInteractableController = machine;
    label(settings.start);

    const std::string display = settings.name + " display";
    panel.display = &Print(print, display.c_str(), engine::Vec2(settings.displayAt), settings.displaySize,
                           settings.displaySize.y * 0.36f, palette::kInk);
    return panel;
}

}  // namespace filiz
