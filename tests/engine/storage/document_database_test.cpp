// One table of cases for both backends: the embedded one in memory, and the hosted one over real HTTP to a strict
// service on loopback, once with numbers given back as they were written and once as the other kind.
#include "engine/storage/document_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/storage/document_embedded.h"
#include "engine/storage/document_fake_service.h"
#include "engine/storage/document_hosted.h"

namespace {

using namespace engine;
using filiz_test::FakeDocumentService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The last two both run the hosted client; they differ in the flag given to the fake service,
// which decides the kind in which numbers come back.
enum class Backend { Embedded, Hosted, HostedOtherNumberKind };

std::string BackendName(Backend b) {
    switch (b) {
        case Backend::Embedded:
            return "Embedded";
        case Backend::Hosted:
            return "Hosted";
        case Backend::HostedOtherNumberKind:
            return "HostedOtherNumberKind";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

// GoogleTest appends this to the name of each case, so it has to be unique and made of letters,
// digits or underscores.
std::string Name(const ::testing::TestParamInfo<Backend>& info) {
    return BackendName(info.param);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Backend. Failures then show the name instead of raw bytes.
void PrintTo(Backend b, std::ostream* os) {
    *os << BackendName(b);
}

// finishTime is a double even when a caller passes 90, so a test that wants an integer in that
// field has to write its fields out by hand.
DocumentFields Record(const std::string& name, double finishTime, std::int64_t wrongCount) {
    return {{"Username", name}, {"FinishTime", finishTime}, {"WrongCount", wrongCount}};
}

// Gives a number of either kind as a double, so one expectation holds for every backend, including
// the one that returns the other kind. A missing field gives nullopt.
std::optional<double> Number(const Document& d, std::string_view field) {
    const DocumentValue* v = FindField(d.fields, field);
    return v ? AsNumber(*v) : std::nullopt;
}

std::vector<std::string> Ids(const std::vector<Document>& documents) {
    std::vector<std::string> ids;
    for (const Document& d : documents) ids.push_back(d.id);
    return ids;
}

// Each case gets a new database, and for the hosted backends a new service too, so records never
// carry over. The helpers turn the asynchronous calls into blocking ones through Run, which lets
// the cases read as plain steps.
class DocumentDatabaseCases : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // service_ stays null for the embedded backend; TearDown and the cases test that pointer
        // to know whether there is a service to ask.
        if (GetParam() == Backend::Embedded) {
            db_ = EmbeddedDocumentDatabase::InMemory();
            return;
        }
        service_ = std::make_unique<FakeDocumentService>(GetParam() == Backend::HostedOtherNumberKind);
        HostedDocumentOptions o;
        o.settings = {FakeDocumentService::kProject, Secret(FakeDocumentService::kKey), service_->Host()};
        o.timeoutSeconds = 5;
        // Small pages force the client to go on asking: a Top(10) over six ordered records cannot
        // be filled by one answer.
        o.pageSize = 3;  // and the service gives two at a time
        db_ = std::make_unique<HostedDocumentDatabase>(o);
    }

    void TearDown() override {
        if (service_) {
            // The service notes requests that it objects to, so a case fails here even if all its
            // results looked right.
            EXPECT_THAT(service_->Problems(), IsEmpty());
        }
    }

    // Issues one operation, waits for it and checks that its end came exactly once.
    template <class T, class Issue>
    TaskResult<T> Run(Issue issue) {
        // Both locals are captured by reference, so the callback has to run before Run returns;
        // the wait below sees to that.
        int calls = 0;
        TaskResult<T> got;
        DocumentDatabase::Done<T> done = [&](TaskResult<T> r) {
            ++calls;
            got = std::move(r);
        };
        issue(*db_, std::move(done));
        db_->WaitAndDeliver();
        // Nothing should be left to deliver. This second round is there to catch a callback that
        // would run twice, which the count then shows.
        db_->DeliverFinished();
        EXPECT_EQ(calls, 1);
        return got;
    }

    TaskResult<NoValue> Set(const std::string& id, DocumentFields fields,
                            const std::string& collection = "User_Score") {
        // Capturing by reference is enough, as Run calls the lambda before the arguments of Set go
        // away.
        return Run<NoValue>([&](DocumentDatabase& db, auto done) { db.Set(collection, id, fields, std::move(done)); });
    }
    TaskResult<NoValue> Update(const std::string& id, DocumentFields fields) {
        return Run<NoValue>(
            [&](DocumentDatabase& db, auto done) { db.Update("User_Score", id, fields, std::move(done)); });
    }
    TaskResult<Document> Get(const std::string& id) {
        return Run<Document>([&](DocumentDatabase& db, auto done) { db.Get("User_Score", id, std::move(done)); });
    }
    TaskResult<std::size_t> Count(const std::string& collection = "User_Score") {
        return Run<std::size_t>([&](DocumentDatabase& db, auto done) { db.Count(collection, std::move(done)); });
    }
    TaskResult<std::vector<Document>> Top(int limit) {
        return Run<std::vector<Document>>([&](DocumentDatabase& db, auto done) {
            db.TopDescending("User_Score", "FinishTime", limit, std::move(done));
        });
    }
    TaskResult<std::size_t> GreaterThan(double value) {
        return Run<std::size_t>([&](DocumentDatabase& db, auto done) {
            db.CountGreaterThan("User_Score", "FinishTime", value, std::move(done));
        });
    }

    // Members are destroyed in reverse order, so the database closes while the service it talks to
    // still exists. Swapping these two lines would turn that round.
    std::unique_ptr<FakeDocumentService> service_;
    std::unique_ptr<DocumentDatabase> db_;
};

TEST_P(DocumentDatabaseCases, SetThenGetAndASecondSetReplacesEveryField) {
    EXPECT_TRUE(Run<NoValue>([](DocumentDatabase& db, auto done) { db.CheckReady(std::move(done)); }).Completed());
    ASSERT_TRUE(Set("Ali", Record("Ali", 0, 0)).Completed());

    TaskResult<Document> got = Get("Ali");
    ASSERT_TRUE(got.Completed()) << got.error;
    EXPECT_TRUE(got.value.exists);
    EXPECT_EQ(got.value.id, "Ali");
    EXPECT_EQ(AsText(*FindField(got.value.fields, "Username")), "Ali");
    EXPECT_EQ(Number(got.value, "FinishTime"), 0.0);
    EXPECT_EQ(Number(got.value, "WrongCount"), 0.0);

    ASSERT_TRUE(Set("Ali", {{"Username", "Ali"}, {"Badge", true}}).Completed());
    got = Get("Ali");
    // Three fields went in first and two now remain: Set replaces the whole document and merges
    // nothing.
    EXPECT_EQ(got.value.fields.size(), 2u);
    EXPECT_EQ(FindField(got.value.fields, "FinishTime"), nullptr);
    EXPECT_EQ(AsText(*FindField(got.value.fields, "Badge")), "True");
}

TEST_P(DocumentDatabaseCases, UpdateKeepsTheOtherFieldsAndFaultsOnAMissingDocument) {
    ASSERT_TRUE(Set("Ayşe", Record("Ayşe", 0, 0)).Completed());
    ASSERT_TRUE(Update("Ayşe", {{"FinishTime", 42.5}, {"WrongCount", std::int64_t{3}}}).Completed());
    const Document d = Get("Ayşe").value;
    EXPECT_EQ(AsText(*FindField(d.fields, "Username")), "Ayşe");
    EXPECT_EQ(Number(d, "FinishTime"), 42.5);
    // WrongCount was sent as an integer and is compared by value, since the backend may hand it
    // back as a double.
    EXPECT_EQ(Number(d, "WrongCount"), 3.0);

    // A field name that a path must quote, and one that needs quoting inside the quotes.
    ASSERT_TRUE(Update("Ayşe", {{"Süre.toplam", 1.0}, {"a`b\\c", true}}).Completed());
    // The dot is part of the name. Had it been taken as a path, the value would sit in a field
    // "toplam" inside "Süre" and this lookup would find nothing.
    EXPECT_EQ(Number(Get("Ayşe").value, "Süre.toplam"), 1.0);
    // Three fields from Record and the two with odd names.
    EXPECT_EQ(Get("Ayşe").value.fields.size(), 5u);

    // An update of no fields changes nothing, and still needs the document.
    EXPECT_TRUE(Update("Ayşe", {}).Completed());
    EXPECT_EQ(Get("Ayşe").value.fields.size(), 5u);
    // With no fields there is nothing to write, yet the missing document still has to be noticed.
    EXPECT_EQ(Update("Nobody", {}).outcome, TaskOutcome::Faulted);

    const TaskResult<NoValue> missing = Update("Nobody", Record("Nobody", 1, 1));
    EXPECT_EQ(missing.outcome, TaskOutcome::Faulted);
    EXPECT_FALSE(missing.error.empty());

    // A read of a document that is not there completes, and the failed update made none.
    const TaskResult<Document> read = Get("Nobody");
    EXPECT_TRUE(read.Completed()) << read.error;
    EXPECT_FALSE(read.value.exists);
    EXPECT_TRUE(read.value.fields.empty());
}

TEST_P(DocumentDatabaseCases, CountsOrdersAndRanks) {
    // Ties sort by id in the same direction; a record without the field is counted but never ordered.
    ASSERT_TRUE(Set("Ayşe", Record("Ayşe", 90, 0)).Completed());
    ASSERT_TRUE(Set("Ali", Record("Ali", 75.5, 1)).Completed());
    ASSERT_TRUE(Set("Zeynep", Record("Zeynep", 75.5, 2)).Completed());
    // An integer among doubles: 60 has to be ordered by its value, between 75.5 and 0, and not
    // apart from the others by its kind.
    ASSERT_TRUE(Set("Can", {{"Username", "Can"}, {"FinishTime", std::int64_t{60}}}).Completed());
    ASSERT_TRUE(Set("Deniz", Record("Deniz", -5, 9)).Completed());
    ASSERT_TRUE(Set("Mert", Record("Mert", 0, 0)).Completed());
    ASSERT_TRUE(Set("Ece", {{"Username", "Ece"}}).Completed());
    ASSERT_TRUE(Set("Other", Record("Other", 500, 0), "Other_Collection").Completed());

    // Ece has no FinishTime but is counted; the record in Other_Collection is not.
    EXPECT_EQ(Count().value, 7u);
    EXPECT_EQ(Count("Empty_Collection").value, 0u);
    EXPECT_TRUE(Count("Empty_Collection").Completed());

    TaskResult<std::vector<Document>> top = Top(4);
    ASSERT_TRUE(top.Completed()) << top.error;
    // Zeynep and Ali tie at 75.5. Ids descend along with the values, so Zeynep comes first, and
    // her WrongCount of 2 confirms that the fields belong to the id.
    EXPECT_THAT(Ids(top.value), ElementsAre("Ayşe", "Zeynep", "Ali", "Can"));
    EXPECT_EQ(Number(top.value[1], "WrongCount"), 2.0);
    EXPECT_EQ(AsText(*FindField(top.value[0].fields, "Username")), "Ayşe");
    // The limit exceeds the supply: six of the seven records have the field, so six come back.
    EXPECT_THAT(Ids(Top(10).value), ElementsAre("Ayşe", "Zeynep", "Ali", "Can", "Mert", "Deniz"));
    EXPECT_THAT(Top(0).value, IsEmpty());

    // The comparison is strict. Above 75.5 there is only 90, so the two tied records do not count
    // each other; above 60 there are three, and above 59.5 Can joins them. Above -100 there are
    // six, as Ece has no value to compare.
    const std::pair<double, std::size_t> ranks[] = {{90, 0}, {75.5, 1}, {60, 3}, {59.5, 4}, {0, 4}, {-100, 6}};
    for (const auto& [above, count] : ranks) {
        const TaskResult<std::size_t> r = GreaterThan(above);
        EXPECT_TRUE(r.Completed()) << r.error;
        EXPECT_EQ(r.value, count) << "greater than " << above;
    }
}

TEST_P(DocumentDatabaseCases, TurkishLettersAndSignsInIdsAndValues) {
    // The signs have a meaning in a URL, so an id that is not escaped, or is escaped twice, would
    // come back changed or not be found. The last id has 1500 bytes, the longest accepted; 1501 is
    // refused further down.
    const std::string ids[] = {"Çağrı", "İğde Şükrü Öz ı", "a b%20?c#d+e&f=g", "(x)~'*", std::string(1500, 'z')};
    for (const std::string& id : ids) {
        ASSERT_TRUE(Set(id, Record(id + " ğüşiöç", 12.25, 1)).Completed()) << id;
        const TaskResult<Document> got = Get(id);
        ASSERT_TRUE(got.Completed()) << got.error;
        EXPECT_TRUE(got.value.exists) << id;
        EXPECT_EQ(got.value.id, id);
        EXPECT_EQ(AsText(*FindField(got.value.fields, "Username")), id + " ğüşiöç");
    }
    EXPECT_EQ(Count().value, std::size(ids));
    const std::vector<Document> top = Top(10).value;
    ASSERT_EQ(top.size(), std::size(ids));
    // Equal results, so byte order of the ids, highest first: a Turkish capital's UTF-8 outranks any ASCII letter.
    EXPECT_EQ(top[0].id, "İğde Şükrü Öz ı");
    // Both begin with a two-byte letter: İ is C4 B0 and Ç is C3 87, so İ ranks higher.
    EXPECT_EQ(top[1].id, "Çağrı");
}

TEST_P(DocumentDatabaseCases, ValuesOfEveryKindComeBack) {
    const double inf = std::numeric_limits<double>::infinity();
    // The value of "big" is 2 to the power 53 plus 1. A double would round it to 9007199254740992,
    // so its text shows whether it passed through one on the way.
    ASSERT_TRUE(Set("Kinds", {{"text", "çay"},
                              {"big", std::int64_t{9007199254740993}},
                              {"negative", std::int64_t{-7}},
                              {"half", 1.5},
                              {"nan", std::nan("")},
                              {"up", inf},
                              {"down", -inf},
                              {"flag", false},
                              {"none", std::monostate{}}})
                    .Completed());
    const Document d = Get("Kinds").value;
    EXPECT_EQ(AsText(*FindField(d.fields, "text")), "çay");
    EXPECT_EQ(AsText(*FindField(d.fields, "big")), "9007199254740993");  // beyond a double, kept whole
    EXPECT_EQ(Number(d, "negative"), -7.0);
    EXPECT_EQ(Number(d, "half"), 1.5);
    // NaN is unequal even to itself, so an equality check could never pass.
    EXPECT_TRUE(std::isnan(*Number(d, "nan")));
    EXPECT_EQ(Number(d, "up"), inf);
    EXPECT_EQ(Number(d, "down"), -inf);
    EXPECT_EQ(*FindField(d.fields, "flag"), DocumentValue(false));
    EXPECT_EQ(*FindField(d.fields, "none"), DocumentValue(std::monostate{}));
}

TEST_P(DocumentDatabaseCases, AnIdThatCannotBeOneFaultsAndNothingIsSent) {
    // 1501 bytes is one over the limit. The last three are not valid UTF-8: a lead byte without
    // its continuation, an encoded surrogate, and an overlong form of the slash.
    const std::string bad[] = {"a/b",      "..",           ".",       "__x__", "", std::string(1501, 'a'),
                               "\xC3\x28", "\xED\xA0\x80", "\xC0\xAF"};
    for (const std::string& id : bad) {
        EXPECT_EQ(Set(id, Record("x", 1, 1)).outcome, TaskOutcome::Faulted) << id;
        EXPECT_EQ(Update(id, Record("x", 1, 1)).outcome, TaskOutcome::Faulted) << id;
        EXPECT_EQ(Get(id).outcome, TaskOutcome::Faulted) << id;
    }
    // Collection names are checked as well as ids.
    EXPECT_EQ(
        Run<std::size_t>([](DocumentDatabase& db, auto done) { db.Count("../secrets", std::move(done)); }).outcome,
        TaskOutcome::Faulted);
    // This has to come before the Count below, which sends a request of its own to a hosted
    // backend.
    if (service_) {
        EXPECT_EQ(service_->Requests(), 0);
    }
    // None of the refused writes left a record.
    EXPECT_EQ(Count().value, 0u);
}

// Every TEST_P above runs once for each of these values; a new backend needs an entry here, a name
// in BackendName and a branch in SetUp.
INSTANTIATE_TEST_SUITE_P(BothBackends, DocumentDatabaseCases,
                         ::testing::Values(Backend::Embedded, Backend::Hosted, Backend::HostedOtherNumberKind), Name);

}  // namespace
