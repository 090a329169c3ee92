// The compost heaps of the community garden. Three slatted bins stand in a row, each with a meter whose green and
// brown tubes show how much nitrogen and carbon its heap holds, at a split that chance has made. At a meter the
// child opens its close-up and holds plus or minus: greens go up and browns down, or the other way, one step at a
// time, until the heap holds about thirty parts carbon to one of nitrogen. Then the heap is balanced, the child is
// back in the garden and the way leads on to the next heap; with the third the quest is done.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "art/models/city/zero_waste.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/locale/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/city/city_texts.h"
#include "game/city/compost/element_meter.h"
#include "game/city/compost/recycle_ui_element_setter.h"
#include "game/core/localization_title_setter.h"
#include "game/player/interactable.h"
#include "game/player/mobile_input.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_missions.h"
#include "scenes/city/missions/mission_buttons.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/ui_elements.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

/// The heap's share of nitrogen that balances it: with whole steps, 3 nitrogen to 97 carbon is the one split whose
/// ratio (32.3) lies within the rule's 25 to 35. A garden built with the quest done shows it on every meter.
constexpr int kBalancedNitrogen = 3;

// The close-up's camera, in the heap's frame (its front towards -z, the meter at its front right): before the
// heap, a little to the meter's side and above, so that the tubes and the heap both show over the panel.
const Vec3 kEye{0.3f, 2.5f, -3.6f};
const Vec3 kLookAt{0.35f, 0.15f, 0.1f};
constexpr float kFieldOfView = 46;  // degrees

// The panel at the bottom of the close-up, canvas units on a 1280×720 layout: the two buttons either side of the
// levels, above the line of controls.
constexpr float kPanelWidth = 800;
constexpr float kPanelHeight = 150;
constexpr float kPanelBottom = 84;
constexpr float kStepButton = 110;

bool TouchMode(engine::World& world) {
    return world.input().TouchSupported() || StoredMobileMode();
}

/// What shows follows the rules: each meter's tubes fill to its heap's levels, and the panel shows while a heap's
/// close-up plays. A garden built with the quest already done shows every heap balanced.
class CompostHeapsLook : public engine::Component {
public:
    struct Heap {
        engine::Ref<ElementMeter> meter;
        engine::Ref<engine::Transform> nitrogen;
        engine::Ref<engine::Transform> carbon;
        engine::Ref<MissionCloseUp> closeUp;
    };
    std::vector<Heap> heaps;
    engine::Ref<engine::GameObject> panel;
    QuestISO* quest = nullptr;
    float fillHeight = 1;  ///< metres of a full tube

    void Update() override {
        if (!settled_) {
            settled_ = true;
            // The meters drew their split when they started; a finished garden keeps its balance instead.
            if (quest && quest->isCompleted)
                for (Heap& heap : heaps)
                    if (ElementMeter* meter = heap.meter.Get()) {
                        meter->SetValues(kBalancedNitrogen, 100 - kBalancedNitrogen);
                        meter->SetNormal = true;
                    }
        }
        bool in = false;
        for (Heap& heap : heaps) {
            const ElementMeter* meter = heap.meter.Get();
            if (!meter) continue;
            Fill(heap.nitrogen, meter->azotLevel);
            Fill(heap.carbon, meter->karbonLevel);
            if (heap.closeUp && heap.closeUp->IsIn()) in = true;
        }
        if (GameObject* p = panel.Get(); p && p->activeSelf() != in) p->SetActive(in);
    }

private:
    /// A bar of unit height filled to `level` percent of the tube; never quite empty, so that the tube shows it.
    void Fill(const engine::Ref<engine::Transform>& bar, int level) const {
        if (engine::Transform* t = bar.Get()) t->SetLocalScale({1, fillHeight * std::max(level, 1) / 100.0f, 1});
    }

    bool settled_ = false;
};

