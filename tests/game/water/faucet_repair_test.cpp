// The leaking tap's close-up: the faucet swap, the screws by drag and by tap, and the mission's one completion.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/quests/kitchen_interactable.h"
#include "game/water/common/mini_game_mouse_interactor.h"
#include "game/water/faucet/remove_kitchen_faucet.h"
#include "game/water/faucet/screw_click_manager.h"
#include "game/water/faucet/screw_controller.h"
#include "game/water/faucet/screw_interactable.h"
#include "game/water/faucet/screw_place_holder.h"
#include "game/water/faucet/screw_placement_controller.h"
#include "water_stage.h"

using namespace water_test;

namespace {

// Builds the tap mission with as many holes and screws as a test asks for. `holes` and `screwList`
// keep the order of the positions given to Build(), so index 0 here is the first position there.
struct FaucetFixture : WaterStage {
    std::vector<ScrewController*> screwList;
    std::vector<Transform*> holes;
    ScrewPlacementController* controller = nullptr;
    KitchenInteractable* tap = nullptr;
    Animator* tapAnimator = nullptr;
    GameObject* rig = nullptr;
    GameObject* closeUp = nullptr;

    /// Holes at `holeAt`, one screw at each of `screwAt`; each screw may go into every hole.
    void Build(const std::vector<Vec3>& holeAt, const std::vector<Vec3>& screwAt, float wait = 2,
               const std::function<void(World&)>& more = {}) {
        WaterStage::Build([&, this](World& w) {
            rig = &w.CreateObject("Player");
            // The player is away while the close-up is open; completing the mission has to bring
            // the rig back and hide the close-up.
            rig->SetActive(false);
            closeUp = &w.CreateObject("Kitchen close-up");
            // Not under the close-up, whose closing would end the mission's routines with it.
            controller = &w.CreateObject("Tap mission").AddComponent<ScrewPlacementController>();
            controller->questISO = mission;
            controller->character = *rig;
            controller->kitchen = *closeUp;
            controller->waitTime = wait;
            GameObject& sink = w.CreateObject("Sink");
            // One animator state for each trigger, so a test can tell from the current state's
            // name which trigger came last.
            tapAnimator = &sink.AddComponent<Animator>(TriggerStates({"Finish", "StopWaterTab", "CloseTap"}));
            tap = &sink.AddComponent<KitchenInteractable>();
            tap->animator = *tapAnimator;
            tap->TriggerName = "Finish";
            tap->myQuest = mission;
            controller->kitchenInteractable = *tap;
            // The holes must exist before the screws, because each screw copies the full list of
            // them below.
            for (size_t i = 0; i < holeAt.size(); ++i) {
                GameObject& hole = w.CreateObject("Hole " + std::to_string(i), &closeUp->transform());
                hole.transform().SetPosition(holeAt[i]);
                hole.AddComponent<ScrewPlaceHolder>();
                holes.push_back(&hole.transform());
            }
            for (size_t i = 0; i < screwAt.size(); ++i) {
                GameObject& s = w.CreateObject("Screw " + std::to_string(i), &closeUp->transform());
                s.transform().SetPosition(screwAt[i]);
                s.AddComponent<BoxCollider>(Vec3(0.05f, 0.2f, 0.05f));
                auto& body = s.AddComponent<Rigidbody>();
                // Keeps a screw exactly where it was put until a test lets it loose by switching
                // both settings.
                body.isKinematic = true;
                body.useGravity = false;
                auto& screw = s.AddComponent<ScrewController>();
                for (Transform* h : holes) screw.ScrewPlacementAreas.push_back(*h);
                screw.controller = *controller;
                // The link goes both ways: the screw reports to the controller, and the controller
                // must know all its screws to tell when none is loose.
                controller->screws.push_back(screw);
                screwList.push_back(&screw);
            }
            // Runs last, so the extra objects can look up the close-up, the sink and the mission
            // by name.
            if (more) more(w);
        });
    }
    [[nodiscard]] bool Full(size_t hole) const {
        return holes[hole]->gameObject().GetComponent<ScrewPlaceHolder>()->isFull;
    }
    [[nodiscard]] bool TapFinishing() const { return tapAnimator->GetCurrentAnimatorStateInfo().IsName("Finish"); }
};

}  // namespace

