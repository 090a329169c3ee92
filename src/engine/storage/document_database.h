#pragma once
// A small document database: collections of documents, each a set of named fields under an id. The game keeps
// its players' records in one. Two backends stand behind this one interface: an embedded one on SQLite, the
// default, which works with no setting at all and lasts on the machine; and a hosted one that speaks a cloud
// document service's REST interface over HTTPS when a project is set.
//
// Every operation runs off the main thread. Its end is reported exactly once, on the main thread, by calling
// `done` from `DeliverFinished`, which the world calls at the start of each frame with the ends of its background
// work. A result that nobody collects (the world is gone, the game quits) is dropped; quitting never waits for an
// operation.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A field's value. Numbers keep their kind: an integer written comes back as an integer from the embedded
/// backend, but a hosted service may give either kind back, so readers convert with `AsFloat` and `AsInt`.
using DocumentValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// Fields in the order in which they were written.
using DocumentFields = std::vector<std::pair<std::string, DocumentValue>>;

[[nodiscard]] const DocumentValue* FindField(const DocumentFields& fields, std::string_view name);
/// A number as a float (an integer converted); nothing for text, a flag or no value.
[[nodiscard]] std::optional<double> AsNumber(const DocumentValue& value);
/// Text as it is, a number in the locale-free form of `FormatNumber`, a flag as "True" or "False".
[[nodiscard]] std::string AsText(const DocumentValue& value);

struct Document {
    std::string id;
    /// False for a completed read of a document that does not exist.
    bool exists = false;
    DocumentFields fields;
};

/// How an operation ended. `Faulted` carries a message for the console; it never holds a key.
enum class TaskOutcome { RanToCompletion, Faulted, Canceled };

template <class T>
struct TaskResult {
    TaskOutcome outcome = TaskOutcome::Faulted;
    T value{};
    std::string error;  ///< empty unless faulted or cancelled

    [[nodiscard]] bool Completed() const { return outcome == TaskOutcome::RanToCompletion; }
};

struct NoValue {};

class DocumentDatabase {
public:
    template <class T>
    using Done = std::function<void(TaskResult<T>)>;

    virtual ~DocumentDatabase() = default;

    /// Whether the backend can be used: completed when it can, faulted with the reason otherwise.
    virtual void CheckReady(Done<NoValue> done) = 0;
    /// Writes the whole document, creating it or replacing every field of an earlier one.
    virtual void Set(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) = 0;
    /// Writes the given fields of an existing document and keeps the rest; faulted when it does not exist.
    virtual void Update(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) = 0;
    /// Reads one document; a missing one is a completed read with `exists` false.
    virtual void Get(std::string collection, std::string id, Done<Document> done) = 0;
    /// How many documents the collection holds.
    virtual void Count(std::string collection, Done<std::size_t> done) = 0;
    /// The `limit` documents with the highest numeric `field`, highest first, ties by id in the same direction;
    /// documents without the field are left out.
    virtual void TopDescending(std::string collection, std::string field, int limit,
                               Done<std::vector<Document>> done) = 0;
    /// How many documents have a numeric `field` greater than `value`.
    virtual void CountGreaterThan(std::string collection, std::string field, double value, Done<std::size_t> done) = 0;

    /// Calls `done` for every operation that has ended since the last call; main thread only.
    virtual void DeliverFinished() = 0;
    /// Blocks until every operation issued so far has ended, then delivers; for deterministic runs and tests.
    virtual void WaitAndDeliver() = 0;
};

/// An id that a document may have in both backends: valid UTF-8 of at most 1,500 bytes, no '/', not "." or "..",
/// and not of the form "__…__". Writes with any other id fail as faulted and send nothing.
[[nodiscard]] bool IsValidDocumentId(std::string_view id);
/// Why an operation on `collection`, and on document `id` if it names one, is refused before it starts; null when
/// both are valid.
[[nodiscard]] const char* InvalidAddress(std::string_view collection, const std::string* id);

/// The database that every scene uses. The app installs one from the settings; until then, and in tests, it is a
/// fresh embedded one in memory.
class Documents {
public:
    static DocumentDatabase& Current();
    /// Replaces the current database; null puts back a fresh in-memory one.
    static void Install(std::unique_ptr<DocumentDatabase> database);
};

}  // namespace engine
