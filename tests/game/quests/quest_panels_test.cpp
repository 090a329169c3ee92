/*
 * Checks the quest and information panels as the player sees them: folding by key or by the mobile
 * call, sliding and fading, card texts, and the removal of cards. Most tests reach the panels
 * through the manager, which opens a panel with its first card; some call a panel or its
 * PanelAnimator directly to test what the manager would hide. Time is stepped by hand, so a card
 * that fades out needs further steps before its object is gone, while a panel without motion drops
 * it within one frame.
 */
#include "game/quests/quest_panels.h"

#include "engine/locale/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/quests/quest_scene.h"

namespace quest_test {
namespace {

// Presses and releases a key, with a frame after each event, so the panels see the press in its
// own frame and the key is up again before the next call.
void Press(World& world, Key key) {
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = key;
    world.input().Push(down);
    world.Step(0.02f);
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    world.input().Push(up);
    world.Step(0.02f);
}

TEST_F(QuestScene, QAndTFoldThePanelsAwayAndBackButNotWhileTyping) {
    Load();
    QuestISO& a = Quest("a");
    PanelAnimator& questMotion = *questPanel->gameObject().GetComponent<PanelAnimator>();
    PanelAnimator& infoMotion = *infoPanel->gameObject().GetComponent<PanelAnimator>();
    EXPECT_FALSE(questPanel->IsOpen());
    EXPECT_FALSE(questMotion.IsOpen());
    manager->AddQuest(a);  // the first card opens the panel
    manager->AddInfo(a);
    // The panel's own state and its animator's are checked together, since folding has to change
    // both.
    EXPECT_TRUE(questPanel->IsOpen() && questMotion.IsOpen());
    EXPECT_TRUE(infoPanel->IsOpen() && infoMotion.IsOpen());

    Press(world, Key::Q);
    EXPECT_FALSE(questPanel->IsOpen() || questMotion.IsOpen());
    EXPECT_TRUE(infoPanel->IsOpen());
    Press(world, Key::T);
    EXPECT_FALSE(infoPanel->IsOpen() || infoMotion.IsOpen());

    // Letters typed into a text field stay there.
    world.input().SetTextFocus(true);
    Press(world, Key::T);
    Press(world, Key::Q);
    // Both panels were folded before the typing began, so a key that slipped through would have
    // opened one of them.
    EXPECT_FALSE(infoPanel->IsOpen());
    EXPECT_FALSE(questPanel->IsOpen());
    world.input().SetTextFocus(false);

    questPanel->UpdateQuestAnimatorMobile();
    EXPECT_TRUE(questPanel->IsOpen() && questMotion.IsOpen());
    // Reached by name here, so the string has to match the name the panel answers to.
    EXPECT_TRUE(infoPanel->CallMethod("UpdateAnimatorMobile"));
    EXPECT_TRUE(infoPanel->IsOpen() && infoMotion.IsOpen());
}

TEST_F(QuestScene, APanelSlidesBetweenItsPositionsAndFades) {
    Load();
    PanelAnimator& motion = *questPanel->gameObject().GetComponent<PanelAnimator>();
    motion.openPosition = {20, -20};
    motion.closedPosition = {-440, -20};
    // Closing first brings the panel to a known end, x = -440 and alpha 0, from which the opening
    // is measured.
    motion.SetTrigger("Close");
    StepSeconds(1);
    RectTransform& rect = RequireRect(questPanel->gameObject());
    CanvasGroup& group = *questPanel->gameObject().GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -440);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    motion.SetTrigger("Open");
    // After 0.1 seconds the panel must be strictly between -440 and 20, which rules out a jump;
    // one more second is enough to arrive exactly.
    world.Step(0.1f);
    EXPECT_GT(rect.anchoredPosition.x, -440);
    EXPECT_LT(rect.anchoredPosition.x, 20);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 20);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

// A card takes its texts when it is made. Switching to English leaves the open card in Turkish,
// and only a card created afterwards reads "Water".
TEST_F(QuestScene, CardsShowTheirTextsAndKeepThemWhenTheLocaleChanges) {
    auto tables =
        std::map<std::string, std::map<std::string, std::string>>{{"tr",
                                                                   {{"locale.name", "Türkçe"},
                                                                    {"q.title", "Musluğu kapat"},
                                                                    {"q.description", "E tuşuna bas"},
                                                                    {"q.info_title", "Su"},
                                                                    {"q.info_description", "Her damla önemli"}}},
                                                                  {"en",
                                                                   {{"locale.name", "English"},
                                                                    {"q.title", "Close the tap"},
                                                                    {"q.description", "Press E"},
                                                                    {"q.info_title", "Water"},
                                                                    {"q.info_description", "Every drop counts"}}}};
    auto localization = std::make_unique<Localization>();
    localization->Initialize(tables, "tr");
    Localization::Install(std::move(localization));
    Load();
    // The key "q" leads to q.title and q.description for the quest card, and to q.info_title and
    // q.info_description for the information card.
    std::unique_ptr<QuestISO> quest = QuestISO::FromKeys("q");
    manager->AddQuest(*quest);
    manager->AddInfo(*quest);
    auto* questCard = questPanel->Quests.front().QuestObject->GetComponent<QuestCanvasUIHolder>();
    auto* infoCard = infoPanel->Quests.front().QuestObject->GetComponent<QuestCanvasUIHolder>();
    EXPECT_EQ(questCard->QuestHeader->text, "Musluğu kapat");
    EXPECT_EQ(questCard->QuestDescription->text, "E tuşuna bas");
    EXPECT_TRUE(questCard->Tips->activeSelf());
    EXPECT_EQ(infoCard->QuestHeader->text, "Su");
    EXPECT_EQ(infoCard->QuestDescription->text, "Her damla önemli");
    EXPECT_FALSE(infoCard->Tips->activeSelf());

    Localization::Current().SetSelectedLocale("en");
    world.Step(0.02f);
    EXPECT_EQ(questCard->QuestHeader->text, "Musluğu kapat");
    // A card made now reads the new locale.
    manager->RemoveInfo(*quest);
    manager->AddInfo(*quest);
    EXPECT_EQ(infoPanel->Quests.front().QuestObject->GetComponent<QuestCanvasUIHolder>()->QuestHeader->text, "Water");
    // The quest belongs to this test's local pointer, so it leaves the manager before it is
    // destroyed. The installed localization is shared state and is taken out last, so that later
    // tests do not inherit these tables.
    manager->RemoveQuest(*quest);
    manager->RemoveInfo(*quest);
    Localization::Install(nullptr);
}

TEST_F(QuestScene, TheInformationPanelRemovesTheFirstCardOfItsDataAndWarnsOfAMissingOne) {
    Load();
    QuestISO& animal = Quest("fox");
    QuestISO& other = Quest("owl");
    // Calls the panel directly, because the manager's AddInfo ignores a fact already shown and
    // could not produce two cards for one quest.
    infoPanel->CreateInfo(animal);
    infoPanel->CreateInfo(animal);
    Ref<GameObject> first = infoPanel->Quests[0].QuestObject;
    Ref<GameObject> second = infoPanel->Quests[1].QuestObject;
    // Despite its name it takes the front card: of the two, the first goes and the second moves to
    // index 0.
    infoPanel->RemoveLastQuest();
    ASSERT_EQ(infoPanel->Quests.size(), 1u);
    EXPECT_EQ(infoPanel->Quests[0].QuestObject, second);
    StepSeconds(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    infoPanel->RemoveQuest(other);
    EXPECT_TRUE(log.Contains("Quest not found: owl fact", LogLevel::Warning));
    EXPECT_EQ(infoPanel->Quests.size(), 1u);
    questPanel->RemoveQuest(other);  // the quest panel says nothing
    // Still 1 after both calls: the warning came from the information panel alone.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The constructor runs before the test body, so panelMotion is already off when Load builds the
// panels.
struct StillPanels : QuestScene {
    StillPanels() { panelMotion = false; }
};

TEST_F(StillPanels, APanelWithoutMotionStillTakesAndDropsCardsAndTheyGoAtOnce) {
    Load();
    QuestISO& a = Quest("a");
    manager->AddQuest(a);
    Ref<GameObject> card = questPanel->Quests.front().QuestObject;
    EXPECT_TRUE(questPanel->IsOpen());
    Press(world, Key::Q);
    EXPECT_FALSE(questPanel->IsOpen());
    manager->RemoveQuest(a);
    // One frame is enough here, since there is no removal animation to wait for. The card also
    // goes while the panel is folded, so dropping cards does not depend on the panel being open.
    world.Step(0.02f);
    EXPECT_FALSE(card);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace quest_test
