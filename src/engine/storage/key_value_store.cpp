/*
 * Keeps typed values by key in a map in memory and mirrors each change into one SQLite table.
 * Reads are answered from the map alone; the table is read only while a store is being opened.
 * `Impl::Write` is the gate for changes to the file: with no database open it does nothing, and on
 * the first failure it closes the database, so the store goes on in memory. `Open` tries the file
 * as it is, then a new file in place of a damaged one, then a read-only look, and returns a store
 * whatever happens. `Prefs` owns the store in current use.
 */
#include "engine/storage/key_value_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/damaged_file.h"
#include "engine/storage/unwritable_file.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Value = std::variant<std::int64_t, double, std::string>;

}  // namespace

// A null `db` means memory only. `failed` tells a store that lost its file from one that never had
// any, since `db` is null in both.
struct KeyValueStore::Impl {
    fs::path file;
    std::unique_ptr<SQLite::Database> db;
    std::map<std::string, Value, std::less<>> values;
    bool failed = false;  // a file was meant to keep the values, and cannot

    void Load() {
        // A write-ahead log makes each write a short append that survives the game being killed (though not
        // always a power cut): a full sync per write cost 3.5 ms, a frame's worth for a few keys.
        db->exec("PRAGMA journal_mode = WAL");
        db->exec("PRAGMA synchronous = NORMAL");
        {
            // The block ends the check's statement before the table is created. A healthy database
            // answers with the single row "ok"; anything else is thrown as SQLITE_CORRUPT, so that
            // `Open` can treat it like damage that SQLite reports itself.
            SQLite::Statement check(*db, "PRAGMA quick_check");
            if (check.executeStep() && check.getColumn(0).getString() != "ok")
                throw SQLite::Exception("the file failed its integrity check", SQLITE_CORRUPT);
        }
        // `value` has no declared type, so SQLite keeps what was bound: 1.0 stays a float. A
        // numeric column would turn it into the integer 1, and `GetFloat` would then miss it.
        db->exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
        ReadValues(*db);
    }

    // Takes the database as an argument because `Open` also calls it on a read-only one that never
    // becomes `db`. Rows holding null or a blob are skipped.
    void ReadValues(SQLite::Database& from) {
        SQLite::Statement q(from, "SELECT key, value FROM prefs");
        while (q.executeStep()) {
            SQLite::Column v = q.getColumn(1);
            std::string key = q.getColumn(0).getString();
            if (v.isInteger())
                values[key] = static_cast<std::int64_t>(v.getInt64());
            else if (v.isFloat())
                values[key] = v.getDouble();
            else if (v.isText())
                values[key] = v.getString();
        }
    }

    // May throw halfway, with `db` set and some values read; the caller must then reset what is
    // left.
    void OpenFile() {
        db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        Load();
    }

    // A failed write leaves the values in memory and stops using the file.
    template <class F>
    void Write(F&& f) {
        if (!db) return;
        try {
            // If this throws, the callback's statement is destroyed by the unwinding, before the
            // handler closes the database it belongs to.
            f(*db);
        } catch (const SQLite::Exception& e) {
            LogWarning("{}: cannot save settings and progress ({}); they last until the game closes", file.string(),
                       e.getErrorStr());
            // Later calls return at the first test, so the warning is given once.
            db.reset();
            failed = true;
        }
    }

    // The file comes first and the map is changed whether or not that worked, so the running game
    // sees the new value. `value` is moved only after it has been bound.
    void Put(const std::string& key, Value value) {
        Write([&](SQLite::Database& d) {
            SQLite::Statement q(d, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
            q.bind(1, key);
            std::visit([&](const auto& v) { q.bind(2, v); }, value);
            q.exec();
        });
        values[key] = std::move(value);
    }

    // Null both for a missing key and for one that holds another type. The pointer leads into the
    // map, so it is good only until that entry changes.
    template <class T>
    const T* Find(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    // The constructor is private, which `std::make_unique` cannot reach, hence the plain `new`.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::make_unique<Impl>()));
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    std::error_code ec;
    // The error is not looked at: if the folder is missing, opening the file below fails and is
    // handled there.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    try {
        impl->OpenFile();
    } catch (const SQLite::Exception& first) {
        // Closes the connection before the file is moved, since some systems refuse to rename an
        // open file, and drops rows read before the failure.
        impl->db.reset();
        impl->values.clear();
        // Assumed until proved otherwise: only a successful second opening clears it.
        impl->failed = true;
        if (IsDamagedFileCode(first.getErrorCode()) && fs::exists(file, ec)) {
            const std::optional<fs::path> aside = MoveDamagedAside(file);
            if (aside) {
                LogWarning("{} was damaged ({}); it is kept as {} and a new one is begun", file.string(),
                           first.getErrorStr(), aside->filename().string());
                try {
                    impl->OpenFile();
                    impl->failed = false;
                } catch (const SQLite::Exception& second) {
                    impl->db.reset();
                    LogWarning("{}: cannot begin a new store ({}); progress lasts until the game closes", file.string(),
                               second.getErrorStr());
                }
                return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
            }
        }
        // A folder that cannot be written still gives back what was saved; the game then plays on without saving.
        try {
            // The temporary database closes at the end of this statement and `db` stays null, so
            // later changes go to the map alone.
            impl->ReadValues(*OpenUnwritable(file));
            LogWarning(
                "{}: cannot be written ({}); the saved progress is read, but nothing new is kept after the game "
                "closes",
                file.string(), first.getErrorStr());
        } catch (const SQLite::Exception&) {
            impl->values.clear();
            LogWarning("{}: cannot open ({}); progress lasts until the game closes", file.string(),
                       first.getErrorStr());
        }
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    impl_->Put(key, static_cast<std::int64_t>(value));
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const auto* v = impl_->Find<std::int64_t>(key);
    return v ? static_cast<int>(*v) : defaultValue;
}

// Widening to double is exact, so `GetFloat` gives back the same float.
void KeyValueStore::SetFloat(const std::string& key, float value) {
    impl_->Put(key, static_cast<double>(value));
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto* v = impl_->Find<double>(key);
    return v ? static_cast<float>(*v) : defaultValue;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    impl_->Put(key, value);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto* v = impl_->Find<std::string>(key);
    return v ? *v : defaultValue;
}

// Looks at the key and not the type, so it can be true where a getter of another type gives its
// default.
bool KeyValueStore::HasKey(const std::string& key) const {
    return impl_->values.count(key) != 0;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    impl_->Write([&](SQLite::Database& d) {
        SQLite::Statement q(d, "DELETE FROM prefs WHERE key = ?");
        q.bind(1, key);
        q.exec();
    });
    impl_->values.erase(key);
}

void KeyValueStore::DeleteAll() {
    impl_->Write([](SQLite::Database& d) { d.exec("DELETE FROM prefs"); });
    impl_->values.clear();
}

bool KeyValueStore::IsPersistent() const {
    return impl_->db != nullptr;
}

bool KeyValueStore::SavingFailed() const {
    return impl_->failed;
}

namespace {
// Built on first use, so `Current` works even during static initialisation.
std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
    return store;
}
}  // namespace

KeyValueStore& Prefs::Current() {
    return *CurrentStore();
}

void Prefs::Install(std::unique_ptr<KeyValueStore> store) {
    // The old store is destroyed here, so a reference from an earlier `Current` must not be kept
    // across a call.
    CurrentStore() = store ? std::move(store) : KeyValueStore::InMemory();
}

}  // namespace engine
