#pragma once
// Requests over HTTP and HTTPS, made off the main thread, whose ends are handed back to it.
//
// Every request has its own thread, which ends when the request does: at the latest after its time limit. Nothing
// ever joins one, so quitting never waits for a server. A client that goes away drops the ends still to come; a
// request then finishes on its own, finds nobody and quits, touching only what it owns.
//
// The rules each request keeps: the server's certificate is checked, a redirect is not followed, only http and
// https are spoken, the answer is bounded in size, and its end is reported exactly once. Headers (where keys
// travel) are never logged nor put in an error text, and an address is named without its query.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  ///< GET, POST, PATCH, PUT or DELETE
    std::string url;             ///< http:// or https:// and nothing else
    /// Name and value; a key travels here, never in the address.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpLimits {
    double timeoutSeconds = 10.0;             ///< the whole request, connecting included
    std::size_t maxResponseBytes = 8u << 20;  ///< a longer answer ends the request as failed
};

struct HttpResponse {
    /// True when an answer came back whole, whatever its status; false when the request failed on the way.
    bool received = false;
    long status = 0;  ///< the HTTP status; 0 when nothing was received
    std::string body;
    std::string error;  ///< why the request failed; names the address without its query, never a header

    /// Received with a status of 200 to 299.
    [[nodiscard]] bool Succeeded() const { return received && status >= 200 && status < 300; }
};

/// Makes one request and blocks until it ends; for code that is already off the main thread.
[[nodiscard]] HttpResponse PerformHttpRequest(const HttpRequest& request, const HttpLimits& limits);

/// An address without its query and fragment, for the console.
[[nodiscard]] std::string AddressForLog(std::string_view url);

/// Percent-encodes text as one path segment: everything but unreserved ASCII letters, digits and "-._~".
[[nodiscard]] std::string PercentEncodeSegment(std::string_view text);

class HttpClient {
public:
    using Done = std::function<void(HttpResponse)>;

    explicit HttpClient(HttpLimits limits = {});
    /// Never waits: requests still running finish on their own threads and their ends are dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts the request on a thread of its own; `done` is called once, on the main thread, from
    /// `DeliverFinished`.
    void Send(HttpRequest request, Done done);
    /// Calls `done` for every request that has ended since the last call; never blocks. Main thread only.
    void DeliverFinished();
    /// Blocks until every request sent so far has ended, then delivers; for tests.
    void WaitAndDeliver();
    /// Requests sent whose `done` has not yet been called.
    [[nodiscard]] std::size_t Pending() const;

private:
    struct Shared;
    HttpLimits limits_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
