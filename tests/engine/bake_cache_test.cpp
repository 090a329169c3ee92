/*
 * Tests the on-disk cache of baked data and the hash that makes its keys. The fixture installs the
 * cache on an empty folder of its own and switches it off again afterwards, since the installed
 * folder is shared by all callers of the static BakeCache functions. The tests then write entries,
 * interfere with their files directly and read them back. The rule behind them is that a read
 * gives the whole payload or nothing, so a caller can always bake again after a miss.
 */
#include "engine/core/bake_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "temp_dir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class BakeCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an interrupted earlier run may have left, which would otherwise show up as
        // hits.
        fs::remove_all(folder_);
        BakeCache::Install(folder_);
    }
    void TearDown() override {
        // The cache is switched off before its folder is deleted, so nothing writes there in
        // between.
        BakeCache::Install({});
        fs::remove_all(folder_);
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    const fs::path folder_ = filiz_test::OwnTempPath("bake-cache");
};

TEST_F(BakeCacheTest, AnEntryReadsBackOnlyUnderItsOwnKindAndKey) {
    EXPECT_FALSE(BakeCache::Read("corners", 7));
    // The length is given because the text has a zero byte inside: 7 + 1 + 11 = 19. Built from the
    // bare literal, the string would end after "shading".
    const std::string payload("shading\0with a zero", 19);
    BakeCache::Write("corners", 7, payload);
    EXPECT_EQ(BakeCache::Read("corners", 7), payload);
    EXPECT_FALSE(BakeCache::Read("corners", 8));
    EXPECT_FALSE(BakeCache::Read("paths", 7));
    BakeCache::Write("corners", 7, "");
    // An empty payload is a hit that holds an empty string, not a miss. It also shows that a
    // second write replaces the first.
    EXPECT_EQ(BakeCache::Read("corners", 7), "");
    // Nothing is left beside the entries.
    for (const fs::directory_entry& e : fs::directory_iterator(folder_)) EXPECT_EQ(e.path().extension(), ".bin");
}

