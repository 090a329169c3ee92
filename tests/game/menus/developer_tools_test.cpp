/*
 * Exercises three in-scene tools: one that rewrites quest flags, the stored score and the play
 * time, one that logs the enabled cameras, and one that writes a picture to disk as a PNG. The
 * reset tests share a fixture whose quests come from QuestAssets rather than from its World, so
 * their flags must be cleared after each test. Results are read back through quest flags, Prefs
 * and captured log lines. The camera and picture tools are not called directly; stepping the world
 * once makes them run.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/core/play_time.h"
#include "game/menus/camera_finder.h"
#include "game/menus/mission_reset_tool.h"
#include "game/menus/texture_to_png.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_scene.h"

using namespace engine;
using namespace filiz;

namespace {

struct ResetTool : ::testing::Test {
    World world;
    MissionResetTool* tool = nullptr;
    QuestISO& first = QuestAssets::Quest("home.fruit");
    QuestISO& second = QuestAssets::Quest("home.tap");
    QuestISO& third = QuestAssets::Quest("home.bath");
    TimeHolderISO time;

    void SetUp() override {
        // Runs before the score is stored, because the SetInt below and StoredScore() both go
        // through Prefs::Current().
        Prefs::Install(nullptr);
        tool = &world.CreateObject("Reset").AddComponent<MissionResetTool>();
        // The null entry checks that the tool skips holes in its list. home.fruit stays at the
        // front, so it is the quest a reset should start.
        tool->Quests = {&first, nullptr, &second, &third};
        tool->time = &time;
        time.Time = 321;
        Prefs::Current().SetInt(GameManager::kScoreKey, 75);
        // The three quests start in different states (completed, active, both), so a reset that
        // clears just one of the two flags leaves a trace.
        first.isCompleted = true;
        second.isActive = true;
        third.isActive = third.isCompleted = true;
    }
    void TearDown() override { QuestAssets::ClearAllFlags(); }
    // The default of -1 tells a missing key from a stored 0, so a test expecting 0 proves that the
    // value was written and not merely erased.
    int StoredScore() { return Prefs::Current().GetInt(GameManager::kScoreKey, -1); }
};

TEST_F(ResetTool, ResetQuestsLeavesOnlyTheFirstQuestRunning) {
    tool->ResetQuests();
    EXPECT_TRUE(first.isActive);
    EXPECT_FALSE(first.isCompleted);
    for (const QuestISO* q : {&second, &third}) EXPECT_FALSE(q->isActive || q->isCompleted);
    EXPECT_EQ(StoredScore(), 75) << "the score is another step";
    EXPECT_EQ(time.Time, 321);
}

// ForceRest differs from ResetQuests in starting no quest at all. The first keeper is created
// before the reset and has already read 75 into its own Score, so the change in Prefs does not
// reach it.
TEST_F(ResetTool, ForceRestClearsEveryQuestAndTheStoredScoreButNotThePlayTime) {
    auto& running = world.CreateObject("Running keeper").AddComponent<GameManager>();
    EXPECT_EQ(running.Score, 75);
    tool->ForceRest();
    for (const QuestISO* q : {&first, &second, &third}) EXPECT_FALSE(q->isActive || q->isCompleted);
    EXPECT_EQ(StoredScore(), 0);
    EXPECT_EQ(time.Time, 321);
    EXPECT_EQ(running.Score, 75) << "a keeper already running keeps its score";
    // A second world gives a keeper that starts after the reset and takes its score from the
    // stored value.
    World next;
    EXPECT_EQ(next.CreateObject("Next keeper").AddComponent<GameManager>().Score, 0) << "the next one reads 0";
}

// Combines the other steps: home.fruit runs as after ResetQuests, the stored score drops from 75
// to 0, and the play time goes from 321 to 0.
TEST_F(ResetTool, ResetAllAlsoZeroesThePlayTime) {
    LogCapture log;
    tool->ResetAll();
    EXPECT_TRUE(first.isActive);
    EXPECT_EQ(StoredScore(), 0);
    EXPECT_EQ(time.Time, 0);
    EXPECT_TRUE(log.Contains("All missions and scores have been reset.", LogLevel::Info));
}

// With nothing in the list there is no first quest to start, so both calls must return with the
// flags exactly as SetUp left them.
TEST_F(ResetTool, AnEmptyListChangesNoQuest) {
    tool->Quests.clear();
    tool->ResetQuests();
    tool->ForceRest();
    EXPECT_TRUE(first.isCompleted && second.isActive && third.isActive && third.isCompleted);
    EXPECT_FALSE(first.isActive);
}

TEST_F(ResetTool, TestQuestsGoToTheQuestManagerAndSayWhich) {
    LogCapture log;
    // SetUp leaves home.tap active. Without this clearing, the isActive check at the end would
    // pass even if StartTestQuests did nothing.
    QuestAssets::ClearAllFlags();
    GameObject& panel = world.CreateObject("Quest panel");
    auto& cards = panel.AddComponent<QuestCanvasController>();
    cards.QuestTemplate = quest_test::CardTemplate("Quest card", false);
    cards.QuestParent = panel.transform();
    world.CreateObject("Info panel").AddComponent<InfoCanvasController>();
    world.CreateObject("Quests").AddComponent<QuestManager>();
    tool->StartTestQuests();
    EXPECT_TRUE(log.Entries().empty()) << "nothing listed";
    // Again a null entry comes first; it must be passed over without ending the loop before
    // home.tap is reached.
    tool->StartQuestTest = {nullptr, &second};
    tool->StartTestQuests();
    EXPECT_TRUE(second.isActive);
    EXPECT_TRUE(QuestManager::Instance->isQuestActive(second));
    EXPECT_TRUE(log.Contains("Quest quest.home.tap has been activated for testing.", LogLevel::Info));
}

TEST(CameraFinderTool, ListsTheEnabledCameras) {
    World world;
    world.CreateObject("Main Camera").AddComponent<Camera>();
    world.CreateObject("Close-up Camera").AddComponent<Camera>().SetEnabled(false);
    world.CreateObject("Tools").AddComponent<CameraFinder>();
    // Capturing starts after the tool is added, so the expected lines have to come from the step
    // and not from the creation of the objects.
    LogCapture log;
    world.Step(0.02f);
    EXPECT_TRUE(log.Contains("[CameraFinder] Sahnedeki kamera sayısı: 1", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Kamera: Main Camera | Aktif: True", LogLevel::Info));
    EXPECT_FALSE(log.Contains("Close-up", LogLevel::Info));
}

TEST(TextureToPngTool, WritesWholePicturesAndReportsWhatItCannotWrite) {
    // The process id keeps test runs going on at the same time out of each other's folder, and
    // remove_all drops leftovers from an earlier process with the same id.
    const auto folder = std::filesystem::temp_directory_path() / ("filiz-png-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Four bytes per pixel: 2 x 1 needs 8 bytes and has them, while the 4 x 4 picture below needs
    // 64 and has 4, so it must be refused.
    const Image whole{2, 1, {255, 0, 0, 255, 0, 255, 0, 128}};
    const Image torn{4, 4, {1, 2, 3, 4}};
    struct Case {
        const char* what;
        std::optional<Image> texture;
        std::filesystem::path folder;
        const char* message;
        LogLevel level;
        bool written;
    };
    const Case cases[] = {
        {"a picture", whole, folder, "PNG dosyası kaydedildi: ", LogLevel::Info, true},
        {"none", std::nullopt, folder, "Texture boş, PNG'ye çevrilemiyor!", LogLevel::Error, false},
        {"a short pixel buffer", torn, folder, "cannot be encoded", LogLevel::Error, false},
        {"a missing folder", whole, folder / "gone", "Cannot write the picture", LogLevel::Error, false},
    };
    for (const Case& c : cases) {
        World world;
        auto& tool = world.CreateObject("Tools").AddComponent<TextureToPNG>();
        tool.texture = c.texture;
        tool.dataFolder = c.folder;
        const std::filesystem::path path = c.folder / "SavedImage.png";
        EXPECT_EQ(tool.TargetPath(), path);
        // The first three rows share a folder, so the file saved by the first row would otherwise
        // make the next two look as if they had written one.
        std::filesystem::remove(path);
        LogCapture log;
        world.Step(0.02f);
        EXPECT_TRUE(log.Contains(c.message, c.level)) << c.what;
        EXPECT_EQ(std::filesystem::exists(path), c.written) << c.what;
        if (c.written) {
            EXPECT_TRUE(log.Contains(path.string(), LogLevel::Info));
            std::ifstream in(path, std::ios::binary);
            char signature[4] = {};
            in.read(signature, 4);
            // A PNG file starts with one non-text byte followed by the letters PNG, hence the
            // comparison from the second byte on.
            EXPECT_EQ(std::string(signature + 1, 3), "PNG");
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
