/*
 * Checks the wording of the water prompts in two ways: the shipped locale files are searched for
 * problems with the keys in kAll, and a small word table shows how a prompt picks its touch
 * wording when its close-up is shown.
 */
#include "game/water/common/water_prompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/world.h"
#include "game/message_panel_stage.h"
#include "game/shipped_words.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/fruit/fruit_interactable.h"

using namespace engine;
using namespace filiz;

TEST(WaterPrompts, EveryPromptAndItsTouchWordingIsInBothLanguages) {
    Localization shipped;
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    // The keys come from kAll, so a new prompt is checked here once it is listed there.
    const std::vector<const char*> keys(std::begin(water_prompts::kAll), std::end(water_prompts::kAll));
    EXPECT_THAT(filiz::testing::WordingProblems(shipped, keys, {.translated = false}), ::testing::IsEmpty());
}

TEST(WaterPrompts, ATouchDeviceShowsTheTouchWordingWhereThereIsOne) {
    // The tap has a second entry under its key plus ".touch" and the fruit has none, so on a touch
    // device the fruit must fall back to its plain wording.
    filiz::testing::TestWords words(
        {{"tr", {{"tap", "Musluğa tıkla"}, {"tap.touch", "Musluğa dokun"}, {"fruit", "Meyveyi taşı"}}}});
    struct Case {
        bool touch;
        const char* tap;
        const char* fruit;
    };
    for (const Case c : {Case{false, "Musluğa tıkla", "Meyveyi taşı"}, Case{true, "Musluğa dokun", "Meyveyi taşı"}}) {
        World world;
        world.input().SetTouchSupported(c.touch);
        GameObject& place = world.CreateObject("Close-up");
        // Kept inactive while the prompts are assigned, so that the components first become active
        // with their keys and the touch setting in place.
        place.SetActive(false);
        auto& tap = world.CreateObject("Tap", &place.transform()).AddComponent<RotatorTab>();
        tap.interactTextLocalized = LocalizedString("tap");
        auto& fruit = world.CreateObject("Apple", &place.transform()).AddComponent<FruitInteractable>();
        fruit.localizedInteractionText = LocalizedString("fruit");
        place.SetActive(true);
        EXPECT_EQ(tap.GetInteractionText(), c.tap) << c.touch;
        EXPECT_EQ(fruit.GetInteractionText(), c.fruit) << c.touch;
        // Shown again, it keeps its wording rather than looking for a touch wording of the touch wording.
        place.SetActive(false);
        // On a touch device the tap's key has led to "tap.touch"; adding the suffix again would
        // ask for "tap.touch.touch", which the table lacks.
        place.SetActive(true);
        EXPECT_EQ(tap.GetInteractionText(), c.tap) << c.touch;
    }
}