TEST_F(FaucetFixture, TheNearestFreeHoleIsTheEarlierOfEqualsAndSkipsTakenOnes) {
    // The screw is 1 away from the first two holes and 3 from the last, so only the order can
    // decide between the equals.
    Build({{1, 0, 0}, {-1, 0, 0}, {0, 3, 0}}, {{0, 0, 0}});
    ScrewController& screw = *screwList[0];
    screw.FindNearestPlacementArea();
    EXPECT_EQ(screw.nearestArea.Get(), holes[0]);
    holes[0]->gameObject().GetComponent<ScrewPlaceHolder>()->isFull = true;
    screw.FindNearestPlacementArea();
    EXPECT_EQ(screw.nearestArea.Get(), holes[1]);
    holes[1]->gameObject().GetComponent<ScrewPlaceHolder>()->isFull = true;
    holes[2]->gameObject().GetComponent<ScrewPlaceHolder>()->isFull = true;
    // With all holes taken the earlier result must be cleared, not kept, or the screw would head
    // for a full hole.
    screw.FindNearestPlacementArea();
    EXPECT_EQ(screw.nearestArea.Get(), nullptr);
}

TEST_F(FaucetFixture, ADroppedScrewSnapsOnlyWithinItsRadiusAndSinksBelowTheHole) {
    Build({{0, 0, 0}}, {{0, 0, 0}});
    ScrewController& screw = *screwList[0];
    // Dropped at these distances, the screw stays where it was let go; the last one is near enough.
    for (const float distance : {0.6f, 0.5f, 0.49f}) {
        SCOPED_TRACE(distance);
        screw.transform().SetPosition({distance, 0, 0});
        screw.TryPlaceScrew();
        Seconds(1);
        // The limit itself is outside: 0.5 stays where it was dropped and 0.49 goes in. The near
        // case comes last because it fills the only hole.
        const bool near = distance < 0.5f;
        EXPECT_EQ(screw.isPlaced, near);
        EXPECT_EQ(Full(0), near);
        // A seated screw's collider turns into a trigger; one that was not placed stays solid.
        EXPECT_EQ(screw.gameObject().GetComponent<BoxCollider>()->isTrigger, near);
        if (!near) {
            EXPECT_EQ(screw.transform().position(), Vec3(distance, 0, 0));
        }
    }
    // The seat lies 0.1 below the hole's own position.
    EXPECT_NEAR(glm::distance(screw.transform().position(), Vec3(0, -0.1f, 0)), 0, 1e-4f);
}

