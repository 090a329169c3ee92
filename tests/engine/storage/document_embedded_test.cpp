// What only the embedded database promises: exact kinds and field order, a file that lasts, damaged and unwritable
// files, and queries that come from an index at the size of a big classroom's history.
#include "engine/storage/document_embedded.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "temp_dir.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

// Catches the end of one operation. The callback from Done() holds a pointer to this object, so
// the object must neither move nor go out of scope before the delivery.
template <class T>
struct Got {
    int calls = 0;
    TaskResult<T> result;
    DocumentDatabase::Done<T> Done() {
        return [this](TaskResult<T> r) {
            ++calls;
            result = std::move(r);
        };
    }
};

// Waits for everything outstanding on the database, so callbacks of earlier operations run here
// too. A missing document also completes; callers have to look at `exists`.
Document Read(DocumentDatabase& db, const std::string& id) {
    Got<Document> got;
    db.Get("User_Score", id, got.Done());
    db.WaitAndDeliver();
    EXPECT_TRUE(got.result.Completed()) << got.result.error;
    return got.result.value;
}

// Reports failure by its result and raises no test failure itself, so a caller can count the
// writes that went through.
bool Write(DocumentDatabase& db, const std::string& id, DocumentFields fields) {
    Got<NoValue> got;
    db.Set("User_Score", id, std::move(fields), got.Done());
    db.WaitAndDeliver();
    return got.result.Completed();
}

class EmbeddedFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the name of the running test, which keeps the tests of this fixture
        // out of each other's files.
        dir = filiz_test::OwnTempPath("documents-" +
                                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        // The "data" folder is not created here, so opening the database has to create it unless a
        // test does so first.
        file = dir / "data" / "documents.sqlite";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST(EmbeddedDocumentDatabase, KeepsKindsAndTheOrderOfFields) {
    auto db = EmbeddedDocumentDatabase::InMemory();
    ASSERT_TRUE(Write(*db, "Ali", {{"Zeta", std::int64_t{3}}, {"Alpha", 3.0}, {"Mid", true}}));
    Got<NoValue> update;
    db->Update("User_Score", "Ali", {{"Alpha", std::int64_t{4}}, {"New", "x"}}, update.Done());
    db->WaitAndDeliver();
    ASSERT_TRUE(update.result.Completed()) << update.result.error;

    const DocumentFields expected = {
        {"Zeta", std::int64_t{3}}, {"Alpha", std::int64_t{4}}, {"Mid", true}, {"New", std::string("x")}};
    // Order matters in this comparison: Alpha keeps its second place although its value changed
    // from the double 3.0 to the integer 4, and New goes to the end.
    EXPECT_EQ(Read(*db, "Ali").fields, expected);
}

TEST(EmbeddedDocumentDatabase, EndsComeOnlyThroughDeliveryAndInOrder) {
    auto db = EmbeddedDocumentDatabase::InMemory();
    std::vector<std::string> order;
    // The slash makes this id invalid. Even such an early refusal must wait for delivery and keep
    // its place ahead of the later operations.
    db->Set("User_Score", "a/b", {},
            [&](TaskResult<NoValue> r) { order.push_back(r.Completed() ? "set?" : "refused"); });
    db->Set("User_Score", "Ece", {{"FinishTime", 1.0}}, [&](TaskResult<NoValue>) { order.push_back("set"); });
    db->Get("User_Score", "Ece", [&](TaskResult<Document> r) {
        order.push_back(r.value.exists ? "found" : "missing");
        // An operation issued from a `done` ends in a later delivery, not inside this one.
        db->Count("User_Score", [&](TaskResult<std::size_t> c) { order.push_back(std::to_string(c.value)); });
    });
    // No callback may run inside the call that issues the operation.
    EXPECT_TRUE(order.empty());
    db->WaitAndDeliver();
    EXPECT_EQ(order, (std::vector<std::string>{"refused", "set", "found"}));
    db->WaitAndDeliver();
    // The count is 1 because the refused write stored nothing and only Ece is there.
    EXPECT_EQ(order.back(), "1");
}

TEST_F(EmbeddedFile, RecordsOutliveTheDatabaseEvenWhenItClosesWithWritesUnfinished) {
    {
        auto db = EmbeddedDocumentDatabase::Open(file);
        EXPECT_TRUE(db->IsPersistent());
        // Nobody waits for this write. The database is destroyed at the end of the block, and its
        // closing has to finish what was queued.
        db->Set("User_Score", "Çağrı", {{"Username", "Çağrı"}, {"FinishTime", 55.5}}, [](TaskResult<NoValue>) {});
        // Closed at once: the write still reaches the file, and its `done` is dropped.
    }
    auto again = EmbeddedDocumentDatabase::Open(file);
    const Document d = Read(*again, "Çağrı");
    EXPECT_TRUE(d.exists);
    EXPECT_EQ(AsNumber(*FindField(d.fields, "FinishTime")), 55.5);
}

TEST_F(EmbeddedFile, ADamagedFileIsKeptAsideAndANewOneBegun) {
    fs::create_directories(file.parent_path());
    // 8192 bytes of 'x' are no database, though the file exists and can be read.
    std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
    LogCapture log;
    auto db = EmbeddedDocumentDatabase::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Warning));
    // The old bytes are moved aside, not deleted, and the new file takes over the original path.
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
    EXPECT_TRUE(db->IsPersistent());
    EXPECT_TRUE(Write(*db, "Ali", {{"FinishTime", 1.0}}));
    EXPECT_TRUE(Read(*db, "Ali").exists);
}

