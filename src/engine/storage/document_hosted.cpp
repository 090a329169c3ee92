/*
 * Carries out the document database operations as HTTP requests with JSON bodies to the Firestore
 * REST service. An operation checks its address first, then packs its arguments into a function
 * that gets its own copy of the connection and hands that to the task list; the function sends the
 * request, turns the answer into documents or a count, and throws a fault when either step goes
 * wrong. Results and faults alike become a task result, which reaches the caller's `done` through
 * `DeliverFinished` or `WaitAndDeliver`. The connection is filled in once by the constructor, and
 * the running operations work on copies, so they share no mutable state with the database object.
 */
#include "engine/storage/document_hosted.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/net/detached_tasks.h"
#include "engine/net/http_client.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;  // fields keep the order in which they were written and sent
constexpr const char* kPublicHost = "https://firestore.googleapis.com";
constexpr int kMostPages = 10000;  // a server that hands out tokens for ever still ends

// Thrown for a failure whose text is already worded for the caller: `Attempt` passes it on
// unchanged, while other exceptions get a prefix and are scrubbed there. Text that may repeat what
// the server said therefore has to go through `Scrub` before it is thrown.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What an operation needs, copied into its thread, so that it never reaches back into a database that is gone.
struct Connection {
    // The project is already percent-encoded here, so the operations only append to this text.
    std::string documents;  // {host}/v1/projects/{project}/databases/(default)/documents
    Secret key;
    HttpLimits limits;
    int pageSize = 300;

    // Errors name the address without its query; a key that a server echoes is masked all the same.
    [[nodiscard]] std::string Scrub(std::string text) const {
        if (key.empty()) return text;
        for (size_t at; (at = text.find(key.Reveal())) != std::string::npos;)
            text.replace(at, key.Reveal().size(), "(hidden)");
        return text;
    }

    // Throws only when no response came at all. An HTTP error status is returned like any other
    // response, because some callers give 404 a meaning of its own; each caller must therefore
    // look at the status before it reads the body.
    HttpResponse Send(std::string method, std::string url, std::string body = {}) const {
        HttpRequest r;
        r.method = std::move(method);
        r.url = std::move(url);
        r.body = std::move(body);
        // The key travels in a header and not in the address, so it does not become part of the
        // URLs that the error messages are made from.
        if (!key.empty()) r.headers.emplace_back("X-Goog-Api-Key", key.Reveal());
        if (!r.body.empty()) r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        HttpResponse response = PerformHttpRequest(r, limits);
        if (!response.received) throw Fault(Scrub(response.error));
        return response;
    }

    // An answer that is not a success, in the service's words when it gave them.
    [[noreturn]] void Refused(const HttpResponse& r, const std::string& url) const {
        std::string text = fmt::format("{} answered HTTP {}", AddressForLog(url), r.status);
        try {
            // The parse, the lookup of `error` and the reads of its two members can each throw
            // when the body has another shape. `text` is extended only after all of them have
            // succeeded, so a failure leaves the plain status line whole.
            const Json body = Json::parse(r.body);
            const Json& e = body.at("error");
            text += fmt::format(": {} {}", e.value("status", ""), e.value("message", ""));
        } catch (const Json::exception&) {
            // No error body of the documented shape; the status says enough.
        }
        throw Fault(Scrub(text));
    }

    Json Parse(const HttpResponse& r, const std::string& url) const {
        try {
            return Json::parse(r.body);
        } catch (const Json::exception&) {
            throw Fault(fmt::format("{} answered with something that is not JSON", AddressForLog(url)));
        }
    }

    [[nodiscard]] std::string DocumentUrl(const std::string& collection, const std::string& id) const {
        return documents + "/" + PercentEncodeSegment(collection) + "/" + PercentEncodeSegment(id);
    }
};

