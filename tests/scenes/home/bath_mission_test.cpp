// The bath in the home: its entry, its close-up, the tap that fills the tub and brings the question, and the
// answers, played with the hands a player has where the wiring could go wrong.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/core/cursor_keeper.h"
#include "game/core/game_manager.h"
#include "game/core/scene_load_manager.h"
#include "game/quests/answer_marker.h"
#include "game/water/common/rotator_tab.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/home/mission_stage.h"
#include "scenes/home/missions/bath_fill.h"

namespace filiz::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

/// The bath, then a quest after it that is never done, so that a home whose bath is done has a quest to give.
void BuildBathThenMore(HomeMissionContext& context, QuestData& entry) {
    // The bath goes in first, so it heads the list and the other quest is what the giver finds
    // once the bath is done.
    BuildBathMission(context, entry);
    QuestData& after = context.kit.giver->questList.emplace_back();
    after.questISO = &QuestAssets::Quest("home.tap");
}

// The fixture's helpers look their objects up by name on each call and keep no pointers, so they
// stay usable after a test tears the world down and loads it again. The accessors dereference what
// they find, so Load must have built the bath before one is called.
class BathMission : public MissionStage {
protected:
    /// An object of the scene by name, shown or hidden.
    [[nodiscard]] GameObject* Named(const std::string& name) const {
        // The search never reads an active flag, which lets a test ask a hidden card or stream
        // whether it is hidden. It is a std::function because the lambda has to call itself.
        std::function<GameObject*(engine::Transform&)> search = [&](engine::Transform& t) -> GameObject* {
            if (t.gameObject().name == name) return &t.gameObject();
            for (engine::Transform* child : t.children())
                if (GameObject* found = search(*child)) return found;
            return nullptr;
        };
        // Only the active scene's roots are walked, depth first, so of two objects with one name
        // the first met is returned.
        for (GameObject* root : world->ActiveScene().roots)
            if (GameObject* found = search(root->transform())) return found;
        return nullptr;
    }
    [[nodiscard]] GameObject& Entry() const { return *Named("Bath entry"); }
    [[nodiscard]] RotatorTab& Tap() const { return *Named("Bath tap")->GetComponent<RotatorTab>(); }
    [[nodiscard]] GameObject& Stream() const { return *Named("Bath tap stream"); }
    [[nodiscard]] GameObject& CloseUp() const { return *Named("Bath close-up"); }
    [[nodiscard]] GameObject& Card() const { return *Named("Answer card"); }
    [[nodiscard]] engine::Button& Answer(int i) const {
        // Objects are numbered from 1 and the index from 0: Answer(0) is "Answer 1", and the loops
        // over 0 to 2 end at "Answer 3".
        return *Named("Answer " + std::to_string(i + 1))->GetComponent<engine::Button>();
    }
    /// The button whose answer is right or wrong.
    [[nodiscard]] engine::Button& AnswerThat(bool right) const {
        // The marker on the button decides, not its place on the card, so the tests hold if the
        // answers change order. With several wrong answers the lowest index wins, and repeated
        // calls give the same button even after it has been closed.
        for (int i = 0; i < 3; ++i)
            if (Answer(i).gameObject().GetComponent<IsAnswerTrue>()->isTrue == right) return Answer(i);
        return Answer(0);
    }

    [[nodiscard]] bool ArrowShows() const {
        return Named("Bath tip arrow")->GetComponent<MissionTipArrow>()->IsShowing();
    }

    /// Walks up to the bath and uses it: E, or the use button on a touch device.
    void UseTheBath() {
        const engine::Transform& at = Entry().transform();
        StandAt(at.position(), at.eulerAngles().y);
        if (world->input().TouchSupported()) {
            Click(*world->Find("InteractButton")->GetComponent<engine::Button>());
        } else {
            Press(engine::Key::E);
        }
        Seconds(0.3);
    }
    /// A click of the mouse, or a touch of a finger, where the tap shows through the close-up's camera.
    void ClickTheTap() {
        // The main camera is the close-up's only after UseTheBath, so that must come first.
        engine::Camera* eye = engine::Camera::main(*world);
        ASSERT_NE(eye, nullptr);
        const Vec3 p = eye->WorldToScreenPoint(Tap().transform().position() + Vec3(0, 0.05f, 0));
        // z is the depth in front of the camera. A point behind it can still give an x and y, and
        // the press would then land on something else.
        ASSERT_GT(p.z, 0);
        // UI over the tap is recorded as a failure, but a non-fatal one, so the press below still
        // goes out.
        if (GameObject* over = world->System<engine::UiSystem>().Raycast({p.x, p.y}))
            ADD_FAILURE() << "the tap shows under " << over->name;
        PressAt({p.x, p.y}, world->input().TouchSupported());
    }
    void Click(engine::Button& button) {
        // A card shown only this frame may not have its rectangles yet, and the reach test below
        // depends on them.
        world->System<engine::UiSystem>().ForceLayout();
        ASSERT_TRUE(world->System<engine::UiSystem>().ReachablePoint(button.gameObject()))
            << button.gameObject().name << " is hidden or covered";
        button.Press();
        world->Step(1.0f / 60);
    }
};

