/*
 * Tests the key-value store on real files, and the process-wide Prefs that hands one out. The
 * fixture gives each test its own folder, and most tests write through one store, then open the
 * same file again to see what really reached the disk. Damaged and unwritable files are made by
 * hand, with the log captured to count the warnings.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "temp_dir.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running at the same time do not share a
        // file.
        dir = filiz_test::OwnTempPath("store-" +
                                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that crashed before TearDown may have left.
        fs::remove_all(dir);
        // The "saves" folder is not created here, so opening the store has to make it.
        file = dir / "saves" / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    static void Write(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before a store opens it.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir, file;
};

}  // namespace

TEST_F(StoreFile, ValuesOutliveTheStoreAndKeepTheirType) {
    {
        // The block closes this store before the file is opened again, so the values below come
        // from the file.
        auto store = KeyValueStore::Open(file);
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("score", 120);
        store->SetFloat("volume", 0.75f);
        store->SetString("nickname", "Çağrı");
        store->SetString("gone", "x");
        store->SetInt("score", 130);  // replaces
        store->DeleteKey("gone");
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetInt("score"), 130);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.75f);
    EXPECT_EQ(store->GetString("nickname"), "Çağrı");
    EXPECT_FALSE(store->HasKey("gone"));
    // Another type, or no key at all, reads as the default.
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    EXPECT_EQ(store->GetString("score", "none"), "none");
    EXPECT_FLOAT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("score"));
    // Opened while the first store is still open, which shows that DeleteAll reached the file and
    // not just that store's memory.
    EXPECT_FALSE(KeyValueStore::Open(file)->HasKey("nickname"));
}

TEST_F(StoreFile, AWriteSurvivesTheGameBeingKilledRightAfterIt) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Leaves without closing anything, as a killed process does.
        auto store = KeyValueStore::Open(file);
        store->SetInt("score", 42);
        store->SetString("nickname", "Ece");
        // _exit runs no destructors, so the store is never closed, and it keeps the child from
        // going on with the parent's tests. The exit code carries the result, since a failed
        // expectation in the child would not reach the parent.
        _exit(store->IsPersistent() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WIFEXITED is checked first because the exit status means nothing if a signal ended the
    // child.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetInt("score"), 42);
    EXPECT_EQ(store->GetString("nickname"), "Ece");
}

TEST_F(StoreFile, ADamagedFileIsSetAsideAndANewOneBegun) {
    const std::string junk(4096, 'x');
    Write(file, junk);
    LogCapture log;
    {
        auto store = KeyValueStore::Open(file);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("score"));
        store->SetInt("score", 5);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Warning));
    // The suffix is added to a temporary copy of the path, giving "prefs.db.damaged" and leaving
    // `file` as it was.
    EXPECT_EQ(Read(fs::path(file) += ".damaged"), junk) << "kept, not deleted";
    EXPECT_EQ(KeyValueStore::Open(file)->GetInt("score"), 5);

    // A second damaged file does not take the place of the first one set aside.
    Write(file, "not a database either, and long enough to look like one's header at a glance");
    (void)KeyValueStore::Open(file);
    EXPECT_EQ(Read(fs::path(file) += ".damaged"), junk);
    EXPECT_TRUE(fs::exists(fs::path(file) += ".damaged-2"));
}

TEST_F(StoreFile, AStoreThatCannotBeWrittenWarnsAndPlaysOnFromMemory) {
    // A folder that is a file stops even root from writing there.
    Write(dir / "blocked", "");
    LogCapture log;
    auto store = KeyValueStore::Open(dir / "blocked" / "prefs.db");
    // Opening still gives a usable store, so callers need no null check; only IsPersistent tells
    // the difference.
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    store->SetInt("score", 3);
    store->SetString("nickname", "Ece");
    EXPECT_EQ(store->GetInt("score"), 3);
    EXPECT_EQ(store->GetString("nickname"), "Ece");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning, not one per write";
}

// Prefs is shared by the whole process, so this test expects that no earlier one left a store
// installed. The values 1 and 2 tell the first store from the installed one.
TEST(Prefs, AFreshInMemoryStoreUntilTheAppInstallsOne) {
    Prefs::Current().SetInt("a", 1);
    EXPECT_FALSE(Prefs::Current().IsPersistent());
    auto store = KeyValueStore::InMemory();
    store->SetInt("a", 2);
    Prefs::Install(std::move(store));
    EXPECT_EQ(Prefs::Current().GetInt("a"), 2);
    // Installing null goes back to an empty store in memory, which also leaves nothing behind for
    // later tests.
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::Current().HasKey("a"));
}
