/*
 * Builds the whole street in one call and hands tests plain pointers to its parts. The constructor
 * registers a scene, loads it, which runs Build, and steps one frame, so a test starts with the
 * pointers filled in. From there a test drives the world with Press, Look and Frames, which
 * advance time in steps of 0.02 s, and reads the outcome through BrightCount, Errors and Guided.
 * The world owns the objects behind the pointers, while the two quests belong to the struct, and
 * Build passes them on with get().
 */
#pragma once
// A street at night for the lamp mission: the quest logic, the message panel, the day and night controller, the
// path guide and a character at the origin. The mission (controller, lamp setter, glasses and finder, label) is
// the first quest's object, shown when the quest is given; the lamps stand along +z, each with its light and a
// small collider on the lamps' layer. The finder looks through an eye that a test aims.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../message_panel_stage.h"
#include "../quests/quest_scene.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/level_type.h"
#include "game/core/world_controller.h"
#include "game/energy/lamps/camera_light_interaction.h"
#include "game/energy/lamps/canvas_information_printer.h"
#include "game/energy/lamps/light_prob_interactable.h"
#include "game/energy/lamps/light_setter.h"
#include "game/energy/lamps/street_lamb_quest_controller.h"
#include "game/energy/lamps/tps_fps_changer.h"
#include "game/player/path_controller.h"
#include "game/player/v_third_person_camera.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"

namespace lamp_test {

using namespace engine;
using namespace filiz;

// The four colours differ from one another, so comparing a lamp's or the sky's colour with them
// tells which setting was applied last.
inline const Color kWarning{1, 0, 0, 1};
inline const Color kDayAmbient{0.9f, 0.9f, 0.8f, 1};
inline const Color kNightAmbient{0.1f, 0.1f, 0.3f, 1};
inline const Color kGlassesAmbient{0.2f, 0.8f, 0.4f, 1};
inline constexpr float kLampIntensity = 2;
inline constexpr float kCameraDistance = 3.2f;  ///< metres, the follow camera's own

// The scene builder and the night event capture `this`, so a street must stay where it was made;
// its declared destructor and unique_ptr members already rule out copying and moving. Members die
// in reverse order, which removes `messages` before the world it was built in.
struct LampStreet {
    World world;
    LogCapture log;
    std::unique_ptr<QuestISO> mission = std::make_unique<QuestISO>();
    std::unique_ptr<QuestISO> next = std::make_unique<QuestISO>();
    std::unique_ptr<filiz::testing::MessagePanelStage> messages;
    WorldController* day = nullptr;
    Transform* character = nullptr;
    GameObject* missionObject = nullptr;
    StreetLambQuestController* controller = nullptr;
    LightSetter* setter = nullptr;
    TPS_FPS_Changer* glasses = nullptr;
    CameraLightInteraction* finder = nullptr;
    CanvasInformationPrinter* printer = nullptr;
    Text* label = nullptr;
    vThirdPersonCamera* camera = nullptr;
    Transform* eye = nullptr;
    GameObject* overlay = nullptr;
    GameObject* boy = nullptr;
    GameObject* girl = nullptr;
    // In the order of Options::lamps: lamps[i] is the object named "Lamp i".
    std::vector<LightProbInteractable*> lamps;

    struct Options {
        // World positions, one lamp for each entry; an empty list builds the mission with no
        // lamps.
        std::vector<Vec3> lamps;
        uint64_t seed = 1;
        bool missionQuestFree = true;  ///< the giver hands it out; otherwise it is already done
        bool nightWithNext = false;    ///< the next quest's giving turns the world to night
        // Runs at the end of Build, when the pointers above are set but no frame has been stepped
        // yet; left empty, it is skipped.
        std::function<void(World&)> more;
    };

