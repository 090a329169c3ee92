// The city's labels are in both languages, and the main menu's way back to the city shows only while one of the
// city's quests runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "game/city/city_texts.h"
#include "game/menus/city_return_button.h"
#include "game/quests/quest_iso.h"

using namespace engine;
using namespace filiz;

TEST(CityTexts, EveryLabelIsTranslatedInBothLanguages) {
    Localization shipped;
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    for (const char* key : city_texts::kLabels) {
        for (const char* code : {"tr", "en"}) EXPECT_TRUE(shipped.Find(code, key)) << code << " " << key;
        EXPECT_NE(shipped.Find("tr", key), shipped.Find("en", key)) << key << " is translated";
    }
}

TEST(CityReturnButton, ShowsWhileACityQuestRunsAndHidesOtherwise) {
    QuestISO compost, house;
    struct Case {
        bool compostActive, houseActive, houseCompleted, shown;
    };
    for (const Case c : {Case{false, false, false, false}, Case{true, false, false, true},
                         Case{false, true, false, true}, Case{false, false, true, false}}) {
        compost.isActive = c.compostActive;
        house.isActive = c.houseActive;
        house.isCompleted = c.houseCompleted;
        World world;
        GameObject& object = world.CreateObject("Back to the city");
        auto& back = world.CreateObject("Menu").AddComponent<CityReturnButton>();
        back.button = object.AddComponent<Button>();
        back.cityQuests = {&compost, nullptr, &house};
        world.Step(0.02f);
        EXPECT_EQ(object.activeSelf(), c.shown);
        // Clicking a hidden button's leftover does nothing; there is no loader to reach either way.
        back.GoToCity();
    }
}
