// What the game keeps on the disk survives being killed while it saves, a full disk, a folder that cannot be
// written and a damaged file: each gives one warning, the game goes on, and nothing saved is destroyed.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "engine/storage/document_embedded.h"
#include "engine/storage/key_value_store.h"
#include "scratch_disk.h"
#include "temp_dir.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using filiz_test::ScratchDisk;

// The n-th value saved: long enough to span several pages, and telling of its own number, so that a torn or mixed
// value shows itself.
std::string Pattern(int n) {
    const size_t length = 100 + static_cast<size_t>(n * 977 % 9000);
    return std::to_string(n) + "|" + std::string(length, static_cast<char>('a' + n % 26)) + "|end";
}

// The number of a whole value; none for anything else.
std::optional<int> NumberOf(const std::string& text) {
    const size_t bar = text.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const int n = std::stoi(text.substr(0, bar));
    return text == Pattern(n) ? std::optional<int>(n) : std::nullopt;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under `folder` with its bytes.
std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) files[e.path()] = ReadFile(e.path());
    return files;
}

template <class T>
TaskResult<T> Await(DocumentDatabase& db, const std::function<void(DocumentDatabase::Done<T>)>& issue) {
    TaskResult<T> got;
    DocumentDatabase::Done<T> done = [&got](TaskResult<T> r) { got = std::move(r); };
    issue(done);
    db.WaitAndDeliver();
    return got;
}

bool SetRecord(DocumentDatabase& db, int n) {
    const TaskResult<NoValue> r = Await<NoValue>(db, [&](DocumentDatabase::Done<NoValue> done) {
        db.Set("User_Score", "Ece", {{"Username", Pattern(n)}, {"WrongCount", std::int64_t{n}}}, std::move(done));
    });
    return r.Completed();
}

// The record's number when it is whole and its fields agree; -1 when there is none.
std::optional<int> ReadRecord(DocumentDatabase& db) {
    const TaskResult<Document> r = Await<Document>(
        db, [&](DocumentDatabase::Done<Document> done) { db.Get("User_Score", "Ece", std::move(done)); });
    if (!r.Completed()) return std::nullopt;
    if (!r.value.exists) return -1;
    const DocumentValue* name = FindField(r.value.fields, "Username");
    const DocumentValue* wrong = FindField(r.value.fields, "WrongCount");
    if (!name || !wrong) return std::nullopt;
    const std::optional<int> n = NumberOf(AsText(*name));
    if (!n || AsNumber(*wrong) != static_cast<double>(*n)) return std::nullopt;
    return n;
}

// One way of saving: `save` keeps the n-th value, `read` gives back the number kept (-1 for none yet), or none
// when what it finds is broken.
struct Saver {
    const char* name;
    const char* fileName;
    std::function<void(const fs::path&, int from, const std::function<void(int)>& saved)> saveFrom;
    std::function<std::optional<int>(const fs::path&)> read;
};

const Saver kSavers[] = {
    {"preferences", "store.sqlite",
     [](const fs::path& file, int from, const std::function<void(int)>& saved) {
         auto store = KeyValueStore::Open(file);
         for (int n = from;; ++n) {
             store->SetString("progress", Pattern(n));
             if (!store->IsPersistent()) return;
             saved(n);
         }
     },
     [](const fs::path& file) -> std::optional<int> {
         auto store = KeyValueStore::Open(file);
         if (!store->IsPersistent()) return std::nullopt;
         if (!store->HasKey("progress")) return -1;
         return NumberOf(store->GetString("progress"));
     }},
    {"document store", "documents.sqlite",
     [](const fs::path& file, int from, const std::function<void(int)>& saved) {
         auto db = EmbeddedDocumentDatabase::Open(file);
         for (int n = from; SetRecord(*db, n) && db->IsPersistent(); ++n) saved(n);
     },
     [](const fs::path& file) -> std::optional<int> {
         auto db = EmbeddedDocumentDatabase::Open(file);
         if (!db->IsPersistent()) return std::nullopt;
         return ReadRecord(*db);
     }},
    {"whole file", "log.txt",
     [](const fs::path& file, int from, const std::function<void(int)>& saved) {
         for (int n = from; !WriteFileAtomically(file, Pattern(n)); ++n) saved(n);
     },
     [](const fs::path& file) -> std::optional<int> {
         if (!fs::exists(file)) return -1;
         return NumberOf(ReadFile(file));
     }},
};

}  // namespace