TEST_F(FaucetFixture, ATappedScrewFliesToTheNearestFreeHoleHoweverFarAndATakenHoleIsSkipped) {
    // Both holes are at least 3 away, far outside the 0.5 within which a dropped screw snaps, so
    // reaching them proves that a tap ignores that radius.
    Build({{3, 0, 0}, {3.5f, 0, 0}}, {{0, 0, 0}, {0, 0.3f, 0}}, 2,
          [](World& w) { w.CreateObject("Touch").AddComponent<ScrewClickManager>(); });
    ScrewController& first = *screwList[0];
    ScrewController& second = *screwList[1];
    ClickAt(first.transform().position());
    EXPECT_TRUE(first.isPlacing);
    // The hole is taken when the flight starts, not when it ends. Otherwise two screws tapped in
    // quick succession would choose the same one.
    EXPECT_TRUE(Full(0));
    // The first is still on its way; the second goes to the other hole.
    second.AutoPlace();
    EXPECT_EQ(second.nearestArea.Get(), holes[1]);
    Seconds(3);
    ASSERT_TRUE(first.isPlaced);
    ASSERT_TRUE(second.isPlaced);
    EXPECT_NEAR(glm::distance(first.transform().position(), Vec3(3, -0.1f, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(second.transform().position(), Vec3(3.5f, -0.1f, 0)), 0, 1e-3f);

    // Both holes are full now, so a search would log its message; with the log emptied, silence
    // means that no search was made.
    log.Clear();
    first.AutoPlace();  // placed: ignored, no hole searched
    EXPECT_FALSE(log.Contains("Uygun boş bir yuva bulunamadı!", LogLevel::Info));
}

TEST_F(FaucetFixture, ATappedScrewWithNoFreeHoleStaysAndSaysSo) {
    Build({{3, 0, 0}}, {{0, 0, 0}, {0, 1, 0}});
    // Takes the only hole, so the second screw has nowhere to go although the first has not
    // arrived yet.
    screwList[0]->AutoPlace();
    screwList[1]->AutoPlace();
    EXPECT_TRUE(log.Contains("Uygun boş bir yuva bulunamadı!", LogLevel::Info));
    EXPECT_FALSE(screwList[1]->isPlacing);
    Seconds(3);
    // Compared exactly, since a screw that found no hole must not have moved at all.
    EXPECT_EQ(screwList[1]->transform().position(), Vec3(0, 1, 0));
}

TEST_F(FaucetFixture, AScrewThatHasItsHoleStaysKinematicWhateverATookItsBodyBackTo) {
    Build({{0, 0, 0}}, {{0.2f, 0, 0}});
    ScrewController& screw = *screwList[0];
    Rigidbody& body = *screw.gameObject().GetComponent<Rigidbody>();
    // Loose before it is placed, as a screw that is being dragged would be. It lies 0.2 from the
    // hole, inside the snapping radius.
    body.isKinematic = false;
    body.useGravity = true;
    screw.TryPlaceScrew();
    // No longer loose from the moment its hole is chosen, while it is still on the way.
    EXPECT_FALSE(screw.IsLoose());
    // A tool that lets go restores what it saw at the grab: a falling body, under a trigger collider now.
    body.isKinematic = false;
    body.useGravity = true;
    Seconds(1);
    EXPECT_TRUE(screw.isPlaced);
    EXPECT_TRUE(body.isKinematic);
    // The same disturbance once more, now after the screw has been seated; the first one fell into
    // its flight.
    body.isKinematic = false;
    body.useGravity = true;
    Seconds(1);
    // A body left to fall for this second would be far below the seat.
    EXPECT_NEAR(screw.transform().position().y, -0.1f, 1e-3f);
}

TEST_F(FaucetFixture, ThreeScrewsPayThirtyAndTheMissionCompletesOnceAfterItsWait) {
    // Each screw is 0.2 from its own hole and at least 0.8 from the others, so the three do not
    // compete.
    Build({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{1.2f, 0, 0}, {2.2f, 0, 0}, {3.2f, 0, 0}});
    ASSERT_TRUE(mission->isActive);
    screwList[0]->TryPlaceScrew();
    screwList[1]->TryPlaceScrew();
    Seconds(1);
    // The faucet swap's end and the scene's event ask early; with a screw still loose nothing happens.
    controller->QuestDone();
    // Longer than the mission's wait of 2 s, so a completion begun by that early request would
    // have shown by now.
    Seconds(3);
    EXPECT_FALSE(controller->IsCompleting());
    EXPECT_FALSE(TapFinishing());
    EXPECT_EQ(Score(), 20);

    screwList[2]->TryPlaceScrew();
    // Half a second after the last screw the completion is under way and the tap plays its end,
    // but the last 10 points are still travelling: the score is 20 until the next second has
    // passed.
    Seconds(0.5f);
    EXPECT_TRUE(controller->IsCompleting());
    EXPECT_TRUE(TapFinishing());
    EXPECT_EQ(Score(), 20);
    Seconds(1);
    EXPECT_EQ(Score(), 30);
    controller->QuestDone();  // the swap's end, a second later: the same completion, not another
    controller->IDONE();
    EXPECT_TRUE(mission->isActive);
    EXPECT_FALSE(rig->activeSelf());
    // Now 2.5 s after the last screw, past the 2 s wait. Had the repeated requests at 1.5 s
    // restarted it, the mission would still be open until 3.5 s.
    Seconds(1);
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_FALSE(closeUp->activeSelf());
    EXPECT_TRUE(next->isActive);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    FinishNext();
    // Leaves time for a second completion. The quest after next staying inactive and the score
    // staying at 30 show that none came.
    Seconds(5);
    EXPECT_FALSE(later->isActive);
    EXPECT_EQ(Score(), 30);
}

TEST_F(FaucetFixture, TheFaucetSwapTakesThreeSecondsAndAnswersOneClick) {
    RemoveKitchenFaucet* swap = nullptr;
    GameObject* worn = nullptr;
    GameObject* repaired = nullptr;
    Build({{1, 0, 0}}, {{1.2f, 0, 0}}, 2, [&](World& w) {
        GameObject& area = *w.Find("Kitchen close-up");
        worn = &w.CreateObject("Worn faucet", &area.transform());
        // The click is found through this collider, so the worn faucet needs one.
        worn->AddComponent<BoxCollider>(Vec3(0.5f));
        repaired = &w.CreateObject("New faucet", &area.transform());
        repaired->transform().SetPosition({0, 2, 0});
        repaired->SetActive(false);
        GameObject& up = w.CreateObject("Lifted", &area.transform());
        up.transform().SetPosition({0, 1, 0});
        GameObject& seat = w.CreateObject("Seat", &area.transform());
        seat.transform().SetPosition({0, 0, 0.5f});
        // Placed under the mission's object and given no controller here; the check after Build()
        // shows that it finds the controller by itself.
        swap = &w.CreateObject("Faucet swap", &w.Find("Tap mission")->transform()).AddComponent<RemoveKitchenFaucet>();
        swap->RemoveableFaucet = *worn;
        swap->RemoveableMovePoint = up.transform();
        swap->PlaceableMovePoint = seat.transform();
        swap->RepairedFaucet = *repaired;
        swap->Controller = *w.Find("Sink")->GetComponent<Animator>();
    });
    EXPECT_EQ(swap->missioncontroller.Get(), controller);
    ClickAt({0, 0, 0});
    ASSERT_TRUE(swap->isClicked);
    EXPECT_TRUE(tapAnimator->GetCurrentAnimatorStateInfo().IsName("StopWaterTab"));
    // The first half of the swap is bracketed: at 1.4 s the worn faucet is still visible, and at
    // 1.7 s the new one has replaced it.
    Seconds(1.4f);
    EXPECT_TRUE(worn->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(worn->activeSelf());
    EXPECT_TRUE(repaired->activeSelf());
    ClickAt({0, 0, 0});  // the faucet is gone, and a click would be ignored anyway
    // The second half ends the same way: at 2.9 s the swap is not finished, at 3.1 s it is, which
    // puts the end at about three seconds.
    Seconds(1.2f);
    EXPECT_FALSE(swap->IsSwapped());
    Seconds(0.2f);
    EXPECT_TRUE(swap->IsSwapped());
    EXPECT_TRUE(tapAnimator->GetCurrentAnimatorStateInfo().IsName("CloseTap"));
    // The new faucet started two units up and must end exactly on the seat's position, not merely
    // near it.
    EXPECT_EQ(repaired->transform().position(), Vec3(0, 0, 0.5f));
    // The swap's end leaves the mission to its screws.
    Seconds(3);
    EXPECT_FALSE(controller->IsCompleting());
    // The screw was the only thing the mission still waited for. Three seconds cover its short
    // flight and the 2 s wait.
    screwList[0]->TryPlaceScrew();
    Seconds(3);
    EXPECT_TRUE(mission->isCompleted);
}

TEST_F(FaucetFixture, AScrewThatFallsOutOfTheCloseUpIsPutBackAtRest) {
    Build({{3, 0, 0}}, {{0, 0, 0}});
    GameObject& s = screwList[0]->gameObject();
    auto& prompt = s.AddComponent<ScrewInteractable>();
    // Moved before the first step, because that is when the prompt takes the position it will
    // later restore.
    s.transform().SetLocalPosition({0.5f, 0.2f, 0});
    world.Step(0.02f);
    EXPECT_EQ(prompt.basePos, Vec3(0.5f, 0.2f, 0));
    EXPECT_EQ(prompt.GetInteractionText(), "Sol cliğe basarak vidayı taşı.");
    Rigidbody& body = *s.GetComponent<Rigidbody>();
    body.isKinematic = false;  // let go over nothing
    body.useGravity = true;
    float lowest = 0;
    int frames = 0;
    // Ends when the screw jumps more than 1 above the lowest height seen, which a falling body
    // does not do: after -6.5, being back at 0.2 stops the loop. `lowest` is read before each
    // step, so it may miss the last frame of the fall; the half unit in the check below allows for
    // that. The limit of 200 frames, or 4 s, ends the loop if the screw is not put back.
    for (; frames < 200 && s.transform().localPosition().y < lowest + 1; ++frames) {
        lowest = std::min(lowest, s.transform().localPosition().y);
        world.Step(0.02f);
    }
    // It fell to the threshold and was put back.
    EXPECT_LE(lowest, -6.708f + 0.5f);
    EXPECT_NEAR(s.transform().localPosition().y, 0.2f, 1e-4f);
    // It falls again from rest, not at the speed it had gathered.
    Frames(5);
    // Five frames are 0.1 s. From rest a body falls about 0.05 in that time under ordinary
    // gravity, but with the speed of a drop of nearly 7 units it would cover more than 1.
    EXPECT_GT(s.transform().localPosition().y, 0.2f - 0.1f);
}

TEST_F(FaucetFixture, AScrewDraggedToItsHoleGoesInAndCannotBeDraggedOutAgain) {
    Build({{1, 0, 0}}, {{0, 0, 0}}, 2, [](World& w) {
        w.CreateObject("Mouse tool").AddComponent<MiniGameMouseInteractor>();
        GameObject& tray = w.CreateObject("Tray");
        // The box is 1 high, so its top is at -0.15. The screw's collider is 0.2 high and rests
        // with its centre 0.1 above that, at the -0.05 expected below.
        tray.transform().SetPosition({0, -0.65f, 0});
        tray.AddComponent<BoxCollider>(Vec3(4, 1, 1));
    });
    GameObject& s = screwList[0]->gameObject();
    s.AddComponent<ScrewInteractable>();
    Rigidbody& body = *s.GetComponent<Rigidbody>();
    body.isKinematic = false;  // a loose screw lies under gravity on the tray
    body.useGravity = true;
    Seconds(0.5f);
    const Vec3 resting = s.transform().position();
    EXPECT_NEAR(resting.y, -0.05f, 0.02f);
    // The mouse works in screen coordinates, so places in the world are projected through the
    // level's camera first.
    auto point = [this](Vec3 p) {
        const Vec3 screen = camera->WorldToScreenPoint(p);
        return Vec2(screen.x, screen.y);
    };
    // A frame is stepped after each event, so that pressing, moving and letting go are handled one
    // after another and not all at once.
    auto push = [this](InputEvent::Type type, Vec2 at) {
        world.input().Push({.type = type, .button = MouseButton::Left, .position = at});
        world.Step(0.02f);
    };
    push(InputEvent::Type::MouseMove, point(resting));
    push(InputEvent::Type::MouseDown, point(resting));
    // The drop is 0.1 beside the hole and slightly below its height, about 0.11 away in all and
    // well inside the snapping radius; the screw has to cover the rest by itself.
    push(InputEvent::Type::MouseMove, point(resting + Vec3(0.9f, 0, 0)));
    push(InputEvent::Type::MouseUp, point(resting + Vec3(0.9f, 0, 0)));
    Seconds(1);
    ASSERT_TRUE(screwList[0]->isPlaced);
    const Vec3 seated = s.transform().position();
    EXPECT_NEAR(glm::distance(seated, Vec3(1, -0.1f, 0)), 0, 1e-3f);

    // The same gesture again, now on the seated screw and away from the hole.
    push(InputEvent::Type::MouseMove, point(seated));
    push(InputEvent::Type::MouseDown, point(seated));
    push(InputEvent::Type::MouseMove, point({-1, 0, 0}));
    push(InputEvent::Type::MouseUp, point({-1, 0, 0}));
    Seconds(1);
    EXPECT_EQ(s.transform().position(), seated);
    EXPECT_TRUE(body.isKinematic);
    // One payment only: pulling at the seated screw and letting go does not place it, or pay for
    // it, a second time.
    EXPECT_EQ(Score(), 10);
}
