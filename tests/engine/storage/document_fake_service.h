#pragma once
// A document service on loopback that speaks the hosted database's REST interface as strictly as its published
// definition: the key header, percent-encoded path segments, typed values with integers as strings, update masks
// with their precondition, queries of the documented shape, short pages with tokens and error bodies. Whatever
// breaks the format is answered 400 and noted, so that a test can insist on none.
#include <httplib.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace filiz_test {

class FakeDocumentService {
public:
    static constexpr const char* kProject = "filiz-test";
    static constexpr const char* kKey = "test-key-7Qx2";

    /// With `otherNumberKind`, numbers come back as the other kind wherever that is exact: integers as doubles,
    /// whole doubles as integers, as the service may do.
    explicit FakeDocumentService(bool otherNumberKind = false, int pageLimit = 2);
    ~FakeDocumentService();

    [[nodiscard]] std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] int Requests() const;
    [[nodiscard]] std::vector<std::string> Problems() const;

private:
    using Json = nlohmann::json;
    struct Target;

    void Handle(const httplib::Request& req, httplib::Response& res);
    void Patch(const Target& t, const httplib::Request& req, httplib::Response& res);
    void GetDocument(const Target& t, httplib::Response& res);
    void List(const Target& t, httplib::Response& res);
    void Query(const httplib::Request& req, httplib::Response& res);
    void Refuse(httplib::Response& res, int code, const std::string& status, const std::string& why,
                bool isProblem = true);
    Json Answer(const std::string& collection, const std::string& id, const Json& stored) const;

    bool otherNumberKind_;
    int pageLimit_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    int requests_ = 0;
    std::vector<std::string> problems_;
    std::map<std::string, std::map<std::string, Json>> collections_;  // collection → id → fields
};

}  // namespace filiz_test
