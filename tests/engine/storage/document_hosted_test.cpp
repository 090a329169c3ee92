// The hosted database when the service misbehaves: every operation ends as faulted within its time limit, its
// `done` comes once, delivery never waits for it, and no error text holds the key.
#include "engine/storage/document_hosted.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <thread>

#include "engine/net/loopback_server.h"

namespace {

using namespace engine;
using filiz_test::RawServer;

// One of the servers below repeats this key in its error message, and the error texts are searched
// for it.
constexpr const char* kKey = "hush-key-5Ge1";

// An HTTP server that gives every request the same answer.
struct FixedAnswer {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    // The handler keeps its own copies of status and body, because it runs on the server's threads
    // after the constructor has returned. The port is bound before the thread starts, so Url() can
    // be used at once.
    FixedAnswer(int status, std::string body) {
        auto answer = [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        };
        server.Get(".*", answer);
        server.Patch(".*", answer);
        server.Post(".*", answer);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    // Stopping first lets listen_after_bind return; otherwise the join would wait for ever.
    ~FixedAnswer() {
        server.stop();
        thread.join();
    }
    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
};

HostedDocumentOptions Options(std::string host, double timeoutSeconds) {
    HostedDocumentOptions o;
    o.settings = {"filiz-test", Secret(kKey), std::move(host)};
    o.timeoutSeconds = timeoutSeconds;
    return o;
}

// Every kind of operation once, each end kept with the number of times it came.
struct Ends {
    std::vector<int> calls = std::vector<int>(6, 0);
    // Starts as the outcome that most cases do not expect, so an end that never came also fails
    // the check for Faulted.
    std::vector<TaskOutcome> outcomes = std::vector<TaskOutcome>(6, TaskOutcome::RanToCompletion);
    std::vector<std::string> errors = std::vector<std::string>(6);

    // Makes the `done` for slot i. It counts its calls instead of setting a flag, so a second call
    // shows as 2. It holds a pointer to this object, which must therefore neither move nor go away
    // while operations are out.
    template <class T>
    DocumentDatabase::Done<T> At(int i) {
        return [this, i](TaskResult<T> r) {
            ++calls[i];
            outcomes[i] = r.outcome;
            errors[i] = r.error;
        };
    }

    // The slot numbers matter to the caller: slot 2 is the Get, which is judged differently when
    // the service answers 404. The record mixes text, a double and an integer, and its id is not
    // ASCII, so encoding is exercised too.
    void IssueAll(DocumentDatabase& db) {
        const DocumentFields record = {{"Username", "Çağrı"}, {"FinishTime", 10.0}, {"WrongCount", std::int64_t{1}}};
        db.Set("User_Score", "Çağrı", record, At<NoValue>(0));
        db.Update("User_Score", "Çağrı", record, At<NoValue>(1));
        db.Get("User_Score", "Çağrı", At<Document>(2));
        db.Count("User_Score", At<std::size_t>(3));
        db.TopDescending("User_Score", "FinishTime", 10, At<std::vector<Document>>(4));
        db.CountGreaterThan("User_Score", "FinishTime", 5.0, At<std::size_t>(5));
    }
};

struct Misbehaviour {
    std::string name;
    std::function<std::string()> start;  // gives the host to use
};

// Sends the same six operations to eight bad services, one database for each, and compares how
// they end. The servers are declared before the databases and so outlive them.
TEST(HostedDocumentDatabase, AServiceThatMisbehavesEndsEveryOperationAsFaultedOnce) {
    RawServer hold(RawServer::Hold());
    RawServer cut(RawServer::CutOff());
    FixedAnswer notJson(200, "<html>Service Unavailable</html>");
    // This parses as JSON, but its members have the wrong types, so it gets past the parser and
    // has to be caught when the answer is read.
    FixedAnswer wrongShape(200, R"({"documents": 3, "name": 5, "nextPageToken": 7})");
    FixedAnswer failing(500, R"({"error": {"code": 500, "message": "backend exploded", "status": "INTERNAL"}})");
    FixedAnswer echoing(403, std::string(R"({"error": {"code": 403, "message": "API key )") + kKey +
                                 R"( not valid", "status": "PERMISSION_DENIED"}})");
    FixedAnswer notFound(404, "{}");  // a read completes as missing; everything else faults
    const std::string refused = "http://127.0.0.1:" + std::to_string(filiz_test::ClosedPort());

    struct Case {
        std::string name, host, mustSay;
    };
    // The order counts: the checks on ends[1] and dbs[1] below mean the service that hangs.
    const Case cases[] = {
        {"refuses", refused, ""},
        {"hangs", hold.Url(), ""},
        {"cuts off", cut.Url(), ""},
        {"not JSON", notJson.Url(), "not JSON"},
        {"wrong shape", wrongShape.Url(), ""},
        {"500", failing.Url(), "INTERNAL backend exploded"},
        {"key echoed", echoing.Url(), "PERMISSION_DENIED"},
        {"404", notFound.Url(), ""},
    };
    std::vector<std::unique_ptr<HostedDocumentDatabase>> dbs;
    // Given its full size at once, because the callbacks point into its elements and growing the
    // vector would move them.
    std::vector<Ends> ends(std::size(cases));
    // All databases are set going before any is waited for, so the slow cases can overlap.
    for (size_t c = 0; c < std::size(cases); ++c) {
        dbs.push_back(std::make_unique<HostedDocumentDatabase>(Options(cases[c].host, 0.5)));
        ends[c].IssueAll(*dbs.back());
    }

