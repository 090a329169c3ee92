#pragma once
// A stage for one water mission in the real home: the home as the game plans it, the level kit and the one
// mission, loaded as the game loads a scene, with the child at the start, and the hands a player has. The quest
// flags live in the run's assets, so each test starts with them clear and leaves them clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/locale/localization.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/storage/key_value_store.h"
#include "game/player/v_third_person_input.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "scenes/common/level_kit.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/water_missions.h"

namespace filiz::testing {

class MissionStage : public ::testing::Test {
protected:
    using Builder = void (*)(HomeMissionContext&, QuestData&);

    static void SetUpTestSuite() { plan_ = PlanHome(1); }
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

    /// Loads the home with the kit and the mission `build` makes, in `locale`, by keys or by touch, and lets the
    /// child settle and the first quest be given.
    void Load(Builder build, bool touch = false, const char* locale = "en") {
        auto tables = std::make_unique<engine::Localization>();
        ASSERT_TRUE(tables->Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", locale));
        engine::Localization::Install(std::move(tables));
        world = std::make_unique<engine::World>();
        world->input().SetScreenSize({1280, 720});
        world->input().SetTouchSupported(touch);
        engine::Prefs::Current().SetInt(vThirdPersonInput::kModeKey, touch ? 1 : 0);
        world->catalog().Add({"MainScene", nullptr, [this, build](engine::World& w, const std::shared_ptr<void>&) {
                                  home = BuildHome(w, *plan_);
                                  kit = BuildLevelKit(w, {.start = plan_->playerStart,
                                                          .startYaw = plan_->playerStartYaw,
                                                          .indoors = true,
                                                          .levelType = LevelType::Water_Missions});
                                  HomeMissionContext context{w, *plan_, home, kit};
                                  QuestData entry;
                                  build(context, entry);
                                  ASSERT_NE(entry.questISO, nullptr) << "the mission gave no quest";
                                  quest = entry.questISO;
                                  kit.giver->questList.push_back(std::move(entry));
                              }});
        ASSERT_TRUE(world->LoadSceneNow("MainScene"));
        Seconds(1.5);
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
    /// Stands the child at a point of the floor, facing `yaw` degrees, and lets it settle.
    void StandAt(engine::Vec3 at, float yaw) {
        engine::GameObject& child = Child();
        child.transform().SetPositionAndRotation(at, engine::EulerToQuat({0, yaw, 0}));
        if (auto* body = child.GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3(0));
        Seconds(0.5);
    }

    static std::shared_ptr<HomePlan> plan_;
    std::unique_ptr<engine::World> world;
    HomeObjects home;
    LevelKit kit;
    QuestISO* quest = nullptr;
};

inline std::shared_ptr<HomePlan> MissionStage::plan_;

}  // namespace filiz::testing
