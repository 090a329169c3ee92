/*
 * Loads the shipped locale tables and checks that each account text exists and is not empty in
 * Turkish and English, and that the leaderboard total shows the count put into it.
 */
#include "game/accounts/account_texts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/locale/localization.h"

using namespace engine;
using namespace filiz;

TEST(AccountTexts, EveryTextIsShippedInBothLanguagesAndTakesItsPlaceholder) {
    // Created before the tables load, so warnings from loading count towards the final check too.
    LogCapture log;
    Localization tables;
    ASSERT_TRUE(tables.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", "tr"));
    for (std::string_view key : accounttexts::kAll)
        for (const char* code : {"tr", "en"}) {
            const std::optional<std::string> text = tables.Find(code, key);
            EXPECT_TRUE(text && !text->empty()) << key << " in " << code;
        }
    for (const char* code : {"tr", "en"}) {
        tables.SetSelectedLocale(code);
        FormatArgs count;
        count.Set(accounttexts::kCountPlaceholder, std::string("12"));
        EXPECT_NE(tables.Get(accounttexts::kBoardTotal, count).find("12"), std::string::npos) << code;
    }
    // The title setter passes its value as text, so the texts must not need a number.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
