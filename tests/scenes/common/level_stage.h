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
#include <vector>

#include "engine/locale/localization.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/storage/key_value_store.h"
#include "game/player/v_third_person_input.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "scenes/common/level_kit.h"

namespace filiz::testing {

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
    void Key(engine::Key key, bool down) {
        engine::InputEvent e;
        e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
        e.key = key;
        world->input().Push(e);
    }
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

    static inline std::shared_ptr<typename Level::Plan> plan_;
    std::unique_ptr<engine::World> world;
    typename Level::Objects objects;
    LevelKit kit;
    QuestISO* quest = nullptr;
};

}  // namespace filiz::testing
