/*
 * Checks against the shipped locale files that WordingProblems finds nothing wrong with the keys
 * in city_texts::kAll, with a touch wording required.
 */
#include "game/city/city_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/locale/localization.h"
#include "game/shipped_words.h"

using namespace engine;
using namespace filiz;

TEST(CityTexts, EveryPromptAndItsTouchWordingIsInBothLanguages) {
    Localization shipped;
    // Asserted, because the wording check needs the loaded texts.
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    const std::vector<const char*> keys(std::begin(city_texts::kAll), std::end(city_texts::kAll));
    EXPECT_THAT(filiz::testing::WordingProblems(shipped, keys, {.translated = false, .touchRequired = true}),
                ::testing::IsEmpty());
}