TEST_F(BathMission, PlayedThroughItPaysOnceCompletesOnceAndGivesEverythingBack) {
    Load(BuildBathMission);
    ASSERT_TRUE(quest->isActive);
    // Kept from before the visit, so that the end can check that this very camera is back and not
    // just another one.
    engine::Camera* follow = engine::Camera::main(*world);
    UseTheBath();
    EXPECT_FALSE(kit.rig.root->activeSelf());
    EXPECT_FALSE(Entry().activeSelf()) << "the entry answers only from outside the close-up";
    EXPECT_NE(engine::Camera::main(*world), follow);
    EXPECT_EQ(world->input().CursorLock(), engine::CursorLockMode::None);
    EXPECT_TRUE(Named("Close-up controls")->activeInHierarchy());
    EXPECT_FALSE(Card().activeInHierarchy()) << "the question waits for the tap";

    ClickTheTap();
    Seconds(1.3);  // the quarter turn
    EXPECT_TRUE(Tap().isTabOpen);
    EXPECT_TRUE(Stream().activeSelf());
    EXPECT_TRUE(Card().activeInHierarchy());
    Seconds(2);
    // The fill is kept by a component on the stream, not on the water. The bound is loose: it asks
    // for visible progress, not for a rate.
    const float filled = Stream().GetComponent<BathFill>()->Fill();
    EXPECT_GT(filled, 0.1f);
    EXPECT_TRUE(Named("Bath water")->activeSelf());

    // A wrong answer: marked, closed to a second press, and the quest goes on.
    engine::Button& wrong = AnswerThat(false);
    Click(wrong);
    EXPECT_FALSE(wrong.interactable);
    EXPECT_TRUE(AnswerThat(true).interactable);
    Seconds(0.5);
    EXPECT_TRUE(quest->isActive);
    EXPECT_EQ(GameManager::Instance->Score, 0);

    // The right answer, pressed twice by an eager hand: the question stays for its two seconds, and no way out
    // cuts them short.
    const int before = GameManager::Instance->Score;
    engine::Button& right = AnswerThat(true);
    Click(right);
    // Pressed directly, without Click's reach test, because the second press has to arrive
    // whatever the first did to the button.
    right.Press();
    Press(engine::Key::Escape);
    // Some 1.5 seconds after the answer the two are not yet over; the further second below brings
    // it to about 2.5, past them. The points are there at once, while completion waits.
    Seconds(1.5);
    EXPECT_TRUE(CloseUp().activeSelf());
    EXPECT_FALSE(quest->isCompleted);
    EXPECT_EQ(GameManager::Instance->Score, before + 10);
    Seconds(1);
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(CloseUp().activeSelf());
    EXPECT_TRUE(kit.rig.root->activeSelf());
    EXPECT_EQ(engine::Camera::main(*world), follow);
    EXPECT_FALSE(CursorKeeper::Of(*world).IsClaimedBy(*CloseUp().GetComponent<MissionCloseUp>()));
    EXPECT_FALSE(Card().activeInHierarchy());
    EXPECT_FALSE(Entry().activeSelf()) << "a done bath no longer answers";
    Seconds(3);
    EXPECT_FALSE(Tap().isTabOpen) << "no water runs on behind the child";
    EXPECT_FALSE(Stream().activeSelf());
    EXPECT_EQ(GameManager::Instance->Score, before + 10);
}

