#include <gtest/gtest.h>

#include <filesystem>

#include "engine/locale/localization.h"
#include "game/quests/quest_iso.h"

using namespace engine;
using namespace filiz;

TEST(QuestTexts, EveryShippedQuestAndAnswerHasItsTextsInBothLanguages) {
    Localization tables;
    ASSERT_TRUE(tables.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", "tr"));
    std::vector<QuestISO*> assets;
    for (std::string_view id : QuestAssets::ShippedQuests()) assets.push_back(&QuestAssets::Quest(id));
    for (std::string_view id : QuestAssets::ShippedAnswers()) assets.push_back(&QuestAssets::WrongAnswer(id));
    ASSERT_FALSE(assets.empty());
    for (QuestISO* quest : assets) {
        for (const LocalizedString* entry : {&quest->localizedTitle, &quest->localizedDescription,
                                             &quest->localizedInfoTitle, &quest->localizedInfoDescription}) {
            if (entry->IsEmpty()) continue;
            for (const char* code : {"tr", "en"}) {
                const std::optional<std::string> text = tables.Find(code, entry->key());
                EXPECT_TRUE(text && !text->empty()) << entry->key() << " in " << code;
            }
        }
        EXPECT_FALSE(quest->localizedInfoTitle.IsEmpty());
        // A touch text is optional, but a language that has one must not lack it in the other.
        if (!quest->localizedTouchDescription.IsEmpty()) {
            const std::string& key = quest->localizedTouchDescription.key();
            EXPECT_EQ(tables.Find("tr", key).has_value(), tables.Find("en", key).has_value()) << key;
        }
    }
    // The same asset comes back, so that its flags last for the run.
    QuestISO& first = QuestAssets::Quest(QuestAssets::ShippedQuests().front());
    first.isCompleted = true;
    EXPECT_TRUE(QuestAssets::Quest(QuestAssets::ShippedQuests().front()).isCompleted);
    QuestAssets::ClearAllFlags();
    EXPECT_FALSE(first.isCompleted);
}
