#pragma once
// The embedded document database: SQLite on the player's machine, so that registration and the leaderboard work
// and last with no setting at all. One worker thread with its own connection runs the operations in the order in
// which they were issued; a read therefore sees every write issued before it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/document_database.h"

namespace engine {

class EmbeddedDocumentDatabase final : public DocumentDatabase {
public:
    /// Opens or creates the database in `file`, creating its folder. Never fails: a damaged file is kept aside
    /// under a new name and a new one begun; a file that cannot be written gives one warning and the database
    /// goes on in memory. See `IsPersistent`.
    static std::unique_ptr<EmbeddedDocumentDatabase> Open(const std::filesystem::path& file);
    /// A database that keeps nothing beyond its own life; the default until the app installs one, and for tests.
    static std::unique_ptr<EmbeddedDocumentDatabase> InMemory();

    /// Finishes the operations already issued (local writes are quick, and a record written just before quitting
    /// is kept), then closes; `done` is not called for them.
    ~EmbeddedDocumentDatabase() override;
    EmbeddedDocumentDatabase(const EmbeddedDocumentDatabase&) = delete;
    EmbeddedDocumentDatabase& operator=(const EmbeddedDocumentDatabase&) = delete;

    void CheckReady(Done<NoValue> done) override;
    void Set(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) override;
    void Update(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) override;
    void Get(std::string collection, std::string id, Done<Document> done) override;
    void Count(std::string collection, Done<std::size_t> done) override;
    void TopDescending(std::string collection, std::string field, int limit, Done<std::vector<Document>> done) override;
    void CountGreaterThan(std::string collection, std::string field, double value, Done<std::size_t> done) override;
    void DeliverFinished() override;
    void WaitAndDeliver() override;

    /// Whether writes still reach a file: false in memory and after a write to the file has failed.
    [[nodiscard]] bool IsPersistent() const;
    /// SQLite's plan for the statement behind `TopDescending`, `CountGreaterThan` or `Count` (named so), one
    /// line per step; blocks until the worker has answered. For proving that they come from an index.
    [[nodiscard]] std::vector<std::string> QueryPlan(const std::string& operation);

private:
    struct Impl;
    explicit EmbeddedDocumentDatabase(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