TEST_F(BathMission, TheRightAnswerLeadsOnToTheTownOnceTheFactHasBeenRead) {
    Load(BuildBathMission);
    const std::filesystem::path logs = std::filesystem::temp_directory_path() / "filiz-bath-mission-loads";
    {
        // The block ends this scope only after the loader has its path and logging flag.
        engine::World::WakeScope building(*world);
        auto& loader = world->CreateObject("Loader").AddComponent<SceneLoadManager>();
        loader.persistentDataPath = logs;
        loader.enableDebugLogging = false;
    }
    // The town is one bare object, since the test looks only at the active scene's name.
    world->catalog().Add(
        {"EnergyScene", nullptr, [](engine::World& w, const std::shared_ptr<void>&) { w.CreateObject("Town"); }});
    UseTheBath();
    ClickTheTap();
    Seconds(1.3);
    Click(AnswerThat(true));
    Seconds(2.2);
    EXPECT_TRUE(quest->isCompleted);
    // About 6.2 seconds after the answer: two for the question and five for the card make seven,
    // so the home is still active. Three more give 9.2, and the town has loaded.
    Seconds(4);
    EXPECT_EQ(world->ActiveScene().name, "MainScene") << "the fact card has its five seconds";
    Seconds(3);
    EXPECT_EQ(world->ActiveScene().name, "EnergyScene");
    std::filesystem::remove_all(logs);
}

TEST_F(BathMission, LeftHalfWayTheBathAnswersAgainAndKeepsWhatWasDone) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "keys and mouse");
        Load(BuildBathMission, touch);
        engine::Camera* follow = engine::Camera::main(*world);
        // Read rather than assumed, as the starting lock may differ between touch and mouse.
        const engine::CursorLockMode cursor = world->input().CursorLock();
        UseTheBath();
        ASSERT_TRUE(CloseUp().activeSelf());
        ClickTheTap();
        Seconds(1.3);
        ASSERT_TRUE(Card().activeInHierarchy());
        Click(*Named("Back")->GetComponent<engine::Button>());
        Seconds(0.2);
        EXPECT_TRUE(kit.rig.root->activeSelf());
        EXPECT_EQ(engine::Camera::main(*world), follow);
        EXPECT_EQ(world->input().CursorLock(), cursor);
        EXPECT_FALSE(Card().activeInHierarchy()) << "the question leaves with the close-up";
        EXPECT_TRUE(Entry().activeSelf());
        EXPECT_TRUE(quest->isActive);

        UseTheBath();
        EXPECT_TRUE(CloseUp().activeSelf());
        EXPECT_TRUE(Tap().isTabOpen);
        EXPECT_TRUE(Card().activeInHierarchy()) << "the question is back where it was";
        EXPECT_FALSE(ArrowShows()) << "the tap has been found already";
        // Each pass needs a fresh world. The closing SetUp leaves one for the framework's own
        // TearDown, so the calls stay paired, also when an ASSERT ends a pass early.
        TearDown();
        SetUp();
    }
}

TEST_F(BathMission, TheGivingEventSetsUpAFreshBathWhateverWasLeft) {
    Load(BuildBathMission);
    UseTheBath();
    EXPECT_TRUE(ArrowShows()) << "an arrow shows the tap to use";
    ClickTheTap();
    Seconds(2);
    Click(AnswerThat(false));
    Press(engine::Key::Escape);
    Seconds(0.2);
    // Without a tap left open, the checks after the event would pass even if it reset nothing.
    ASSERT_TRUE(Tap().isTabOpen);

    kit.giver->questList.front().onQuestGive.Raise();
    Seconds(0.1);
    EXPECT_FALSE(Tap().isTabOpen);
    EXPECT_FALSE(Stream().activeSelf());
    EXPECT_FALSE(Named("Bath water")->activeSelf());
    EXPECT_TRUE(Entry().activeSelf());
    // The question comes again with the next opening, with every answer open.
    UseTheBath();
    EXPECT_FALSE(Card().activeInHierarchy());
    ClickTheTap();
    Seconds(1.3);
    EXPECT_TRUE(Card().activeInHierarchy());
    // One of these was closed by the wrong answer above, so finding all three open shows that the
    // event reached the buttons too.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Answer(i).interactable);
}

TEST_F(BathMission, AHomeBuiltWithTheBathDoneShowsItFinished) {
    QuestISO& bath = QuestAssets::Quest("home.bath");
    // Set before Load, because the builder has to meet a finished quest.
    bath.isCompleted = true;
    Load(BuildBathThenMore);
    EXPECT_TRUE(bath.isCompleted);
    EXPECT_FALSE(bath.isActive);
    EXPECT_FALSE(Entry().activeSelf());
    EXPECT_TRUE(Named("Bath water")->activeSelf()) << "the tub stays as the child filled it";
    EXPECT_FALSE(Stream().activeSelf());
}

}  // namespace
}  // namespace filiz::testing