engine::Text& LevelLabel(GameObject& panel, const char* name, const char* key, float y, engine::Color colour) {
    engine::Text& label = Label(panel, name, look::kBodyText + 2, colour, true);
    engine::RequireRect(label.gameObject()).Place({0.5f, 1}, {0, y}, {kPanelWidth - 2 * kStepButton - 60, 34});
    label.horizontal = engine::HorizontalAlign::Center;
    label.wrap = false;
    auto& setter = label.gameObject().AddComponent<LocalizationTitleSetter>();
    TitleData title;
    title.Title = engine::LocalizedString(key);
    title.TargetPointer = city_texts::kLevelPointer;
    title.ReplacedText = "–";
    setter.Titles.push_back(std::move(title));
    return label;
}

}  // namespace

void BuildCompostMission(CityMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const std::vector<LevelFixture>& fixtures = context.plan.fixtures.compostHeaps;
    if (fixtures.empty() || context.city.compostHeaps.size() != fixtures.size()) return;
    QuestISO& quest = QuestAssets::Quest("city.compost");
    const bool touch = TouchMode(world);

    GameObject& root = world.CreateObject("Compost heaps", &context.city.root->transform());
    // The row's middle, where the way leads first: from there every heap is a few steps on.
    Vec3 middle(0);
    for (const LevelFixture& f : fixtures) middle += f.position;
    root.transform().SetPosition(middle / static_cast<float>(fixtures.size()));

    // The panel of the close-ups: minus, the heap's levels and its ratio, plus.
    GameObject& canvas = *context.kit.canvas;
    GameObject& panel = Element(canvas, "Compost panel");
    engine::RequireRect(panel).Place({0.5f, 0}, {0, kPanelBottom}, {kPanelWidth, kPanelHeight});
    auto& card = panel.AddComponent<engine::UiImage>();
    card.style = engine::ImageStyle::Card;
    card.card = look::PaperCard();
    card.raycastTarget = false;
    engine::Text& nitrogen = LevelLabel(panel, "Nitrogen", city_texts::kCompostNitrogen, -26, palette::kLeafDark);
    engine::Text& carbon = LevelLabel(panel, "Carbon", city_texts::kCompostCarbon, -62, palette::kWoodDark);
    engine::Text& ratio = Label(panel, "Aim", look::kBodyText, palette::kInk);
    Localize(ratio, "mission.compost.aim", "🎯 ");
    engine::RequireRect(ratio.gameObject()).Place({0.5f, 1}, {0, -106}, {kPanelWidth - 2 * kStepButton - 60, 48});
    ratio.horizontal = engine::HorizontalAlign::Center;
    PanelButton less = MakePanelButton(panel, "CompostLess", {0, 0.5f}, {20, 0}, Vec2(kStepButton), 54, true);
    less.label->text = "−";
    PanelButton more = MakePanelButton(panel, "CompostMore", {1, 0.5f}, {-20, 0}, Vec2(kStepButton), 54, true);
    more.label->text = "+";
    panel.SetActive(false);

    // The setter wakes before the meters start, so that each finds it to register with.
    GameObject& setterObject = world.CreateObject("Compost setter", &root.transform());
    auto& setter = setterObject.AddComponent<RecycleUIElementSetter>();
    setter.myQuest = &quest;
    setter.IncraseAzot = *more.button;
    setter.DecraseAzot = *less.button;
    more.button->gameObject().SetActive(false);
    less.button->gameObject().SetActive(false);

    static const std::vector<std::shared_ptr<const CompostHeapModel>> models = [] {
        std::vector<std::shared_ptr<const CompostHeapModel>> made;
        for (uint64_t seed = 1; seed <= 3; ++seed)
            made.push_back(std::make_shared<const CompostHeapModel>(MakeCompostHeap(seed)));
        return made;
    }();
    static const std::vector<std::array<engine::MeshPtr, 4>> meshes = [] {
        std::vector<std::array<engine::MeshPtr, 4>> made;
        for (const auto& m : models)
            made.push_back({std::make_shared<const engine::Mesh>(m->bin),
                            std::make_shared<const engine::Mesh>(m->meter),
                            std::make_shared<const engine::Mesh>(m->nitrogenFill),
                            std::make_shared<const engine::Mesh>(m->carbonFill)});
        return made;
    }();

    auto& look = root.AddComponent<CompostHeapsLook>();
    look.panel = panel;
    look.quest = &quest;
    look.fillHeight = models[0]->fillHeight;

    for (size_t i = 0; i < fixtures.size(); ++i) {
        const LevelFixture& fixture = fixtures[i];
        const CompostHeapModel& model = *models[i % models.size()];
        const auto& parts = meshes[i % meshes.size()];
        const std::string number = std::to_string(i + 1);

        // The heap faces the garden's path, which reaches it from the fixture's -z.
        GameObject& heap = world.CreateObject("Compost bin " + number, &root.transform());
        heap.transform().SetPositionAndRotation(fixture.position, engine::EulerToQuat({0, fixture.yaw, 0}));
        engine::Transform& frame = heap.transform();
        GameObject& bin = world.CreateObject("Bin", &frame);
        bin.AddComponent<engine::MeshRenderer>(parts[0]);
        bin.AddComponent<engine::BoxCollider>(model.obstacleSize, model.obstacleCentre);
        GameObject& meterLook = world.CreateObject("Meter", &frame);
        meterLook.AddComponent<engine::MeshRenderer>(parts[1]);
        const auto bar = [&](const char* name, const engine::MeshPtr& mesh, Vec3 foot) -> engine::Transform& {
            GameObject& o = world.CreateObject(name, &frame);
            o.transform().SetLocalPosition(foot);
            o.AddComponent<engine::MeshRenderer>(mesh);
            return o.transform();
        };
        engine::Transform& nitrogenBar = bar("Nitrogen fill", parts[2], model.nitrogenFoot);
        engine::Transform& carbonBar = bar("Carbon fill", parts[3], model.carbonFoot);

        // The close-up, a play area that the meter switches on and its balance switches off.
        MissionCloseUpSettings view;
        view.position = frame.TransformPoint(kEye);
        view.lookAt = frame.TransformPoint(kLookAt);
        view.fieldOfView = kFieldOfView;
        view.controlsKey = "mission.compost.controls";
        view.playArea = true;
        view.name = "Compost close-up " + number;
        MissionCloseUp& closeUp =
            BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, view);
        closeUp.transform().SetParent(&root.transform());

        // The meter is what the child uses: in front of the heap, where the child stands to read it.
        GameObject& meterObject = world.CreateObject("Compost meter " + number, &frame);
        meterObject.transform().SetLocalPosition({model.meterFace.x - 0.4f, 0, model.meterFace.z});
        meterObject.layer = kInteractableLayer;
        auto& trigger = meterObject.AddComponent<engine::BoxCollider>(Vec3(1.6f, 1.6f, 0.8f), Vec3(0, 0.8f, -0.3f));
        trigger.isTrigger = true;
        auto& meter = meterObject.AddComponent<ElementMeter>();
        meter.myCamera = closeUp.gameObject();
        meter.interactionText = water_prompts::ForDevice(engine::LocalizedString(city_texts::kCompostAdjust), touch);
        meter.AzotLevel = *nitrogen.gameObject().GetComponent<LocalizationTitleSetter>();
        meter.CarbonLevel = *carbon.gameObject().GetComponent<LocalizationTitleSetter>();
        GateEntryByQuest(meterObject, quest);

        // Left half-way, the heap keeps its levels and the buttons go with the close-up.
        engine::Ref<engine::Button> plusRef = *more.button, minusRef = *less.button;
        closeUp.onLeave.Connect(closeUp, [plusRef, minusRef] {
            if (plusRef) plusRef->gameObject().SetActive(false);
            if (minusRef) minusRef->gameObject().SetActive(false);
        });
        look.heaps.push_back({meter, nitrogenBar, carbonBar, closeUp});
    }

    entry.questISO = &quest;
    entry.PathTransform = root.transform();
    AimPathGuideWhenGiven(entry);
    // Given, no close-up is left open from before, and the way leads to the first heap that still wants balance.
    std::vector<engine::Ref<MissionCloseUp>> closeUps;
    for (const CompostHeapsLook::Heap& heap : look.heaps) closeUps.push_back(heap.closeUp);
    entry.onQuestGive.Connect(root, [closeUps] {
        for (const engine::Ref<MissionCloseUp>& closeUp : closeUps)
            if (closeUp && closeUp->IsIn()) closeUp->Leave();
    });
}

}  // namespace filiz
