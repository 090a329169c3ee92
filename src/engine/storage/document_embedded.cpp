#include "engine/storage/document_embedded.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/damaged_file.h"
#include "engine/storage/unwritable_file.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// How a value is kept: its kind, and the value in the column type that fits it. Numbers also go into `number`,
// which the index orders; a NaN has no place there, as in SQLite it reads as NULL.
enum Kind : int { kNull = 0, kBool = 1, kInteger = 2, kDouble = 3, kString = 4 };

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS documents (
    collection TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY (collection, id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS fields (
    collection TEXT NOT NULL, id TEXT NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL,
    kind INTEGER NOT NULL, value, number REAL, PRIMARY KEY (collection, id, name)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS fields_by_number ON fields (collection, name, number DESC, id DESC)
    WHERE number IS NOT NULL;
)";

constexpr const char* kTopSql =
    "SELECT id FROM fields WHERE collection = ?1 AND name = ?2 AND number IS NOT NULL "
    "ORDER BY number DESC, id DESC LIMIT ?3";
constexpr const char* kGreaterSql =
    "SELECT count(*) FROM fields WHERE collection = ?1 AND name = ?2 AND number IS NOT NULL AND number > ?3";
constexpr const char* kCountSql = "SELECT count(*) FROM documents WHERE collection = ?1";

// A failure of the file itself, after which the records can only go on in memory.
bool IsStorageFailure(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_READONLY ||
           primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_CORRUPT ||
           primary == SQLITE_NOTADB || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A fault of the operation itself (a missing document to update), reported as its error text.
struct OperationFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The connection and its prepared statements; lives on the worker thread.
struct Store {
    std::unique_ptr<SQLite::Database> db;

    std::map<const char*, std::unique_ptr<SQLite::Statement>> statements;

    explicit Store(std::unique_ptr<SQLite::Database> database) : db(std::move(database)) {}

    // Each statement is prepared once: preparing cost more than running for the small ones.
    SQLite::Statement& Statement(const char* sql) {
        auto& q = statements[sql];
        if (!q) q = std::make_unique<SQLite::Statement>(*db, sql);
        q->reset();
        q->clearBindings();
        return *q;
    }

    static void Prepare(SQLite::Database& db, bool file) {
        if (file) {
            db.exec("PRAGMA journal_mode = WAL");  // a write is a short append that survives the game being killed
            db.exec("PRAGMA synchronous = NORMAL");
            // A burst of writes in one transaction spilled pages to the log again and again with the default
            // cache of 2 MiB; up to 16 MiB, taken only as needed, writes each page about once.
            db.exec("PRAGMA cache_size = -16384");
            // Each operation's savepoint journals the pages that it changes; in memory rather than in a file.
            db.exec("PRAGMA temp_store = MEMORY");
            SQLite::Statement check(db, "PRAGMA quick_check");
            if (check.executeStep() && check.getColumn(0).getString() != "ok")
                throw SQLite::Exception("the file failed its integrity check", SQLITE_CORRUPT);
        }
        db.exec(kSchema);
        // Every statement once, so that a file of another shape shows itself now and not in play.
        for (const char* sql : {kTopSql, kGreaterSql, kCountSql}) SQLite::Statement probe(db, sql);
    }

    // A read left part way holds its snapshot, which would keep the log from being folded into the file.
    void ResetAll() {
        for (auto& [sql, q] : statements) q->reset();
    }

    bool Exists(const std::string& collection, const std::string& id) {
        SQLite::Statement& q = Statement("SELECT 1 FROM documents WHERE collection = ? AND id = ?");
        q.bind(1, collection);
        q.bind(2, id);
        return q.executeStep();
    }

    static void BindValue(SQLite::Statement& q, int kindAt, const DocumentValue& v) {
        const int valueAt = kindAt + 1, numberAt = kindAt + 2;
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    q.bind(kindAt, kNull);
                    q.bind(valueAt);
                    q.bind(numberAt);
                } else if constexpr (std::is_same_v<T, bool>) {
                    q.bind(kindAt, kBool);
                    q.bind(valueAt, x ? 1 : 0);
                    q.bind(numberAt);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    q.bind(kindAt, kInteger);
                    q.bind(valueAt, static_cast<int64_t>(x));
                    q.bind(numberAt, static_cast<double>(x));
                } else if constexpr (std::is_same_v<T, double>) {
                    q.bind(kindAt, kDouble);
                    if (std::isnan(x)) {
                        q.bind(valueAt);
                        q.bind(numberAt);
                    } else {
                        q.bind(valueAt, x);
                        q.bind(numberAt, x);
                    }
                } else {
                    q.bind(kindAt, kString);
                    q.bind(valueAt, x);
                    q.bind(numberAt);
                }
            },
            v);
    }

    void Set(const std::string& collection, const std::string& id, const DocumentFields& fields) {
        SQLite::Statement& doc = Statement("INSERT OR IGNORE INTO documents (collection, id) VALUES (?, ?)");
        doc.bind(1, collection);
        doc.bind(2, id);
        doc.exec();
        SQLite::Statement& clear = Statement("DELETE FROM fields WHERE collection = ? AND id = ?");
        clear.bind(1, collection);
        clear.bind(2, id);
        clear.exec();
        SQLite::Statement& put = Statement(
            "INSERT OR REPLACE INTO fields (collection, id, name, position, kind, value, number) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)");
        int position = 0;
        for (const auto& [name, value] : fields) {
            put.reset();
            put.bind(1, collection);
            put.bind(2, id);
            put.bind(3, name);
            put.bind(4, position++);
            BindValue(put, 5, value);
            put.exec();
        }
    }

    void Update(const std::string& collection, const std::string& id, const DocumentFields& fields) {
        if (!Exists(collection, id)) throw OperationFault(fmt::format("no document {}/{} to update", collection, id));
        // A field written before keeps its place; a new one goes last.
        SQLite::Statement& put = Statement(
            "INSERT INTO fields (collection, id, name, position, kind, value, number) "
            "VALUES (?1, ?2, ?3, (SELECT IFNULL(MAX(position) + 1, 0) FROM fields "
            "WHERE collection = ?1 AND id = ?2), ?4, ?5, ?6) "
            "ON CONFLICT (collection, id, name) DO UPDATE SET "
            "kind = excluded.kind, value = excluded.value, number = excluded.number");
        for (const auto& [name, value] : fields) {
            put.reset();
            put.bind(1, collection);
            put.bind(2, id);
            put.bind(3, name);
            BindValue(put, 4, value);
            put.exec();
        }
    }

    Document Get(const std::string& collection, const std::string& id) {
        Document d;
        d.id = id;
        d.exists = Exists(collection, id);
        if (!d.exists) return d;
        SQLite::Statement& q =
            Statement("SELECT name, kind, value FROM fields WHERE collection = ? AND id = ? ORDER BY position");
        q.bind(1, collection);
        q.bind(2, id);
        while (q.executeStep()) {
            SQLite::Column v = q.getColumn(2);
            DocumentValue value;
            switch (q.getColumn(1).getInt()) {
                case kBool:
                    value = v.getInt64() != 0;
                    break;
                case kInteger:
                    value = static_cast<std::int64_t>(v.getInt64());
                    break;
                case kDouble:
                    value = v.isNull() ? std::nan("") : v.getDouble();
                    break;
                case kString:
                    value = v.getString();
                    break;
                default:
                    break;
            }
            d.fields.emplace_back(q.getColumn(0).getString(), std::move(value));
        }
        return d;
    }

    std::size_t Count(const std::string& collection) {
        SQLite::Statement& q = Statement(kCountSql);
        q.bind(1, collection);
        q.executeStep();
        return static_cast<std::size_t>(q.getColumn(0).getInt64());
    }

    std::vector<Document> Top(const std::string& collection, const std::string& field, int limit) {
        std::vector<std::string> ids;
        {
            SQLite::Statement& q = Statement(kTopSql);
            q.bind(1, collection);
            q.bind(2, field);
            q.bind(3, limit);
            while (q.executeStep()) ids.push_back(q.getColumn(0).getString());
        }
        std::vector<Document> out;
        out.reserve(ids.size());
        for (const std::string& id : ids) out.push_back(Get(collection, id));
        return out;
    }

    std::size_t GreaterThan(const std::string& collection, const std::string& field, double value) {
        SQLite::Statement& q = Statement(kGreaterSql);
        q.bind(1, collection);
        q.bind(2, field);
        if (std::isnan(value))
            q.bind(3);  // nothing is greater than NaN
        else
            q.bind(3, value);
        q.executeStep();
        return static_cast<std::size_t>(q.getColumn(0).getInt64());
    }

    std::vector<std::string> Plan(const std::string& operation) {
        const char* sql = operation == "TopDescending"      ? kTopSql
                          : operation == "CountGreaterThan" ? kGreaterSql
                          : operation == "Count"            ? kCountSql
                                                            : nullptr;
        if (!sql) return {};
        SQLite::Statement q(*db, std::string("EXPLAIN QUERY PLAN ") + sql);
        std::vector<std::string> lines;
        while (q.executeStep()) lines.push_back(q.getColumn(3).getString());
        return lines;
    }
};

