/*
 * Builds the quest, information and dialogue panels into a small level and checks them as a player
 * would see them. Most tests take a fresh world from Build, give quests through the QuestManager,
 * step until the slides are over, force a layout and then compare rectangles on the screen.
 * Quests, language tables and stored settings are reached through statics and outlive a world, so
 * they have to be reset between tests, and quest flags between rounds of a loop as well. The last
 * tests look up the panels' words in both languages and follow the first quest from its giver to
 * the path guide.
 */
#include "scenes/common/quest_panels.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "art/ui_look.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_system.h"
#include "game/player/path_controller.h"
#include "game/quests/npc_talk_controller.h"
#include "game/quests/quest_card.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_panels.h"
#include "scenes/common/dialogue_panel.h"
#include "scenes/common/hud.h"

using namespace engine;
using namespace filiz;

namespace {

// Rectangles that merely touch do not overlap, and neither do those that share less than half a
// pixel through rounding. Two cards meeting at x = 400 have an intersection of width 0, which
// gives false.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect i = a.Intersect(b);
    return i.width > 0.5f && i.height > 0.5f;
}

// Each side may stick out by half a pixel, the same allowance for rounding as in Overlap.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

/// Every label under `root` shows all of its text inside its own rectangle, and that inside `root`'s.
void ExpectNothingClipped(GameObject& root, const std::string& where) {
    const Rect outer = RequireRect(root).ScreenRect();
    for (Text* text : root.GetComponentsInChildren<Text>()) {
        RectTransform& rect = RequireRect(text->gameObject());
        // Text and its rectangle are measured in canvas units, so one screen pixel is 1 / scale of
        // them: at a scale of 2 it is half a unit.
        const float scale = rect.canvas()->scaleFactor();
        // Wrapped text is measured at the width it has, so too much of it shows up as height. Text
        // that does not wrap gets no width limit, so too much of it shows up as width.
        const Vec2 wanted = text->PreferredSize(TextEngine::Shared(), text->wrap ? rect.rect().width : 0, scale);
        EXPECT_LE(wanted.y, rect.rect().height + 0.5f) << where << ": " << text->text;
        // The measure keeps a pixel to spare beside the widest line; that pixel is not text.
        EXPECT_LE(wanted.x, rect.rect().width + 0.5f + 1 / scale) << where << ": " << text->text;
        EXPECT_TRUE(Inside(rect.ScreenRect(), outer)) << where << ": " << text->text;
    }
}

/// The shipped quest whose texts take the most room, so that the others fit if it does.
QuestISO& Longest(bool byInformation) {
    QuestISO* longest = nullptr;
    size_t length = 0;
    for (std::string_view id : QuestAssets::ShippedQuests()) {
        QuestISO& quest = QuestAssets::Quest(id);
        quest.SubscribeLocolizedChange();
        // The length is counted in bytes, so a Turkish letter such as ğ counts twice. That is
        // close enough for choosing the text that needs the most room.
        const size_t n = byInformation ? quest.InfoDescription().size() : quest.Description().size();
        if (n > length) length = n, longest = &quest;
    }
    // Needs at least one shipped quest with text in the chosen field, as otherwise nothing has
    // been picked.
    return *longest;
}

// The world owns the objects that the other members point into, so they are good only as long as
// this struct keeps it. Because the world sits behind a pointer, a Layout can be moved without the
// world changing its address.
struct Layout {
    std::unique_ptr<World> world;
    QuestPanels panels;
    DialoguePanel dialogue;
    NPCTalkController* talk = nullptr;
};