TEST_F(EmbeddedFile, AFileThatCannotBeWrittenGivesOneWarningAndTheRecordsGoOnInMemory) {
    fs::create_directories(dir);
    // "data" is now a plain file, so data/documents.sqlite can neither be found nor created.
    std::ofstream(dir / "data") << "a file where the folder should be";
    LogCapture log;
    auto db = EmbeddedDocumentDatabase::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(db->IsPersistent());
    EXPECT_TRUE(Write(*db, "Ali", {{"FinishTime", 1.0}}));
    EXPECT_TRUE(Read(*db, "Ali").exists);
    // Still one: the reads and writes that follow do not repeat the warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(EmbeddedFile, WhenTheFileFailsInPlayTheRecordsGoOnInMemoryWithNoneLost) {
    auto db = EmbeddedDocumentDatabase::Open(file);
    ASSERT_TRUE(Write(*db, "Before", {{"FinishTime", 7.0}}));
    // The file may grow no further: the next writes fail at the disk, as on a full one.
    std::signal(SIGXFSZ, SIG_IGN);
    // Going past the limit raises SIGXFSZ, which would end the process by default. With the signal
    // ignored, the write returns an error that the database can handle.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // Just the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    tight.rlim_cur = 96 * 1024;
    setrlimit(RLIMIT_FSIZE, &tight);
    LogCapture log;
    int written = 0;
    // Forty records of 16 KiB make 640 KiB, far beyond the 96 KiB allowed, so the loop should end
    // early, once the database has left its file. The write that meets the failure has to succeed
    // as well, now in memory.
    for (int i = 0; i < 40 && db->IsPersistent(); ++i)
        written += Write(*db, "Big" + std::to_string(i), {{"Username", std::string(16 * 1024, 'a')}}) ? 1 : 0;
    // Noted now and asserted only after the limit is lifted, because a failed ASSERT would skip
    // the restoring line.
    const bool movedToMemory = !db->IsPersistent();
    ASSERT_TRUE(Write(*db, "After", {{"FinishTime", 9.0}}));
    setrlimit(RLIMIT_FSIZE, &old);

    ASSERT_TRUE(movedToMemory);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("cannot save", LogLevel::Warning));
    EXPECT_TRUE(Read(*db, "Before").exists);
    EXPECT_TRUE(Read(*db, "After").exists);
    // Each write that was reported as completed has to be readable, whether it first went to the
    // file or to memory.
    for (int i = 0; i < written; ++i) EXPECT_TRUE(Read(*db, "Big" + std::to_string(i)).exists) << i;
    Got<std::size_t> count;
    db->Count("User_Score", count.Done());
    db->WaitAndDeliver();
    // The two extra records are "Before" and "After".
    EXPECT_EQ(count.result.value, static_cast<std::size_t>(written) + 2);
}