    // Delivery never waits: the held service has answered nothing yet, and its operations are still out.
    for (auto& db : dbs) db->DeliverFinished();
    // Holds only while the limit of 0.5 seconds has not run out, so nothing slow belongs between
    // issuing the operations and this check.
    EXPECT_EQ(ends[1].calls, std::vector<int>(6, 0));
    EXPECT_EQ(dbs[1]->Pending(), 6u);

    for (auto& db : dbs) {
        db->WaitAndDeliver();
        // After the wait there should be nothing left to deliver. A repeated `done` would come
        // here and raise its count to 2 before the counts are compared.
        db->DeliverFinished();
        EXPECT_EQ(db->Pending(), 0u);
    }
    // Released only after every wait has ended, so the held operations had to end without any
    // answer from the service.
    hold.Release();
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].name);
        EXPECT_EQ(ends[c].calls, std::vector<int>(6, 1));
        for (int i = 0; i < 6; ++i) {
            // For a read, 404 is a proper answer, a missing document, so it completes and has no
            // error text to check.
            if (cases[c].name == "404" && i == 2) {
                EXPECT_EQ(ends[c].outcomes[i], TaskOutcome::RanToCompletion);
                continue;
            }
            EXPECT_EQ(ends[c].outcomes[i], TaskOutcome::Faulted) << "operation " << i;
            EXPECT_FALSE(ends[c].errors[i].empty()) << "operation " << i;
            // Matters most for the service that echoes the key: its message must lose the key and
            // still say PERMISSION_DENIED, which the next check looks for.
            EXPECT_EQ(ends[c].errors[i].find(kKey), std::string::npos) << ends[c].errors[i];
            EXPECT_NE(ends[c].errors[i].find(cases[c].mustSay), std::string::npos) << ends[c].errors[i];
        }
    }
}

// Each page is empty and names the token "again", so a count that simply followed tokens would
// never end. The error must name the repeated token, which tells this end from one by the time
// limit of 5 seconds.
TEST(HostedDocumentDatabase, ACountEndsWhenTheServiceRepeatsAPageToken) {
    FixedAnswer looping(200, R"({"documents": [], "nextPageToken": "again"})");
    HostedDocumentDatabase db(Options(looping.Url(), 5));
    TaskResult<std::size_t> got;
    db.Count("User_Score", [&](TaskResult<std::size_t> r) { got = std::move(r); });
    db.WaitAndDeliver();
    EXPECT_EQ(got.outcome, TaskOutcome::Faulted);
    EXPECT_NE(got.error.find("same page token"), std::string::npos) << got.error;
}

TEST(HostedDocumentDatabase, GoingAwayDoesNotWaitForAnOperation) {
    RawServer hold(RawServer::Hold());
    // Declared outside the block, so the callback's reference stays valid after the database is
    // gone.
    int calls = 0;
    {
        // The limit of 30 seconds is long enough that it cannot be what ends the operation. The
        // loop below waits for the connection, so the database goes away with a request really
        // under way.
        HostedDocumentDatabase db(Options(hold.Url(), 30));
        db.Get("User_Score", "Ali", [&](TaskResult<Document>) { ++calls; });
        while (hold.Connections() == 0) std::this_thread::yield();
    }
    hold.Release();  // only now does the service let go; a database that waited would never have returned
    // An operation cut short this way is dropped without calling its `done`.
    EXPECT_EQ(calls, 0);
}

TEST(HostedDocumentDatabase, FindsItsHostAndNeedsAProject) {
    // Stands in for the environment and knows one variable, so settings on the machine cannot
    // change the result. The inner lambda copies `emulator`, as it outlives the call that made it.
    auto env = [](std::optional<std::string> emulator) {
        return [emulator](const std::string& name) -> std::optional<std::string> {
            return name == "FIRESTORE_EMULATOR_HOST" ? emulator : std::nullopt;
        };
    };
    struct Case {
        std::string host;
        std::optional<std::string> emulator;
        std::string expected;
    };
    // A host in the settings wins over the emulator variable, and the public address is used when
    // neither is given. A bare host name gets https, the emulator gets http, a scheme already
    // there is kept and a slash at the end is dropped.
    const Case cases[] = {
        {"", std::nullopt, "https://firestore.googleapis.com"},
        {"", "localhost:8080", "http://localhost:8080"},
        {"https://documents.example.test/", "localhost:8080", "https://documents.example.test"},
        {"documents.example.test", std::nullopt, "https://documents.example.test"},
        {"http://127.0.0.1:9000", std::nullopt, "http://127.0.0.1:9000"},
    };
    for (const Case& c : cases) {
        FirestoreSettings s{"p", Secret("k"), c.host};
        EXPECT_EQ(HostedDocumentHost(s, env(c.emulator)), c.expected) << c.host;
    }

    HostedDocumentDatabase unset(Options("http://127.0.0.1:1", 1));
    HostedDocumentDatabase none(HostedDocumentOptions{});
    // Both begin as Canceled, which neither check expects, so a callback that never ran fails the
    // test.
    TaskOutcome ready = TaskOutcome::Canceled, notReady = TaskOutcome::Canceled;
    unset.CheckReady([&](TaskResult<NoValue> r) { ready = r.outcome; });
    none.CheckReady([&](TaskResult<NoValue> r) { notReady = r.outcome; });
    unset.WaitAndDeliver();
    none.WaitAndDeliver();
    EXPECT_EQ(ready, TaskOutcome::RanToCompletion);
    EXPECT_EQ(notReady, TaskOutcome::Faulted);
}

}  // namespace
