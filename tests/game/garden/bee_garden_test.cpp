// The bee garden's plots, its layout rule, the bees' dispatch, the win, and the layout kept between visits.
#include "bee_garden_stage.h"

namespace garden_test {
namespace {

// An empty plot shows green and a built one red, on its material and its light. On the labels
// green means the goal is met, and the daisy label is white while it falls short.
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// The ids are also the numbers the saver writes: a hive, a flower and a daisy followed by two
// empty plots are stored as "[0,1,2,-1,-1]".
constexpr int H = kPlotHive, F = kPlotFlower, D = kPlotDaisy, E = kPlotEmpty;

TEST_F(BeeGarden, BeforeTheMissionThePlotsOnlyShowTheirState) {
    Build(3);
    plots[0]->InteractAction(nullptr);
    EXPECT_FALSE(panel->SelectionArea->activeSelf());
    EXPECT_EQ(plots[0]->highlightMaterial->emission, kGreen);
    // SetSelectedObject builds straight on the plot without the panel, so a built plot can exist
    // before the mission has started.
    plots[1]->SetSelectedObject(H);
    plots[1]->InteractAction(nullptr);
    EXPECT_TRUE(plots[1]->IsBuilded) << "nothing is removed before the start";
    EXPECT_EQ(plots[1]->highlightMaterial->emission, kRed);
    EXPECT_EQ(plots[0]->highlightMaterial->emission, kGreen) << "each plot has its own material";
}

TEST_F(BeeGarden, TheLightFadesInOnceAndGoesOutAtOnce) {
    Build(2);
    TableInteractable& plot = *plots[0];
    Light& light = *plot.MyInteractionLight;
    plot.Interact();
    EXPECT_TRUE(light.gameObject().activeSelf());
    EXPECT_EQ(light.color, kGreen);
    EXPECT_LT(light.intensity, 1.0f);
    // Three frames of 0.02 s leave the fade part way, and the five after them bring it to full. If
    // Interact began the fade again on each call, the intensity would still be near its start
    // here.
    for (int i = 0; i < 3; ++i) {
        world.Step(0.02f);
        plot.Interact();  // staying does not restart the fade
    }
    const float midway = light.intensity;
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 1.0f);
    for (int i = 0; i < 5; ++i) world.Step(0.02f);
    EXPECT_FLOAT_EQ(light.intensity, 1.0f);

