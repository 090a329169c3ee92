/*
 * Runs HttpClient against servers on loopback and checks what reaches the caller's callback. Send
 * starts a request, but its callback comes only when the test itself calls DeliverFinished or
 * WaitAndDeliver, so outcomes are read after that. Ordinary answers come from httplib servers,
 * broken ones from RawServer. Handlers write into locals of the test from another thread; these
 * are read once the answer has been delivered or the server's thread joined. The last test needs
 * no server and checks two address helpers.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>

#include <optional>
#include <thread>

#include "engine/net/loopback_server.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using filiz_test::LocalServer;
using filiz_test::RawServer;
using filiz_test::WriteSelfSignedCertificate;

// Sends one request and collects its end, counting how often `done` came.
struct Outcome {
    int calls = 0;
    HttpResponse response;
};

// The callback keeps a reference, so the Outcome must still exist when the answer is delivered. A
// repeated callback would show as `calls` of 2.
HttpClient::Done Collect(Outcome& o) {
    return [&o](HttpResponse r) {
        ++o.calls;
        o.response = std::move(r);
    };
}

HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

TEST(HttpClient, SendsMethodHeadersAndBodyAndReportsTheAnswerOnceOnDelivery) {
    LocalServer s;
    std::string seenKey, seenBody;
    s.server.Patch("/doc", [&](const httplib::Request& req, httplib::Response& res) {
        seenKey = req.get_header_value("X-Goog-Api-Key");
        seenBody = req.body;
        res.status = 201;
        res.set_content("{\"ok\":true}", "application/json");
    });
    s.Start();

    HttpClient client;
    HttpRequest r;
    r.method = "PATCH";
    r.url = s.Url("/doc");
    r.headers = {{"X-Goog-Api-Key", "k-123"}};
    r.body = "{\"fields\":{}}";
    Outcome o;
    client.Send(r, Collect(o));
    EXPECT_EQ(o.calls, 0);  // never inside Send
    EXPECT_EQ(client.Pending(), 1u);
    client.WaitAndDeliver();
    // Nothing is left to hand over here; the extra call shows that a delivered answer does not
    // come a second time.
    client.DeliverFinished();
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_TRUE(o.response.Succeeded());
    EXPECT_EQ(o.response.status, 201);
    EXPECT_EQ(o.response.body, "{\"ok\":true}");
    EXPECT_EQ(seenKey, "k-123");
    EXPECT_EQ(seenBody, "{\"fields\":{}}");
}

TEST(HttpClient, KeepsItsRulesOnRedirectsSchemesAndLongAnswers) {
    LocalServer s;
    int followed = 0;
    s.server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/elsewhere"); });
    s.server.Get("/elsewhere", [&](const httplib::Request&, httplib::Response& res) {
        ++followed;
        res.set_content("here", "text/plain");
    });
    s.server.Get("/long", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    s.server.Get("/streamed", [](const httplib::Request&, httplib::Response& res) {
        // No length announced: the limit has to hold while the answer arrives.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            // Sixteen chunks of 8192 bytes make 131072. Two of them just fill the client's limit
            // of 16384, so the third crosses it. A failed write means the client has hung up, and
            // returning false ends the answer.
            const std::string chunk(8 * 1024, 'y');
            for (int i = 0; i < 16; ++i)
                if (!sink.write(chunk.data(), chunk.size())) return false;
            sink.done();
            return true;
        });
    });
    s.Start();

    HttpClient client({.timeoutSeconds = 5, .maxResponseBytes = 16 * 1024});
    Outcome moved, ftp, file, tooLong, streamed;
    client.Send(Get(s.Url("/moved")), Collect(moved));
    // The port is that of the running server, so a failure here has to come from the scheme and
    // not from a refused connection.
    client.Send(Get("ftp://127.0.0.1:" + std::to_string(s.port) + "/x"), Collect(ftp));
    client.Send(Get("file:///etc/hostname"), Collect(file));
    client.Send(Get(s.Url("/long")), Collect(tooLong));
    client.Send(Get(s.Url("/streamed")), Collect(streamed));
    client.WaitAndDeliver();

    EXPECT_TRUE(moved.response.received);
    // A redirect counts as an answer that was received, though not as a success; `followed`
    // staying 0 shows that its target was never fetched.
    EXPECT_EQ(moved.response.status, 302);
    EXPECT_FALSE(moved.response.Succeeded());
    EXPECT_EQ(followed, 0);
    for (Outcome* o : {&ftp, &file}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_FALSE(o->response.received);
        EXPECT_NE(o->response.error.find("only http and https"), std::string::npos) << o->response.error;
    }
    for (Outcome* o : {&tooLong, &streamed}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_FALSE(o->response.received);
        // An answer over the limit is dropped whole: the caller gets an error and no truncated
        // body.
        EXPECT_TRUE(o->response.body.empty());
        EXPECT_NE(o->response.error.find("longer than 16384 bytes"), std::string::npos) << o->response.error;
    }
}

TEST(HttpClient, FailuresEndOnceWithinTheLimitAndNameTheAddressWithoutItsQuery) {
    RawServer hold(RawServer::Hold());
    RawServer cut(RawServer::CutOff());
    const std::string refused = "http://127.0.0.1:" + std::to_string(filiz_test::ClosedPort());

    // The held request can end only through this limit, since its server sends nothing and closes
    // nothing before Release, which comes after WaitAndDeliver.
    HttpClient client({.timeoutSeconds = 0.4});
    Outcome hung, cutOff, closed;
    // Each query carries a marker beginning with "hush", so one search of the error text below
    // shows whether any part of the query leaked into it.
    client.Send(Get(hold.Url() + "/slow?key=hush-1"), Collect(hung));
    client.Send(Get(cut.Url() + "/cut?key=hush-2"), Collect(cutOff));
    client.Send(Get(refused + "/none?key=hush-3#part"), Collect(closed));

    // Delivery takes only what has ended; the held request is still out.
    client.DeliverFinished();
    EXPECT_EQ(hung.calls, 0);
    EXPECT_GE(client.Pending(), 1u);

    client.WaitAndDeliver();
    client.DeliverFinished();
    hold.Release();
    for (Outcome* o : {&hung, &cutOff, &closed}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_FALSE(o->response.received);
        EXPECT_FALSE(o->response.error.empty());
        EXPECT_EQ(o->response.error.find("hush"), std::string::npos) << o->response.error;
        EXPECT_EQ(o->response.error.find("#"), std::string::npos) << o->response.error;
    }
    EXPECT_NE(hung.response.error.find("/slow"), std::string::npos) << hung.response.error;
    EXPECT_NE(closed.response.error.find(refused + "/none"), std::string::npos) << closed.response.error;
}

TEST(HttpClient, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const auto dir = std::filesystem::temp_directory_path() / ("filiz-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    WriteSelfSignedCertificate(cert, key);
    int served = 0;
    {
        httplib::SSLServer server(cert.c_str(), key.c_str());
        // Checked before the thread starts: a failed ASSERT returns from the test, and destroying
        // a std::thread that is still joinable would end the whole program.
        ASSERT_TRUE(server.is_valid());
        server.Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.set_content("should not be read", "text/plain");
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        std::thread thread([&] { server.listen_after_bind(); });

        HttpClient client({.timeoutSeconds = 5});
        Outcome o;
        client.Send(Get("https://127.0.0.1:" + std::to_string(port) + "/secret"), Collect(o));
        client.WaitAndDeliver();
        server.stop();
        // Once the thread is joined no handler can still change `served`, so the check after the
        // block sees its final value.
        thread.join();
        EXPECT_EQ(o.calls, 1);
        EXPECT_FALSE(o.response.received);
        EXPECT_NE(o.response.error.find("certificate"), std::string::npos) << o.response.error;
    }
    EXPECT_EQ(served, 0);
    std::filesystem::remove_all(dir);
}

TEST(HttpClient, GoingAwayDoesNotWaitForARequest) {
    // The server holds the connection until the client is gone: a client that waited would never return.
    RawServer hold(RawServer::Hold());
    int calls = 0;
    {
        // Thirty seconds is far longer than the test should take, so a destructor that sat out the
        // timeout would be noticed. The loop below makes sure the connection has been accepted
        // before the client goes.
        HttpClient client({.timeoutSeconds = 30});
        client.Send(Get(hold.Url() + "/held"), [&](HttpResponse) { ++calls; });
        while (hold.Connections() == 0) std::this_thread::yield();
    }
    hold.Release();
    EXPECT_EQ(calls, 0);
}

TEST(HttpClient, AddressesAndSegments) {
    EXPECT_EQ(engine::AddressForLog("https://h.test/v1/a?key=x&b=2"), "https://h.test/v1/a");
    EXPECT_EQ(engine::AddressForLog("http://h.test/a#frag"), "http://h.test/a");
    // Encoding works on the bytes of the UTF-8 text: Ç is C3 87 and becomes %C3%87. Letters,
    // digits and the marks - . _ ~ stay as they are, while a slash is encoded so that it cannot
    // split the segment.
    const std::pair<std::string, std::string> cases[] = {
        {"Çağrı", "%C3%87a%C4%9Fr%C4%B1"},
        {"a/b", "a%2Fb"},
        {"a b?c#d%e+f&g", "a%20b%3Fc%23d%25e%2Bf%26g"},
        {"Az09-._~", "Az09-._~"},
        {"(default)", "%28default%29"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(engine::PercentEncodeSegment(text), encoded) << text;
}

}  // namespace
