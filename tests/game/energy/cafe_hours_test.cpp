/*
 * Covers the café's closing-time quest and the parts it is made of: two tablets whose times the
 * player sets, a running clock, a rotator, and lights that go out group by group. The first tests
 * drive each part alone in a World of its own. The CafeHours fixture then joins them in a level,
 * where CheckQuest compares the tablets with the wanted hours, starts the lights' animation and,
 * once that has ended, closes the quest and brings the day. Times are checked just before and just
 * after the expected moment, because the world moves in whole frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "../quests/quest_scene.h"
#include "engine/locale/localization.h"
#include "engine/render/light.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/world_controller.h"
#include "game/energy/cafe/cafe_texts.h"
#include "game/energy/cafe/clock.h"
#include "game/energy/cafe/coffe_quest_controller.h"
#include "game/energy/cafe/light_closeable_animation.h"
#include "game/energy/cafe/rotator.h"
#include "game/energy/cafe/tablet_clock_holder.h"
#include "game/energy/lamps/lamp_texts.h"
#include "game/shipped_words.h"

using namespace engine;
using namespace filiz;

namespace {

/// A tablet's or clock's face after the operations, one letter each: H and h for an hour up and down, M and m for
/// a minute.
template <class Face>
std::string AfterPresses(int hour, int minute, const std::string& presses) {
    World world;
    GameObject& o = world.CreateObject("Face");
    Text& text = o.AddComponent<Text>();
    Face& face = o.AddComponent<Face>();
    face.clockText = text;
    // Clock takes its first time from startHour and startMinute, a tablet straight from hour and
    // minute. The choice is made at compile time, since a Face need not have the other's members.
    if constexpr (std::is_same_v<Face, Clock>) {
        face.startHour = hour;
        face.startMinute = minute;
    } else {
        face.hour = hour;
        face.minute = minute;
    }
    // One frame lets the face draw its starting time, and is far too short for a Clock to move on
    // a minute. The presses after it redraw at once, without another frame.
    world.Step(0.02f);
    for (char p : presses) {
        if (p == 'H') face.IncreaseHour();
        if (p == 'M') face.IncreaseMinute();
        if constexpr (std::is_same_v<Face, TabletClockHolder>) {
            if (p == 'h') face.DecreaseHour();
            if (p == 'm') face.DecreaseMinute();
        }
    }
    return text.text;
}

}  // namespace

TEST(CafeTablets, EachPartWrapsOnItsOwn) {
    struct Case {
        int hour, minute;
        const char* presses;
        const char* shown;
    };
    // A tablet never carries: from 23:59 a minute up gives 23:00, and only the extra hour press
    // makes it 00:00. Downwards 0 wraps to 59 and to 23. "Mhh" from 18:29 is 18:30, then 17:30,
    // then 16:30.
    for (const Case c :
         {Case{22, 30, "", "22:30"}, Case{8, 5, "", "08:05"}, Case{23, 59, "M", "23:00"}, Case{23, 59, "MH", "00:00"},
          Case{0, 0, "m", "00:59"}, Case{0, 0, "mh", "23:59"}, Case{18, 29, "Mhh", "16:30"}}) {
        EXPECT_EQ(AfterPresses<TabletClockHolder>(c.hour, c.minute, c.presses), c.shown) << c.presses;
    }
}

TEST(CafeClock, MinutesCarryIntoTheHourAndSetTimeClamps) {
    // Unlike a tablet, the clock carries: minute 59 goes to 0, hour 23 goes up and wraps to 0.
    EXPECT_EQ(AfterPresses<Clock>(23, 59, "M"), "00:00");
    EXPECT_EQ(AfterPresses<Clock>(23, 10, "H"), "00:10");

    World world;
    GameObject& o = world.CreateObject("Clock");
    Text& text = o.AddComponent<Text>();
    Clock& clock = o.AddComponent<Clock>();
    clock.clockText = text;
    clock.startHour = 9;
    clock.startMinute = 59;
    auto steps = [&world](int n, float seconds) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    };
    // 0.25 and 0.3125 are exact in binary, so the sums have no rounding error and the minute falls
    // on a known step: three quarters are 0.75 s, the fourth makes it 1.
    steps(3, 0.25f);
    EXPECT_EQ(text.text, "09:59");
    steps(1, 0.25f);
    EXPECT_EQ(text.text, "10:00") << "a minute for each second of game time";
    // Three of these steps are 0.9375 s, the fourth brings 1.25 s and one minute.
    steps(4, 0.3125f);
    EXPECT_EQ(text.text, "10:01");
    // Had the 0.25 s been kept, these three would reach 1.1875 s and show 10:02 already. Counted
    // from zero they are 0.9375 s.
    steps(3, 0.3125f);  // the quarter second past the last minute was dropped
    EXPECT_EQ(text.text, "10:01");
    steps(1, 0.3125f);
    EXPECT_EQ(text.text, "10:02");
    // Each part is held to its nearest limit instead of wrapping: 25 becomes 23 and -3 becomes 0.
    clock.SetTime(25, -3);
    EXPECT_EQ(text.text, "23:00");
    clock.clockText = nullptr;
    clock.IncreaseMinute();  // nothing to draw on, and no error
    EXPECT_EQ(clock.minute, 1);
}

TEST(CafeRotator, SpinsAndTravelsBetweenItsPoints) {
    World world;
    GameObject& a = world.CreateObject("A");
    a.transform().SetPosition({2, 0, 0});
    GameObject& b = world.CreateObject("B");
    b.transform().SetPosition({-2, 0, 0});
    GameObject& spinner = world.CreateObject("Spinner");
    Rotator& r = spinner.AddComponent<Rotator>();
    r.pointA = a.transform();
    r.pointB = b.transform();
    r.moveDuration = 1;
    r.rotationSpeed = 90;
    auto after = [&world](float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a quotient that falls just
        // under a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.Step(0.02f);
    };
    // The first leg runs from the spinner's own place at x = 0 to A at x = 2 in one second, so
    // half a second gives x = 1 and 90 * 0.5 = 45 degrees.
    after(0.5f);
    EXPECT_NEAR(spinner.transform().position().x, 1, 0.1f);
    EXPECT_NEAR(spinner.transform().eulerAngles().y, 45, 2);
    after(0.52f);
    EXPECT_NEAR(spinner.transform().position().x, 2, 0.05f);
    after(1);
    EXPECT_NEAR(spinner.transform().position().x, -2, 0.05f);
    b.transform().SetPosition({-2, 0, 6});  // read again at the next leg to it
    float farthest = 0;
    // 120 frames are 2.4 s, enough for the leg back to A and the next one to B, a second each. The
    // maximum is kept because the spinner turns round again after it arrives.
    for (int i = 0; i < 120; ++i) {
        world.Step(0.02f);
        farthest = std::max(farthest, spinner.transform().position().z);
    }
    EXPECT_NEAR(farthest, 6, 0.05f);
}

TEST(LampAndCafeTexts, EveryKeyAndItsTouchWordingIsInBothLanguages) {
    Localization shipped;
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    std::vector<const char*> keys(std::begin(lamp_texts::kAll), std::end(lamp_texts::kAll));
    keys.insert(keys.end(), std::begin(cafe_texts::kAll), std::end(cafe_texts::kAll));
    // WordingProblems returns a list, so a failure prints the keys at fault and not just that
    // there are some.
    EXPECT_THAT(filiz::testing::WordingProblems(shipped, keys), ::testing::IsEmpty());
    // The café's sign takes both times in either language.
    FormatArgs hours;
    hours.Set("opening", std::string("18:30")).Set("closing", std::string("22:00"));
    for (const char* code : {"tr", "en"}) {
        ASSERT_TRUE(shipped.SetSelectedLocale(code));
        // Looks for each time by itself, because word order differs between the languages.
        const std::string sign = shipped.Get(cafe_texts::kSign, hours);
        EXPECT_NE(sign.find("18:30"), std::string::npos) << sign;
        EXPECT_NE(sign.find("22:00"), std::string::npos) << sign;
    }
}

namespace {

// A level at night with two quests, the café's first. The tablets start at 18:00 and 22:30 while
// the quest wants 18:30 and 22:00, so both are half an hour off and neither is right by chance.
struct CafeHours : quest_test::QuestScene {
    QuestISO* mission = nullptr;
    QuestISO* next = nullptr;
    WorldController* day = nullptr;
    GameObject* player = nullptr;
    GameObject* playGround = nullptr;
    TabletClockHolder* opening = nullptr;
    TabletClockHolder* closing = nullptr;
    CoffeQuestController* cafe = nullptr;
    LightCloseableAnimation* lightsOff = nullptr;
    Button* confirm = nullptr;
    std::vector<Light*> lights;  ///< one per group
    int closed = 0;

    // Makes one group with one lamp for each delay, in that order; an empty list leaves the
    // animation with no groups at all.
    void Build(const std::vector<float>& delays) {
        mission = &Quest("Cafe");
        next = &Quest("Next");
        Load([this, delays](QuestGiver& g) {
            World& w = g.world();
            g.questList.push_back(Entry(*mission));
            g.questList.push_back(Entry(*next));
            day = &w.CreateObject("World").AddComponent<WorldController>();
            day->WorldCurrentDayState = WorldController::DayState::Night;
            player = &w.CreateObject("Player");
            player->SetActive(false);  // taken into the play area
            playGround = &w.CreateObject("Cafe play area");
            auto tablet = [&w, this](const char* name, int hour, int minute) {
                // Tablets and button hang under the play area, so hiding that at the end hides
                // them too.
                GameObject& o = w.CreateObject(name, &playGround->transform());
                auto& t = o.AddComponent<TabletClockHolder>();
                t.clockText = o.AddComponent<Text>();
                t.hour = hour;
                t.minute = minute;
                return &t;
            };
            opening = tablet("Opening tablet", 18, 0);
            closing = tablet("Closing tablet", 22, 30);
            lightsOff = &w.CreateObject("Cafe lights").AddComponent<LightCloseableAnimation>();
            for (float delay : delays) {
                Light& l = w.CreateObject("Lamp").AddComponent<Light>();
                lights.push_back(&l);
                lightsOff->LightHolders.push_back({delay, {Ref<Light>(l)}});
            }
            confirm = &w.CreateObject("Confirm", &playGround->transform()).AddComponent<Button>();
            cafe = &w.CreateObject("Cafe").AddComponent<CoffeQuestController>();
            cafe->OpeningTime = *opening;
            cafe->ClosingTime = *closing;
            cafe->OpeningHour = 18;
            cafe->OpeningMinute = 30;
            cafe->ClosingHour = 22;
            cafe->ClosingMinute = 0;
            cafe->quest = mission;
            cafe->Player = *player;
            cafe->PlayGround = *playGround;
            cafe->animator = *lightsOff;
            cafe->ConfirmButton = *confirm;
            cafe->OnQuestClosed.ConnectForever([this] { ++closed; });
        });
        // Lets the components start, so that the quest is active and the night is set when Build
        // returns.
        world.Step(0.02f);
    }
    /// Which lights still burn, as a string of 1 and 0.
    [[nodiscard]] std::string Burning() const {
        std::string out;
        for (const Light* l : lights) out += l->enabled() ? '1' : '0';
        return out;
    }
    void For(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.Step(0.02f);
    }
    [[nodiscard]] std::string Errors() const {
        std::string out;
        // Keeps only errors; warnings do not fail a test that expects this to be empty.
        for (const LogCapture::Entry& e : log.Entries())
            if (e.level == LogLevel::Error) out += e.text + "\n";
        return out;
    }
};

}  // namespace

TEST_F(CafeHours, RightTimesPutTheLightsOutGroupByGroupThenDayComes) {
    Build({1, 2, 0.5f});
    ASSERT_TRUE(mission->isActive);
    EXPECT_EQ(day->WorldCurrentDayState, WorldController::DayState::Night);

    // Closing right, opening wrong: nothing at all.
    for (int i = 0; i < 30; ++i) closing->DecreaseMinute();
    // The closing tablet now reads 22:00, thirty steps down from 22:30, but the opening one still
    // reads 18:00. The button staying usable lets the player try again.
    cafe->CheckQuest();
    For(5);
    EXPECT_TRUE(confirm->interactable);
    EXPECT_EQ(Burning(), "111");
    EXPECT_TRUE(mission->isActive);

    for (int i = 0; i < 30; ++i) opening->IncreaseMinute();
    cafe->CheckQuest();
    // Blocked from the moment the times are accepted, so the player cannot confirm again while the
    // lights go out.
    EXPECT_FALSE(confirm->interactable);
    struct Moment {
        float after;  ///< seconds since the last moment
        const char* burning;
        bool closed;
    };
    // Each delay counts from the group before it: 1, 1 + 2 = 3 and 3 + 0.5 = 3.5 s, and the quest
    // closes half a second after the last, at 4 s. The moments add up to 0.9, 1.1, 2.9, 3.1, 3.4,
    // 3.6, 3.9 and 4.1 s, one on either side of each change.
    for (const Moment m : {Moment{0.9f, "111", false}, Moment{0.2f, "011", false}, Moment{1.8f, "011", false},
                           Moment{0.2f, "001", false}, Moment{0.3f, "001", false}, Moment{0.2f, "000", false},
                           Moment{0.3f, "000", false}, Moment{0.2f, "000", true}}) {
        For(m.after);
        EXPECT_EQ(Burning(), m.burning) << world.time().time;
        EXPECT_EQ(closed == 1, m.closed) << world.time().time;
    }
    EXPECT_EQ(day->WorldCurrentDayState, WorldController::DayState::Day);
    // Closing undoes the set-up of the play area: the hidden player is back and the play area is
    // gone.
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(playGround->activeSelf());
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_TRUE(next->isActive);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Cafe fact"});

    // Confirmed or closed again, it does not end a second time.
    cafe->CheckQuest();
    cafe->CloseQuest();
    For(5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(CafeHours, WithNoLightGroupsItClosesHalfASecondAfterTheConfirmation) {
    Build({});
    for (int i = 0; i < 30; ++i) opening->IncreaseMinute();
    // Thirty steps up from 22:30 also end at 22:00, as the tablet's minutes wrap without touching
    // its hour.
    for (int i = 0; i < 30; ++i) closing->IncreaseMinute();
    cafe->CheckQuest();
    // 23 frames, 0.46 s, and then three more to 0.52 s enclose the half second.
    For(0.46f);
    EXPECT_EQ(closed, 0);
    For(0.06f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(mission->isCompleted);
}
