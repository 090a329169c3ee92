// The school's and the green-energy talk's words are in both languages, each with its touch wording in both or
// in neither.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/locale/localization.h"
#include "game/energy/green/green_energy_texts.h"
#include "game/energy/school/school_texts.h"
#include "game/shipped_words.h"

using namespace engine;
using namespace filiz;

TEST(SchoolAndGreenEnergyTexts, EveryKeyAndItsTouchWordingIsInBothLanguages) {
    Localization shipped;
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    std::vector<const char*> keys(std::begin(school_texts::kAll), std::end(school_texts::kAll));
    keys.insert(keys.end(), std::begin(green_energy_texts::kAll), std::end(green_energy_texts::kAll));
    EXPECT_THAT(filiz::testing::WordingProblems(shipped, keys), ::testing::IsEmpty());
}
