#pragma once
// A stage for a level's missions in the real level: the level as the game plans it, the level kit and the missions
// under test, loaded as the game loads a scene, with the child at the start, and the hands a player has. The quest
// flags live in the run's assets, so each test starts with them clear and leaves them clear.
//
// A level is described by a small traits type:
//   struct HomeLevel {
//       using Plan = HomePlan; using Objects = HomeObjects; using Context = HomeMissionContext;
//       static constexpr const char* kScene = "MainScene";
//       static std::shared_ptr<Plan> MakePlan();
//       static Objects Build(engine::World&, const Plan&);
//       static LevelKitSettings Kit(const Plan&);
//       static void AfterBuild(engine::World&);  // e.g. bakes the navigation, as the scene does
//   };
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_system.h"
#include "game/player/v_third_person_input.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "input_events.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"

namespace filiz::testing {

/// Builds a mission with its quest already done, as a player who comes back has it, and puts it into the giver's
/// list ahead of whatever the caller builds next; the flag is set once the level is built, before its first frame.
template <typename Context>
void BuildWithItsQuestDone(Context& context, void (*build)(Context&, QuestData&)) {
    QuestData done;
    build(context, done);
    ASSERT_NE(done.questISO, nullptr) << "a mission gave no quest";
    done.questISO->isCompleted = true;
    context.kit.giver->questList.push_back(std::move(done));
}

template <typename Level>
class LevelStage : public ::testing::Test {
protected:
    using Context = typename Level::Context;
    using Builder = void (*)(Context&, QuestData&);

    static void SetUpTestSuite() { plan_ = Level::MakePlan(); }
    static void TearDownTestSuite() { plan_.reset(); }

    void SetUp() override {
        engine::Prefs::Install(nullptr);
        engine::Documents::Install(nullptr);
        QuestAssets::ClearAllFlags();
    }
    void TearDown() override {
        world.reset();
        QuestAssets::ClearAllFlags();
        QuestAssets::SetTouchControls(false);
        engine::Localization::Install(nullptr);
        engine::Documents::Install(nullptr);
        engine::Prefs::Install(nullptr);
    }

