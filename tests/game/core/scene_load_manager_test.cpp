/*
 * Loads small scenes through the loader and checks its state, its signals and the log file it
 * leaves for each load. The fixture's menu scene creates the loader, which then outlives that
 * scene, and points it at a temporary folder. A load is only requested by LoadScene; it moves on
 * as the world is stepped, so the tests run frames before they look at the outcome. The last tests
 * stand apart from the fixture and cover the overlay's sizes, a load that hangs and the component
 * that switches objects on after a scene has started.
 */
#include "game/core/scene_load_manager.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <ctime>
#include <fstream>
#include <mutex>

#include "engine/core/log.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace filiz;

namespace {

// Deletes what an earlier run with the same process id may have left, so the log counts start from
// zero.
std::filesystem::path FreshFolder(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() / ("filiz-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

struct LoaderFixture : ::testing::Test {
    World world;
    // Named after the running test, so no test counts the log files of another.
    std::filesystem::path folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    SceneLoadManager* loader = nullptr;

    void AddScene(const std::string& name) {
        // The name is captured by value because the builder runs later, when AddScene's argument
        // may be gone.
        world.catalog().Add(
            {name, nullptr, [name](World& w, const std::shared_ptr<void>&) { w.CreateObject(name + " root"); }});
    }
    void SetUp() override {
        world.catalog().Add({"MainMenu", nullptr, [this](World& w, const std::shared_ptr<void>&) {
                                 auto& l = w.CreateObject("Loader").AddComponent<SceneLoadManager>();
                                 l.persistentDataPath = folder;
                             }});
        for (const char* n : {"MainScene", "EnergyScene", "SchoolScene", "Greenholm"}) AddScene(n);
        ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
        loader = SceneLoadManager::Instance.Get();
        ASSERT_NE(loader, nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void RunFrames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    int LogFiles() const {
        int n = 0;
        // Counts the files directly in the folder by adding one for each true comparison;
        // subfolders are not searched.
        for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".log";
        return n;
    }
};

}  // namespace

TEST_F(LoaderFixture, LoadsAStagedSceneAndDocumentsEveryStage) {
    std::vector<float> progress;
    std::string activeAtComplete;
    Connection p = loader->OnLoadProgress.Connect([&](float v) { progress.push_back(v); });
    // The name is read inside the callback because only then does it show which scene was active
    // at that moment.
    Connection c = loader->OnLoadComplete.Connect([&] { activeAtComplete = world.ActiveScene().name; });
    loader->LoadScene("EnergyScene");
    EXPECT_TRUE(loader->isLoading());
    EXPECT_EQ(loader->currentSceneName(), "EnergyScene");
    RunFrames(40);
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(world.ActiveScene().name, "EnergyScene");
    EXPECT_EQ(activeAtComplete, "MainMenu") << "told before the new scene is activated";
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(SceneLoadManager::Instance.Get(), loader) << "the loader survives the scene change";
    const std::string& log = loader->logText();
    // The menu's one object is the loader, yet the log gives the menu a rootCount of 0: the loader
    // is not counted among the scene's roots. EnergyScene has index 2 because it was the third
    // scene added to the catalogue.
    for (const char* line :
         {"║  SCENE LOAD LOG: EnergyScene         ║", "Current scene: MainMenu (rootCount: 0)", "── PHASE: GC COLLECT",
          "Scene 'EnergyScene' found at build index 2", "Calling World::LoadSceneAsync('EnergyScene')...",
          "allowSceneActivation = false, entering load loop...", "Progress: 0.0% | Frame: 1 | ",
          "Setting allowSceneActivation = true...", "Active scene: EnergyScene",
          "║           LOAD SUMMARY               ║", "Stuck Warnings: 0", "Render Pipeline: Built-in"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(LogFiles(), 1);
    EXPECT_EQ(loader->GetLatestLogContent(), log);
}

TEST_F(LoaderFixture, FailedLoadsEndInOrderAndLeaveTheSceneAsItWas) {
    struct Case {
        std::string request;
        const char* expectedLine;
    };
    // The search accepts a part of a name, while the load itself needs the whole one. "Energy"
    // therefore passes the first step and fails at the second. Indexes outside the name table give
    // an empty name.
    const Case cases[] = {
        {"Nowhere", "ERROR: Scene not found in build settings!"},
        {"Energy", "ERROR: World::LoadSceneAsync returned null!"},  // found by the search, but no such scene
        {SceneLoadManager::SceneNameForIndex(7), "ERROR: World::LoadSceneAsync returned null!"},
        {SceneLoadManager::SceneNameForIndex(-1), "  >>> FOUND at index 0"},  // the empty name matches every path
    };
    // The logs are named by the second they were written in; the two empty-name ones share a name only when
    // they fall in one second, which a busy machine may not give.
    std::time_t emptyNamesBegan = 0;
    for (const Case& c : cases) {
        // Only the first empty-name case sets the time; the second finds it set and leaves it.
        if (c.request.empty() && !emptyNamesBegan) emptyNamesBegan = std::time(nullptr);
        loader->LoadScene(c.request);
        RunFrames(12);
        EXPECT_FALSE(loader->isLoading()) << c.request;
        EXPECT_EQ(world.ActiveScene().name, "MainMenu") << c.request;
        EXPECT_NE(loader->logText().find(c.expectedLine), std::string::npos) << c.request;
        EXPECT_EQ(loader->currentSceneName(), c.request);
    }
    // The clock is read again after both empty-name loads. If it still shows the same second, both
    // logs were written within it and one replaced the other: 3 files for 4 requests. If not, the
    // change may have come before, between or after the two logs, so 3 and 4 are both right.
    const bool oneSecond = std::time(nullptr) == emptyNamesBegan;
    // This index is not the catalogue's, where 2 is EnergyScene.
    EXPECT_EQ(SceneLoadManager::SceneNameForIndex(2), "SchoolScene");
    if (oneSecond) {
        EXPECT_EQ(LogFiles(), 3) << "the two empty-name logs of one second share a name";
    } else {
        EXPECT_TRUE(LogFiles() == 3 || LogFiles() == 4) << LogFiles() << " logs";
    }
}

TEST_F(LoaderFixture, ASecondRequestWhileLoadingIsRefusedWithAWarning) {
    LogCapture log;
    loader->LoadScene("SchoolScene");
    loader->LoadScene("Greenholm");
    EXPECT_TRUE(log.Contains("refused", LogLevel::Warning));
    EXPECT_EQ(loader->currentSceneName(), "SchoolScene");
    RunFrames(40);
    EXPECT_EQ(world.ActiveScene().name, "SchoolScene");
}

TEST_F(LoaderFixture, ABlockingLoadCancelsAStagedOneAndFreesTheLoader) {
    loader->LoadScene("Greenholm");
    // Seven frames leave the staged load begun but not finished, which the next line makes sure
    // of.
    RunFrames(7);
    ASSERT_TRUE(loader->isLoading());
    // Goes to the world directly, past the loader. The loader must notice that its own load was
    // dropped, or it would stay busy and refuse all later requests.
    world.LoadScene("MainScene");
    RunFrames(30);
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(world.ActiveScene().name, "MainScene");
}

TEST_F(LoaderFixture, ASecondLoaderRemovesItsOwnObject) {
    GameObject& other = world.CreateObject("Another loader");
    Ref<GameObject> handle(other);
    other.AddComponent<SceneLoadManager>();
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(SceneLoadManager::Instance.Get(), loader);
}

TEST_F(LoaderFixture, WithLoggingOffTheFileHoldsOnlyTheHeaderAndSystemBlock) {
    loader->enableDebugLogging = false;
    LogCapture log;
    loader->LoadScene("MainScene");
    RunFrames(40);
    const std::string text = loader->GetLatestLogContent();
    EXPECT_EQ(text.find("[SceneLoad]"), std::string::npos);
    EXPECT_NE(text.find("SYSTEM & DEVICE INFO"), std::string::npos);
    EXPECT_TRUE(text.ends_with("Render Pipeline: Built-in\n\n\n"));
    int prefixed = 0;
    // rfind with position 0 tests only the start of the text, so this counts the entries that
    // begin with the prefix.
    for (const auto& e : log.Entries()) prefixed += e.text.rfind("[SceneLoad] ", 0) == 0;
    EXPECT_EQ(prefixed, 1) << "only the save confirmation";
}

TEST_F(LoaderFixture, CleanUpKeepsTheFiveNewestLogsWhateverTheSceneNames) {
    // Seven older logs of a scene whose name sorts last; a new log of an early-sorting scene must survive.
    for (int i = 0; i < 7; ++i) {
        // Gives the dates 20200101 to 20200107. With the new log there are 8 files, of which the
        // new one and the four latest of these stay, so 01 to 03 go. Sorted by name alone,
        // EnergyScene would come before Zoo and be taken for the oldest.
        std::ofstream(folder / ("SceneLoad_Zoo_2020010" + std::to_string(i + 1) + "_120000.log")) << "old";
    }
    loader->LoadScene("EnergyScene");
    RunFrames(40);
    EXPECT_EQ(LogFiles(), 5);
    const auto latest = loader->GetLatestLogPath();
    ASSERT_TRUE(latest);
    EXPECT_TRUE(latest->filename().string().rfind("SceneLoad_EnergyScene_", 0) == 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "SceneLoad_Zoo_20200101_120000.log"));
    EXPECT_TRUE(std::filesystem::exists(folder / "SceneLoad_Zoo_20200107_120000.log"));
}

TEST_F(LoaderFixture, ALogThatCannotBeSavedGivesOneErrorAndTheLoadsGoOn) {
    std::filesystem::remove_all(folder);
    // A plain file at the folder's path makes it impossible to create the folder or to write a log
    // in it.
    std::ofstream(folder) << "a file where the data folder should be";
    LogCapture log;
    for (const char* scene : {"EnergyScene", "SchoolScene", "Greenholm"}) {
        loader->LoadScene(scene);
        RunFrames(40);
        EXPECT_EQ(world.ActiveScene().name, scene);
    }
    // Three loads fail to save but only one error is logged, so a full or missing disk cannot
    // flood the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("[SceneLoad] Failed to save log: ", LogLevel::Error));
    std::ifstream in(folder);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a file where the data folder should be");
    std::filesystem::remove(folder);
}

TEST_F(LoaderFixture, ASceneNameNeverMovesTheLogOutOfItsFolder) {
    loader->LoadScene("../../escape");
    RunFrames(12);
    // The scene name becomes part of the file name, so its slashes and dots must not act as a
    // path. The log is still written, directly in the folder.
    EXPECT_EQ(LogFiles(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path().parent_path() / "escape"));
}

TEST(LoaderDiagnostics, OverlayMetricsRoundHalvesToEven) {
    struct Case {
        float dpi;
        int font, margin, line;
    };
    // The sizes 14, 10 and 18 are scaled by the density over 160, and a density of 0 leaves them
    // as they are. At 200 the factor is 1.25, giving 17.5, 12.5 and 22.5; the even neighbours are
    // 18, 12 and 22, where rounding halves up would give 13 and 23.
    for (const Case& c : {Case{240, 21, 15, 27}, Case{0, 14, 10, 18}, Case{200, 18, 12, 22}}) {
        const auto m = SceneLoadManager::MetricsForDensity(c.dpi);
        EXPECT_EQ(m.fontSize, c.font) << c.dpi;
        EXPECT_EQ(m.margin, c.margin) << c.dpi;
        EXPECT_EQ(m.lineHeight, c.line) << c.dpi;
    }
}

TEST(LoaderDiagnostics, AStuckLoadWarnsTenTimesAndNeverAsSlow) {
    // The load function below blocks until the test releases it, so it must not run on the thread
    // that steps the world.
    World world(World::Options{.seed = 1, .deterministic = false});
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    world.catalog().Add({"Stuck",
                         [&](LoadProgress&) {
                             std::unique_lock lock(m);
                             cv.wait(lock, [&] { return release; });
                             return std::shared_ptr<void>();
                         },
                         nullptr});
    auto& l = world.CreateObject("Loader").AddComponent<SceneLoadManager>();
    const auto folder = FreshFolder("stuck");
    l.persistentDataPath = folder;
    l.LoadScene("Stuck");
    for (int i = 0; i < 300; ++i) world.Step(0.25f);  // 75 seconds without progress
    // One long frame of 1000 ms, to bring out the spike line.
    world.Step(1.0f);
    {
        std::lock_guard lock(m);
        // Set under the mutex, so the waiting thread cannot miss the change between its check and
        // its sleep.
        release = true;
    }
    cv.notify_all();
    const std::string& log = l.logText();
    int stuck = 0;
    for (size_t at = log.find("Progress STUCK"); at != std::string::npos; at = log.find("Progress STUCK", at + 1))
        ++stuck;
    // The warnings stop at ten although the load stands still for 75 seconds.
    EXPECT_EQ(stuck, 10);
    EXPECT_EQ(log.find("SLOW LOAD"), std::string::npos);
    EXPECT_NE(log.find("🔴 FRAME SPIKE: 1000ms"), std::string::npos);
    // Gives the released thread up to ten pauses of 10 ms to return, with a frame after each so
    // that the loader can finish its load.
    for (int i = 0; i < 10 && l.isLoading(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        world.Step(0.02f);
    }
    std::filesystem::remove_all(folder);
}

TEST(SceneObjectOpener, SwitchesItsObjectsOnAtTheFourthFrameEndAfterItStarts) {
    World world;
    GameObject& first = world.CreateObject("First");
    GameObject& second = world.CreateObject("Second");
    GameObject& gone = world.CreateObject("Gone");
    for (GameObject* o : {&first, &second, &gone}) o->SetActive(false);
    auto& opener = world.CreateObject("Opener").AddComponent<SceneObjectOpener>();
    // The list holds an empty reference and an object destroyed before the first frame. Both must
    // be skipped without keeping the last entry from being switched on.
    opener.LoadableObjects = {first, Ref<GameObject>(), gone, second};
    world.Destroy(gone);
    for (int frame = 1; frame <= 3; ++frame) {
        world.Step(0.02f);
        EXPECT_FALSE(first.activeSelf()) << "frame " << frame;
        EXPECT_FALSE(second.activeSelf()) << "frame " << frame;
    }
    world.Step(0.02f);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
}
