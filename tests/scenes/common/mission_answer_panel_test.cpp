// The quiz card: its clicks reach the handler with their markers, its marks tell right from wrong without colour,
// and it fits the screen in both languages.
#include "scenes/common/mission_answer_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "art/palette.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/quests/answer_marker.h"

namespace filiz {
namespace {

using engine::Rect;

// Long texts from the shipped tables, so that wrapping is put to the test.
const MissionQuestion kQuestion{"quest.home.laundry.info_description",
                                {{"quest.home.tap.info_description", false},
                                 {"quest.home.laundry.description", true},
                                 {"quest.home.bath.info_title", false},
                                 {"quest.home.fruit.info_description", false}}};

// Shared edges count as inside, and half a pixel of overhang is let pass for rounding: on a 1280
// wide screen a right edge at 1280.4 still fits, one at 1281 does not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// A test that needs real texts calls Use first, then NewWorld, then Build, so the card is made
// with its tables in place. Use may be left out where the wording does not matter; NewWorld may
// not, since Build dereferences both pointers it sets.
class AnswerCard : public ::testing::Test {
protected:
    std::unique_ptr<engine::World> world;
    engine::GameObject* canvas = nullptr;

    void SetUp() override { engine::Prefs::Install(nullptr); }
    // The tables are reached through a static accessor, so a language left installed would carry
    // over into the next test.
    void TearDown() override { engine::Localization::Install(nullptr); }
    void Use(const char* code) {
        auto tables = std::make_unique<engine::Localization>();
        ASSERT_TRUE(tables->Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", code));
        engine::Localization::Install(std::move(tables));
    }
    void NewWorld() {
        world = std::make_unique<engine::World>();
        // Keep this equal to the screen rectangle in the fit test, which repeats the size by hand.
        world->input().SetScreenSize({1280, 720});
        canvas = &world->CreateObject("Interface");
        canvas->AddComponent<engine::Canvas>();
        engine::RequireRect(*canvas);
    }
    MissionAnswerPanel Build(const MissionQuestion& q, AnswerHandler handler) {
        MissionAnswerPanel p = BuildMissionAnswerPanel(*world, *canvas, q, std::move(handler));
        // A frame and a forced layout run before the card is handed back, so a caller can read its
        // texts and rectangles at once.
        world->Step(0.02f);
        world->System<engine::UiSystem>().ForceLayout();
        return p;
    }
};

TEST_F(AnswerCard, EachClickReachesTheHandlerWithItsOwnMarker) {
    NewWorld();
    std::vector<IsAnswerTrue*> heard;
    MissionAnswerPanel p = Build(kQuestion, [&](IsAnswerTrue& m) { heard.push_back(&m); });
    ASSERT_EQ(p.answers.size(), 4u);
    for (const MissionAnswerButton& b : p.answers) b.button->Press();
    ASSERT_EQ(heard.size(), 4u);
    // The buttons were pressed in card order, so heard[i] belongs to button i. The flags must also
    // come in the question's order (false, true, false, false), so a card that shuffled its
    // answers would fail here.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(heard[i], p.answers[i].marker);
        EXPECT_EQ(heard[i]->isTrue, kQuestion.answers[i].isTrue);
        EXPECT_EQ(heard[i]->gameObject().GetComponent<engine::Button>(), p.answers[i].button);
    }
}

TEST_F(AnswerCard, AChoiceIsToldByMarkAndColourAndAResetOpensTheCardAgain) {
    NewWorld();
    int clicks = 0;
    MissionAnswerPanel p = Build(kQuestion, [&](IsAnswerTrue&) { ++clicks; });
    // The reveal is called directly and not through a click, so clicks is still 0 when the presses
    // below are counted.
    RevealAnswers(p, *p.answers[0].marker);  // a wrong one
    auto fill = [](const MissionAnswerButton& b) {
        return b.button->gameObject().GetComponent<engine::UiImage>()->card.fill;
    };
    EXPECT_EQ(p.answers[0].mark->text, "❌");
    EXPECT_EQ(fill(p.answers[0]), palette::kWrong);
    // Answer 1 is the right one. Its fill, kAction, is also what the buttons wear after a reset,
    // so the tick is what tells it apart.
    EXPECT_EQ(p.answers[1].mark->text, "✅");
    EXPECT_EQ(fill(p.answers[1]), palette::kAction);
    for (size_t i : {2u, 3u}) EXPECT_TRUE(p.answers[i].mark->text.empty()) << "only the chosen and the right one show";
    for (const MissionAnswerButton& b : p.answers) b.button->Press();
    EXPECT_EQ(clicks, 0) << "an answered card takes no more answers";

    ResetAnswers(p);
    for (const MissionAnswerButton& b : p.answers) {
        EXPECT_NE(b.mark->text, "❌");
        EXPECT_NE(b.mark->text, "✅");
        EXPECT_EQ(fill(b), palette::kAction);
    }
    p.answers[1].button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnswerCard, ItsQuestionAndAnswersFollowAChangeOfLanguage) {
    Use("tr");
    NewWorld();
    MissionAnswerPanel p = Build(kQuestion, {});
    const std::string turkish = p.question->text;
    // If the Turkish text were empty, the inequality after the switch would prove little.
    ASSERT_FALSE(turkish.empty());
    // The locale changes inside the installed tables and the card is not rebuilt; one frame is
    // given for its texts to catch up.
    ASSERT_TRUE(engine::Localization::Current().SetSelectedLocale("en"));
    world->Step(0.02f);
    EXPECT_NE(p.question->text, turkish);
    EXPECT_EQ(p.question->text, engine::LocalizedString(kQuestion.questionKey).GetLocalizedString());
    EXPECT_EQ(p.answers[1].label->text, engine::LocalizedString(kQuestion.answers[1].textKey).GetLocalizedString());
}

TEST_F(AnswerCard, TooFewAnswersAreRefusedAndTooManyCut) {
    NewWorld();
    // Set up before either card is built, since the counts further down cover both builds.
    engine::LogCapture log;
    // One answer is too few: the result has a null panel and no answers, so a caller has to check
    // the panel before using it.
    MissionAnswerPanel none = Build({"q", {{"a", true}}}, {});
    EXPECT_EQ(none.panel, nullptr);
    EXPECT_TRUE(none.answers.empty());
    // Worked on as a copy, because the shared question is const: four answers and one more make
    // five, and the card keeps four.
    MissionQuestion five = kQuestion;
    five.answers.push_back({"extra", false});
    MissionAnswerPanel cut = Build(five, {});
    EXPECT_EQ(cut.answers.size(), 4u);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
    // A card without a handler still takes a click.
    cut.answers[0].button->Press();
}

TEST_F(AnswerCard, TheCardFitsReadsAndIsEasyToHitInBothLanguages) {
    for (const char* code : {"tr", "en"}) {
        SCOPED_TRACE(code);
        Use(code);
        NewWorld();
        MissionAnswerPanel p = Build(kQuestion, {});
        const Rect screen{0, 0, 1280, 720};
        const Rect card = engine::RequireRect(*p.panel).ScreenRect();
        EXPECT_TRUE(Inside(card, screen));
        for (engine::Text* text : p.panel->GetComponentsInChildren<engine::Text>()) {
            EXPECT_GE(text->fontSize, 20) << text->text;
            engine::RectTransform& rect = engine::RequireRect(text->gameObject());
            const float scale = rect.canvas()->scaleFactor();
            // A wrapping text is measured at the width of its box, so too long a text shows as
            // extra height. One that does not wrap is measured with width 0 and shows it as extra
            // width, which is why both sizes are checked.
            const engine::Vec2 wanted =
                text->PreferredSize(engine::TextEngine::Shared(), text->wrap ? rect.rect().width : 0, scale);
            // Measured lines come in whole pixels, so a wrapped line may stand a pixel past a fractional width.
            EXPECT_LE(wanted.y, rect.rect().height + 1) << text->text;
            EXPECT_LE(wanted.x, rect.rect().width + 1) << text->text;
            const Rect r = rect.ScreenRect();
            EXPECT_TRUE(Inside(r, card)) << text->text << " at " << r.x << "," << r.y << " " << r.width << "x"
                                         << r.height << " in " << card.x << "," << card.y << " " << card.width << "x"
                                         << card.height;
        }
        EXPECT_EQ(p.question->text, engine::Localization::Current().Get(kQuestion.questionKey));
        for (const MissionAnswerButton& b : p.answers) {
            const Rect r = engine::RequireRect(b.button->gameObject()).ScreenRect();
            // The height has half a pixel of slack, so 55.5 passes and 55.4 does not; the width
            // has none.
            EXPECT_GE(r.height, 56 - 0.5f);
            EXPECT_GE(r.width, 56);
        }
    }
}

}  // namespace
}  // namespace filiz
