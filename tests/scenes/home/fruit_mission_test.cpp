// The fruit wash in the home: its entry, its close-up, the tap and the stream filling the bowl, the fruits dipped
// by the pointer, the completion, and what a later visit and a later build find.
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/core/game_manager.h"
#include "game/quests/kitchen_interactable.h"
#include "game/water/common/flexible_2d_axis_drag.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/fruit/bowl.h"
#include "game/water/fruit/fruit_interactable.h"
#include "game/water/fruit/wash_fruit_base.h"
#include "game/water/fruit/water_leak_controller.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/home/mission_stage.h"

namespace filiz::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

/// The fruit wash after another quest, so that a build with the wash done still has a quest to give.
void BuildAfterAnother(HomeMissionContext& context, QuestData& entry) {
    QuestData& before = context.kit.giver->questList.emplace_back();
    before.questISO = &QuestAssets::Quest("home.tap");
    BuildFruitMission(context, entry);
}

class FruitMission : public MissionStage {
protected:
    void Load(Builder build = BuildFruitMission) {
        MissionStage::Load(build);
        entry = world->Find("Fruit wash entry");
        ASSERT_NE(entry, nullptr);
        use = entry->GetComponent<KitchenInteractable>();
        closeUp = world->FindObjectOfType<MissionCloseUp>(true);
        bowl = world->FindObjectOfType<Bowl>();
        leak = world->FindObjectOfType<WaterLeakController>();
        tap = home.kitchenTap->GetComponent<RotatorTab>();
        fruits = world->FindObjectsOfType<FruitInteractable>();
        ASSERT_TRUE(use && closeUp && bowl && leak && tap);
        ASSERT_EQ(fruits.size(), 3u);
    }

    /// Walks up to the sink and presses E.
    void UseTheSink() {
        const Vec3 place = entry->transform().parent()->position();
        StandAt(place, 0);
        Press(engine::Key::E);
        Seconds(0.2);
    }

    void Step() { world->Step(1.0f / 60); }
    void ClickTheTap() {
        PressAt(OnScreen(tap->transform().position() + Vec3(0, 0.05f, 0)));
        Seconds(1.2);  // a quarter turn
    }
    /// Opens the tap, lets the bowl fill and closes the tap again.
    void FillTheBowl() {
        ClickTheTap();
        Seconds(8.5);
        ClickTheTap();
    }

    /// Frames, moving the held mouse by `pixels` a frame, until `done`; false after five seconds.
    template <typename Done>
    bool MoveUntil(Vec2& mouse, float pixels, Done done) {
        for (int frame = 0; frame < 300; ++frame) {
            if (done()) return true;
            mouse.y += pixels;
            Pointer(engine::InputEvent::Type::MouseMove, mouse);
        }
        return done();
    }
    template <typename Done>
    bool HoldUntil(engine::Key key, Done done) {
        Key(key, true);
        bool ok = false;
        for (int frame = 0; frame < 300 && !ok; ++frame) {
            Step();
            ok = done();
        }
        Key(key, false);
        Step();
        return ok;
    }

    /// Takes a fruit with the mouse, carries it over the bowl, dips it, and, unless `leaveIn`, lifts it out and
    /// lets it go over the worktop.
    void Dip(FruitInteractable& fruit, bool leaveIn = false) {
        engine::Transform& t = fruit.transform();
        const float side = t.position().x < bowl->transform().position().x ? -1.0f : 1.0f;
        const float middle = bowl->transform().position().x;
        const float surface = bowl->transform().position().y + 0.16f;
        Vec2 mouse = OnScreen(t.position() + Vec3(0, 0.04f, 0));
        Pointer(engine::InputEvent::Type::MouseMove, mouse);
        Pointer(engine::InputEvent::Type::MouseDown, mouse);
        ASSERT_TRUE(MoveUntil(mouse, 4, [&] { return t.position().y > 0.95f; })) << fruit.gameObject().name;
        ASSERT_TRUE(HoldUntil(side < 0 ? engine::Key::D : engine::Key::A,
                              [&] { return std::abs(t.position().x - middle) < 0.03f; }));
        ASSERT_TRUE(MoveUntil(mouse, -4, [&] { return t.position().y < surface - 0.04f; }));
        if (!leaveIn) {
            ASSERT_TRUE(MoveUntil(mouse, 4, [&] { return t.position().y > 0.95f; }));
            ASSERT_TRUE(HoldUntil(side < 0 ? engine::Key::A : engine::Key::D,
                                  [&] { return std::abs(t.position().x - middle) > 0.35f; }));
        }
        Pointer(engine::InputEvent::Type::MouseUp, mouse);
    }

