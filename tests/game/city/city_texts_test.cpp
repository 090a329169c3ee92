#include "game/city/city_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/locale/localization.h"

using namespace engine;
using namespace filiz;

TEST(CityTexts, EveryPromptAndItsTouchWordingIsInBothLanguages) {
    Localization shipped;
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    for (const char* key : city_texts::kAll)
        for (const char* code : {"tr", "en"}) {
            EXPECT_TRUE(shipped.Find(code, key)) << code << " " << key;
            EXPECT_TRUE(shipped.Find(code, std::string(key) + ".touch")) << code << " " << key;
        }
}