enum class Ran { Done, StorageFailed };

struct Job {
    // Runs the operation into its own result; reports a failure of the file so that the batch can move to memory.
    std::function<Ran(Store&)> work;
    std::function<void()> finish;  // main thread
};

}  // namespace

struct EmbeddedDocumentDatabase::Impl {
    fs::path file;                         // empty in memory
    std::atomic<bool> persistent = false;  // changed by the worker when the file fails
    std::unique_ptr<Store> store;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    std::vector<std::function<void()>> finished;
    std::size_t unfinished = 0;  // issued and not yet in `finished`
    bool stopping = false;
    std::thread worker;

    void Start() {
        worker = std::thread([this] { Work(); });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (worker.joinable()) worker.join();
    }

    void Enqueue(Job job) {
        bool wasEmpty = false;
        {
            std::lock_guard lock(mutex);
            ++unfinished;
            wasEmpty = queue.empty();
            queue.push_back(std::move(job));
        }
        // The worker sleeps only on an empty queue; a burst of writes wakes it once and goes in few commits.
        if (wasEmpty) changed.notify_all();
    }

    // An end known at once (an id refused) still comes through `DeliverFinished`.
    void FinishAtOnce(std::function<void()> finish) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(finish));
    }

    void Work() {
        for (;;) {
            std::deque<Job> batch;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopping || !queue.empty(); });
                if (queue.empty()) return;  // stopping, and everything issued has been done
                batch.swap(queue);
            }
            RunBatch(batch);
            {
                std::lock_guard lock(mutex);
                for (Job& j : batch) finished.push_back(std::move(j.finish));
                unfinished -= batch.size();
            }
            changed.notify_all();
        }
    }

    // Everything queued together goes into one transaction, each operation in a savepoint of its own: a burst of
    // writes costs one commit, and a faulted operation leaves no trace.
    void RunBatch(std::deque<Job>& batch) {
        std::vector<Job*> jobs;
        for (Job& j : batch) jobs.push_back(&j);
        if (RunTogether(jobs)) return;
        // The file failed: the records move to memory and the whole batch runs again there.
        MoveToMemory();
        RunTogether(jobs);
    }

    // Whether the jobs have their ends: false only when the file failed, and then nothing of theirs is kept. In
    // memory a failure runs them again one at a time, so that none is reported done that was rolled back.
    bool RunTogether(const std::vector<Job*>& jobs) {
        bool storageFailed = false;
        try {
            SQLite::Database& db = *store->db;
            db.exec("BEGIN");
            for (Job* j : jobs) {
                db.exec("SAVEPOINT operation");
                if (j->work(*store) == Ran::StorageFailed) {
                    storageFailed = true;
                    break;
                }
                db.exec("RELEASE operation");
            }
            store->ResetAll();
            if (!storageFailed) db.exec("COMMIT");
        } catch (const SQLite::Exception& e) {
            storageFailed = true;
            LastFailure() = e.getErrorStr();
        }
        if (!storageFailed) return true;
        store->ResetAll();
        try {
            store->db->exec("ROLLBACK");
        } catch (const SQLite::Exception&) {
            // Already rolled back by SQLite.
        }
        if (!persistent && jobs.size() > 1) RunAlone(jobs);  // so that each one's end is its own
        return !persistent;
    }

    // In memory, one at a time: a job that still fails at the storage (memory itself ran out) faults alone.
    void RunAlone(const std::vector<Job*>& jobs) {
        for (Job* j : jobs) RunTogether({j});
    }

    static std::string& LastFailure() {
        thread_local std::string text;
        return text;
    }

    // The records read so far go along, and the game goes on with them until it closes.
    void MoveToMemory() {
        auto memory = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        try {
            SQLite::Backup copy(*memory, *store->db);
            copy.executeStep();
        } catch (const SQLite::Exception&) {
            memory = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        }
        Store::Prepare(*memory, false);
        store = std::make_unique<Store>(std::move(memory));
        persistent = false;
        std::string reason = LastFailure();
        std::string where = file.string();
        FinishAtOnce([where, reason] {
            LogWarning("{}: cannot save the players' records ({}); they last until the game closes", where, reason);
        });
    }

    template <class T>
    void Issue(std::function<T(Store&)> op, Done<T> done) {
        auto result = std::make_shared<TaskResult<T>>();
        Job job;
        job.work = [result, op = std::move(op)](Store& s) {
            try {
                result->value = op(s);
                result->outcome = TaskOutcome::RanToCompletion;
                result->error.clear();
                return Ran::Done;
            } catch (const OperationFault& e) {
                result->outcome = TaskOutcome::Faulted;
                result->error = e.what();
            } catch (const SQLite::Exception& e) {
                result->outcome = TaskOutcome::Faulted;
                result->error = e.getErrorStr();
                if (IsStorageFailure(e.getErrorCode())) {
                    LastFailure() = e.getErrorStr();
                    return Ran::StorageFailed;
                }
            } catch (const std::exception& e) {
                result->outcome = TaskOutcome::Faulted;
                result->error = e.what();
            }
            s.db->exec("ROLLBACK TO operation");
            return Ran::Done;
        };
        job.finish = [result, done = std::move(done)] { done(std::move(*result)); };
        Enqueue(std::move(job));
    }

    template <class T>
    void Refuse(std::string error, Done<T> done) {
        FinishAtOnce([error = std::move(error), done = std::move(done)] {
            TaskResult<T> r;
            r.outcome = TaskOutcome::Faulted;
            r.error = error;
            done(std::move(r));
        });
    }

    // Nothing is read or written under an id that could not be one.
    template <class T>
    bool Refused(const std::string& collection, const std::string* id, Done<T>& done) {
        if (const char* fault = InvalidAddress(collection, id)) {
            Refuse<T>(fault, std::move(done));
            return true;
        }
        return false;
    }
};