    [[nodiscard]] bool ChildIsBack() const {
        return kit.rig.root->activeSelf() && !closeUp->IsIn() && engine::Camera::main(*world) != closeUp->camera.Get();
    }
    [[nodiscard]] int Score() const { return GameManager::Instance ? GameManager::Instance->Score : -1; }

    engine::GameObject* entry = nullptr;
    KitchenInteractable* use = nullptr;
    MissionCloseUp* closeUp = nullptr;
    Bowl* bowl = nullptr;
    WaterLeakController* leak = nullptr;
    RotatorTab* tap = nullptr;
    std::vector<FruitInteractable*> fruits;
};

TEST_F(FruitMission, TheSinkOpensTheCloseUpOnlyWhileTheQuestRuns) {
    Load();
    EXPECT_TRUE(use->CanInteract());
    quest->isActive = false;
    UseTheSink();
    EXPECT_FALSE(closeUp->IsIn()) << "the sink answered a quest that does not run";
    quest->isActive = true;
    Seconds(0.1);  // the entry comes within reach at the end of the frame
    Press(engine::Key::E);
    Seconds(0.2);
    ASSERT_TRUE(closeUp->IsIn());
    EXPECT_TRUE(CloseUpHasTheView(*closeUp));
}

TEST_F(FruitMission, TheStreamFillsTheBowlInAboutEightSecondsAndClosingScoresOnceAndLocksTheTap) {
    Load();
    UseTheSink();
    const int before = Score();
    ClickTheTap();
    ASSERT_TRUE(tap->isTabOpen);
    EXPECT_NE(world->Find("Kitchen tap stream"), nullptr);
    double filled = 0;
    while (!bowl->IFileedWithWater && filled < 12) {
        Seconds(0.1);
        filled += 0.1;
    }
    EXPECT_NEAR(filled, 8, 0.6);
    Seconds(1);
    EXPECT_FALSE(bowl->OneTimeScore) << "scored with the tap still running";
    ClickTheTap();
    EXPECT_EQ(world->Find("Kitchen tap stream"), nullptr);
    EXPECT_TRUE(bowl->OneTimeScore);
    EXPECT_FALSE(tap->Interactable);
    ClickTheTap();
    EXPECT_FALSE(tap->isTabOpen) << "the locked tap turned";
    Seconds(2);
    EXPECT_EQ(Score(), before + 10);
    EXPECT_FALSE(quest->isCompleted);
}

TEST_F(FruitMission, DippingEveryFruitCompletesOncePaysOnceAndGivesBackTheChild) {
    Load();
    int done = 0;
    leak->OnMissionDone.ConnectForever([&done] { ++done; });
    UseTheSink();
    const int before = Score();
    FillTheBowl();
    for (FruitInteractable* fruit : fruits) {
        Dip(*fruit);
        EXPECT_TRUE(fruit->isWashed) << fruit->gameObject().name;
        if (HasFatalFailure()) return;
    }
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Score(), before + 10 + 3 * FruitInteractable::kWashScore);
    EXPECT_TRUE(ChildIsBack());
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::Locked);
    // A fruit that goes through the water again, after the end, pays and completes nothing more.
    engine::Transform& again = fruits.front()->transform();
    again.SetPosition(bowl->transform().position() + Vec3(0, 0.05f, 0));
    Seconds(0.5);
    again.SetPosition(bowl->transform().position() + Vec3(0.4f, 0.3f, 0));
    Seconds(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Score(), before + 10 + 3 * FruitInteractable::kWashScore);
}

TEST_F(FruitMission, AFruitLetGoInTheWaterCountsAsLiftedOut) {
    Load();
    UseTheSink();
    FillTheBowl();
    for (FruitInteractable* fruit : fruits) {
        Dip(*fruit, fruit == fruits.back());
        if (HasFatalFailure()) return;
    }
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_TRUE(ChildIsBack());
}