TEST_F(BakeCacheTest, ADamagedOrMisplacedEntryReadsAsNoneAndIsReplacedWhenWrittenAgain) {
    const std::string payload(1000, 'x');
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
    };
    const Case cases[] = {
        {"cut short in its payload", [](std::string b) { return b.substr(0, b.size() - 1); }},
        {"cut short in its header", [](std::string b) { return b.substr(0, 20); }},
        {"empty", [](std::string) { return std::string(); }},
        {"one payload byte changed", [](std::string b) { return b.replace(b.size() - 10, 1, "y"); }},
        {"its mark changed", [](std::string b) { return b.replace(0, 1, "G"); }},
        {"bytes after its end", [](std::string b) { return b + "tail"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BakeCache::Write("corners", 1, payload);
        const fs::path file = BakeCache::EntryPath("corners", 1);
        // The damage is applied to the real file's bytes, so each case differs from a good entry
        // in one respect only.
        Put(file, c.damage(Bytes(file)));
        EXPECT_FALSE(BakeCache::Read("corners", 1));
        // A write must replace the bad file and not take its presence to mean that the entry is
        // already there.
        BakeCache::Write("corners", 1, payload);
        EXPECT_EQ(BakeCache::Read("corners", 1), payload);
    }
    // An intact entry under another key's name was made from other inputs.
    BakeCache::Write("corners", 2, payload);
    // The copy is undamaged, so only the key kept with the contents can show that it does not
    // belong under this name.
    fs::copy_file(BakeCache::EntryPath("corners", 2), BakeCache::EntryPath("corners", 3));
    EXPECT_FALSE(BakeCache::Read("corners", 3));
}

TEST_F(BakeCacheTest, WritersSideBySideLeaveOneWholeEntry) {
    std::vector<std::thread> writers;
    for (int w = 0; w < 8; ++w) {
        writers.emplace_back([w] {
            // Each thread fills its payload with its own letter, from 'a' to 'h', so a mixture of
            // two writes can be recognised.
            for (int i = 0; i < 20; ++i) BakeCache::Write("corners", 5, std::string(4096, static_cast<char>('a' + w)));
        });
    }
    for (std::thread& t : writers) t.join();
    const auto read = BakeCache::Read("corners", 5);
    ASSERT_TRUE(read);
    // Checked before front() is used below, which needs a string that is not empty.
    ASSERT_EQ(read->size(), 4096u);
    // Which thread wins is left open; what counts is that all 4096 bytes come from the same one.
    EXPECT_EQ(*read, std::string(4096, read->front()));
}

TEST_F(BakeCacheTest, OffOrUnwritableItOnlyMisses) {
    BakeCache::Install({});
    BakeCache::Write("corners", 1, "x");
    EXPECT_FALSE(BakeCache::Read("corners", 1));
    // A file where the folder should be: nothing can be written, and nothing fails.
    Put(folder_.string() + "-file", "not a folder");
    BakeCache::Install(folder_.string() + "-file");
    BakeCache::Write("corners", 1, "x");
    EXPECT_FALSE(BakeCache::Read("corners", 1));
    // The file lies beside the fixture's folder and not in it, so TearDown would not remove it.
    fs::remove(folder_.string() + "-file");
}

TEST_F(BakeCacheTest, OverItsLimitTheEntriesReadLongestAgoGoFirst) {
    const std::string kib(1024, 'k');
    for (uint64_t key = 0; key < 8; ++key) {
        BakeCache::Write("corners", key, kib);
        // Sets the ages by hand, from 60 minutes for key 0 down to 53 for key 7, so that the order
        // does not hang on how finely the file system keeps time.
        fs::last_write_time(BakeCache::EntryPath("corners", key),
                            fs::file_time_type::clock::now() - std::chrono::minutes(60 - key));
    }
    // Entry 0 is the oldest written, but read just now.
    ASSERT_TRUE(BakeCache::Read("corners", 0));
    // Installing with a limit trims at once. Eight entries of just over 1 KiB exceed 6 KiB, and
    // three quarters of that is 4608 bytes, room for four: 0, 5, 6 and 7.
    BakeCache::Install(folder_, 6 * 1024);
    // Down to three quarters of the limit, so that the next few entries do not trim again.
    EXPECT_TRUE(BakeCache::Read("corners", 0));
    for (uint64_t key = 1; key <= 4; ++key) EXPECT_FALSE(BakeCache::Read("corners", key)) << key;
    for (uint64_t key = 5; key < 8; ++key) EXPECT_TRUE(BakeCache::Read("corners", key)) << key;
}

TEST(ContentHash, TheSameInputsGiveTheSameKeyAndAnyChangeAnother) {
    const std::vector<float> a = {1, 2, 3, 4, 5};
    std::vector<float> b = a;
    const auto key = [](const std::vector<float>& v) {
        return ContentHash().Value(0.5f).Values(std::span<const float>(v)).Digest();
    };
    EXPECT_EQ(key(a), key(b));
    b[4] = 5.0001f;
    EXPECT_NE(key(a), key(b));
    // The shorter list is a prefix of the first one, so the values it still holds are all equal;
    // the missing one alone must change the key.
    b.pop_back();
    EXPECT_NE(key(a), key(b));
    // Trailing zeros still count: the length is part of the key.
    EXPECT_NE(ContentHash().Bytes("\0", 1).Digest(), ContentHash().Bytes("\0\0", 2).Digest());
    // Order counts: the same two values the other way round are a different input.
    EXPECT_NE(ContentHash().Value(1).Value(2).Digest(), ContentHash().Value(2).Value(1).Digest());
    // An empty piece, even one without a pointer, adds nothing (after a piece that leaves bytes pending too).
    EXPECT_EQ(ContentHash().Value(1).Values(std::span<const float>()).Digest(), ContentHash().Value(1).Digest());
    // A null pointer is allowed as long as the size is zero.
    EXPECT_EQ(ContentHash().Bytes(nullptr, 0).Digest(), ContentHash().Digest());
}

}  // namespace
}  // namespace engine
