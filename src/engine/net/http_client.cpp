/*
 * Performs blocking HTTP requests through libcurl and offers a client that runs them on detached
 * threads. A request passes the scheme check, borrows its thread's curl handle, gets its options
 * set afresh, and collects the answer through a bounded write callback. Either the answer or an
 * error text ends up in the response. The client wraps that blocking call as a task and leaves
 * threading and delivery to the task queue it owns.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/net/detached_tasks.h"

namespace engine {
namespace {

// Must come before the first handle is made. Request threads may arrive here together; call_once
// lets one do the setup while the others wait for it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

struct Sink {
    std::string* body;
    std::size_t limit;
    bool overflowed = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t n = size * count;
    // An answer of exactly the limit passes: with a limit of 10 and 8 bytes held, 2 more are taken
    // and 3 more are refused.
    if (sink.body->size() + n > sink.limit) {
        sink.overflowed = true;
        return 0;  // ends the transfer with a write error
    }
    sink.body->append(data, n);
    return n;
}

// One handle per thread, kept between its requests, so that the pages of one operation share a connection (and
// its TLS handshake); it goes with its thread.
CURL* ThreadHandle() {
    struct Owner {
        CURL* curl = nullptr;
        ~Owner() {
            if (curl) curl_easy_cleanup(curl);
        }
    };
    thread_local Owner owner;
    // A reset clears the options of the last request but keeps the handle's live connections,
    // which is what makes reuse worthwhile.
    if (owner.curl)
        curl_easy_reset(owner.curl);
    else
        owner.curl = curl_easy_init();
    return owner.curl;
}

struct Headers {
    curl_slist* list = nullptr;
    ~Headers() { curl_slist_free_all(list); }
};

}  // namespace

std::string AddressForLog(std::string_view url) {
    const size_t cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

std::string PercentEncodeSegment(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // The character functions need a value from 0 to 255, and a plain char may be negative.
        // Bytes outside ASCII are encoded one by one, so a UTF-8 "é" becomes %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += ch;
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

HttpResponse PerformHttpRequest(const HttpRequest& request, const HttpLimits& limits) {
    HttpResponse response;
    const std::string where = fmt::format("{} {}", request.method, AddressForLog(request.url));
    if (!StartsWithNoCase(request.url, "https://") && !StartsWithNoCase(request.url, "http://")) {
        response.error = fmt::format("{}: only http and https addresses are used", where);
        return response;
    }
    InitCurlOnce();
    CURL* c = ThreadHandle();
    if (!c) {
        response.error = fmt::format("{}: cannot start a request", where);
        return response;
    }
    // Declared before resetAfter and therefore destroyed after it: the handle lets go of the
    // header list before the list is freed.
    Headers h;
    char message[CURL_ERROR_SIZE] = {};
    Sink sink{&response.body, limits.maxResponseBytes};
    // The handle outlives this call; what it points to here does not.
    struct ResetAfter {
        CURL* c;
        ~ResetAfter() { curl_easy_reset(c); }
    } resetAfter{c};
    // Held at 1 ms or more, since curl reads 0 as no time limit at all: 0.0004 s becomes 1, and 10
    // s becomes 10000.
    const auto timeoutMs = static_cast<long>(std::max(1.0, limits.timeoutSeconds * 1000.0));

    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals do not mix with threads; timeouts still hold
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses early when the server announces a longer body; an answer without a stated length is
    // caught by Write.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxResponseBytes));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // any the library can decode; the limit counts decoded bytes
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);

    if (request.method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        if (request.method != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. Curl does not copy the body, so the
        // request has to live until the transfer ends.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
    }
    // Without this a long body waits a second for a "100 Continue" that many servers never send.
    h.list = curl_slist_append(h.list, "Expect:");
    // The list copies the string it is given, so the temporary made by format may go at once.
    for (const auto& [name, value] : request.headers)
        h.list = curl_slist_append(h.list, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, h.list);

    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) {
        response.received = true;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
        return response;
    }
    // Part of the answer may have arrived before the failure; a failed response carries none of
    // it.
    response.body.clear();
    if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = fmt::format("{}: the answer is longer than {} bytes", where, limits.maxResponseBytes);
    } else {
        std::string reason = message[0] ? message : curl_easy_strerror(code);
        // The library's own text may quote the whole address; the console gets it without its query.
        for (size_t at; (at = reason.find(request.url)) != std::string::npos;)
            reason.replace(at, request.url.size(), AddressForLog(request.url));
        response.error = fmt::format("{}: {}", where, reason);
    }
    return response;
}

struct HttpClient::Shared {
    DetachedTasks tasks;
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits), shared_(std::make_shared<Shared>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Done done) {
    // Spelled as std::function so that Run can deduce its result type, which it could not do from
    // a bare lambda. Request and limits are held by value, leaving the work independent of this
    // client.
    std::function<HttpResponse()> work = [request = std::move(request), limits = limits_] {
        return PerformHttpRequest(request, limits);
    };
    shared_->tasks.Run(std::move(work), std::move(done));
}

void HttpClient::DeliverFinished() {
    shared_->tasks.DeliverFinished();
}

void HttpClient::WaitAndDeliver() {
    shared_->tasks.WaitAndDeliver();
}

std::size_t HttpClient::Pending() const {
    return shared_->tasks.Pending();
}

}  // namespace engine