// A field path as the query language takes it: plain names as they are, others quoted in backticks.
std::string FieldPath(const std::string& name) {
    // The casts matter for names beyond ASCII: a negative `char` passed to `isdigit` or `isalnum`
    // is undefined behaviour. Examples: `score` stays as it is, `2nd` is quoted because it starts
    // with a digit, and `a.b` is quoted so that the dot is part of the name and does not step into
    // a nested field.
    bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) plain = false;
    if (plain) return name;
    std::string quoted = "`";
    for (char c : name) {
        // A backtick or backslash inside the name would end or alter the quoting, so each gets a
        // backslash before it.
        if (c == '`' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "`";
}

// JSON has no number for NaN or the infinities, and the library would write them as null, so they
// are sent as the strings that the service uses. `DecodeValue` reads the same three strings back.
Json EncodeDouble(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}

// Wraps a value in an object whose single key names its kind. Integers are sent as text, 42 as
// {"integerValue": "42"}, because a JSON reader that holds numbers as doubles loses exactness
// above 2^53.
Json EncodeValue(const DocumentValue& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {{"nullValue", nullptr}};
            else if constexpr (std::is_same_v<T, bool>)
                return {{"booleanValue", x}};
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return {{"integerValue", std::to_string(x)}};
            else if constexpr (std::is_same_v<T, double>)
                return {{"doubleValue", EncodeDouble(x)}};
            else
                return {{"stringValue", x}};
        },
        v);
}

// No fields give {"fields": {}}. When a name occurs twice, the later value replaces the earlier
// one, since both assign to the same key.
std::string EncodeFields(const DocumentFields& fields) {
    Json body = {{"fields", Json::object()}};
    for (const auto& [name, value] : fields) body["fields"][name] = EncodeValue(value);
    try {
        // Strict handling makes the library throw on invalid UTF-8, so a damaged text is refused
        // before a request is sent and is not stored in altered form.
        return body.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::exception&) {
        throw Fault("a field's name or text is not valid UTF-8");
    }
}

