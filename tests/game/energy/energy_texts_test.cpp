// The school's and the green-energy talk's words are in both languages, each with its touch wording in both or
// in neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/locale/localization.h"
#include "game/energy/green/green_energy_texts.h"
#include "game/energy/school/school_texts.h"

using namespace engine;
using namespace filiz;

TEST(SchoolAndGreenEnergyTexts, EveryKeyAndItsTouchWordingIsInBothLanguages) {
    Localization shipped;
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    std::vector<const char*> keys(std::begin(school_texts::kAll), std::end(school_texts::kAll));
    keys.insert(keys.end(), std::begin(green_energy_texts::kAll), std::end(green_energy_texts::kAll));
    for (const char* key : keys) {
        const std::string touch = std::string(key) + ".touch";
        const bool hasTouch = shipped.Find("en", touch).has_value();
        for (const char* code : {"tr", "en"}) {
            EXPECT_TRUE(shipped.Find(code, key)) << code << " " << key;
            EXPECT_EQ(shipped.Find(code, touch).has_value(), hasTouch) << code << " " << touch;
        }
        EXPECT_NE(shipped.Find("tr", key), shipped.Find("en", key)) << key << " is translated";
    }
}