// A child saves one value after another and is killed at a random moment, forty times over; each new start must
// find the value last reported saved or the one being saved, whole, and no warning.
TEST(StorageUnderKill, ANewStartFindsTheOldValueOrTheNewOneNeverABrokenOne) {
    std::mt19937 random(20261230);
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        const fs::path dir = filiz_test::OwnTempPath(std::string("kill-") + saver.fileName);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / saver.fileName;
        int kept = -1;
        int killedWhileSaving = 0;
        for (int round = 0; round < 40; ++round) {
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                close(fds[0]);
                saver.saveFrom(file, kept + 1, [&](int n) {
                    if (write(fds[1], &n, sizeof n) != sizeof n) _exit(2);
                });
                _exit(1);  // saving stopped working: the parent sees it as no kill at all
            }
            close(fds[1]);
            // Every other round waits for the first value saved, so that half the kills land while the values are
            // being saved however slowly a busy machine runs the child; the others may come at once, while the
            // store opens. Then a random moment well into the saving.
            int reported = kept, n = 0;
            if (round % 2 == 1 && read(fds[0], &n, sizeof n) == sizeof n) reported = n;
            const int delay = std::uniform_int_distribution<int>(0, 30000)(random);
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving by itself in round " << round;
            while (read(fds[0], &n, sizeof n) == sizeof n) reported = n;
            close(fds[0]);
            killedWhileSaving += reported > kept ? 1 : 0;

            LogCapture log;
            const std::optional<int> found = saver.read(file);
            ASSERT_TRUE(found.has_value()) << "a broken value after round " << round;
            EXPECT_TRUE(*found == reported || *found == reported + 1)
                << "round " << round << ": found " << *found << ", last reported " << reported;
            EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Entries().front().text;
            kept = *found;
        }
        EXPECT_GE(killedWhileSaving, 20) << "half the kills must land while values are being saved";
        EXPECT_GE(kept, 19);
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
        fs::remove_all(dir);
    }
}

namespace {

// One of the ways the data folder goes wrong, set up under `dir`, where the store's file is `file`; the store was
// already given score 35 and the record of Ece where the case lets it be.
struct Fault {
    const char* name;
    size_t diskBytes;  // 0: no scratch disk
    std::function<void(const fs::path& dir, const fs::path& file, ScratchDisk* disk)> make;
    bool oldValuesReadable;  // what was saved is still read, rather than kept aside or out of reach
};

void SaveSome(const fs::path& file) {
    KeyValueStore::Open(file)->SetInt("score", 35);
    auto db = EmbeddedDocumentDatabase::Open(fs::path(file).replace_filename("documents.sqlite"));
    SetRecord(*db, 35);
}

const Fault kFaults[] = {
    {"a full disk", 256 * 1024,
     [](const fs::path&, const fs::path& file, ScratchDisk* disk) {
         ASSERT_TRUE(disk && disk->Mounted());
         SaveSome(file);
         // Fill what is left of the small disk, so that the next save has no room; never more than its size.
         std::ofstream filler(file.parent_path() / "filler", std::ios::binary);
         const std::string block(4096, 'f');
         for (size_t written = 0; written < disk->Bytes() && filler.write(block.data(), block.size());)
             written += block.size();
     },
     true},
    {"a read-only data folder", 256 * 1024,
     [](const fs::path&, const fs::path& file, ScratchDisk* disk) {
         SaveSome(file);
         ASSERT_TRUE(disk->MakeReadOnly());
     },
     true},
    {"a file where the data folder should be", 0,
     [](const fs::path& dir, const fs::path&, ScratchDisk*) {
         fs::create_directories(dir);
         std::ofstream(dir / "data") << "the folder's name is taken";
     },
     false},
    {"garbage in the store's files", 0,
     [](const fs::path&, const fs::path& file, ScratchDisk*) {
         fs::create_directories(file.parent_path());
         std::string junk(8192, '\0');
         for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + 13) % 256);
         std::ofstream(file, std::ios::binary) << junk;
         std::ofstream(fs::path(file).replace_filename("documents.sqlite"), std::ios::binary) << junk;
     },
     false},
};

}  // namespace

