/*
 * Checks the shipped quest assets in two ways: their keys against the locale tables on disk, and
 * the flags they carry between lookups. The first test gathers quests and wrong answers into one
 * list, looks their texts up language by language, and then shows that a flag set on an asset is
 * still there at the next lookup. The second writes flags onto a chain of three quests and
 * compares them after StartAgainWhenAllDone(). The assets are shared, so both tests finish with
 * ClearAllFlags().
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/locale/localization.h"
#include "game/quests/quest_iso.h"

using namespace engine;
using namespace filiz;

TEST(QuestTexts, EveryShippedQuestAndAnswerHasItsTextsInEveryLanguage) {
    Localization tables;
    ASSERT_TRUE(tables.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", "tr"));
    std::vector<QuestISO*> assets;
    for (std::string_view id : QuestAssets::ShippedQuests()) assets.push_back(&QuestAssets::Quest(id));
    for (std::string_view id : QuestAssets::ShippedAnswers()) assets.push_back(&QuestAssets::WrongAnswer(id));
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(assets.empty());
    for (QuestISO* quest : assets) {
        for (const LocalizedString* entry : {&quest->localizedTitle, &quest->localizedDescription,
                                             &quest->localizedInfoTitle, &quest->localizedInfoDescription}) {
            // An unset entry is allowed here, but the information title is required separately
            // below.
            if (entry->IsEmpty()) continue;
            for (const std::string_view code : Localization::kLocaleOrder) {
                const std::optional<std::string> text = tables.Find(code, entry->key());
                // A key that is present with an empty text counts as missing; testing `text` first
                // keeps the dereference valid.
                EXPECT_TRUE(text && !text->empty()) << entry->key() << " in " << code;
            }
        }
        EXPECT_FALSE(quest->localizedInfoTitle.IsEmpty());
        // A touch text is optional, but a language that has one must not lack it in the other.
        if (!quest->localizedTouchDescription.IsEmpty()) {
            const std::string& key = quest->localizedTouchDescription.key();
            for (const std::string_view code : Localization::kLocaleOrder)
                EXPECT_EQ(tables.Find(code, key).has_value(), tables.Find("tr", key).has_value())
                    << key << " in " << code;
        }
    }
    // The same asset comes back, so that its flags last for the run.
    QuestISO& first = QuestAssets::Quest(QuestAssets::ShippedQuests().front());
    // `first` is a reference to the shared asset, so the lookup below and the clearing after it
    // both act on this same flag.
    first.isCompleted = true;
    EXPECT_TRUE(QuestAssets::Quest(QuestAssets::ShippedQuests().front()).isCompleted);
    QuestAssets::ClearAllFlags();
    EXPECT_FALSE(first.isCompleted);
}

TEST(QuestAssets, AFinishedChainStartsAgainAndAnUnfinishedOneStaysAsItIs) {
    const std::vector<std::string_view> chain = {"city.trash", "city.board", "city.compost"};
    struct Flags {
        bool active, completed;
    };
    struct Case {
        const char* what;
        std::vector<Flags> before;
        bool cleared;
    };
    // One unfinished quest is enough to keep the flags of the whole chain, whether it is running
    // or merely free.
    const Case cases[] = {
        {"all done", {{false, true}, {false, true}, {false, true}}, true},
        {"the last running", {{false, true}, {false, true}, {true, false}}, false},
        {"the last free", {{false, true}, {false, true}, {false, false}}, false},
        {"none begun", {{false, false}, {false, false}, {false, false}}, false},
    };
    for (const Case& c : cases) {
        // Both flags of each quest are written anew, so no case inherits what the one before it
        // left.
        for (size_t i = 0; i < chain.size(); ++i) {
            QuestAssets::Quest(chain[i]).isActive = c.before[i].active;
            QuestAssets::Quest(chain[i]).isCompleted = c.before[i].completed;
        }
        QuestAssets::StartAgainWhenAllDone(chain);
        for (size_t i = 0; i < chain.size(); ++i) {
            const QuestISO& quest = QuestAssets::Quest(chain[i]);
            // Worked through for "all done": active was false already, so it is the completed flag
            // going from true to false that proves the clearing. For "the last running", the third
            // quest must still be active.
            EXPECT_EQ(quest.isActive, c.cleared ? false : c.before[i].active) << c.what << ", " << chain[i];
            EXPECT_EQ(quest.isCompleted, c.cleared ? false : c.before[i].completed) << c.what << ", " << chain[i];
        }
    }
    QuestAssets::ClearAllFlags();
}