// The reverse of `EncodeValue`, and a little wider: an integer is taken as text or as a JSON
// number, and timestamps and references come back as strings. A known kind whose content does not
// fit, such as an integer text that cannot be parsed, falls through to the fault at the end.
DocumentValue DecodeValue(const Json& v) {
    if (!v.is_object() || v.size() != 1) throw Fault("a field's value is not of the documented shape");
    const auto first = v.begin();
    const std::string kind = first.key();
    const Json& x = first.value();
    if (kind == "stringValue" && x.is_string()) return x.get<std::string>();
    if (kind == "integerValue") {
        if (x.is_string())
            if (auto i = ParseInteger(x.get<std::string>())) return *i;
        if (x.is_number_integer()) return x.get<std::int64_t>();
    }
    if (kind == "doubleValue") {
        if (x.is_number()) return x.get<double>();
        if (x == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (x == "Infinity") return std::numeric_limits<double>::infinity();
        if (x == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    if (kind == "booleanValue" && x.is_boolean()) return x.get<bool>();
    if (kind == "nullValue") return std::monostate{};
    if ((kind == "timestampValue" || kind == "referenceValue") && x.is_string()) return x.get<std::string>();
    // These become null so that one such field does not make the whole document unreadable; the
    // field's name is still present in the result.
    if (kind == "mapValue" || kind == "arrayValue" || kind == "bytesValue" || kind == "geoPointValue")
        return std::monostate{};  // kinds that this interface does not carry
    throw Fault(fmt::format("a field's value of kind \"{}\" cannot be read", kind));
}

Document DecodeDocument(const Json& d) {
    if (!d.is_object() || !d.contains("name") || !d["name"].is_string())
        throw Fault("a document in the answer has no name");
    Document doc;
    const std::string name = d["name"].get<std::string>();
    // The name is a full path, and the id is its last part: `.../documents/scores/abc` gives
    // `abc`. Without a slash `rfind` returns `npos`, and adding 1 wraps to 0, so the whole name is
    // taken.
    doc.id = name.substr(name.rfind('/') + 1);
    doc.exists = true;
    // A document without any fields may arrive with no `fields` member; that is an empty document
    // and not an error.
    if (d.contains("fields")) {
        const Json& fields = d["fields"];
        if (!fields.is_object()) throw Fault("a document's fields are not of the documented shape");
        for (const auto& [fieldName, value] : fields.items()) doc.fields.emplace_back(fieldName, DecodeValue(value));
    }
    return doc;
}

// Runs one structured query and returns the documents in the order of the answer.
std::vector<Document> RunQuery(const Connection& c, const Json& structuredQuery) {
    const std::string url = c.documents + ":runQuery";
    const Json body = {{"structuredQuery", structuredQuery}};
    // Invalid UTF-8 in a collection or field name is replaced here and does not throw, unlike in
    // `EncodeFields`, where the text would be stored.
    const HttpResponse r = c.Send("POST", url, body.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!r.Succeeded()) c.Refused(r, url);
    const Json answer = c.Parse(r, url);
    if (!answer.is_array()) throw Fault(fmt::format("{} answered a query with something else", AddressForLog(url)));
    std::vector<Document> documents;
    // Entries without a `document` are passed over: a query that matches nothing still answers
    // with an entry that holds only a read time, and that must give an empty list.
    for (const Json& entry : answer)
        if (entry.is_object() && entry.contains("document")) documents.push_back(DecodeDocument(entry["document"]));
    return documents;
}

// The border between exceptions and results: `op` runs on the task's thread, and what it throws
// from `std::exception` ends here as an error text. `outcome` is set only after `op` has returned,
// so a failure leaves it at its initial value.
template <class T>
TaskResult<T> Attempt(const Connection& c, const std::function<T()>& op) {
    TaskResult<T> result;
    try {
        result.value = op();
        result.outcome = TaskOutcome::RanToCompletion;
    } catch (const Fault& e) {
        result.error = e.what();
    } catch (const std::exception& e) {
        result.error = c.Scrub(fmt::format("the answer could not be read: {}", e.what()));
    }
    return result;
}

}  // namespace

std::string HostedDocumentHost(const FirestoreSettings& settings, const EnvironmentVariables& env) {
    std::string host = settings.host;
    if (host.empty()) {
        if (auto emulator = env("FIRESTORE_EMULATOR_HOST")) host = "http://" + *emulator;
    } else if (host.find("://") == std::string::npos) {
        host = "https://" + host;
    }
    if (host.empty()) host = kPublicHost;
    while (host.ends_with('/')) host.pop_back();
    return host;
}

// `connection` and `configured` are set by the constructor before any operation can be issued.
struct HostedDocumentDatabase::Impl {
    Connection connection;
    bool configured = false;
    DetachedTasks tasks;

    // `work` owns copies of the connection and of `op`, so it does not depend on this object while
    // it runs. `bound` refers to them by reference, which holds because `Attempt` calls it before
    // `work` returns.
    template <class T>
    void Run(std::function<T(const Connection&)> op, Done<T> done) {
        std::function<TaskResult<T>()> work = [c = connection, op = std::move(op)] {
            std::function<T()> bound = [&] { return op(c); };
            return Attempt<T>(c, bound);
        };
        tasks.Run(std::move(work), std::move(done));
    }

    // Ends at once, through `DeliverFinished` as every end does, without a request.
    template <class T>
    void Refuse(std::string error, Done<T> done) {
        std::function<TaskResult<T>()> work = [error = std::move(error)] {
            TaskResult<T> r;
            r.error = error;
            return r;
        };
        tasks.Run(std::move(work), std::move(done));
    }

    // Returns true when the operation has been turned down; `done` has then been moved away and
    // the caller must return at once. On false `done` is untouched and still the caller's to pass
    // on. `id` is null for operations on a whole collection.
    template <class T>
    bool Refused(const std::string& collection, const std::string* id, Done<T>& done) {
        if (!configured) {
            Refuse<T>("no project is set for the hosted database", std::move(done));
            return true;
        }
        if (const char* fault = InvalidAddress(collection, id)) {
            Refuse<T>(fault, std::move(done));
            return true;
        }
        return false;
    }
};

HostedDocumentDatabase::HostedDocumentDatabase(HostedDocumentOptions options) : impl_(std::make_unique<Impl>()) {
    Connection& c = impl_->connection;
    // The host is used as given, apart from trailing slashes, which would double the one before
    // `v1`. No scheme is added here, so it should already carry one, as the result of
    // `HostedDocumentHost` does.
    std::string host = options.settings.host.empty() ? kPublicHost : options.settings.host;
    while (host.ends_with('/')) host.pop_back();
    c.documents = fmt::format("{}/v1/projects/{}/databases/(default)/documents", host,
                              PercentEncodeSegment(options.settings.project));
    c.key = options.settings.key;
    c.limits = {options.timeoutSeconds, options.maxResponseBytes};
    // A size of zero or less becomes 1, so `Count` always asks for a page that can hold a
    // document.
    c.pageSize = std::max(1, options.pageSize);
    impl_->configured = !options.settings.project.empty();
}

// Defined here, after `Impl`, because deleting through the `unique_ptr` needs the complete type.
HostedDocumentDatabase::~HostedDocumentDatabase() = default;

void HostedDocumentDatabase::CheckReady(Done<NoValue> done) {
    // Whether the service can be used is known from the settings; the first real request tells the rest.
    if (impl_->configured)
        impl_->Run<NoValue>([](const Connection&) { return NoValue{}; }, std::move(done));
    else
        impl_->Refuse<NoValue>("no project is set for the hosted database", std::move(done));
}

void HostedDocumentDatabase::Set(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) {
    if (impl_->Refused(collection, &id, done)) return;
    // The fields are encoded inside the operation, so text that is not valid UTF-8 is reported
    // through `done` like any other failure and does not throw at the caller.
    std::function<NoValue(const Connection&)> op = [collection, id, fields](const Connection& c) {
        const std::string url = c.DocumentUrl(collection, id);
        // A PATCH without a mask replaces the whole document and creates it when it is missing;
        // `Update` differs in both respects.
        const HttpResponse r = c.Send("PATCH", url, EncodeFields(fields));
        if (!r.Succeeded()) c.Refused(r, url);
        DecodeDocument(c.Parse(r, url));  // the answer is the document; anything else is not a success
        return NoValue{};
    };
    impl_->Run(std::move(op), std::move(done));
}

void HostedDocumentDatabase::Update(std::string collection, std::string id, DocumentFields fields, Done<NoValue> done) {
    if (impl_->Refused(collection, &id, done)) return;
    std::function<NoValue(const Connection&)> op = [collection, id, fields](const Connection& c) {
        std::string url = c.DocumentUrl(collection, id);
        if (fields.empty()) {
            // A mask of no fields would be no mask at all, which replaces the document: only look that it is there.
            const HttpResponse r = c.Send("GET", url);
            if (r.received && r.status == 404) throw Fault(fmt::format("no document {}/{} to update", collection, id));
            if (!r.Succeeded()) c.Refused(r, url);
            return NoValue{};
        }
        const std::string body = EncodeFields(fields);
        char separator = '?';
        // Names each field in the mask so that the service leaves the others alone. For `score`
        // and `name` the address gains `?updateMask.fieldPaths=score&updateMask.fieldPaths=name`.
        // The names go through `FieldPath` here, but stand unquoted as keys in the body.
        for (const auto& [name, value] : fields) {
            url += separator + std::string("updateMask.fieldPaths=") + PercentEncodeSegment(FieldPath(name));
            separator = '&';
        }
        // Without this condition the PATCH would create a missing document; with it the service
        // answers 404, which is reported below. The leading `&` relies on the loop having written
        // the `?`, which the early return for empty fields ensures.
        url += "&currentDocument.exists=true";
        const HttpResponse r = c.Send("PATCH", url, body);
        if (r.received && r.status == 404) throw Fault(fmt::format("no document {}/{} to update", collection, id));
        if (!r.Succeeded()) c.Refused(r, url);
        DecodeDocument(c.Parse(r, url));
        return NoValue{};
    };
    impl_->Run(std::move(op), std::move(done));
}

void HostedDocumentDatabase::Get(std::string collection, std::string id, Done<Document> done) {
    if (impl_->Refused(collection, &id, done)) return;
    std::function<Document(const Connection&)> op = [collection, id](const Connection& c) {
        const std::string url = c.DocumentUrl(collection, id);
        const HttpResponse r = c.Send("GET", url);
        // A missing document is a result and not a failure: the caller gets the id with `exists`
        // left at its default. This test must come before the check for success, which would turn
        // the 404 into a fault.
        if (r.status == 404) {
            Document missing;
            missing.id = id;
            return missing;
        }
        if (!r.Succeeded()) c.Refused(r, url);
        Document d = DecodeDocument(c.Parse(r, url));
        d.id = id;
        return d;
    };
    impl_->Run(std::move(op), std::move(done));
}

// Counts by walking through the pages of the collection's list and adding up what each one holds.
// With pages of 300, a collection of 650 documents may take three requests: 300 + 300 + 50.
void HostedDocumentDatabase::Count(std::string collection, Done<std::size_t> done) {
    if (impl_->Refused(collection, nullptr, done)) return;
    std::function<std::size_t(const Connection&)> op = [collection](const Connection& c) {
        const std::string list = c.documents + "/" + PercentEncodeSegment(collection);
        std::size_t count = 0;
        std::string token;
        for (int page = 0; page < kMostPages; ++page) {
            std::string url = fmt::format("{}?pageSize={}", list, c.pageSize);
            if (!token.empty()) url += "&pageToken=" + PercentEncodeSegment(token);
            const HttpResponse r = c.Send("GET", url);
            if (!r.Succeeded()) c.Refused(r, url);
            const Json answer = c.Parse(r, url);
            if (!answer.is_object()) throw Fault(fmt::format("{} answered a list with something else", list));
            // A page may come without `documents`, as for an empty collection; it adds nothing,
            // but its token is still followed.
            if (answer.contains("documents")) {
                if (!answer["documents"].is_array())
                    throw Fault(fmt::format("{} answered a list with something else", list));
                count += answer["documents"].size();
            }
            std::string next = answer.contains("nextPageToken") && answer["nextPageToken"].is_string()
                                   ? answer["nextPageToken"].get<std::string>()
                                   : std::string();
            // The absence of a next token, not a short or empty page, marks the end of the list.
            if (next.empty()) return count;
            // Catches a server that stays on one page, which would be counted again and again.
            // Only the previous token is compared; a longer cycle is ended by the limit on pages.
            if (next == token) throw Fault(fmt::format("{} gave the same page token twice", list));
            token = std::move(next);
        }
        throw Fault(fmt::format("{} has more than {} pages", list, kMostPages));
    };
    impl_->Run(std::move(op), std::move(done));
}

void HostedDocumentDatabase::TopDescending(std::string collection, std::string field, int limit,
                                           Done<std::vector<Document>> done) {
    if (impl_->Refused(collection, nullptr, done)) return;
    std::function<std::vector<Document>(const Connection&)> op = [collection, field, limit](const Connection& c) {
        // A limit of zero or less asks for nothing, so it is answered without a request.
        if (limit <= 0) return std::vector<Document>{};
        const Json query = {
            {"from", Json::array({{{"collectionId", collection}}})},
            {"orderBy", Json::array({{{"field", {{"fieldPath", FieldPath(field)}}}, {"direction", "DESCENDING"}}})},
            {"limit", limit}};
        // The service applies `limit` before the filter below removes documents, so the list can
        // be shorter than `limit` even when the collection holds more.
        std::vector<Document> found = RunQuery(c, query);
        // The service orders values of other kinds too; only numbers belong here.
        std::erase_if(found, [&](const Document& d) {
            const DocumentValue* v = FindField(d.fields, field);
            return !v || !AsNumber(*v);
        });
        return found;
    };
    impl_->Run(std::move(op), std::move(done));
}

void HostedDocumentDatabase::CountGreaterThan(std::string collection, std::string field, double value,
                                              Done<std::size_t> done) {
    if (impl_->Refused(collection, nullptr, done)) return;
    // The comparison is strict: with scores 10, 20, 20 and 30, a value of 20 gives 1. The query
    // carries no limit, and the result is the number of documents returned, each of which is
    // decoded on the way, so one that cannot be read fails the whole count.
    std::function<std::size_t(const Connection&)> op = [collection, field, value](const Connection& c) {
        const Json query = {{"from", Json::array({{{"collectionId", collection}}})},
                            {"where",
                             {{"fieldFilter",
                               {{"field", {{"fieldPath", FieldPath(field)}}},
                                {"op", "GREATER_THAN"},
                                {"value", {{"doubleValue", EncodeDouble(value)}}}}}}}};
        return RunQuery(c, query).size();
    };
    impl_->Run(std::move(op), std::move(done));
}

void HostedDocumentDatabase::DeliverFinished() {
    impl_->tasks.DeliverFinished();
}

void HostedDocumentDatabase::WaitAndDeliver() {
    impl_->tasks.WaitAndDeliver();
}

std::size_t HostedDocumentDatabase::Pending() const {
    return impl_->tasks.Pending();
}

}  // namespace engine
