/*
 * Checks the small components around a level one by one: the play clock, the frame-rate label, the
 * shared level type, and the texts that follow the chosen language. Pure functions are called
 * directly with tables of cases, while components are put into a World and stepped.
 * LevelCommunication, Localization and Prefs are reached through static accessors, so what one
 * component writes there is what the test reads back; the text tests install and remove the last
 * two around each run.
 */
#include <gtest/gtest.h>

#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "game/core/fps_counter.h"
#include "game/core/language_manager.h"
#include "game/core/level_type.h"
#include "game/core/localization_title_setter.h"
#include "game/core/play_time.h"

using namespace engine;
using namespace filiz;

TEST(PlayTime, ShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded: 59.99 stays "0:59". Minutes run on past an hour, since 3725 =
    // 62 * 60 + 5 gives "62:05".
    for (const Case& c : {Case{59.99f, "0:59"}, Case{60.0f, "1:00"}, Case{3725.0f, "62:05"}, Case{0, "0:00"}})
        EXPECT_EQ(TimeConnector::FormatPlayTime(c.seconds), c.text) << c.seconds;
}

TEST(PlayTime, CountsScaledTimeAndRedrawsOnceASecond) {
    World world;
    TimeHolderISO holder;
    auto& label = world.CreateObject("Clock").AddComponent<Text>();
    auto& clock = label.gameObject().AddComponent<TimeConnector>();
    clock.holder = &holder;
    clock.TimeText = label;
    // 50 frames add up to about one second and the label still reads "0:00"; after 80 frames, 1.6
    // s, it reads "0:01". The tolerance on holder.Time leaves room for one frame more or less.
    for (int i = 0; i < 50; ++i) world.Step(0.02f);
    EXPECT_EQ(label.text, "0:00");
    for (int i = 0; i < 30; ++i) world.Step(0.02f);
    EXPECT_EQ(label.text, "0:01");
    EXPECT_NEAR(holder.Time, 1.6f, 0.03f);
}

TEST(PlayTime, AHighFrameRateLosesNoTimeOverALongRun) {
    // 25 minutes of frames: a float summed a frame at a time would be off by 0.3 s at 20 fps and 2.4 s at 144.
    for (int fps : {20, 60, 144}) {
        TimeHolderISO holder;
        const float step = 1.0f / static_cast<float>(fps);
        double exact = 0;
        for (int i = 0; i < 1500 * fps; ++i) {
            holder.UpdateTime(step);
            // Sums the same float step in double, so the rounding of 1/fps itself is in both
            // totals and only the error of the holder's summing is measured.
            exact += step;
        }
        EXPECT_NEAR(holder.Time, exact, 1e-3) << fps << " fps";
        // Registration writes the time directly; the count starts again from there.
        holder.Time = 0;
        for (int i = 0; i < 10 * fps; ++i) holder.UpdateTime(step);
        EXPECT_NEAR(holder.Time, 10.0f, 1e-4) << fps << " fps";
    }
}

TEST(FrameRateCounter, RoundsHalvesToEvenAndColoursByThreshold) {
    FPSCounter c;
    struct Case {
        float fps;
        int n;
        Color colour;
    };
    // Halves go to the even neighbour: 59.5 becomes 60 but 30.5 becomes 30. The colour agrees with
    // the number on show, so 29.6 is yellow like 30 and 29.4 is red like 29.
    for (const Case& k : {Case{59.5f, 60, c.greenColor}, Case{30.5f, 30, c.yellowColor}, Case{29.6f, 30, c.yellowColor},
                          Case{29.4f, 29, c.redColor}}) {
        c.fpsSmooth = k.fps;
        EXPECT_EQ(c.RoundedFps(), k.n) << k.fps;
        EXPECT_EQ(c.ThresholdColor(), k.colour) << k.fps;
    }
    c.fpsSmooth = 60;
    c.AddFrame(0.0f);  // counts as 10,000 frames per second
    // Each frame moves the smoothed rate by 8 % of the gap: 60 + 9940 * 0.08 = 855.2. A frame of
    // zero length therefore gives a finite rate.
    EXPECT_NEAR(c.fpsSmooth, 60 + (10000 - 60) * 0.08f, 0.01f);
    c.fpsSmooth = 59.5f;
    c.displayMode = FPSCounter::DisplayMode::UiText;
    // The milliseconds come from the unrounded rate: 1000 / 59.5 = 16.8, where the 60 on show
    // would give 16.7.
    EXPECT_EQ(c.BuildText(), "<color=#26E633>60 FPS (16.8 ms)</color>");
    c.displayMode = FPSCounter::DisplayMode::Overlay;
    c.showMs = false;
    EXPECT_EQ(c.BuildText(), "60 FPS");
}

