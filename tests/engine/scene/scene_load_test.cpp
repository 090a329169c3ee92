/*
 * Checks scene changes and the background work behind them: blocking loads, staged loads that can
 * be held back, and preparation begun ahead of a load. LoadFixture registers three scenes and
 * enters the first, so its tests begin inside a running scene with an empty trace. A scene may
 * have a preparation step whose result is passed as a shared_ptr<void> to the step that builds its
 * objects. LoadSceneNow swaps inside the call, whereas LoadScene and LoadSceneAsync need Step to
 * carry them through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/scene/scene_test_util.h"

using namespace engine;
using engine::testing::AddScene;
using engine::testing::Recorder;
using Trace = std::vector<std::string>;

namespace {

struct LoadFixture : ::testing::Test {
    // Stands before the world so that it is destroyed after it; recorders still write their last
    // callbacks while the world is torn down.
    Trace trace;
    World world;
    void SetUp() override {
        AddScene(world, "First", [this](World& w) {
            w.CreateObject("one").AddComponent<Recorder>(trace, "one");
            w.CreateObject("two").AddComponent<Recorder>(trace, "two");
        });
        AddScene(world, "Second", [this](World& w) { w.CreateObject("three").AddComponent<Recorder>(trace, "three"); });
        // A staged scene whose background preparation reports progress and hands its result to the build.
        world.catalog().Add({"Staged",
                             [](LoadProgress& p) {
                                 p.Report(0.5f);
                                 // The pointer loses its type on the way, so the build step must
                                 // cast it back to the same int; the 42 then shows up in the trace
                                 // as staged.42.
                                 return std::static_pointer_cast<void>(std::make_shared<int>(42));
                             },
                             [this](World& w, const std::shared_ptr<void>& data) {
                                 auto& r = w.CreateObject("staged").AddComponent<Recorder>(trace, "staged");
                                 r.Note(std::to_string(*std::static_pointer_cast<int>(data)));
                             }});
        ASSERT_TRUE(world.LoadSceneNow("First"));
        // Gets the Start callbacks of the first scene over with, so that they do not appear in a
        // test's trace.
        world.Step(0.02f);
        trace.clear();
    }
};

}  // namespace

TEST_F(LoadFixture, BlockingLoadSwapsBetweenFramesDisablingAllBeforeDestroyingAny) {
    GameObject& keeper = world.CreateObject("keeper");
    keeper.AddComponent<Recorder>(trace, "keeper");
    world.DontDestroyOnLoad(keeper);
    trace.clear();
    ASSERT_TRUE(world.LoadScene("Second"));
    EXPECT_EQ(world.ActiveScene().name, "First") << "the swap waits for the end of the frame";
    world.Step(0.02f);
    // The swap comes after the frame's own work, so keeper still starts first. Scene three is
    // woken but not started, as its Start belongs to the next frame, and keeper is neither
    // disabled nor destroyed.
    EXPECT_EQ(trace, (Trace{"keeper.Start", "one.OnDisable", "two.OnDisable", "one.OnDestroy", "two.OnDestroy",
                            "three.Awake", "three.OnEnable"}));
    EXPECT_EQ(world.ActiveScene().name, "Second");
    EXPECT_EQ(world.ActiveScene().path, "Scenes/Second");
    // Indices follow the order of registration from 0, so the second scene added has 1.
    EXPECT_EQ(world.ActiveScene().buildIndex, 1);
    EXPECT_NE(world.Find("keeper"), nullptr) << "kept across scene loads";
    EXPECT_FALSE(world.LoadScene("Nowhere"));
}

TEST_F(LoadFixture, StagedLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = world.LoadSceneAsync("Staged");
    ASSERT_TRUE(op);
    // Must be set before the first Step, or the load could run on to activation as soon as its
    // preparation was done.
    op->allowSceneActivation = false;
    EXPECT_LT(op->progress(), 0.9f);
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world.ActiveScene().name, "First");
    op->allowSceneActivation = true;
    world.Step(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(world.ActiveScene().name, "Staged");
    EXPECT_NE(std::find(trace.begin(), trace.end(), "staged.42"), trace.end());
    EXPECT_EQ(world.LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(LoadFixture, BlockingLoadCancelsAStagedOne) {
    auto op = world.LoadSceneAsync("Staged");
    op->allowSceneActivation = false;
    world.Step(0.02f);
    world.LoadScene("Second");
    world.Step(0.02f);
    // Permission that comes after the cancellation must change nothing: the operation stays
    // cancelled, never counts as done, and the second scene remains active.
    op->allowSceneActivation = true;
    world.Step(0.02f);
    EXPECT_TRUE(op->cancelled());
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world.ActiveScene().name, "Second");
}

TEST(Background, DeterministicWorldReportsWorkOnTheNextFrameAndThenNoLongerCountsIt) {
    World world;
    int done = 0;
    world.RunInBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(world.BackgroundWorkPending(), 1u);
    // The job sleeps 20 ms, yet one Step of zero game time must find it finished, so Step waits
    // for it. The completion callback runs inside Step, which is why a plain int is enough for
    // done.
    world.Step(0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(world.BackgroundWorkPending(), 0u);
}

namespace {

/// Shows its object again when switched off, as a close-up gives the player back when it closes.
struct ShowsOnDisable : Component {
    Ref<GameObject> hidden;
    void OnDisable() override {
        // The handle may be empty or its object already gone. Calling SetActive from OnDisable
        // means that an object can be switched on in the middle of a teardown.
        if (hidden) hidden->SetActive(true);
    }
};

}  // namespace

TEST_F(LoadFixture, WhatTheOldSceneShowsWhileItIsTornDownIsNeitherWokenNorEnabled) {
    GameObject& hidden = world.CreateObject("hidden");
    hidden.AddComponent<Recorder>(trace, "hidden");
    // Wakes and starts the object properly before it is hidden, so that a later OnEnable could
    // only come from being shown again.
    world.Step(0.02f);
    hidden.SetActive(false);
    world.CreateObject("closing").AddComponent<ShowsOnDisable>().hidden = hidden;
    world.Step(0.02f);
    trace.clear();
    ASSERT_TRUE(world.LoadScene("Second"));
    world.Step(0.02f);
    // Closing's OnDisable switches hidden on during the swap, but its scene is on the way out, so
    // the recorder must not hear of it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "hidden.OnEnable"), 0);
    EXPECT_EQ(trace.back(), "three.OnEnable");
    world.Step(0.02f);
}

// The first scene's preparation can begin before the window opens; its load then takes that result, made once and
// off the main thread, and a load of another scene prepares its own as before.
TEST(PrepareAhead, TheLoadTakesThePreparationBegunAheadOnceAndOtherScenesPrepareTheirOwn) {
    Trace trace;  // before the world: its recorders still write into it while the world is torn down
    World world;
    // Both are atomic because the preparation may run on a worker thread while the test reads them
    // from the main one.
    std::atomic<int> prepared{0};
    std::atomic<bool> onMainThread{false};
    const std::thread::id main = std::this_thread::get_id();
    world.catalog().Add({"Ahead",
                         [&](LoadProgress&) {
                             ++prepared;
                             if (std::this_thread::get_id() == main) onMainThread = true;
                             // The result carries the number of the run, so the trace tells which
                             // preparation the build received: ahead.1 or ahead.2.
                             return std::static_pointer_cast<void>(std::make_shared<int>(prepared.load()));
                         },
                         [&](World& w, const std::shared_ptr<void>& data) {
                             w.CreateObject("ahead")
                                 .AddComponent<Recorder>(trace, "ahead")
                                 .Note(std::to_string(*std::static_pointer_cast<int>(data)));
                         }});
    AddScene(world, "Other", [&](World& w) { w.CreateObject("other").AddComponent<Recorder>(trace, "other"); });
    world.PrepareSceneAhead("Nowhere");  // ignored
    world.PrepareSceneAhead("Ahead");
    // Definitions added meanwhile move the catalog's entries; the preparation keeps its own copy.
    for (int i = 0; i < 20; ++i) AddScene(world, "Extra" + std::to_string(i), [](World&) {});
    // Takes over the preparation already begun, waiting for it if need be, which leaves the count
    // at 1 and the main thread out of it.
    ASSERT_TRUE(world.LoadSceneNow("Ahead"));
    EXPECT_EQ(prepared.load(), 1);
    EXPECT_FALSE(onMainThread.load());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "ahead.1"), trace.end());

    // Used once: loading it again prepares again, on the calling thread, as a load without a start ahead does.
    ASSERT_TRUE(world.LoadSceneNow("Other"));
    ASSERT_TRUE(world.LoadSceneNow("Ahead"));
    EXPECT_EQ(prepared.load(), 2);
    // The flag is never reset, but it was still false after the first load, so it can only have
    // been set by this second preparation.
    EXPECT_TRUE(onMainThread.load());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "ahead.2"), trace.end());
}
