/*
 * Runs an HTTP server on loopback that keeps documents in memory and answers reads, writes,
 * listings and queries on them in JSON. A request enters through Handle, which takes the lock,
 * checks the key, cuts and decodes the raw target and passes it to one of four handlers. Those
 * check the form of the request before they use collections_, then end in Answer for a document or
 * Refuse for an error. Refuse also notes what broke the format, which a test reads back through
 * Problems. The handlers rely on the lock that Handle holds, while the public getters take it
 * themselves.
 */
#include "engine/storage/document_fake_service.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace filiz_test {
namespace {

using Json = nlohmann::json;
// Stands for create, update and read times alike, so no answer depends on the clock.
constexpr const char* kTime = "2026-01-01T00:00:00.000000Z";

// Takes an unsigned char because std::isalnum is undefined for negative values, which UTF-8 bytes
// have where char is signed.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Decodes a percent-encoded segment; fails on any byte that should have been encoded.
bool DecodeSegment(const std::string& raw, std::string& out) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c == '%') {
            // Both digits must lie within the segment: in "%41" i + 2 is 2 and the size is 3, so
            // decoding goes on, while "%4" has size 2 and fails.
            if (i + 2 >= raw.size()) return false;
            const std::string hex = raw.substr(i + 1, 2);
            // The digits are checked first because std::stoi alone would take " 1" or "+1" and
            // would throw on "zz".
            if (hex.size() != 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
                !std::isxdigit(static_cast<unsigned char>(hex[1])))
                return false;
            // Decoding goes byte by byte, so "%C3%87" becomes the two UTF-8 bytes of "Ç".
            out += static_cast<char>(std::stoi(hex, nullptr, 16));
            i += 2;
        } else if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            // A raw "+" ends here as well, so it is never read as a space.
            return false;
        }
    }
    return true;
}

// Gives at least one part, even for an empty string, so callers may use the first without a check.
// Empty parts are kept: "a//b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(by, start);
        // When nothing more is found, at - start is a huge count, which substr cuts down to the
        // rest of the string.
        parts.push_back(s.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Expects an id already decoded, so a slash that came as "%2F" is caught here. The limit counts
// bytes, not characters. The size test before the underscores keeps "__" and "___" valid, where
// the two ends would overlap, while "__x__" is refused.
bool IsValidId(const std::string& id) {
    return !id.empty() && id.size() <= 1500 && id != "." && id != ".." && id.find('/') == std::string::npos &&
           !(id.size() >= 4 && id.starts_with("__") && id.ends_with("__"));
}

// A field path names one field: a plain name as it is, anything else in backticks (a dot would name a nested field).
// An unquoted path that is not plain comes back empty, so that it matches no field and shows as a problem.
std::string UnquotePath(const std::string& path) {
    if (path.size() < 2 || path.front() != '`' || path.back() != '`') {
        const bool plain = !path.empty() && !std::isdigit(static_cast<unsigned char>(path[0])) &&
                           std::all_of(path.begin(), path.end(),
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
        return plain ? path : std::string();
    }
    std::string out;
    // Walks between the outer backticks. A backslash is dropped and the character after it kept,
    // so an escaped backtick becomes part of the name.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        if (path[i] == '\\') ++i;
        out += path[i];
    }
    return out;
}

// Whether a value is one kind, written the documented way; a number's value into `number`.
bool ReadValue(const Json& v, std::optional<double>* number = nullptr) {
    // Two kinds in one value would be ambiguous, so exactly one member is required.
    if (!v.is_object() || v.size() != 1) return false;
    const auto first = v.begin();
    const std::string kind = first.key();
    const Json& x = first.value();
    // An integer travels as a JSON string, so {"integerValue": "3"} passes and {"integerValue": 3}
    // does not.
    if (kind == "integerValue") {
        if (!x.is_string()) return false;
        const std::string s = x.get<std::string>();
        if (s.empty() || s.find_first_not_of("-0123456789") != std::string::npos) return false;
        if (number) *number = std::stod(s);
        return true;
    }
    if (kind == "doubleValue") {
        if (x.is_number()) {
            if (number) *number = x.get<double>();
            return true;
        }
        // JSON has no literal for these three, so they are spelled as strings.
        if (x == "NaN" || x == "Infinity" || x == "-Infinity") {
            if (number) *number = x == "NaN" ? NAN : x == "Infinity" ? INFINITY : -INFINITY;
            return true;
        }
        return false;
    }
    // From here on `number` stays unset although the value is well formed. Query relies on that to
    // tell a number from other kinds.
    if (kind == "stringValue") return x.is_string();
    if (kind == "booleanValue") return x.is_boolean();
    if (kind == "nullValue") return x.is_null();
    return false;
}

}  // namespace