TEST(StorageFaults, EachGivesOneWarningPlaysOnAndDestroysNothing) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        const fs::path dir = filiz_test::OwnTempPath("faults");
        fs::remove_all(dir);
        std::optional<ScratchDisk> disk;
        if (fault.diskBytes) {
            if (!ScratchDisk::Available()) {
                ADD_FAILURE() << "no private mounts here, so this case cannot be set up";
                continue;
            }
            disk.emplace(dir / "data", fault.diskBytes);
            ASSERT_TRUE(disk->Mounted());
        }
        const fs::path file = dir / "data" / "store.sqlite";
        const fs::path documents = dir / "data" / "documents.sqlite";
        fault.make(dir, file, disk ? &*disk : nullptr);
        const std::map<fs::path, std::string> before = Snapshot(dir);

        {
            LogCapture log;
            auto store = KeyValueStore::Open(file);
            for (int i = 0; i < 20; ++i) store->SetString("progress", Pattern(i));
            store->SetInt("level", 2);
            EXPECT_EQ(store->GetString("progress"), Pattern(19)) << "the game goes on with what it was given";
            EXPECT_EQ(store->GetInt("level"), 2);
            EXPECT_EQ(store->GetInt("score", -1), fault.oldValuesReadable ? 35 : -1);
            EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "preferences: one warning, not one per save";
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
        {
            LogCapture log;
            auto db = EmbeddedDocumentDatabase::Open(documents);
            for (int i = 0; i < 20; ++i) EXPECT_TRUE(SetRecord(*db, 100 + i));
            EXPECT_EQ(ReadRecord(*db), 119);
            EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "records: one warning, not one per save";
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }

        // Nothing that was there is gone or changed; a damaged file is only moved aside, whole.
        const std::map<fs::path, std::string> after = Snapshot(dir);
        for (const auto& [path, bytes] : before) {
            if (path.filename() == "filler") continue;
            fs::path aside = path;
            aside += ".damaged";
            auto same = after.count(aside) ? after.find(aside) : after.find(path);
            ASSERT_NE(same, after.end()) << path << " is gone";
            if (path.extension() == ".sqlite" && fault.oldValuesReadable) continue;  // its log may be folded in
            EXPECT_TRUE(same->second == bytes) << path << " was changed";
        }
        if (fault.oldValuesReadable) {
            // A new start still finds what was saved before the fault.
            LogCapture log;
            EXPECT_EQ(KeyValueStore::Open(file)->GetInt("score", -1), 35);
            auto db = EmbeddedDocumentDatabase::Open(documents);
            EXPECT_EQ(ReadRecord(*db), 35);
        }
        disk.reset();
        fs::remove_all(dir);
    }
}

TEST(StorageFaults, AWholeFileThatCannotBeWrittenIsLeftAsItWasWithNoTemporaryBeside) {
    const fs::path dir = filiz_test::OwnTempPath("whole-file");
    fs::remove_all(dir);
    ASSERT_TRUE(ScratchDisk::Available());
    {
        ScratchDisk disk(dir, 64 * 1024);
        ASSERT_TRUE(disk.Mounted());
        const fs::path file = dir / "SceneLoad_MainScene.log";
        ASSERT_FALSE(WriteFileAtomically(file, "the old log"));
        const std::optional<std::string> tooBig = WriteFileAtomically(file, std::string(256 * 1024, 'x'));
        ASSERT_TRUE(tooBig);
        EXPECT_NE(tooBig->find("No space"), std::string::npos) << *tooBig;
        EXPECT_EQ(ReadFile(file), "the old log");
        EXPECT_TRUE(WriteFileAtomically(dir / "missing" / "a.log", "x")) << "a missing folder is a failure";
        int files = 0;
        for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1) << "no temporary is left behind";
    }
    fs::remove_all(dir);
}
