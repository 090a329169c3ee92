/*
 * Checks the shipped translation tables, the choice of a default language, the filling of
 * placeholders and the strings that follow the selected language. The shipped tables are loaded
 * into a Localization local to the test, while the Tables fixture installs a small pair as the
 * current one, which LocalizedString then reads. Changing the selected locale raises an event, and
 * subscribed strings pass their new text on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/core/log.h"
#include "engine/locale/localization.h"

using namespace engine;

namespace {

// Stands in for the system's environment, so the tests don't depend on the machine they run on.
// The map is moved into the returned function, which can therefore outlive this call. A variable
// set to empty text is reported as not set.
EnvironmentVariables Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
}

// Collects the names used in a text and drops any format after the colon: both {count} and
// {count:plural:apple|apples} give just "count". Because the result is a set, a translation may
// reorder or repeat its placeholders and still match.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{([A-Za-z0-9_]+)(:[^}]*)?\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// Installs a small pair of tables for one test and puts the shipped ones back after it.
class Tables : public ::testing::Test {
protected:
    // English is listed first and Turkish lacks "only.en"; the tests below use both facts, for the
    // order of locales and for a missing key.
    void SetUp() override {
        auto l = std::make_unique<Localization>();
        l->Initialize({{"en", {{"locale.name", "English"}, {"hello", "Hello {name}"}, {"only.en", "x"}}},
                       {"tr", {{"locale.name", "Türkçe"}, {"hello", "Merhaba {name}"}}}},
                      "en");
        Localization::Install(std::move(l));
    }
    void TearDown() override { Localization::Install(nullptr); }
    static Localization& L() { return Localization::Current(); }
};

}  // namespace

TEST(ShippedTables, EveryLocaleHasEveryKeyWithTheSamePlaceholders) {
    LogCapture log;
    Localization l;
    ASSERT_TRUE(l.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", "tr"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Every offered language has its table, in the menus' order, and names itself.
    ASSERT_EQ(l.AvailableLocales().size(), std::size(Localization::kLocaleOrder));
    for (size_t i = 0; i < l.AvailableLocales().size(); ++i) {
        const Locale& locale = l.AvailableLocales()[i];
        EXPECT_EQ(locale.code, Localization::kLocaleOrder[i]);
        EXPECT_FALSE(locale.name.empty() || locale.name == locale.code) << locale.code << " has no locale.name";
    }
    EXPECT_EQ(l.AvailableLocales()[0].name, "Türkçe");
    // Each table against the first: the same keys both ways, and the same placeholders in each text.
    const std::string first = l.AvailableLocales()[0].code;
    const auto firstKeys = l.Keys(first);
    // Comparing each table with the first in both directions is enough to show that all of them
    // hold the same keys.
    for (const Locale& other : l.AvailableLocales()) {
        if (other.code == first) continue;
        const auto otherKeys = l.Keys(other.code);
        for (const auto& key : firstKeys)
            EXPECT_TRUE(l.Find(other.code, key)) << "'" << key << "' is missing from " << other.code << ".json";
        for (const auto& key : otherKeys)
            EXPECT_TRUE(l.Find(first, key)) << "'" << key << "' is missing from " << first << ".json";
        for (const auto& key : firstKeys) {
            // A missing key was already reported by the loop above, so it is passed over here.
            if (auto text = l.Find(other.code, key)) {
                EXPECT_EQ(Placeholders(*l.Find(first, key)), Placeholders(*text)) << other.code << ": " << key;
            }
        }
    }
    EXPECT_EQ(l.Get("score.value", FormatArgs().Set("count", 120)), "120 puan");
    l.SetSelectedLocale("en");
    EXPECT_EQ(l.Get("score.value", FormatArgs().Set("count", 1)), "1 point");
    // Minutes are written plainly and seconds padded to two digits, so 4 and 5 read as 4:05.
    EXPECT_EQ(l.Get("clock.value", FormatArgs().Set("minutes", 4).Set("seconds", 5)), "4:05");
}

TEST(Locale, TurkishOnATurkishSystemAndEnglishElsewhere) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* code;
    };
    // LC_ALL is asked first, then LC_MESSAGES, then LANG. Region and encoding don't matter:
    // "tr_TR.UTF-8" and "tr" both choose "tr".
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LC_ALL", "tr_TR.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "tr"},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "tr_TR.UTF-8"}}, "en"},  // the first one set decides
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "tr"}}, "tr"},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::DefaultLocaleCode(Env(c.env)), c.code);
}

TEST(SmartFormat, FillsPlaceholdersByNameAndIndex) {
    struct Case {
        const char* pattern;
        const char* out;
    };
    // Add gives an argument the next index, so {0} is Ece and {1} is 2.5, while Set gives it a
    // name.
    const FormatArgs args = FormatArgs().Add("Ece").Add(2.5).Set("count", 3).Set("one", 1).Set("name", "Çağrı");
    // In {count:03} the value 3 is padded with zeros to 003. Doubled braces stand for literal
    // ones, so {{{count}}} is an opening brace, the value and a closing brace: {3}.
    const Case cases[] = {
        {"{name} has {count}", "Çağrı has 3"},
        {"{0} and {1}", "Ece and 2.5"},
        {"{count:02}:{count:03}", "03:003"},
        {"{count} {count:plural:apple|apples}, {one} {one:plural:apple|apples}", "3 apples, 1 apple"},
        {"{{literal}} {{{count}}}", "{literal} {3}"},
        {"no placeholders: ğüşiöç", "no placeholders: ğüşiöç"},
    };
    LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(SmartFormat(c.pattern, args), c.out);
    // The log must be empty here, or the count of three warnings below would include earlier ones.
    EXPECT_EQ(log.Entries().size(), 0u);

    // What cannot be filled stays as written, so a mistake is seen, and the console names the text.
    EXPECT_EQ(SmartFormat("{missing} {2} {name:plural:a|b}", args, "quest.title"), "{missing} {2} {name:plural:a|b}");
    // One warning for each placeholder left: no argument is called missing, index 2 is past the
    // two that were added, and the name is text, which has no plural.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("quest.title", LogLevel::Warning));
}

TEST_F(Tables, LocalesComeInTheConfiguredOrderAndUnknownOnesChangeNothing) {
    ASSERT_TRUE(L().IsInitialized());
    ASSERT_EQ(L().AvailableLocales().size(), 2u);
    EXPECT_EQ(L().AvailableLocales()[0].code, "tr") << "tr first, though en sorts before it";
    EXPECT_EQ(L().SelectedLocale().code, "en");
    int changes = 0;
    auto sub = L().selectedLocaleChanged.Connect([&](const Locale& l) {
        ++changes;
        EXPECT_EQ(l.code, "tr");
    });
    LogCapture log;
    // There is no "de" table, so the call returns false and logs the first warning. Selecting
    // "en", which is already selected, succeeds without raising the event.
    EXPECT_FALSE(L().SetSelectedLocale("de"));
    EXPECT_TRUE(L().SetSelectedLocale("en"));
    EXPECT_EQ(changes, 0) << "no change, no event";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(L().SetSelectedLocale("tr"));
    EXPECT_EQ(changes, 1);

    // A key missing from a table reads as itself, with one warning however often it is read.
    EXPECT_EQ(L().Get("only.en"), "only.en");
    EXPECT_EQ(L().Get("only.en"), "only.en");
    // One warning came from "de" and one from "only.en", although that key was read twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(Tables, ASubscriberHearsTheTextAtOnceAndOnEveryChange) {
    LocalizedString hello("hello", FormatArgs().Set("name", "Ece"));
    std::vector<std::string> heard;
    Connection sub = hello.Subscribe([&](const std::string& text) { heard.push_back(text); });
    // The handler has already run once, inside Subscribe, before any change.
    EXPECT_EQ(heard, std::vector<std::string>{"Hello Ece"});
    L().SetSelectedLocale("tr");
    hello.SetArgument("name", "Can");
    // The language change keeps the argument Ece, and the later argument change keeps the
    // language, so each adds one text.
    EXPECT_EQ(heard, (std::vector<std::string>{"Hello Ece", "Merhaba Ece", "Merhaba Can"}));
    EXPECT_EQ(hello.GetLocalizedString(), "Merhaba Can");

    // A copy is its own string: its arguments and subscribers are apart from the original's.
    LocalizedString copy = hello;
    copy.SetArgument("name", "Ali");
    // Changing the copy's argument did not reach the original's subscriber, which still has its
    // three texts.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(copy.GetLocalizedString(), "Merhaba Ali");

    sub.Disconnect();
    L().SetSelectedLocale("en");
    EXPECT_EQ(heard.size(), 3u);

    // A subscription that outlives its string falls quiet, and ending it later is safe.
    auto gone = std::make_unique<LocalizedString>("hello");
    int calls = 0;
    Connection late = gone->Subscribe([&](const std::string&) { ++calls; });
    gone.reset();
    L().SetSelectedLocale("tr");
    // The single call is the one made by Subscribe itself; the language change after the string
    // was destroyed adds none.
    EXPECT_EQ(calls, 1);
}