TEST_F(EmbeddedFile, TopTenRankAndCountComeFromAnIndexAtAHundredThousandRecords) {
    auto db = EmbeddedDocumentDatabase::Open(file);
    constexpr int kRecords = 100000;
    int written = 0;
    // 7919 and 100000 share no factor, so the times take each value from 0.0 to 9999.9 exactly
    // once, in mixed order. The largest product, 99999 * 7919, is about 792 million and fits an
    // int.
    for (int i = 0; i < kRecords; ++i) {
        const std::string id = "player-" + std::to_string(i);
        db->Set("User_Score", id,
                {{"Username", id},
                 {"FinishTime", static_cast<double>((i * 7919) % kRecords) / 10.0},
                 {"WrongCount", std::int64_t{i % 13}}},
                [&](TaskResult<NoValue> r) { written += r.Completed() ? 1 : 0; });
    }
    // One wait covers all the queued writes; `written` is complete only after it.
    db->WaitAndDeliver();
    ASSERT_EQ(written, kRecords);

    // A scan of the table or a sort in a temporary tree would cost in proportion to the records.
    for (const char* operation : {"TopDescending", "CountGreaterThan", "Count"}) {
        const std::vector<std::string> plan = db->QueryPlan(operation);
        ASSERT_FALSE(plan.empty()) << operation;
        // In SQLite's plans, SCAN means walking through a table or index, and TEMP B-TREE means
        // sorting the results on the side.
        EXPECT_THAT(plan, Each(AllOf(Not(HasSubstr("SCAN")), Not(HasSubstr("TEMP B-TREE"))))) << operation;
        EXPECT_THAT(plan, Contains(AnyOf(HasSubstr("INDEX fields_by_number"), HasSubstr("PRIMARY KEY (collection=?)"))))
            << operation;
    }

    Got<std::vector<Document>> top;
    Got<std::size_t> above, count;
    db->TopDescending("User_Score", "FinishTime", 10, top.Done());
    db->CountGreaterThan("User_Score", "FinishTime", 9999.0, above.Done());
    db->Count("User_Score", count.Done());
    db->WaitAndDeliver();
    ASSERT_EQ(top.result.value.size(), 10u);
    EXPECT_EQ(AsNumber(*FindField(top.result.value[0].fields, "FinishTime")), 9999.9);
    // The values above 9999.0 are 9999.1 to 9999.9, which makes nine; 9999.0 itself is not
    // counted.
    EXPECT_EQ(above.result.value, 9u);
    EXPECT_EQ(count.result.value, static_cast<std::size_t>(kRecords));
}

TEST(EmbeddedDocumentDatabase, TheWorldDeliversEndsAtTheStartOfAFrame) {
    // The installed database is shared state that the world reaches without being handed it, so it
    // has to be in place before the step.
    Documents::Install(EmbeddedDocumentDatabase::InMemory());
    World world;  // deterministic: an operation begun before a frame has ended by its start
    int calls = 0;
    Documents::Current().Set("User_Score", "Ali", {{"FinishTime", 2.0}}, [&](TaskResult<NoValue> r) {
        EXPECT_TRUE(r.Completed());
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    world.Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
    // A second frame must not deliver the same end again.
    world.Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
    // Uninstalls the shared database, so that later tests in this process do not find its records.
    Documents::Install(nullptr);
}

}  // namespace