// Screen size and touch support are set before the level is loaded, so that the panels are built
// for them.
Layout Build(Vec2 screen, bool touch) {
    Layout l;
    l.world = std::make_unique<World>();
    World& w = *l.world;
    w.input().SetScreenSize(screen);
    w.input().SetTouchSupported(touch);
    // The builder writes into the local l by reference. That holds because it runs inside
    // LoadSceneNow below, before this function returns, so the scene is to be loaded here and not
    // again later.
    w.catalog().Add({"Level", nullptr, [&l](World& world, const std::shared_ptr<void>&) {
                         GameObject& canvas = BuildHud(world);
                         l.panels = BuildQuestPanels(world, canvas);
                         l.dialogue = BuildDialoguePanel(world, canvas);
                         l.talk = &world.CreateObject("Speaker").AddComponent<NPCTalkController>();
                         ConnectDialogue(*l.talk, l.dialogue);
                     }});
    // An ASSERT cannot be used here, since it returns without a value and this function has to
    // return the layout.
    EXPECT_TRUE(w.LoadSceneNow("Level"));
    w.Step(0.02f);
    return l;
}

class PanelLayout : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Install(nullptr); }
    void TearDown() override {
        // Touch wording, language and quest flags live in statics, so a test that built a touch
        // layout would otherwise leave its state to the next one.
        QuestAssets::SetTouchControls(false);
        Localization::Install(nullptr);
        QuestAssets::ClearAllFlags();
        Prefs::Install(nullptr);
    }
    static void UseLocale(const char* code) {
        auto tables = std::make_unique<Localization>();
        // The tables are installed only once they have loaded. On failure this returns early, the
        // test is marked as failed and the tables in place before stay there.
        ASSERT_TRUE(tables->Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", code));
        Localization::Install(std::move(tables));
    }
};