namespace {

std::unique_ptr<SQLite::Database> OpenFile(const fs::path& file) {
    auto db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    Store::Prepare(*db, true);
    return db;
}

std::unique_ptr<SQLite::Database> OpenMemory() {
    auto db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    Store::Prepare(*db, false);
    return db;
}

// Throws when `from` is not a database of ours, so that nothing foreign is taken for records.
std::unique_ptr<SQLite::Database> CopyIntoMemory(SQLite::Database& from) {
    auto db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Backup copy(*db, from);
    copy.executeStep();
    Store::Prepare(*db, false);
    return db;
}

}  // namespace

EmbeddedDocumentDatabase::EmbeddedDocumentDatabase(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    impl_->Start();
}

EmbeddedDocumentDatabase::~EmbeddedDocumentDatabase() {
    impl_->Stop();
}

std::unique_ptr<EmbeddedDocumentDatabase> EmbeddedDocumentDatabase::InMemory() {
    auto impl = std::make_unique<Impl>();
    impl->store = std::make_unique<Store>(OpenMemory());
    return std::unique_ptr<EmbeddedDocumentDatabase>(new EmbeddedDocumentDatabase(std::move(impl)));
}

std::unique_ptr<EmbeddedDocumentDatabase> EmbeddedDocumentDatabase::Open(const fs::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    auto inMemory = [&] {
        impl->store = std::make_unique<Store>(OpenMemory());
        impl->persistent = false;
    };
    try {
        impl->store = std::make_unique<Store>(OpenFile(file));
        impl->persistent = true;
    } catch (const SQLite::Exception& first) {
        bool begun = false;
        if (IsDamagedFileCode(first.getErrorCode()) && fs::exists(file, ec)) {
            const std::optional<fs::path> aside = MoveDamagedAside(file);
            if (aside) {
                LogWarning("{} was damaged ({}); it is kept as {} and a new one is begun", file.string(),
                           first.getErrorStr(), aside->filename().string());
                begun = true;
                try {
                    impl->store = std::make_unique<Store>(OpenFile(file));
                    impl->persistent = true;
                } catch (const SQLite::Exception& second) {
                    LogWarning("{}: cannot begin a new database ({}); the players' records last until the game closes",
                               file.string(), second.getErrorStr());
                    inMemory();
                }
            }
        }
        if (!begun) {
            // A folder that cannot be written still gives back the records kept so far, as a copy in memory.
            try {
                impl->store = std::make_unique<Store>(CopyIntoMemory(*OpenUnwritable(file)));
                impl->persistent = false;
                LogWarning(
                    "{}: cannot be written ({}); the players' records are read, but new ones last only until "
                    "the game closes",
                    file.string(), first.getErrorStr());
            } catch (const SQLite::Exception&) {
                LogWarning("{}: cannot open ({}); the players' records last until the game closes", file.string(),
                           first.getErrorStr());
                inMemory();
            }
        }
    }
    return std::unique_ptr<EmbeddedDocumentDatabase>(new EmbeddedDocumentDatabase(std::move(impl)));
}