TEST(FrameRateCounter, AutoModeFollowsTheLabelAndStyledModeWritesItsLabel) {
    World world;
    auto& plain = world.CreateObject("Plain").AddComponent<FPSCounter>();
    EXPECT_EQ(plain.displayMode, FPSCounter::DisplayMode::Overlay);

    GameObject& o = world.CreateObject("Labelled");
    Text* label = nullptr;
    {
        // Holds back the wake-up until the label and size are set, because the display mode is
        // settled then; the check below runs without a single frame.
        World::WakeScope scope(world);
        label = &o.AddComponent<Text>();
        auto& c = o.AddComponent<FPSCounter>();
        c.uiText = *label;
        c.fontSize = 8;
    }
    EXPECT_EQ(o.GetComponent<FPSCounter>()->displayMode, FPSCounter::DisplayMode::UiText);
    EXPECT_FLOAT_EQ(label->fontSize, 8.0f) << "the label is not raised to 10";

    GameObject& s = world.CreateObject("Styled");
    auto& styledLabel = s.AddComponent<Text>();
    auto& styled = s.AddComponent<FPSCounter>();
    styled.displayMode = FPSCounter::DisplayMode::StyledText;
    styled.styledText = styledLabel;
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    // rfind from position 0 can match only at the very start, so this asks whether the text begins
    // with a colour tag.
    EXPECT_EQ(styledLabel.text.rfind("<color=#", 0), 0u);
}

TEST(LevelType, HolderWritesTheSharedRecord) {
    World world;
    auto& holder = world.CreateObject("Holder").AddComponent<LevelCommunitionHolder>();
    holder.SetLevelType(LevelType::Climate_Heroes);
    EXPECT_TRUE(LevelCommunication::Shared().IsThisLevelActiveType(LevelType::Climate_Heroes));
    // A plain number is accepted as well; 3 selects Waste_Rangers.
    holder.SetLevelType(3);
    EXPECT_EQ(LevelCommunication::Shared().ActiveLevelType, LevelType::Waste_Rangers);
    GameObject& second = world.CreateObject("Second");
    Ref<GameObject> handle(second);
    // A second holder takes its whole object with it within a frame, not just the component.
    second.AddComponent<LevelCommunitionHolder>();
    world.Step(0.02f);
    EXPECT_FALSE(handle);
}

namespace {
// Installs a Turkish and an English table with English selected, and an empty set of preferences.
// Both are removed afterwards so that no later test reads these texts or a saved language.
struct TextsFixture : ::testing::Test {
    void SetUp() override {
        auto texts = std::make_unique<Localization>();
        texts->Initialize({{"tr", {{"locale.name", "Türkçe"}, {"count", "{count} çiçek"}, {"hello", "Merhaba"}}},
                           {"en", {{"locale.name", "English"}, {"count", "{count} flowers"}, {"hello", "Hello"}}}},
                          "en");
        Localization::Install(std::move(texts));
        Prefs::Install(nullptr);
    }
    void TearDown() override {
        Localization::Install(nullptr);
        Prefs::Install(nullptr);
    }
};
}  // namespace

TEST_F(TextsFixture, TitleSetterFillsThePlaceholderOfItsLastEntry) {
    World world;
    GameObject& o = world.CreateObject("Title");
    auto& label = o.AddComponent<Text>();
    LocalizationTitleSetter* setter = nullptr;
    {
        // The entries have to be in place when the setter wakes, since the label is expected to be
        // filled as soon as the scope ends.
        World::WakeScope scope(world);
        setter = &o.AddComponent<LocalizationTitleSetter>();
        setter->Titles.push_back({LocalizedString("hello"), "name", ""});
        setter->Titles.push_back({LocalizedString("count"), "count", "0"});
    }
    // Of the two entries the last one, "count", decides the text, with its starting value "0" in
    // place of {count}.
    EXPECT_EQ(label.text, "0 flowers");
    setter->UpdatePointerText("7");
    EXPECT_EQ(label.text, "7 flowers");
    // The new value goes into the last entry alone; the first keeps its empty one.
    EXPECT_EQ(setter->Titles.front().ReplacedText, "");
    setter->SetColor({0, 1, 0, 1});
    EXPECT_EQ(label.color, (Color{0, 1, 0, 1}));

    auto& empty = world.CreateObject("Empty").AddComponent<LocalizationTitleSetter>();
    empty.UpdatePointerText("3");  // nothing to fill, nothing happens
}

TEST_F(TextsFixture, LanguageManagerRestoresTheSavedLocaleAndIgnoresUnknownCodes) {
    // Saved before the manager exists, because it reads the key at its start. The fixture begins
    // in English, so ending in "tr" proves the restore.
    Prefs::Current().SetString("selectedLang", "tr");
    World world;
    auto& manager = world.CreateObject("Language").AddComponent<LanguageManager>();
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(Localization::Current().SelectedLocale().code, "tr");
    // There is no "de" table: both the selected locale and the saved code have to stay as they
    // were.
    manager.ChangeLocale("de");
    world.Step(0.02f);
    EXPECT_EQ(Localization::Current().SelectedLocale().code, "tr");
    EXPECT_EQ(Prefs::Current().GetString("selectedLang"), "tr");
    manager.ChangeLocale("en");
    world.Step(0.02f);
    EXPECT_EQ(Localization::Current().SelectedLocale().code, "en");
    EXPECT_EQ(Prefs::Current().GetString("selectedLang"), "en");
}