// What Handle has decoded from a request's target, passed on to the handlers that work on a path.
struct FakeDocumentService::Target {
    bool runQuery = false;
    std::string collection, id;  // id empty for a list
    // A multimap because updateMask.fieldPaths comes once for each field; a plain map would keep
    // just one of them.
    std::multimap<std::string, std::string> query;
};

// Routes every path of five methods to Handle. PUT and DELETE are included so that a client using
// them is noted as a problem instead of getting the library's own 404.
FakeDocumentService::FakeDocumentService(bool otherNumberKind, int pageLimit)
    : otherNumberKind_(otherNumberKind), pageLimit_(pageLimit) {
    auto handle = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    server_.Get(".*", handle);
    server_.Patch(".*", handle);
    server_.Post(".*", handle);
    server_.Put(".*", handle);
    server_.Delete(".*", handle);
    // The port is bound on the calling thread, before the server thread starts, so Host() is right
    // as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

// stop() makes listen_after_bind return, which lets the join end. The thread must be joined before
// the members go, since it uses server_ and a joinable std::thread terminates the program when
// destroyed.
FakeDocumentService::~FakeDocumentService() {
    server_.stop();
    thread_.join();
}

int FakeDocumentService::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Returns a copy made under the lock, so a caller can go through it while the server is still
// adding to the original.
std::vector<std::string> FakeDocumentService::Problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

// Must be called with mutex_ held, since it may append to problems_. Pass false for isProblem when
// the request was well formed and only the document is missing, or a test that insists on no
// problems would fail on an ordinary 404.
void FakeDocumentService::Refuse(httplib::Response& res, int code, const std::string& status, const std::string& why,
                                 bool isProblem) {
    if (isProblem) problems_.push_back(why);
    res.status = code;
    res.set_content(Json{{"error", {{"code", code}, {"message", why}, {"status", status}}}}.dump(), "application/json");
}

// Holds the lock for the whole request, so requests are carried out one at a time. The mutex is
// not recursive: nothing called from here may use Requests() or Problems().
void FakeDocumentService::Handle(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    // Counted before the key check, so refused requests count too.
    ++requests_;
    if (req.get_header_value("X-Goog-Api-Key") != kKey)
        return Refuse(res, 403, "PERMISSION_DENIED", "the key header is missing or wrong");

    const std::string base = std::string("/v1/projects/") + kProject + "/databases/(default)/documents";
    // Works on the raw target, because the library's own path and parameters are already decoded
    // and would hide a missing encoding.
    const size_t q = req.target.find('?');
    const std::string path = req.target.substr(0, q);
    Target t;
    if (q != std::string::npos) {
        // A target that ends in a bare "?" gives one empty pair, which has no "=" and is refused.
        for (const std::string& pair : Split(req.target.substr(q + 1), '&')) {
            const size_t eq = pair.find('=');
            std::string name, value;
            if (eq == std::string::npos || !DecodeSegment(pair.substr(0, eq), name) ||
                !DecodeSegment(pair.substr(eq + 1), value))
                return Refuse(res, 400, "INVALID_ARGUMENT", "a query parameter is not percent-encoded: " + pair);
            t.query.emplace(name, value);
        }
    }
    // Compared before the prefix test below, since this path goes on with ":" after the base and
    // not with "/".
    if (path == base + ":runQuery") {
        if (req.method != "POST" || !t.query.empty())
            return Refuse(res, 400, "INVALID_ARGUMENT", "a query is a POST with no parameters");
        return Query(req, res);
    }
    // The slash belongs to the test: without it a longer last name would pass, and the substr
    // below would cut in the wrong place.
    if (!path.starts_with(base + "/")) return Refuse(res, 404, "NOT_FOUND", "no such database: " + path);
    // Split before decoding, so that an encoded slash stays inside its segment: "User_Score/a%2Fb"
    // is two segments, and IsValidId then refuses the second.
    const std::vector<std::string> segments = Split(path.substr(base.size() + 1), '/');
    if (segments.size() > 2) return Refuse(res, 400, "INVALID_ARGUMENT", "a path of more than two segments");
    if (!DecodeSegment(segments[0], t.collection) || (segments.size() == 2 && !DecodeSegment(segments[1], t.id)))
        return Refuse(res, 400, "INVALID_ARGUMENT", "a path segment is not percent-encoded: " + path);
    if (!IsValidId(t.collection) || (segments.size() == 2 && !IsValidId(t.id)))
        return Refuse(res, 400, "INVALID_ARGUMENT", "not a valid id: " + path);

    if (segments.size() == 2 && req.method == "PATCH") return Patch(t, req, res);
    if (segments.size() == 2 && req.method == "GET") {
        if (!t.query.empty()) return Refuse(res, 400, "INVALID_ARGUMENT", "a read takes no parameters");
        return GetDocument(t, res);
    }
    if (segments.size() == 1 && req.method == "GET") return List(t, res);
    Refuse(res, 400, "INVALID_ARGUMENT", req.method + " is not used on " + path);
}

// Builds the document as the service would send it, from the stored map of field names to typed
// values. The number kind is switched on a copy, so the store keeps what was written.
FakeDocumentService::Json FakeDocumentService::Answer(const std::string& collection, const std::string& id,
                                                      const Json& stored) const {
    Json fields = Json::object();
    for (const auto& [name, value] : stored.items()) {
        Json v = value;
        if (otherNumberKind_) {
            if (v.contains("integerValue")) {
                const double d = std::stod(v["integerValue"].get<std::string>());
                // The bound is 2^53, below which every integer has an exact double. It must stay
                // strict: "9007199254740993" is parsed to exactly 2^53 and would come back
                // changed.
                if (std::fabs(d) < 9007199254740992.0) v = {{"doubleValue", d}};
            } else if (v.contains("doubleValue") && v["doubleValue"].is_number()) {
                const double d = v["doubleValue"].get<double>();
                // With the switch on, 10.0 goes out as the integer "10", while 0.75 stays a
                // double.
                if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
                    v = {{"integerValue", std::to_string(static_cast<long long>(d))}};
            }
        }
        fields[name] = v;
    }
    Json doc = {
        {"name", std::string("projects/") + kProject + "/databases/(default)/documents/" + collection + "/" + id},
        {"createTime", kTime},
        {"updateTime", kTime}};
    if (!fields.empty()) doc["fields"] = fields;  // the service leaves out an empty map
    return doc;
}

// Without a mask the body replaces the whole document or creates it. With one, only the named
// fields of an existing document change.
void FakeDocumentService::Patch(const Target& t, const httplib::Request& req, httplib::Response& res) {
    Json body;
    try {
        body = Json::parse(req.body);
    } catch (const Json::exception&) {
        return Refuse(res, 400, "INVALID_ARGUMENT", "the body is not JSON");
    }
    // contains comes before the subscript, which would otherwise add a null "fields" to the body.
    if (!body.is_object() || body.size() != 1 || !body.contains("fields") || !body["fields"].is_object())
        return Refuse(res, 400, "INVALID_ARGUMENT", "a write's body is {\"fields\": {...}}");
    for (const auto& [name, value] : body["fields"].items())
        if (!ReadValue(value)) return Refuse(res, 400, "INVALID_ARGUMENT", "the value of " + name + " is malformed");

    std::set<std::string> mask;
    std::optional<std::string> exists;
    for (const auto& [name, value] : t.query) {
        // A badly quoted path comes back empty but still counts as a mask. The request is thus
        // treated as an update and fails the comparison with the body's fields, instead of passing
        // as an overwrite.
        if (name == "updateMask.fieldPaths")
            mask.insert(UnquotePath(value));
        else if (name == "currentDocument.exists")
            exists = value;
        else
            return Refuse(res, 400, "INVALID_ARGUMENT", "an unknown parameter: " + name);
    }
    // This adds an empty collection even if the update is refused later, which reads and lists
    // cannot tell from a missing one.
    auto& documents = collections_[t.collection];
    // Looked up before any documents[t.id], which would create the document and make it seem
    // found.
    const bool found = documents.count(t.id) != 0;
    if (mask.empty()) {
        if (exists) return Refuse(res, 400, "INVALID_ARGUMENT", "an overwrite carries no precondition");
        documents[t.id] = body["fields"];
        return res.set_content(Answer(t.collection, t.id, documents[t.id]).dump(), "application/json");
    }
    // An absent precondition is an empty optional, which also differs from "true" and is refused.
    if (exists != "true") return Refuse(res, 400, "INVALID_ARGUMENT", "an update carries currentDocument.exists=true");
    std::set<std::string> written;
    for (const auto& [name, value] : body["fields"].items()) written.insert(name);
    if (written != mask) return Refuse(res, 400, "INVALID_ARGUMENT", "the mask names other fields than the body");
    // Comes after the format checks, so a malformed update is noted even when its document does
    // not exist.
    if (!found) return Refuse(res, 404, "NOT_FOUND", "No document to update: " + t.id, false);
    // Merges field by field: {a: 1, b: 2} updated with {b: 3} becomes {a: 1, b: 3}.
    for (const auto& [name, value] : body["fields"].items()) documents[t.id][name] = value;
    res.set_content(Answer(t.collection, t.id, documents[t.id]).dump(), "application/json");
}

// A missing collection and a missing id get the same 404, and neither is noted as a problem.
void FakeDocumentService::GetDocument(const Target& t, httplib::Response& res) {
    auto c = collections_.find(t.collection);
    if (c == collections_.end() || c->second.count(t.id) == 0)
        return Refuse(res, 404, "NOT_FOUND", "Document not found: " + t.id, false);
    res.set_content(Answer(t.collection, t.id, c->second[t.id]).dump(), "application/json");
}

// The token holds the number of documents already passed, in id order, which is the map's order.
// With a page limit of 2, five documents come as 2, 2 and 1, with the tokens "after-2" and
// "after-4" and none on the last page. A write between two pages can shift the positions.
void FakeDocumentService::List(const Target& t, httplib::Response& res) {
    int pageSize = 0;
    size_t offset = 0;
    for (const auto& [name, value] : t.query) {
        // atoi gives 0 for text that is no number, which the check after the loop refuses together
        // with a missing size.
        if (name == "pageSize")
            pageSize = std::atoi(value.c_str());
        else if (name == "pageToken" && value.starts_with("after-"))
            offset = std::stoul(value.substr(6));
        else
            return Refuse(res, 400, "INVALID_ARGUMENT", "an unknown parameter or token: " + name + "=" + value);
    }
    if (pageSize <= 0) return Refuse(res, 400, "INVALID_ARGUMENT", "a list names its page size");
    const auto& documents = collections_[t.collection];
    // Pages come shorter than asked for, as the service's may.
    const size_t take = static_cast<size_t>(std::min(pageSize, pageLimit_));
    Json answer = Json::object();
    size_t i = 0;
    for (const auto& [id, fields] : documents) {
        // The array comes into being with its first document, so an empty page has no "documents"
        // member at all.
        if (i >= offset && i < offset + take) answer["documents"].push_back(Answer(t.collection, id, fields));
        ++i;
    }
    if (offset + take < documents.size()) answer["nextPageToken"] = "after-" + std::to_string(offset + take);
    res.set_content(answer.dump(), "application/json");
}

// Checks the whole query first, then filters, sorts and cuts to the limit, in that order. Only the
// shapes checked here are carried out.
void FakeDocumentService::Query(const httplib::Request& req, httplib::Response& res) {
    Json body;
    try {
        body = Json::parse(req.body);
    } catch (const Json::exception&) {
        return Refuse(res, 400, "INVALID_ARGUMENT", "the body is not JSON");
    }
    if (!body.is_object() || body.size() != 1 || !body.contains("structuredQuery"))
        return Refuse(res, 400, "INVALID_ARGUMENT", "a query's body is {\"structuredQuery\": {...}}");
    const Json& q = body["structuredQuery"];
    // Refusing unknown members keeps a client from relying on a part of the query that would have
    // no effect here.
    for (const auto& [member, value] : q.items())
        if (member != "from" && member != "orderBy" && member != "limit" && member != "where")
            return Refuse(res, 400, "INVALID_ARGUMENT", "an unknown member of a query: " + member);
    if (!q.contains("from") || !q["from"].is_array() || q["from"].size() != 1 ||
        !q["from"][0].contains("collectionId") || !q["from"][0]["collectionId"].is_string() || q["from"][0].size() != 1)
        return Refuse(res, 400, "INVALID_ARGUMENT", "a query's from is [{\"collectionId\": ...}]");
    const std::string collection = q["from"][0]["collectionId"].get<std::string>();

    // Each stays empty when its clause is absent, and the row loop below goes by that.
    std::optional<std::string> orderField, filterField;
    std::optional<double> bound;
    std::optional<long long> limit;
    if (q.contains("orderBy")) {
        const Json& o = q["orderBy"];
        if (!o.is_array() || o.size() != 1 || o[0].size() != 2 || o[0].value("direction", "") != "DESCENDING" ||
            !o[0].contains("field") || o[0]["field"].size() != 1 || !o[0]["field"].contains("fieldPath") ||
            !o[0]["field"]["fieldPath"].is_string())
            return Refuse(res, 400, "INVALID_ARGUMENT", "a query's orderBy is malformed");
        orderField = UnquotePath(o[0]["field"]["fieldPath"].get<std::string>());
    }
    if (q.contains("limit")) {
        if (!q["limit"].is_number_integer() || q["limit"].get<long long>() < 0)
            return Refuse(res, 400, "INVALID_ARGUMENT", "a query's limit is a whole number");
        limit = q["limit"].get<long long>();
    }
    if (q.contains("where")) {
        const Json& w = q["where"];
        if (!w.is_object() || w.size() != 1 || !w.contains("fieldFilter"))
            return Refuse(res, 400, "INVALID_ARGUMENT", "a query's where holds one fieldFilter");
        const Json& f = w["fieldFilter"];
        std::optional<double> value;
        // ReadValue also accepts strings, booleans and null but leaves `value` empty for them,
        // hence the last test: the bound must be a number.
        if (!f.is_object() || f.size() != 3 || f.value("op", "") != "GREATER_THAN" || !f.contains("field") ||
            !f["field"].contains("fieldPath") || !f.contains("value") || !ReadValue(f["value"], &value) || !value)
            return Refuse(res, 400, "INVALID_ARGUMENT", "a query's fieldFilter is malformed");
        filterField = UnquotePath(f["field"]["fieldPath"].get<std::string>());
        bound = value;
    }

    struct Row {
        double number;
        std::string id;
        Json fields;
    };
    std::vector<Row> rows;
    for (const auto& [id, fields] : collections_[collection]) {
        std::optional<double> n;
        if (filterField) {
            // The bound itself is left out: with a bound of 5, 5.0 is skipped and 5.5 kept.
            // Non-numbers are skipped too, and so is NaN, as it compares false.
            if (!fields.contains(*filterField) || !ReadValue(fields[*filterField], &n) || !n || !(*n > *bound))
                continue;
        }
        if (orderField) {
            if (!fields.contains(*orderField)) continue;  // a document without the ordered field is left out
            // n may still hold the filter field's number, and ReadValue does not touch it for a
            // non-number. Without the reset that number would become the sort key.
            n.reset();
            ReadValue(fields[*orderField], &n);
        }
        rows.push_back({n.value_or(0), id, fields});
    }
    // Equal numbers are ordered by id, also descending, so ties come out the same way every time.
    // Without an order the rows stay in id order.
    if (orderField)
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.number != b.number ? a.number > b.number : a.id > b.id; });
    // Cut only after sorting, so that the highest rows are the ones kept.
    if (limit && rows.size() > static_cast<size_t>(*limit)) rows.resize(static_cast<size_t>(*limit));
    Json answer = Json::array();
    for (const Row& r : rows) answer.push_back({{"document", Answer(collection, r.id, r.fields)}, {"readTime", kTime}});
    // An empty result is still one element, with a read time and no document, so a client must not
    // count elements as documents.
    if (answer.empty()) answer.push_back({{"readTime", kTime}});
    res.set_content(answer.dump(), "application/json");
}

}  // namespace filiz_test