    explicit LampStreet(Options o) {
        Prefs::Install(nullptr);
        // Seeded before the load, so random numbers drawn while the scene is built or in its first
        // frame already follow the seed.
        world.random().Seed(o.seed);
        mission->title = "Lamps";
        next->title = "Next";
        // Has to come before the load, because the giver receives the quest during Build and the
        // first frame follows at once.
        if (!o.missionQuestFree) mission->isCompleted = true;
        // The catalog keeps this function, so it holds its own copy of the options instead of a
        // reference to the constructor's parameter.
        world.catalog().Add({"Street", nullptr, [this, o](World& w, const std::shared_ptr<void>&) { Build(w, o); }});
        // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be
        // used in a constructor. After a failed load the test goes on, marked as failed.
        EXPECT_TRUE(world.LoadSceneNow("Street"));
        world.Step(0.02f);
    }
    // Repeats the constructor's call, so a store that a test installs in between does not stay
    // installed after the street is gone.
    ~LampStreet() { Prefs::Install(nullptr); }

    void Build(World& w, const Options& o) {
        w.CreateObject("Level type").AddComponent<LevelCommunitionHolder>();
        GameObject& questObject = w.CreateObject("Quest panel");
        auto& questPanel = questObject.AddComponent<QuestCanvasController>();
        questPanel.QuestTemplate = quest_test::CardTemplate("Quest card", false);
        questPanel.QuestParent = questObject.transform();
        GameObject& infoObject = w.CreateObject("Info panel");
        auto& infoPanel = infoObject.AddComponent<InfoCanvasController>();
        infoPanel.InfoTemplate = quest_test::CardTemplate("Info card", false);
        infoPanel.InfoParent = infoObject.transform();
        w.CreateObject("Quests").AddComponent<QuestManager>();
        messages = std::make_unique<filiz::testing::MessagePanelStage>(w);

        // The sky starts with the same colour the controller is given for day, so the street looks
        // like daytime before any change of state.
        w.System<RenderSystem>().environment().ambientSky = kDayAmbient;
        day = &w.CreateObject("World").AddComponent<WorldController>();
        day->DayLightColor = kDayAmbient;
        day->NightLightColor = kNightAmbient;

        GameObject& player = w.CreateObject("Player");
        character = &w.CreateObject("Child", &player.transform()).transform();
        boy = &w.CreateObject("Boy model", character).transform().gameObject();
        girl = &w.CreateObject("Girl model", character).transform().gameObject();
        camera = &w.CreateObject("Follow camera", &player.transform()).AddComponent<vThirdPersonCamera>();
        camera->defaultDistance = kCameraDistance;
        // The player is the child object, the same transform the path guide gets, and not its
        // parent named "Player".
        w.CreateObject("Game").AddComponent<GameManager>().Player = *character;
        auto& guide = w.CreateObject("Path guide").AddComponent<PathController>();
        guide.PlayerPos = *character;

        for (size_t i = 0; i < o.lamps.size(); ++i) {
            GameObject& lamp = w.CreateObject("Lamp " + std::to_string(i));
            lamp.transform().SetPosition(o.lamps[i]);
            lamp.layer = kStreetLampLayer;
            // The target is small: seen from 10 metres, a line of sight more than about 1.1
            // degrees off the lamp's centre passes beside the sphere (0.2 / 10 is the sine of that
            // angle).
            lamp.AddComponent<SphereCollider>(0.2f);
            auto& light = lamp.AddComponent<Light>();
            light.intensity = kLampIntensity;
            light.color = Color{1, 0.8f, 0.5f, 1};
            light.SetEnabled(false);  // the street by day
            auto& l = lamp.AddComponent<LightProbInteractable>();
            l.lightSource = light;
            l.InteractionTextLocalized = LocalizedString("Fix the lamp");
            lamps.push_back(&l);
        }

        missionObject = &w.CreateObject("Lamp mission");
        // Switched off before the first component is added, so the references below are all filled
        // in before the mission becomes active.
        missionObject->SetActive(false);
        controller = &missionObject->AddComponent<StreetLambQuestController>();
        controller->myQuest = mission.get();
        // The setter's list below is filled from the same vector, so index i means the same lamp
        // in the controller, the setter and `lamps`.
        for (LightProbInteractable* l : lamps) controller->lightProbInteractables.emplace_back(l);
        setter = &missionObject->AddComponent<LightSetter>();
        setter->questController = *controller;
        setter->FixableLightColor = kWarning;
        for (LightProbInteractable* l : lamps) setter->lights.emplace_back(l);
        overlay = &w.CreateObject("Glasses overlay", &missionObject->transform());
        // Off in its own right as well as through its parent, so activating the mission does not
        // by itself bring up the overlay.
        overlay->SetActive(false);
        glasses = &missionObject->AddComponent<TPS_FPS_Changer>();
        glasses->GlassEffect = *overlay;
        glasses->BoyPlayerModel = *boy;
        glasses->GirlPlayerModel = {Ref<GameObject>(*girl)};
        glasses->CameraController = *camera;
        glasses->FPS_AmbiantColor = kGlassesAmbient;
        controller->viewChanger = *glasses;
        // A root object, so neither the character nor the follow camera carries it along; it moves
        // only when a test aims it.
        eye = &w.CreateObject("Eye").transform();
        finder = &missionObject->AddComponent<CameraLightInteraction>();
        finder->tpsFpsChanger = *glasses;
        finder->CamTransform = *eye;
        GameObject& info = w.CreateObject("Glasses label", &missionObject->transform());
        label = &info.AddComponent<Text>();
        printer = &info.AddComponent<CanvasInformationPrinter>();
        printer->textArea = *label;
        // The holder is the very object that carries the text and the printer, so its active state
        // applies to them too.
        printer->InfoHolder = info;
        printer->LocalizedPowerLevelNone = LocalizedString("No lamp");
        printer->LocalizedPowerLevelText = LocalizedString("Power:");

        auto& giver = w.CreateObject("Giver").AddComponent<QuestGiver>();
        QuestData first;
        first.questISO = mission.get();
        first.questObject = *missionObject;
        giver.questList.push_back(std::move(first));
        QuestData second;
        second.questISO = next.get();
        // Connected before the entry is moved into the list, as `second` is left moved-from
        // afterwards. `day` is read when the event fires, not here.
        if (o.nightWithNext)
            second.onQuestGive.ConnectForever([this] { day->ChangeState(WorldController::DayState::Night); });
        giver.questList.push_back(std::move(second));
        if (o.more) o.more(w);
    }