void EmbeddedDocumentDatabase::CheckReady(Done<NoValue> done) {
    std::function<NoValue(Store&)> op = [](Store&) { return NoValue{}; };
    impl_->Issue(std::move(op), std::move(done));
}

void EmbeddedDocumentDatabase::Set(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) {
    if (impl_->Refused(collection, &id, done)) return;
    std::function<NoValue(Store&)> op = [collection = std::move(collection), id = std::move(id),
                                         fields = std::move(fields)](Store& s) {
        s.Set(collection, id, fields);
        return NoValue{};
    };
    impl_->Issue(std::move(op), std::move(done));
}

void EmbeddedDocumentDatabase::Update(std::string collection, std::string id, DocumentFields fields,
                                      Done<NoValue> done) {
    if (impl_->Refused(collection, &id, done)) return;
    std::function<NoValue(Store&)> op = [collection = std::move(collection), id = std::move(id),
                                         fields = std::move(fields)](Store& s) {
        s.Update(collection, id, fields);
        return NoValue{};
    };
    impl_->Issue(std::move(op), std::move(done));
}

void EmbeddedDocumentDatabase::Get(std::string collection, std::string id, Done<Document> done) {
    if (impl_->Refused(collection, &id, done)) return;
    std::function<Document(Store&)> op = [collection = std::move(collection), id = std::move(id)](Store& s) {
        return s.Get(collection, id);
    };
    impl_->Issue(std::move(op), std::move(done));
}