    /// Loads the level with the kit and the missions `builds` make, in their order, in `locale`, by keys or by
    /// touch, and lets the child settle and the first quest be given. `quest` is the first mission's.
    void Load(std::vector<Builder> builds, bool touch = false, const char* locale = "en") {
        auto tables = std::make_unique<engine::Localization>();
        ASSERT_TRUE(tables->Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", locale));
        engine::Localization::Install(std::move(tables));
        world = std::make_unique<engine::World>();
        world->input().SetScreenSize({1280, 720});
        world->input().SetTouchSupported(touch);
        engine::Prefs::Current().SetInt(vThirdPersonInput::kModeKey, touch ? 1 : 0);
        world->catalog().Add({Level::kScene, nullptr, [this, builds](engine::World& w, const std::shared_ptr<void>&) {
                                  objects = Level::Build(w, *plan_);
                                  kit = BuildLevelKit(w, Level::Kit(*plan_));
                                  Context context{w, *plan_, objects, kit};
                                  for (Builder build : builds) {
                                      QuestData entry;
                                      build(context, entry);
                                      ASSERT_NE(entry.questISO, nullptr) << "a mission gave no quest";
                                      if (!quest) quest = entry.questISO;
                                      kit.giver->questList.push_back(std::move(entry));
                                  }
                                  Level::AfterBuild(w);
                              }});
        ASSERT_TRUE(world->LoadSceneNow(Level::kScene));
        Seconds(1.5);
    }
    void Load(Builder build, bool touch = false, const char* locale = "en") {
        Load(std::vector<Builder>{build}, touch, locale);
    }

    void Seconds(double s) {
        const double until = world->time().time + s;
        while (world->time().time < until) world->Step(1.0f / 60);
    }
    void Key(engine::Key key, bool down) { world->input().Push(testing::KeyEvent(key, down)); }
    void Press(engine::Key key) {
        Key(key, true);
        world->Step(1.0f / 60);
        Key(key, false);
        world->Step(1.0f / 60);
    }
    /// The child that is shown.
    [[nodiscard]] engine::GameObject& Child() const {
        return kit.rig.girl->activeSelf() ? *kit.rig.girl : *kit.rig.boy;
    }
    /// Stands the child at a point of the ground, facing `yaw` degrees, and lets it settle.
    void StandAt(engine::Vec3 at, float yaw) {
        engine::GameObject& child = Child();
        child.transform().SetPositionAndRotation(at, engine::EulerToQuat({0, yaw, 0}));
        if (auto* body = child.GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3(0));
        Seconds(0.5);
    }

    /// Where a point of the world shows through the main camera, in screen points.
    [[nodiscard]] engine::Vec2 OnScreen(engine::Vec3 at) const {
        const engine::Vec3 p = engine::Camera::main(*world)->WorldToScreenPoint(at);
        return {p.x, p.y};
    }
    /// A pointer's event at a screen point, then a frame: the mouse's left button, or the first finger.
    void Pointer(engine::InputEvent::Type type, engine::Vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        e.button = engine::MouseButton::Left;
        e.finger = 1;
        world->input().Push(e);
        world->Step(1.0f / 60);
    }
    /// A click at a screen point, the pointer moved there first; or on a touch screen a tap of the first finger.
    void PressAt(engine::Vec2 at, bool touch = false) {
        using Type = engine::InputEvent::Type;
        if (!touch) Pointer(Type::MouseMove, at);
        Pointer(touch ? Type::TouchDown : Type::MouseDown, at);
        Pointer(touch ? Type::TouchUp : Type::MouseUp, at);
    }
    /// Presses at `from`, moves to `to` in ten steps and lets go there: the mouse, or the first finger.
    void DragAt(engine::Vec2 from, engine::Vec2 to, bool touch = false) {
        using Type = engine::InputEvent::Type;
        if (!touch) Pointer(Type::MouseMove, from);
        Pointer(touch ? Type::TouchDown : Type::MouseDown, from);
        for (int i = 1; i <= 10; ++i)
            Pointer(touch ? Type::TouchMove : Type::MouseMove, from + (to - from) * (static_cast<float>(i) / 10));
        Pointer(touch ? Type::TouchUp : Type::MouseUp, to);
    }
    /// Presses an element of the interface with the mouse where it shows uncovered, holds it for `seconds` and
    /// lets go.
    void HoldElement(const std::string& name, double seconds) {
        engine::GameObject* element = world->Find(name);
        ASSERT_NE(element, nullptr) << name;
        const auto at = world->System<engine::UiSystem>().ReachablePoint(*element);
        ASSERT_TRUE(at.has_value()) << name << " is hidden or covered";
        Pointer(engine::InputEvent::Type::MouseMove, *at);
        Pointer(engine::InputEvent::Type::MouseDown, *at);
        Seconds(seconds);
        Pointer(engine::InputEvent::Type::MouseUp, *at);
    }

    /// Success when the child has the view: shown, and seen through its own camera.
    [[nodiscard]] ::testing::AssertionResult ChildHasTheView() const {
        if (!kit.rig.root->activeSelf()) return ::testing::AssertionFailure() << "the child's rig is hidden";
        if (engine::Camera::main(*world) != kit.rig.camera->GetComponent<engine::Camera>())
            return ::testing::AssertionFailure() << "the follow camera is not the main one";
        return ::testing::AssertionSuccess();
    }
    /// Success when the child has handed the view to a close-up: hidden, the close-up's camera the main one, and
    /// the cursor free.
    [[nodiscard]] ::testing::AssertionResult CloseUpHasTheView(const MissionCloseUp& closeUp) const {
        if (kit.rig.root->activeSelf()) return ::testing::AssertionFailure() << "the child's rig is shown";
        if (engine::Camera::main(*world) != closeUp.camera.Get())
            return ::testing::AssertionFailure() << "the close-up's camera is not the main one";
        if (world->input().CursorLock() != engine::CursorLockMode::None)
            return ::testing::AssertionFailure() << "the cursor is held";
        return ::testing::AssertionSuccess();
    }

    static inline std::shared_ptr<typename Level::Plan> plan_;
    std::unique_ptr<engine::World> world;
    typename Level::Objects objects;
    LevelKit kit;
    QuestISO* quest = nullptr;
};

}  // namespace filiz::testing
