/*
 * Plays a short lamp-repair mission on a street built in code and checks what the player would see
 * of it. A LampStreet is set up per case from designated options, then driven by frames, key
 * presses and looks, and the results are read back from the lamps, the guide, the camera and the
 * label. The setter picks which lamps glare and shares that list with the mission controller;
 * restoring a lamp moves the guide on, and the last one ends the quest. The glasses toggled by N
 * decide whether the finder may look for lamps at all, so tests that aim at a lamp press N first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/player/player_interactable_checker.h"
#include "lamp_street.h"

using namespace lamp_test;

namespace {

// The lamps stand at growing distances from the origin, about 5, 13, 20, 30 and 40, so index 0 is
// the one the guide should name first. Five is also the largest count of glaring lamps the setter
// may draw.
const std::vector<Vec3> kFiveLamps = {{0, 1, 5}, {4, 1, 12}, {-4, 1, 20}, {0, 1, 30}, {6, 1, 40}};

// Checks the flag together with the light's own intensity and colour. Glares and Normal are not
// opposites: a lamp whose flag and light disagree satisfies neither, which is what the combined
// check over each lamp relies on to catch a half-applied change.
bool Glares(const LightProbInteractable& l) {
    return l.isThisBright && l.lightSource->intensity == LightProbInteractable::kBrightIntensity &&
           l.lightSource->color == kWarning;
}
bool Normal(const LightProbInteractable& l) {
    return !l.isThisBright && l.lightSource->intensity == kLampIntensity && l.lightSource->color == Color(1, 1, 1, 1);
}

}  // namespace

TEST(StreetLamps, TheSetterMakesThreeOrMoreGlareAndHandsTheMissionItsOwnList) {
    std::set<int> counts;
    std::set<size_t> chosen;
    // Forty fixed seeds give the draw room to show its whole range. The range is checked for each
    // seed, while the two sets gather what turned up over all of them.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        LampStreet street({.lamps = kFiveLamps, .seed = seed});
        street.Frames(1);
        const int n = street.setter->brightCount;
        EXPECT_GE(n, 3) << seed;
        EXPECT_LE(n, 5) << seed;
        counts.insert(n);
        EXPECT_EQ(street.BrightCount(), n) << seed;
        for (size_t i = 0; i < street.lamps.size(); ++i) {
            const LightProbInteractable& l = *street.lamps[i];
            EXPECT_TRUE(Glares(l) || Normal(l)) << seed << " lamp " << i;
            if (l.isThisBright) chosen.insert(i);
            EXPECT_EQ(street.setter->lights[i].Get(), &l) << "the list keeps its order";
        }
        // Both sides are pointers to a list, so this asks for the same list, not merely an equal
        // copy.
        EXPECT_EQ(street.setter->SelectedLights, street.controller->activatedLightProbInteractables);
        EXPECT_EQ(street.setter->SelectedLights->size(), static_cast<size_t>(n));
        EXPECT_EQ(street.Errors(), "");
    }
    // Set equality works in both directions: nothing outside 3 to 5 occurs, and 3, 4 and 5 each
    // occur at least once.
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(chosen.size(), 5u) << "any lamp can glare";
}

TEST(StreetLamps, WithFewerThanThreeLampsAllOfThemGlare) {
    // Zero is the edge case here: the mission must still hold a list, though an empty one, and the
    // guide must point at nothing.
    for (size_t count : {0u, 1u, 2u}) {
        LampStreet street({.lamps = std::vector<Vec3>(kFiveLamps.begin(), kFiveLamps.begin() + count)});
        street.Frames(1);
        EXPECT_EQ(street.setter->brightCount, static_cast<int>(count));
        EXPECT_EQ(street.BrightCount(), static_cast<int>(count));
        EXPECT_EQ(street.controller->activatedLightProbInteractables->size(), count);
        // The conditional keeps lamps[0] from being read when the street has no lamps.
        EXPECT_EQ(street.Guided(), count ? &street.lamps[0]->transform() : nullptr) << count;
        EXPECT_EQ(street.Errors(), "");
    }
}

TEST(StreetLamps, LampsFollowOnlyTheChangesAnnouncedAfterTheySubscribed) {
    {  // The quest is given at the end of the first frame, after the lamps have subscribed: night, lights on.
        LampStreet street({.lamps = kFiveLamps});
        EXPECT_EQ(street.day->WorldCurrentDayState, WorldController::DayState::Night);
        for (LightProbInteractable* l : street.lamps) EXPECT_TRUE(l->lightSource->enabled());
        street.day->ForceDay();
        for (LightProbInteractable* l : street.lamps) EXPECT_FALSE(l->lightSource->enabled());

        // A lamp enabled in the very frame of a switch misses it, and follows the next one.
        LightProbInteractable& late = *street.lamps[0];
        late.gameObject().SetActive(false);
        late.gameObject().SetActive(true);
        // ForceDay has just left this lamp dark, so staying dark through the night shows it missed
        // the switch, while lamp 1, subscribed all along, lights up.
        street.day->ForceNight();
        EXPECT_FALSE(late.lightSource->enabled());
        EXPECT_TRUE(street.lamps[1]->lightSource->enabled());
        // One frame is needed for the re-enabled lamp to subscribe; without it the next switches
        // would be missed as well.
        street.Frames(1);
        street.day->ForceDay();
        street.day->ForceNight();
        EXPECT_TRUE(late.lightSource->enabled());

        // One switched off in the frame it was switched on does not listen either.
        LightProbInteractable& off = *street.lamps[1];
        // The last call leaves the component disabled. Night had left its light on, so a light
        // still on after ForceDay proves the lamp did not hear the change.
        off.SetEnabled(false);
        off.SetEnabled(true);
        off.SetEnabled(false);
        street.Frames(1);
        street.day->ForceDay();
        EXPECT_TRUE(off.lightSource->enabled());
    }
    // A visit that resumes after the lamps: it stays day and the lamps dark, unless the next quest's giving
    // turns it to night, which the lamps hear since the giver resumes after they have subscribed.
    for (bool nightWithNext : {false, true}) {
        LampStreet street({.lamps = kFiveLamps, .missionQuestFree = false, .nightWithNext = nightWithNext});
        street.Frames(1);
        EXPECT_FALSE(street.missionObject->activeSelf());
        EXPECT_TRUE(street.next->isActive);
        for (LightProbInteractable* l : street.lamps) EXPECT_EQ(l->lightSource->enabled(), nightWithNext);
    }
}

TEST(StreetLamps, NPutsTheGlassesOnAndTakesThemOff) {
    LampStreet street({.lamps = kFiveLamps});
    street.Frames(1);
    // Taken after the first frame, once night has set its ambient, because this is the value that
    // taking the glasses off has to bring back.
    const Color thirdPersonAmbient = street.world.System<RenderSystem>().environment().ambientSky;
    EXPECT_EQ(thirdPersonAmbient, kNightAmbient) << "the glasses start after the night has come";
    // The second round starts from the state the first one left, so a value that was not fully
    // restored would show up here.
    for (int round = 0; round < 2; ++round) {
        street.Press(Key::N);
        EXPECT_FALSE(street.glasses->isInTpsMode);
        EXPECT_TRUE(street.overlay->activeSelf());
        EXPECT_FALSE(street.boy->activeSelf());
        EXPECT_FALSE(street.girl->activeSelf());
        EXPECT_EQ(street.camera->defaultDistance, 0);
        EXPECT_EQ(street.world.System<RenderSystem>().environment().ambientSky, kGlassesAmbient);
        EXPECT_TRUE(street.finder->CanFind);

        street.Press(Key::N);
        EXPECT_TRUE(street.glasses->isInTpsMode);
        EXPECT_FALSE(street.overlay->activeSelf());
        EXPECT_TRUE(street.boy->activeSelf());
        EXPECT_TRUE(street.girl->activeSelf());
        EXPECT_EQ(street.camera->defaultDistance, kCameraDistance);
        EXPECT_EQ(street.world.System<RenderSystem>().environment().ambientSky, thirdPersonAmbient);
        EXPECT_FALSE(street.finder->CanFind);
    }
}

TEST(StreetLamps, AResetShowsThirdPersonButKeepsTheFinderAndNsMemory) {
    LampStreet street({.lamps = kFiveLamps});
    street.Frames(1);
    street.Press(Key::N);
    // Only the visible side goes back: overlay, characters and camera. The finder's switch and
    // isInTpsMode keep their first-person values, so view and memory disagree until N is pressed
    // again.
    street.glasses->ResetSettings();
    EXPECT_FALSE(street.overlay->activeSelf());
    EXPECT_TRUE(street.boy->activeSelf());
    EXPECT_EQ(street.camera->defaultDistance, kCameraDistance);
    EXPECT_TRUE(street.finder->CanFind);
    EXPECT_FALSE(street.glasses->isInTpsMode);
    street.Press(Key::N);  // N's memory says first person, so it switches to third person again
    EXPECT_TRUE(street.glasses->isInTpsMode);
    EXPECT_FALSE(street.overlay->activeSelf());
    EXPECT_FALSE(street.finder->CanFind);
}

TEST(StreetLamps, AViewResetBeforeTheGlassesEverStartedLeavesTheCameraWhereItWas) {
    // A visit that resumes after the lamps never shows the mission; putting the view right there must not pull
    // the camera into the character's head.
    LampStreet street({.lamps = kFiveLamps, .missionQuestFree = false});
    street.Frames(1);
    // Both ways back to third person, ResetSettings and then ChangeToTPS, are tried on glasses
    // that never started, and each must leave the camera distance as it was. The ambient is still
    // the day's, since no quest was given to bring the night.
    street.glasses->ResetSettings();
    EXPECT_EQ(street.camera->defaultDistance, kCameraDistance);
    EXPECT_EQ(street.world.System<RenderSystem>().environment().ambientSky, kDayAmbient);
    street.glasses->ChangeToTPS();
    EXPECT_EQ(street.camera->defaultDistance, kCameraDistance);
}

TEST(StreetLamps, TheFinderTargetsTheLampNearestThePointLookedAt) {
    // A wall 8 m ahead with two lamps close to the point straight ahead, and one lamp on its own to the left.
    LampStreet street({.lamps = {{0.4f, 1, 7.8f}, {0, 1.7f, 7.8f}, {-6, 1, 5}}, .more = [](World& w) {
                           GameObject& wall = w.CreateObject("Wall");
                           wall.transform().SetPosition({0, 1, 8.5f});
                           wall.AddComponent<BoxCollider>(Vec3(20, 4, 1));
                       }});
    street.Frames(1);
    LightProbInteractable& nearer = *street.lamps[0];
    LightProbInteractable& aside = *street.lamps[2];

    street.Look({0, 1, 0}, {-6, 1, 5});
    EXPECT_EQ(street.finder->CurrentInteractable(), nullptr) << "third person finds nothing";

    street.Press(Key::N);
    street.Look({0, 1, 0}, {-6, 1, 5});
    EXPECT_EQ(street.finder->CurrentInteractable(), &aside);
    EXPECT_EQ(street.messages->Shown(), "Fix the lamp");

    street.Look({0, 1, 0}, {0, 1, 8});
    EXPECT_EQ(street.finder->CurrentInteractable(), &nearer) << "nearer to the point looked at";

    street.Look({0, 1, 0}, {0, 10, 1});  // the sky
    EXPECT_EQ(street.finder->CurrentInteractable(), nullptr);
    EXPECT_EQ(street.label->text, "No lamp");

    // A marker text tells the two misses apart: looking at the sky writes "No lamp", while hitting
    // the wall far from a lamp leaves the label alone.
    street.label->text = "kept";
    street.Look({0, 1, 0}, {5, 1, 8});  // the wall, with no lamp near the point
    EXPECT_EQ(street.finder->CurrentInteractable(), nullptr);
    EXPECT_EQ(street.label->text, "kept");

    street.Press(Key::N);
    street.Look({0, 1, 0}, {-6, 1, 5});
    EXPECT_EQ(street.finder->CurrentInteractable(), nullptr) << "off again after a second N";
    EXPECT_EQ(street.Errors(), "");
}

TEST(StreetLamps, RestoringLeadsToTheNextLampAndTheLastCompletesTheQuestOnce) {
    // Three lamps all glare; the guide leads to the nearest of those still glaring.
    LampStreet street({.lamps = {{0, 1, 5}, {20, 1, 0}, {0, 1, -30}}});
    street.Frames(1);
    // The steps below restore these lamps one by one, so going on with fewer glaring would make
    // their results meaningless.
    ASSERT_EQ(street.BrightCount(), 3);
    EXPECT_EQ(street.Guided(), &street.lamps[0]->transform());
    street.Press(Key::N);

    street.Look({0, 1, 0}, {0, 1, 5});
    street.Press(Key::E);
    EXPECT_TRUE(Normal(*street.lamps[0]));
    EXPECT_EQ(street.Guided(), &street.lamps[1]->transform());

    // Each lamp is looked at from 5 away, so the viewpoint has to move along with the guide.
    street.Look({15, 1, 0}, {20, 1, 0});
    street.finder->InteractLamb();  // the touch button
    EXPECT_TRUE(Normal(*street.lamps[1]));
    EXPECT_EQ(street.Guided(), &street.lamps[2]->transform());
    EXPECT_FALSE(street.mission->isCompleted);

    int ended = 0;
    // Connected before the last lamp is restored, so that the single end event is counted.
    street.controller->OnQuestEnded.ConnectForever([&ended] { ++ended; });
    street.Look({0, 1, -25}, {0, 1, -30});
    street.Press(Key::E);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(street.mission->isCompleted);
    EXPECT_TRUE(street.next->isActive);
    EXPECT_FALSE(street.missionObject->activeSelf());
    EXPECT_FALSE(PathController::Instance->isInMission);
    EXPECT_EQ(street.Guided(), &street.lamps[2]->transform()) << "the guide keeps the last lamp found";
    // The glasses come off, whichever view was on, and N no longer puts them on.
    EXPECT_FALSE(street.overlay->activeSelf());
    EXPECT_TRUE(street.boy->activeSelf());
    EXPECT_EQ(street.camera->defaultDistance, kCameraDistance);
    EXPECT_EQ(street.world.System<RenderSystem>().environment().ambientSky, kNightAmbient);
    // With the glasses still usable, N would set the distance to 0; an unchanged distance shows
    // the key is now ignored.
    street.Press(Key::N);
    EXPECT_EQ(street.camera->defaultDistance, kCameraDistance);

    // A restored lamp ignores the player from then on; the quest does not end again.
    for (LightProbInteractable* l : street.lamps) l->InteractAction(nullptr);
    // Nothing glares any more, so a direct check finds the mission's goal met again, yet the end
    // must not be raised twice.
    street.controller->CheckQuest();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(street.next->isActive);
    EXPECT_EQ(street.Errors(), "");
}

TEST(StreetLamps, WithTheQuestNotRunningRestoringOnlyMovesTheGuide) {
    LampStreet street({.lamps = {{0, 1, 5}, {20, 1, 0}, {0, 1, -30}}});
    street.Frames(1);
    street.mission->isActive = false;  // as if another rule had ended it
    // InteractAction is called on the lamp itself, so neither the glasses nor the finder plays a
    // part.
    street.lamps[0]->InteractAction(nullptr);
    EXPECT_EQ(street.Guided(), &street.lamps[1]->transform());
    street.lamps[1]->InteractAction(nullptr);
    street.lamps[2]->InteractAction(nullptr);
    // Every lamp is restored, which would normally end the quest; because it is not active,
    // nothing completes, the next quest is not given and the mission object stays shown.
    EXPECT_EQ(street.BrightCount(), 0);
    EXPECT_FALSE(street.mission->isCompleted);
    EXPECT_FALSE(street.next->isActive);
    EXPECT_TRUE(street.missionObject->activeSelf());
}

TEST(StreetLamps, TheWalkingCharacterCannotRestoreALamp) {
    // The first lamp is only 1 ahead of the origin, and the glasses stay off, so the walking
    // character's checker is the only thing that might pick it up on E.
    LampStreet street({.lamps = {{0, 1, 1}, {20, 1, 0}, {0, 1, -30}}});
    auto& checker = street.character->gameObject().AddComponent<PlayerInteractableChecker>();
    checker.detectionCenter = *street.character;
    street.Frames(1);
    street.Press(Key::E);
    EXPECT_EQ(checker.CurrentTarget(), nullptr);
    EXPECT_EQ(street.BrightCount(), 3);
}

TEST(StreetLamps, TheLabelShowsARegisteredLampsPower) {
    LampStreet street({.lamps = kFiveLamps});
    street.Frames(1);
    CanvasInformationPrinter& printer = *street.printer;
    // Hidden first, so that finding it active later shows that Register opened it.
    printer.InfoHolder->SetActive(false);
    printer.PrintCurrentPowerLevel(12);
    EXPECT_EQ(street.label->text, "") << "nothing before a lamp is registered";

    // The level is cut to a whole number, not rounded: 42.7 shows as 42, and further down 7.9
    // shows as 7.
    printer.Register(street.lamps[0], 42.7f);
    EXPECT_EQ(street.label->text, "Power: 42");
    EXPECT_TRUE(printer.InfoHolder->activeSelf());
    // The marker would be overwritten by any refresh, so it proves the repeated registration is
    // skipped. Another lamp at the same level does refresh the label.
    street.label->text = "kept";
    printer.Register(street.lamps[0], 42.7f);
    EXPECT_EQ(street.label->text, "kept") << "the same lamp at the same level changes nothing";
    printer.Register(street.lamps[1], 42.7f);
    EXPECT_EQ(street.label->text, "Power: 42");
    printer.PrintCurrentPowerLevel(7.9f);
    EXPECT_EQ(street.label->text, "Power: 7");
}