void EmbeddedDocumentDatabase::Count(std::string collection, Done<std::size_t> done) {
    if (impl_->Refused(collection, nullptr, done)) return;
    std::function<std::size_t(Store&)> op = [collection = std::move(collection)](Store& s) {
        return s.Count(collection);
    };
    impl_->Issue(std::move(op), std::move(done));
}

void EmbeddedDocumentDatabase::TopDescending(std::string collection, std::string field, int limit,
                                             Done<std::vector<Document>> done) {
    if (impl_->Refused(collection, nullptr, done)) return;
    std::function<std::vector<Document>(Store&)> op = [collection = std::move(collection), field = std::move(field),
                                                       limit](Store& s) {
        return limit > 0 ? s.Top(collection, field, limit) : std::vector<Document>{};
    };
    impl_->Issue(std::move(op), std::move(done));
}

void EmbeddedDocumentDatabase::CountGreaterThan(std::string collection, std::string field, double value,
                                                Done<std::size_t> done) {
    if (impl_->Refused(collection, nullptr, done)) return;
    std::function<std::size_t(Store&)> op = [collection = std::move(collection), field = std::move(field),
                                             value](Store& s) { return s.GreaterThan(collection, field, value); };
    impl_->Issue(std::move(op), std::move(done));
}

void EmbeddedDocumentDatabase::DeliverFinished() {
    std::vector<std::function<void()>> ended;
    {
        std::lock_guard lock(impl_->mutex);
        ended.swap(impl_->finished);
    }
    for (auto& finish : ended) finish();  // may issue more
}

void EmbeddedDocumentDatabase::WaitAndDeliver() {
    {
        std::unique_lock lock(impl_->mutex);
        impl_->changed.wait(lock, [&] { return impl_->unfinished == 0; });
    }
    DeliverFinished();
}

bool EmbeddedDocumentDatabase::IsPersistent() const {
    return impl_->persistent;
}

std::vector<std::string> EmbeddedDocumentDatabase::QueryPlan(const std::string& operation) {
    auto lines = std::make_shared<std::vector<std::string>>();
    std::function<NoValue(Store&)> op = [lines, operation](Store& s) {
        *lines = s.Plan(operation);
        return NoValue{};
    };
    bool answered = false;
    Done<NoValue> done = [&answered](TaskResult<NoValue>) { answered = true; };
    impl_->Issue(std::move(op), std::move(done));
    while (!answered) WaitAndDeliver();
    return *lines;
}

}  // namespace engine