    // Fifty frames make one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
    // Takes two frames: the key is down for the first and released in the second, so a following
    // Press of the same key counts as a new one.
    void Press(Key key) {
        world.input().Push({.type = InputEvent::Type::KeyDown, .key = key});
        world.Step(0.02f);
        world.input().Push({.type = InputEvent::Type::KeyUp, .key = key});
        world.Step(0.02f);
    }
    /// The eye at `from`, looking at `at`; one frame for the finder to see.
    void Look(Vec3 from, Vec3 at) {
        // Position first: LookAt works out the direction from where the eye stands, so the other
        // order would aim from the old place.
        eye->SetPosition(from);
        eye->LookAt(at);
        world.Step(0.02f);
    }
    [[nodiscard]] int BrightCount() const {
        int n = 0;
        // Counts the lamps' own flag, not whether their Light is enabled or how strong it is.
        for (const LightProbInteractable* l : lamps) n += l->isThisBright ? 1 : 0;
        return n;
    }
    /// The errors logged so far, one a line.
    [[nodiscard]] std::string Errors() const {
        // Stays empty when nothing went wrong. The capture is older than the scene load, so errors
        // raised during Build are included.
        std::string out;
        for (const LogCapture::Entry& e : log.Entries())
            if (e.level == LogLevel::Error) out += e.text + "\n";
        return out;
    }
    // Goes through the static Instance, so it needs the scene loaded.
    [[nodiscard]] Transform* Guided() const { return PathController::Instance->TargetMission.Get(); }
};

}  // namespace lamp_test