TEST_F(FruitMission, LeavingHalfWayGivesBackTheChildAndASecondVisitGoesOn) {
    Load();
    UseTheSink();
    FillTheBowl();
    Dip(*fruits[0]);
    ASSERT_FALSE(HasFatalFailure());
    Press(engine::Key::Escape);
    Seconds(0.3);
    EXPECT_TRUE(ChildIsBack());
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(quest->isCompleted);

    UseTheSink();
    ASSERT_TRUE(closeUp->IsIn());
    EXPECT_TRUE(bowl->OneTimeScore) << "the second visit lost the full bowl";
    // The fruits still to be dipped show their arrows again; the washed one shows none.
    Seconds(0.5);
    auto arrowShown = [](FruitInteractable* f) {
        const auto* tip = f->gameObject().GetComponent<WashFruitBase>();
        return tip->FirstObjectTip && tip->FirstObjectTip->activeInHierarchy();
    };
    EXPECT_FALSE(arrowShown(fruits[0]));
    EXPECT_TRUE(arrowShown(fruits[1]));
    for (size_t i = 1; i < fruits.size(); ++i) {
        Dip(*fruits[i]);
        if (HasFatalFailure()) return;
    }
    Seconds(2.5);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_TRUE(ChildIsBack());
}

TEST_F(FruitMission, TheGivingEventSetsTheWashUpAgain) {
    Load();
    UseTheSink();
    FillTheBowl();
    Dip(*fruits[0]);
    ASSERT_FALSE(HasFatalFailure());
    Press(engine::Key::Escape);
    Seconds(0.3);
    kit.giver->questList.back().onQuestGive.Raise();
    Seconds(0.2);
    EXPECT_FALSE(bowl->IFileedWithWater);
    EXPECT_FALSE(bowl->OneTimeScore);
    EXPECT_EQ(bowl->currentWaterLevel, 0);
    EXPECT_TRUE(tap->Interactable);
    EXPECT_FALSE(tap->isTabOpen);
    for (FruitInteractable* fruit : fruits) EXPECT_FALSE(fruit->isWashed);
    EXPECT_NEAR(fruits[0]->transform().position().y, 0.9f, 1e-3f) << "the dipped fruit is not back on the worktop";
}

TEST_F(FruitMission, AHomeBuiltWithTheWashDoneShowsItFinished) {
    QuestAssets::Quest("home.fruit").isCompleted = true;
    Load(BuildAfterAnother);
    EXPECT_FALSE(use->CanInteract());
    EXPECT_TRUE(bowl->IFileedWithWater);
    EXPECT_TRUE(bowl->OneTimeScore);
    EXPECT_FALSE(tap->Interactable);
    const engine::GameObject* water = world->Find("Water");
    ASSERT_NE(water, nullptr) << "the full bowl shows no water";
    for (FruitInteractable* fruit : fruits) EXPECT_TRUE(fruit->isWashed);
    UseTheSink();
    EXPECT_FALSE(closeUp->IsIn());
}

TEST_F(FruitMission, ACarriedFruitKeepsOutOfTheWorktopAndOneLetGoComesToRest) {
    Load();
    UseTheSink();
    const float middle = bowl->transform().position().x;
    engine::Transform& fruit = fruits.front()->transform();
    // Taken and pulled down beside the sink, it stays on the worktop.
    Vec2 mouse = OnScreen(fruit.position() + Vec3(0, 0.04f, 0));
    Pointer(engine::InputEvent::Type::MouseMove, mouse);
    Pointer(engine::InputEvent::Type::MouseDown, mouse);
    MoveUntil(mouse, -4, [] { return false; });
    EXPECT_NEAR(fruit.position().y, 0.9f, 1e-3f);
    Pointer(engine::InputEvent::Type::MouseUp, mouse);
    // Let go where a child might leave it: in the air, over the basin's edge, far off; each comes to rest within
    // the sink's reach, on the worktop or in the bowl.
    struct Case {
        Vec3 at;
        bool inBowl;
    };
    const Vec3 bowlAt = bowl->transform().position();
    const Case cases[] = {{{middle - 0.4f, 1.15f, bowlAt.z}, false},
                          {{middle + 0.25f, 0.95f, bowlAt.z}, true},
                          {{middle, 1.1f, bowlAt.z}, true}};
    for (const Case& c : cases) {
        fruit.SetPosition(c.at);
        Seconds(2);
        const Vec3 p = fruit.position();
        if (c.inBowl) {
            EXPECT_LT(std::abs(p.x - middle), 0.13f);
            EXPECT_LT(p.y, 0.88f);
            EXPECT_GT(p.y, bowlAt.y);
        } else {
            EXPECT_NEAR(p.y, 0.9f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace filiz::testing