// Two languages, five window sizes and two kinds of input make twenty layouts, each in a world of
// its own. The label in where names the combination that failed.
TEST_F(PanelLayout, TheCardsFitBesideTheCountersAtEveryWindowSizeInBothLanguages) {
    // Set up before the first layout so that it hears them all. The check at the very end allows
    // no warning or error from any of the twenty.
    LogCapture log;
    for (const char* code : {"tr", "en"}) {
        UseLocale(code);
        for (Vec2 screen : {Vec2(800, 600), Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080), Vec2(3840, 2160)}) {
            for (bool touch : {false, true}) {
                const std::string where = fmt::format("{} {}x{}{}", code, screen.x, screen.y, touch ? " touch" : "");
                Layout l = Build(screen, touch);
                World& w = *l.world;
                // Picked again in each round, after the language and the input are set, because
                // both change the texts and so may change which is the longest.
                QuestISO& quest = Longest(false);
                QuestISO& info = Longest(true);
                QuestManager::Instance->AddQuest(quest);
                QuestManager::Instance->AddInfo(info);
                l.talk->AddDialogueLine(info.localizedInfoDescription);
                l.talk->StartDialogue();
                // This finishes the typing at once, so the whole line is on the card when it is
                // measured and compared below.
                l.talk->HandleSpaceInput();
                // Thirty steps of 1/30 s make one second, enough for the cards to slide in. The
                // layout is forced afterwards so that the rectangles are those of the final
                // positions.
                for (int i = 0; i < 30; ++i) w.Step(1 / 30.0f);
                w.System<UiSystem>().ForceLayout();

                const Rect screenRect{0, 0, screen.x, screen.y};
                const Rect questRect = RequireRect(*l.panels.questPanel).ScreenRect();
                const Rect infoRect = RequireRect(*l.panels.infoPanel).ScreenRect();
                const Rect dialogueRect = RequireRect(*l.dialogue.panel).ScreenRect();
                for (const Rect& r : {questRect, infoRect, dialogueRect}) EXPECT_TRUE(Inside(r, screenRect)) << where;
                EXPECT_FALSE(Overlap(questRect, infoRect)) << where;
                for (const char* counter : {"Score", "Clock"}) {
                    const Rect c = RequireRect(*w.Find(counter)).ScreenRect();
                    EXPECT_FALSE(Overlap(c, questRect)) << where << " " << counter;
                    EXPECT_FALSE(Overlap(c, infoRect)) << where << " " << counter;
                }
                // The middle of the screen stays clear.
                const Rect middle{screen.x * 0.35f, screen.y * 0.4f, screen.x * 0.3f, screen.y * 0.2f};
                // In a window of 1280 by 720 the middle runs from 448 to 832 across and from 288
                // to 432 in height. Only the two cards have to keep out of it, not the dialogue.
                for (const Rect& r : {questRect, infoRect}) EXPECT_FALSE(Overlap(r, middle)) << where;

                ExpectNothingClipped(*l.panels.quest->Quests.front().QuestObject, where);
                ExpectNothingClipped(*l.panels.info->Quests.front().QuestObject, where);
                ExpectNothingClipped(*l.dialogue.panel, where);
                EXPECT_EQ(l.dialogue.line->text, info.InfoDescription());
                // The key hints are for keys; on a touch screen the buttons say what they do.
                const Transform* tips = l.panels.quest->Quests.front().QuestObject->transform().Find("Tips");
                // On a touch screen the hints may be missing altogether or merely switched off,
                // and either counts as not shown.
                EXPECT_EQ(tips != nullptr && tips->gameObject().activeSelf(), !touch) << where;
                // Nor does the quest's own text speak of keys there.
                const std::string expected =
                    Localization::Current()
                        .Find(code, quest.localizedDescription.key() + (touch ? "_touch" : ""))
                        .value_or(Localization::Current().Get(quest.localizedDescription.key()));
                // On a touch screen the text comes from the quest's key with "_touch" added, if
                // the language has such an entry, and otherwise from the plain key. A quest that
                // never mentions keys therefore needs only one text.
                EXPECT_EQ(quest.Description(), expected) << where;
                // The quests are shared by all the rounds while the world is new each time, so
                // their flags are cleared before the next layout gives them again.
                QuestAssets::ClearAllFlags();
            }
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(PanelLayout, AFoldedPanelLeavesTheScreenAndItsChipBringsItBack) {
    UseLocale("en");
    for (bool touch : {false, true}) {
        Layout l = Build({1280, 720}, touch);
        World& w = *l.world;
        // One second of steps and a forced layout, used after each change so that no rectangle is
        // read in the middle of a slide.
        auto settle = [&w] {
            for (int i = 0; i < 30; ++i) w.Step(1 / 30.0f);
            w.System<UiSystem>().ForceLayout();
        };
        QuestManager::Instance->AddQuest(QuestAssets::Quest(QuestAssets::ShippedQuests().front()));
        settle();
        EXPECT_EQ(w.Find("Quest panel folded"), nullptr);  // hidden while the panel is open

        // Folded by its key on a keyboard, by a tap on the card on a touch screen.
        if (touch)
            l.panels.questPanel->GetComponent<Button>()->Press();
        else
            l.panels.quest->UpdateQuestAnimatorMobile();
        settle();
        const Rect away = RequireRect(*l.panels.questPanel).ScreenRect();
        // The right edge is at or left of 0, so nothing of the panel is left on the screen.
        EXPECT_LE(away.x + away.width, 0);
        GameObject* folded = w.Find("Quest panel folded");
        ASSERT_NE(folded, nullptr);
        const Rect chipRect = RequireRect(*folded).ScreenRect();
        // The chip is the only thing left to tap, so it must be as large as a finger needs both
        // ways, less half a pixel for rounding.
        EXPECT_GE(chipRect.height, look::kTouchTarget - 0.5f);
        EXPECT_GE(chipRect.width, look::kTouchTarget - 0.5f);
        // The chip names a key only where there is a keyboard to press it on.
        EXPECT_EQ(folded->transform().Find("Key") != nullptr, !touch);

        folded->GetComponent<Button>()->Press();
        settle();
        EXPECT_TRUE(l.panels.quest->IsOpen());
        // The panel comes back to its margin of 20 pixels from the left, and does not just appear
        // somewhere on the screen.
        EXPECT_NEAR(RequireRect(*l.panels.questPanel).ScreenRect().x, 20, 1);
        EXPECT_EQ(w.Find("Quest panel folded"), nullptr);
        // The second round gives the same quest in a new world, so it must not find it already
        // marked by the first.
        QuestAssets::ClearAllFlags();
    }
}

TEST_F(PanelLayout, AFinishedQuestsCardGoesBeforeTheNextOneComesIn) {
    UseLocale("en");
    Layout l = Build({1280, 720}, false);
    World& w = *l.world;
    const auto ids = QuestAssets::ShippedQuests();
    QuestISO& first = QuestAssets::Quest(ids[0]);
    QuestISO& second = QuestAssets::Quest(ids[1]);
    // A wrong answer is put up first so that the information column also has an old card to clear
    // away before the next one.
    QuestISO& wrong = QuestAssets::WrongAnswer(ids[0]);
    QuestManager& manager = *QuestManager::Instance;
    manager.AddQuest(first);
    manager.AddInfo(wrong);
    for (int i = 0; i < 30; ++i) w.Step(1 / 30.0f);
    w.System<UiSystem>().ForceLayout();
    // The upper edge of the first card, kept to show later that the new card ends up in the same
    // place and not below it.
    const float top = RequireRect(*l.panels.questPanel).ScreenRect().Max().y;

    // As a mission ends its quest: the card goes, the fact behind it shows, the next quest is given.
    manager.RemoveQuest(first);
    // No frame passes between these three calls, so the old card is still leaving when the new one
    // is asked for. That is the moment at which two cards could be seen together.
    manager.AddInfo(first);
    manager.AddQuest(second);
    // Counts the cards that are really visible, since a waiting card is already a child of the
    // column but inactive.
    auto shown = [](GameObject& column) {
        int n = 0;
        for (engine::Transform* card : column.transform().children()) n += card->gameObject().activeInHierarchy();
        return n;
    };
    int framesWaited = 0;
    for (int i = 0; i < 45; ++i) {
        w.Step(1 / 60.0f);
        EXPECT_LE(shown(*l.panels.questPanel), 1) << "two quest cards at once, frame " << i;
        EXPECT_LE(shown(*l.panels.infoPanel), 1) << "two information cards at once, frame " << i;
        // Counts the frames in which the old quest has left the list and the new one is in it with
        // its card still hidden. The size is tested first, so the first entry is read only when
        // there is one.
        framesWaited += l.panels.quest->Quests.size() == 1 && !l.panels.quest->Quests[0].QuestObject->activeSelf();
    }
    // More than five frames at 60 a second is about a tenth of a second. Without this the checks
    // above would also pass if the old card simply vanished at once.
    EXPECT_GT(framesWaited, 5) << "the next card did not wait for the old one to go";
    for (int i = 0; i < 30; ++i) w.Step(1 / 30.0f);
    w.System<UiSystem>().ForceLayout();
    // This must stop the test on failure, as the next line takes the first child.
    ASSERT_EQ(l.panels.questPanel->transform().children().size(), 1u);
    GameObject& card = l.panels.questPanel->transform().children()[0]->gameObject();
    EXPECT_TRUE(card.activeInHierarchy());
    EXPECT_EQ(card.GetComponent<QuestCanvasUIHolder>()->QuestHeader->text, second.Title());
    EXPECT_NEAR(RequireRect(card).ScreenRect().Max().y, top, 1) << "the new card takes the old one's place";
    // The card has finished fading in and is not left half transparent.
    EXPECT_NEAR(card.GetComponent<CanvasGroup>()->alpha, 1, 0.01f);
    ASSERT_EQ(l.panels.infoPanel->transform().children().size(), 1u);
    EXPECT_EQ(l.panels.infoPanel->transform()
                  .children()[0]
                  ->gameObject()
                  .GetComponent<QuestCanvasUIHolder>()
                  ->QuestHeader->text,
              first.InfoTitle());
}

TEST_F(PanelLayout, ATapOnTheDialogueGoesOnAsSpaceDoes) {
    UseLocale("tr");
    Layout l = Build({1280, 720}, true);
    // One line only, so that the second tap below has nothing to go on to.
    l.talk->AddDialogueLine(LocalizedString("quest.home.tap.info_description"));
    l.talk->StartDialogue();
    EXPECT_TRUE(l.dialogue.panel->activeSelf());
    // The first tap does not leave the line: it completes the typing and brings up the prompt. The
    // second finds the line complete, with none after it, and closes the dialogue.
    l.dialogue.button->Press();
    EXPECT_FALSE(l.talk->IsCurrentlyTyping());
    EXPECT_TRUE(l.dialogue.continuePrompt->activeSelf());
    // The layout was built for touch in Turkish, so the prompt must speak of tapping and not of a
    // key.
    EXPECT_EQ(l.dialogue.continuePrompt->GetComponentInChildren<Text>()->text, "Devam etmek için dokun");
    l.dialogue.button->Press();
    EXPECT_FALSE(l.talk->IsDialogueActive());
    EXPECT_FALSE(l.dialogue.panel->activeSelf());
}

TEST(PanelTexts, TheWordsOfThePanelsAreInBothLanguages) {
    Localization tables;
    ASSERT_TRUE(tables.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", "tr"));
    for (const char* key : {"quest.heading", "quest.hint.path", "quest.hint.toggle", "info.heading", "info.hint.toggle",
                            "dialogue.continue", "dialogue.continue_touch"}) {
        // Each language is asked by its code, so a word missing from one cannot be covered by the
        // other.
        for (const char* code : {"tr", "en"}) EXPECT_TRUE(tables.Find(code, key)) << key << " in " << code;
    }
}

}  // namespace

namespace {

TEST(QuestKit, TheFirstQuestOfTheHomeOpensItsCardAndAimsTheGuide) {
    // This test does not use the PanelLayout fixture, so it replaces the stored settings itself
    // and clears the quest flags at its end.
    Prefs::Install(nullptr);
    LogCapture log;
    World world;
    Transform* livingRoom = nullptr;
    world.catalog().Add({"Level", nullptr, [&](World& w, const std::shared_ptr<void>&) {
                             GameObject& canvas = BuildHud(w);
                             BuildQuestPanels(w, canvas);
                             auto& guide = w.CreateObject("Path guide").AddComponent<PathController>();
                             guide.showDebugInfo = false;
                             guide.PlayerPos = w.CreateObject("Child").transform();
                             guide.lineRenderer = w.CreateObject("Path line").AddComponent<LineRenderer>();
                             // The guide starts out aimed at the door, so finding it aimed at the
                             // living room later proves that the first quest changed it.
                             guide.TargetMission = w.CreateObject("Front door").transform();
                             livingRoom = &w.CreateObject("Living room").transform();
                             std::vector<QuestData> quests;
                             for (std::string_view id : QuestAssets::ShippedQuests()) {
                                 QuestData entry;
                                 entry.questISO = &QuestAssets::Quest(id);
                                 // The list is still empty only on the first pass, so the first
                                 // quest alone gets the living room as its target and the others
                                 // get none.
                                 entry.PathTransform = quests.empty() ? livingRoom : nullptr;
                                 quests.push_back(std::move(entry));
                             }
                             BuildQuestGiver(w, LevelType::Water_Missions, std::move(quests));
                         }});
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    // Nothing in the test gives a quest by hand. Loading the level and one step must be enough for
    // the giver to start the first one.
    world.Step(1 / 50.0f);
    QuestISO& first = QuestAssets::Quest(QuestAssets::ShippedQuests().front());
    EXPECT_TRUE(first.isActive);
    ASSERT_EQ(QuestManager::Instance->questCanvasController->Quests.size(), 1u);
    EXPECT_EQ(PathController::Instance->TargetMission.Get(), livingRoom);
    EXPECT_TRUE(LevelCommunitionHolder::Instance);
    // Without a navigation mesh the guide finds no way and says so; nothing else may complain.
    for (const LogCapture::Entry& e : log.Entries()) {
        if (e.level != LogLevel::Info) {
            // The word is part of the guide's Turkish message that the target cannot be reached.
            // Any other warning or error fails the test and prints its text.
            EXPECT_NE(e.text.find("erişilebilir"), std::string::npos) << e.text;
        }
    }
    QuestAssets::ClearAllFlags();
    Prefs::Install(nullptr);
}

}  // namespace
