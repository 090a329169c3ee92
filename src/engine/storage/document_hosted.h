#pragma once
// The hosted document database: a cloud document service's REST interface (v1) over HTTPS, used when a project
// is set. Each operation runs on a thread of its own and may take several requests (a count reads every page);
// operations issued together may end in any order, so one that needs another's result is issued from its `done`.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/paths.h"
#include "engine/core/settings.h"
#include "engine/storage/document_database.h"

namespace engine {

struct HostedDocumentOptions {
    FirestoreSettings settings;
    double timeoutSeconds = 10.0;             ///< per request; a count of many pages may take several
    std::size_t maxResponseBytes = 8u << 20;  ///< per answer
    int pageSize = 300;                       ///< documents per page when counting a collection
};

/// The service's address: the settings' host (https:// when it names no scheme), else plain HTTP to
/// FIRESTORE_EMULATOR_HOST (host:port) when that is set, else the public service.
[[nodiscard]] std::string HostedDocumentHost(const FirestoreSettings& settings,
                                             const EnvironmentVariables& env = SystemEnvironment());

class HostedDocumentDatabase final : public DocumentDatabase {
public:
    /// `options.settings.host` is used as it stands; fill it with `HostedDocumentHost` first.
    explicit HostedDocumentDatabase(HostedDocumentOptions options);
    /// Never waits: operations still running end on their own threads and their results are dropped.
    ~HostedDocumentDatabase() override;
    HostedDocumentDatabase(const HostedDocumentDatabase&) = delete;
    HostedDocumentDatabase& operator=(const HostedDocumentDatabase&) = delete;

    void CheckReady(Done<NoValue> done) override;
    void Set(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) override;
    void Update(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) override;
    void Get(std::string collection, std::string id, Done<Document> done) override;
    void Count(std::string collection, Done<std::size_t> done) override;
    void TopDescending(std::string collection, std::string field, int limit, Done<std::vector<Document>> done) override;
    void CountGreaterThan(std::string collection, std::string field, double value, Done<std::size_t> done) override;
    void DeliverFinished() override;
    void WaitAndDeliver() override;

    /// Operations issued whose `done` has not yet been called.
    [[nodiscard]] std::size_t Pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
