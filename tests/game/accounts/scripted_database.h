/*
 * Each request becomes a Call in `calls`, and its index there is the handle a test uses to end it.
 * Ending a call only queues its answer; DeliverFinished then runs the queued callbacks. Result
 * types differ between requests, so values travel as std::any and are turned back just before the
 * callback runs.
 */
#pragma once
// A database that does nothing by itself: it records each call, and the test ends each one as completed,
// faulted or cancelled, in any order. Ends are handed over on the next `DeliverFinished`, as a real backend does.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/document_database.h"

namespace filiz::accountstest {

using engine::Document;
using engine::DocumentFields;
using engine::NoValue;
using engine::TaskOutcome;
using engine::TaskResult;

class ScriptedDatabase final : public engine::DocumentDatabase {
public:
    // One request with its arguments; those the operation does not use keep their defaults.
    struct Call {
        std::string op;  ///< "CheckReady", "Set", "Update", "Get", "Count", "TopDescending", "CountGreaterThan"
        std::string collection;
        std::string id;
        std::string field;
        DocumentFields fields;
        int limit = 0;
        double value = 0;
        // Set when the test ends the call, which is before the answer is delivered.
        bool ended = false;
        // Wraps the typed callback so that calls with different result types fit in one vector.
        std::function<void(TaskOutcome, std::any, std::string)> finish;
    };

    // Tests may clear this between rounds; earlier indexes are then void.
    std::vector<Call> calls;

    /// Installs a fresh one as the current database and returns it.
    static ScriptedDatabase& Install() {
        auto db = std::make_unique<ScriptedDatabase>();
        // Taken before the move, which leaves `db` empty. The object itself stays where it is, now
        // owned by the engine.
        ScriptedDatabase& ref = *db;
        engine::Documents::Install(std::move(db));
        return ref;
    }

    /// The index of the last call of this kind; -1 when there is none.
    [[nodiscard]] int Last(const std::string& op) const {
        // The index is signed so that the loop can run down past 0 and is skipped for an empty
        // list.
        for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i)
            if (calls[static_cast<size_t>(i)].op == op) return i;
        return -1;
    }
    [[nodiscard]] int CountOf(const std::string& op) const {
        int n = 0;
        for (const Call& c : calls) n += c.op == op;
        return n;
    }
    // Counts the calls not yet ended; one that has ended but waits for delivery is not counted.
    [[nodiscard]] int Open() const {
        int n = 0;
        for (const Call& c : calls) n += !c.ended;
        return n;
    }

    // T must be exactly the request's result type. A mismatch is not noticed here: std::any_cast
    // throws later, during delivery.
    template <class T = NoValue>
    void Complete(int call, T value = {}) {
        End(call, TaskOutcome::RanToCompletion, std::any(std::move(value)), {});
    }
    void CompleteCount(int call, std::size_t n) { Complete<std::size_t>(call, n); }
    void CompleteDocs(int call, std::vector<Document> docs) { Complete<std::vector<Document>>(call, std::move(docs)); }
    void CompleteDoc(int call, Document doc) { Complete<Document>(call, std::move(doc)); }
    void Fault(int call, std::string error) { End(call, TaskOutcome::Faulted, {}, std::move(error)); }
    void Cancel(int call) { End(call, TaskOutcome::Canceled, {}, {}); }

    void CheckReady(Done<NoValue> done) override { Record({.op = "CheckReady"}, std::move(done)); }
    void Set(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) override {
        Record({.op = "Set", .collection = collection, .id = id, .fields = std::move(fields)}, std::move(done));
    }
    void Update(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) override {
        Record({.op = "Update", .collection = collection, .id = id, .fields = std::move(fields)}, std::move(done));
    }
    void Get(std::string collection, std::string id, Done<Document> done) override {
        Record({.op = "Get", .collection = collection, .id = id}, std::move(done));
    }
    void Count(std::string collection, Done<std::size_t> done) override {
        Record({.op = "Count", .collection = collection}, std::move(done));
    }
    void TopDescending(std::string collection, std::string field, int limit,
                       Done<std::vector<Document>> done) override {
        Record({.op = "TopDescending", .collection = collection, .field = field, .limit = limit}, std::move(done));
    }
    void CountGreaterThan(std::string collection, std::string field, double value, Done<std::size_t> done) override {
        Record({.op = "CountGreaterThan", .collection = collection, .field = field, .value = value}, std::move(done));
    }

    void DeliverFinished() override {
        while (!ready_.empty()) {
            std::function<void()> next = std::move(ready_.front());
            // The entry is removed before it runs, because a callback may end further calls. Those
            // join the queue and are delivered in the same loop.
            ready_.pop_front();
            next();
        }
    }
    // There is nothing to wait for: calls the test has not ended stay open.
    void WaitAndDeliver() override { DeliverFinished(); }

private:
    template <class T>
    void Record(Call call, Done<T> done) {
        call.finish = [done = std::move(done)](TaskOutcome outcome, std::any value, std::string error) {
            TaskResult<T> result;
            result.outcome = outcome;
            // Faulted and cancelled calls carry no value, so the result keeps its default one.
            if (value.has_value()) result.value = std::any_cast<T>(std::move(value));
            result.error = std::move(error);
            done(std::move(result));
        };
        calls.push_back(std::move(call));
    }
    void End(int call, TaskOutcome outcome, std::any value, std::string error) {
        // at() throws for a bad index, including the -1 from Last, which becomes huge in the cast.
        Call& c = calls.at(static_cast<size_t>(call));
        if (c.ended) throw std::logic_error("an operation ends only once");
        c.ended = true;
        // Copied, so the answer can still be delivered after the test clears `calls` or the vector
        // moves its elements.
        auto finish = c.finish;
        ready_.push_back(
            [finish, outcome, value = std::move(value), error = std::move(error)] { finish(outcome, value, error); });
    }

    // Answers in the order the calls were ended, not the order they were made.
    std::deque<std::function<void()>> ready_;
};

/// A stored record as the leaderboard reads it back.
inline Document Record(std::string name, double finishTime, std::int64_t wrong = 0) {
    // The name serves as both document id and Username, and `true` marks the record as existing.
    return {name, true, {{"Username", name}, {"FinishTime", finishTime}, {"WrongCount", wrong}}};
}

}  // namespace filiz::accountstest