    // Building on a lit plot is done before leaving it, so the red seen afterwards comes from the
    // new Interact, which picks the colour from the plot's state at that moment.
    plot.SetSelectedObject(F);
    plot.OnInteractExit();
    EXPECT_FALSE(light.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(light.intensity, 0.0f);
    plot.Interact();
    EXPECT_EQ(light.color, kRed) << "coming back lights it in the plot's state now";
}

TEST_F(BeeGarden, ACardBuildsOnThePlotThatOpenedThePanelAndClosesIt) {
    Build(3);
    garden->InvokeMissionStarted();
    TableInteractable& plot = *plots[1];
    plot.InteractAction(nullptr);
    EXPECT_TRUE(panel->SelectionArea->activeSelf());
    EXPECT_EQ(panel->table.Get(), &plot);

    panel->SelectCard(D);
    EXPECT_FALSE(panel->SelectionArea->activeSelf());
    EXPECT_FALSE(panel->table);
    EXPECT_EQ(plot.SelectedID, D);
    ASSERT_TRUE(plot.Builded);
    // Entry 2 of openAbleObjects is the daisy's, and the building must hang under that entry's own
    // spawn point.
    EXPECT_EQ(plot.Builded->transform().parent(), plot.openAbleObjects[2].SpawnPos.Get());
    EXPECT_EQ(garden->DaisyesCount, 1);
    EXPECT_EQ(DaisyLabel(), "1");

    // E on the built plot removes it; its material turns green while the light keeps its colour.
    plot.Interact();
    plot.InteractAction(nullptr);
    EXPECT_FALSE(plot.IsBuilded);
    EXPECT_EQ(plot.SelectedID, E);
    EXPECT_EQ(garden->DaisyesCount, 0);
    EXPECT_EQ(plot.highlightMaterial->emission, kGreen);
    EXPECT_EQ(plot.MyInteractionLight->color, kRed);
    // Buildings() looks at the Builded references and not at IsBuilded, so a frame is stepped for
    // the removed object to go before they are counted.
    world.Step(0.02f);
    EXPECT_EQ(Buildings(), 0);

    // A cancel card builds nothing.
    plot.InteractAction(nullptr);
    panel->SelectCard(E);
    EXPECT_FALSE(panel->SelectionArea->activeSelf());
    EXPECT_FALSE(plot.IsBuilded);
}

// Plots are filled from first to last, so only the fifth building makes the garden complete. Each
// case that gets cleared ends in a daisy. The last case has just two daisies and would break the
// rule as well, but it stands because a hive fills the final plot.
TEST_F(BeeGarden, TheLayoutRuleClearsACompleteGardenThatLacksSomething) {
    struct Case {
        const char* name;
        std::vector<int> layout;  ///< the last entry completes the garden
        bool stands;
    };
    const std::vector<Case> cases = {
        {"hive, flower and three daisies", {H, F, D, D, D}, true},
        {"only two daisies", {H, F, F, D, D}, false},
        {"no hive", {F, F, D, D, D}, false},
        {"no flower", {H, H, D, D, D}, false},
        {"a clear whose first plot holds a daisy", {D, H, F, H, D}, false},
        {"completed by a hive, which runs no check", {D, F, H, D, H}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store goes in before the garden is made, so a layout kept from an earlier case
        // cannot reach this one. Build runs for the first case only; after that Revisit reloads
        // the level that Build described.
        Prefs::Install(nullptr);
        if (plots.empty())
            Build(5);
        else
            Revisit();
        Lay(c.layout);
        if (c.stands) {
            EXPECT_EQ(Layout(), c.layout);
        } else {
            // The ids, the count and the label are reset within the clear itself, while the
            // buildings are counted only after one more frame.
            EXPECT_EQ(Layout(), std::vector<int>(5, E));
            EXPECT_EQ(garden->DaisyesCount, 0);
            EXPECT_EQ(DaisyLabel(), "0");
            EXPECT_EQ(DaisyColor(), kWhite);
            world.Step(0.02f);
            EXPECT_EQ(Buildings(), 0);
        }
    }
}

TEST_F(BeeGarden, ACheckFindsTheHiveAfreshAfterAnEarlierGardenWasCleared) {
    Build(5);
    Lay({H, F, F, D, D});  // cleared: only two daisies
    ASSERT_EQ(Layout(), std::vector<int>(5, E));
    // Flowers and three daisies are present, so only the hive is lacking. A weHaveAnyHive left
    // true by the first garden would let this one stand.
    Lay({F, F, D, D, D});
    EXPECT_EQ(Layout(), std::vector<int>(5, E)) << "a garden without a hive does not stand";
    EXPECT_FALSE(garden->weHaveAnyHive);
}

TEST_F(BeeGarden, RemovingOneDaisyFromACompleteGardenEmptiesOnlyThatPlot) {
    Build(5);
    Lay({H, F, D, D, D});
    EXPECT_EQ(garden->DaisyesCount, 3);
    EXPECT_EQ(DaisyColor(), kGreen);
    // Two daisies are too few for the layout rule, but with a plot empty the garden is no longer
    // complete, so the other four buildings stay. The label loses its green as the count falls
    // from 3 to 2.
    plots[3]->DestroyBuildedObject();
    EXPECT_EQ(Layout(), (std::vector<int>{H, F, D, E, D}));
    EXPECT_EQ(garden->DaisyesCount, 2);
    EXPECT_EQ(DaisyColor(), kWhite);
}

TEST_F(BeeGarden, RequestsQueueUpToSixtyAndEachDispatchCountsTwo) {
    Build(2);
    Transform& lavender = world.CreateObject("Lavender").transform();
    // Every request names the same transform, which shows that the queue keeps duplicates and that
    // its limit counts requests, not distinct flowers. A bare object without a Lavander component
    // is enough as a target.
    for (int i = 0; i < 61; ++i) garden->RequestFlower(lavender);
    EXPECT_EQ(garden->flowerTargets.size(), 60u) << "no hive: the 61st is dropped";
    EXPECT_EQ(garden->TotalFlowersToPollinate, 0);

    Lay({H});
    EXPECT_EQ(garden->flowerTargets.size(), 59u) << "a new hive takes the oldest at once";
    // The total rises when a bee is sent, not when a request is queued: sixty waiting requests
    // counted 0, and one dispatch counts 2.
    EXPECT_EQ(garden->TotalFlowersToPollinate, 2);
    BeeHive& hive = *garden->beeHives.front();
    EXPECT_FALSE(hive.myBeeIsFree());
    EXPECT_EQ(hive.myBee->target.Get(), &lavender);
    garden->RequestFlower(lavender);
    EXPECT_EQ(garden->flowerTargets.size(), 60u) << "a busy hive leaves the request waiting";

    // Removing the hive takes it off the registry.
    plots[0]->DestroyBuildedObject();
    world.Step(0.02f);
    EXPECT_TRUE(garden->beeHives.empty());
}

TEST_F(BeeGarden, TheWinNeedsAHundredAndThreeDaisiesAndComesOnce) {
    // Six plots for at most five buildings: the garden never becomes complete, so the layout rule
    // cannot clear it during the test.
    Build(6);
    world.Step(0.02f);
    ASSERT_EQ(QuestCards(), std::vector<std::string>{"Bees"});
    garden->InvokeMissionStarted();
    Lay({H, F, D, D});
    Transform& lavender = world.CreateObject("Target").transform();
    BeeHive& hive = *garden->beeHives.front();
    // Asks for a flower and hands it to the hive by calling CheckFlower directly. No frame passes,
    // so fifty dispatches give 50 * 2 = 100 without waiting for the bee to fly.
    auto dispatch = [&] {
        garden->RequestFlower(lavender);
        garden->CheckFlower(hive);
    };
    for (int i = 0; i < 50; ++i) dispatch();
    EXPECT_EQ(garden->TotalFlowersToPollinate, 100);
    EXPECT_EQ(garden->BeePolonize->PlaceableText->color, kGreen);
    EXPECT_EQ(wins, 0) << "two daisies are not enough";
    plots[4]->SetSelectedObject(D);
    EXPECT_EQ(wins, 0) << "a third daisy does not win by itself";
    // The win is tested on a dispatch, so the third daisy takes effect only here, with the total
    // at 102. The dispatch after it still counts, to 104, but the mission has ended and no second
    // win comes.
    dispatch();
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(garden->IsMissionContinous);
    dispatch();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(garden->TotalFlowersToPollinate, 104);
    world.Step(0.02f);
    // Four seconds of frames give the cards time to change from the won quest to the fact and the
    // next quest.
    for (int i = 0; i < 40; ++i) world.Step(0.1f);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Bees fact"});
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Next"});
    EXPECT_FALSE(Prefs::Current().HasKey(saver->saveKey)) << "the won garden is not kept";
}

TEST_F(BeeGarden, ASensibleGardenWinsInAboutThreeMinutesForEverySeed) {
    // Twelve plots: four hives, five lavenders and three daisies, built one after another.
    const std::vector<int> sensible = {H, F, H, F, D, H, F, D, H, F, D, F};
    for (uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        Prefs::Install(nullptr);
        // The seed is set before the garden is made, so anything drawn at random while it is built
        // or wakes follows the seed too.
        world.random().Seed(seed);
        if (plots.empty())
            Build(12);
        else
            Revisit();
        world.Step(0.02f);
        garden->InvokeMissionStarted();
        Lay(sensible);
        float t = 0;
        // The limit of 300 s ends the loop when a garden never wins; the check on wins then fails
        // and prints the total, the daisies, the hives and the waiting requests.
        while (wins == 0 && t < 300) {
            world.Step(0.05f);
            t += 0.05f;
        }
        EXPECT_EQ(wins, 1) << garden->TotalFlowersToPollinate << " " << garden->DaisyesCount << " "
                           << garden->beeHives.size() << " " << garden->flowerTargets.size();
        EXPECT_GT(t, 120.0f);
        EXPECT_LT(t, 240.0f);
    }
}

TEST_F(BeeGarden, AnUnfinishedGardenIsKeptForTheNextVisit) {
    Build(5);
    garden->InvokeMissionStarted();
    Lay({H, F, D});
    EXPECT_EQ(Prefs::Current().GetString(saver->saveKey), "[0,1,2,-1,-1]");
    // No frame is stepped before the store is read again, so a removal must be saved at once, as a
    // change of its own.
    plots[1]->DestroyBuildedObject();
    EXPECT_EQ(Prefs::Current().GetString(saver->saveKey), "[0,-1,2,-1,-1]");

    // The next visit restores it when the mission starts, and only once.
    Revisit();
    EXPECT_EQ(Layout(), std::vector<int>(5, E));
    garden->InvokeMissionStarted();
    EXPECT_EQ(Layout(), (std::vector<int>{H, E, D, E, E}));
    EXPECT_EQ(garden->DaisyesCount, 1);
    // A second start must not restore again: the count stays at two buildings and one registered
    // hive.
    garden->InvokeMissionStarted();
    world.Step(0.02f);
    EXPECT_EQ(Buildings(), 2);
    EXPECT_EQ(garden->beeHives.size(), 1u);
}

// Brackets, spaces, quotes and a plus sign are tolerated. An entry with nothing in it is skipped,
// so "[,,3]" gives one value, while an entry that is no number, or is too large for an int,
// becomes 0 and keeps its place in the list.
TEST(BeeHiveSaverText, ReadsStoredListsLeniently) {
    struct Case {
        std::string text;
        std::vector<int> values;
    };
    const std::vector<Case> cases = {
        {"[]", {}},
        {"[ ]", {}},
        {"", {}},
        {"   ", {}},
        {"[0,1,2,-1]", {0, 1, 2, -1}},
        {"[ 2 , \"1\" , x ]", {2, 1, 0}},
        {"[,,3]", {3}},
        {"1,2", {1, 2}},
        {" [ +4,99999999999] ", {4, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(BeeHiveSaver::JsonToIntArray(c.text), c.values) << c.text;
    EXPECT_EQ(BeeHiveSaver::IntArrayToJson({0, 1, 2, 2, -1}), "[0,1,2,2,-1]");
    EXPECT_EQ(BeeHiveSaver::IntArrayToJson({}), "[]");
}

}  // namespace
}  // namespace garden_test
