/*
 * These checks feed settings text, files and made-up environments to the settings code and compare
 * the typed values, the recorded problems and the logged warnings that come back. No check reads
 * the real environment for settings or paths: a map wrapped as a lookup function stands in for it.
 * The same lookup then drives the choice of data, config and cache folders, and a last group looks
 * for the assets folder on disk. Some checks change state of the whole process, namely the global
 * locale and the working directory, and put it back before they go on.
 */
#include <gtest/gtest.h>

#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <locale>
#include <map>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The returned function owns its map, moved into the capture, so it may outlive the argument it
// was built from.
EnvironmentVariables Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        // An empty value is turned into "unset" right here, so Settings receives nullopt for it
        // just as for a name that is not in the map.
        if (it == vars.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(Settings, ReadsSectionsStringsNumbersAndBooleans) {
    const Settings s = Settings::Parse(R"(# the player's settings
volume = 0.8
fullscreen = true
[firestore]
project = "filiz-okul"   # a comment after a value
host = 'localhost:8080'
[display]
max_fps = 1_000
scale = -1.5e1
title = "Filiz \"fidan\"\tçiçek \u00e7"
)",
                                       "config.toml", Env({}));
    EXPECT_TRUE(s.Problems().empty());
    EXPECT_EQ(s.GetNumber("volume"), 0.8);
    EXPECT_EQ(s.GetBool("fullscreen"), true);
    EXPECT_EQ(s.Firestore().project, "filiz-okul");
    EXPECT_EQ(s.Firestore().host, "localhost:8080");
    EXPECT_EQ(s.GetInt("display.max_fps"), 1000);
    // The two getters are not symmetric: an integer can be read as a number, but -1.5e1 gives no
    // integer although its value is whole.
    EXPECT_EQ(s.GetNumber("display.max_fps"), 1000.0);
    EXPECT_EQ(s.GetNumber("display.scale"), -15.0);
    EXPECT_EQ(s.GetString("display.title"), "Filiz \"fidan\"\tçiçek ç");
    EXPECT_EQ(s.GetInt("display.scale"), std::nullopt) << "a float is no integer";
    EXPECT_EQ(s.GetString("volume"), std::nullopt);
    EXPECT_FALSE(s.Has("project")) << "keys belong to their section";
}

TEST(Settings, ABadLineIsReportedByNumberWithoutItsValueAndTheRestStillCounts) {
    const std::string secret = "sk-very-secret-123";
    LogCapture log;
    const Settings s = Settings::Parse("[chat]\nkey = \"" + secret + "\nurl = \"https://chat.example\"\n[broken\n" +
                                           "volume = loud " + secret + "\n= 3\nfine = 1\n",
                                       "config.toml", Env({}));
    ASSERT_EQ(s.Problems().size(), 4u);
    EXPECT_EQ(s.Problems()[0].rfind("line 2:", 0), 0u);
    EXPECT_EQ(s.Problems()[1].rfind("line 4:", 0), 0u);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1) << "one message for the whole file";
    EXPECT_TRUE(log.Contains("config.toml: line 2:", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("line 6:", LogLevel::Warning));
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("secret"), std::string::npos) << e.text;
    EXPECT_EQ(s.Chat().url, "https://chat.example");
    EXPECT_TRUE(s.Chat().key.empty());
    EXPECT_EQ(s.GetInt("chat.fine"), 1);
}

TEST(Settings, TheEnvironmentWinsAndKeysNeverPrint) {
    const fs::path file = filiz_test::OwnTempPath("settings-test.toml");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << "[firestore]\nproject = \"from-file\"\nkey = \"file-key\"\n[chat]\nurl = \"u\"\n";
    const Settings s = Settings::Load(file, Env({{"FILIZ_FIRESTORE_KEY", "env-key"},
                                                 {"FILIZ_FIRESTORE_HOST", "127.0.0.1:9"},
                                                 {"FILIZ_CHAT_KEY", "chat-key"},
                                                 {"FILIZ_CHAT_URL", ""}}));
    fs::remove(file);
    EXPECT_EQ(s.Firestore().project, "from-file");
    EXPECT_EQ(s.Firestore().key.Reveal(), "env-key");
    EXPECT_EQ(s.Firestore().host, "127.0.0.1:9");
    EXPECT_EQ(s.Chat().key.Reveal(), "chat-key");
    EXPECT_EQ(s.Chat().url, "u") << "an empty variable is as good as unset";
    // Both revealed values, "env-key" and "chat-key", contain "key", so one search covers them
    // both.
    const std::string shown = fmt::format("{} {}", s.Firestore().key, s.Chat().key);
    EXPECT_EQ(shown.find("key"), std::string::npos) << shown;
    EXPECT_EQ(fmt::format("{}", Secret{}), "(unset)");

    LogCapture log;
    const Settings none = Settings::Load("/nonexistent/filiz/config.toml", Env({}));
    EXPECT_TRUE(none.Problems().empty()) << "no file is no problem";
    EXPECT_EQ(log.Entries().size(), 0u);
}

// Each broken file gives one warning that names it, the game goes on with the defaults for what it cannot read,
// and the file is left byte for byte as it was.
TEST(Settings, AMalformedFileGivesOneWarningTheDefaultsAndIsLeftAsItIs) {
    struct Case {
        const char* name;
        // Held as std::string because the junk case contains zero bytes, at which a plain C string
        // would end.
        std::string text;
        const char* shown;         // a part of the one warning
        const char* project = "";  // what survives of firestore.project
    };
    std::string junk(3000, '\0');
    // A fixed formula gives the same bytes on every run: 7, 138, 18 and so on. As 251 is prime,
    // the bytes pass through all values from 0 to 250, line breaks and quotes among them.
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 131 + 7) % 251);
    junk += "\n\n\n";
    // Forty more unreadable lines make the list of problems long, so the single warning has to sum
    // up the rest with "more".
    for (int i = 0; i < 40; ++i) junk += "?\n";
    const Case cases[] = {
        {"bad TOML", "[firestore]\nproject = \"p\"\nhost = \"h\n[chat\n", "line 3: a string without its closing quote",
         "p"},
        {"wrong types", "[firestore]\nproject = 12\nhost = true\n[chat]\nurl = \"u\"\n",
         "'firestore.project' must be quoted text"},
        {"unknown keys", "[firestore]\nprojcet = \"p\"\n[sound]\nvolume = 3\n", "'firestore.projcet' is not a setting"},
        {"junk", junk, "more; those settings take their defaults"},
    };
    const fs::path file = filiz_test::OwnTempPath("settings-malformed.toml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(file, std::ios::binary) << c.text; }
        LogCapture log;
        const Settings s = Settings::Load(file, Env({}));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains(file.string(), LogLevel::Warning));
        EXPECT_TRUE(log.Contains(c.shown, LogLevel::Warning)) << log.Entries().front().text;
        EXPECT_EQ(s.Firestore().project, c.project);
        // The host is an unclosed string in the first case and a boolean in the second; neither
        // may leave a key behind.
        EXPECT_FALSE(s.Has("firestore.host")) << "a line or value that cannot be read is left out";
        // Read back in binary mode, so that no line-end translation can hide a changed byte.
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text) << "the file is never written";
    }
    // The file has to go first, since a folder is made at the very same path next.
    fs::remove(file);

    // A folder where the file should be.
    fs::create_directories(file);
    LogCapture log;
    const Settings s = Settings::Load(file, Env({{"FILIZ_CHAT_URL", "from-env"}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("folder", LogLevel::Warning));
    EXPECT_EQ(s.Chat().url, "from-env") << "the environment still counts";
    fs::remove(file);
}

namespace {
// A decimal comma and grouping, as a Turkish or German system has them.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so a stream using this locale
    // would write 12345.5 as 12.345,5.
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(Settings, NumbersReadAndWriteTheSameWayEverywhere) {
    // The locale takes ownership of the facet and deletes it with its last user, so the new needs
    // no delete. The previous global locale is kept for the way back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const Settings s = Settings::Parse("volume = 0.8\nbig = 12345.5\n", "config.toml", Env({}));
    EXPECT_EQ(s.GetNumber("volume"), 0.8);
    EXPECT_EQ(s.GetNumber("big"), 12345.5);
    EXPECT_EQ(FormatNumber(12345.5), "12345.5");
    // The global locale belongs to the whole process and would otherwise carry over into later
    // tests.
    std::locale::global(before);
    EXPECT_EQ(FormatNumber(0.25), "0.25");
    EXPECT_EQ(FormatNumber(3), "3");
    EXPECT_EQ(ParseNumber("2.5"), 2.5);
    EXPECT_EQ(ParseNumber("+4"), 4.0);
    EXPECT_EQ(ParseNumber("2,5"), std::nullopt);
    // The whole text has to be a number; a valid start such as 2.5 is not enough.
    EXPECT_EQ(ParseNumber("2.5x"), std::nullopt);
    EXPECT_EQ(ParseNumber(""), std::nullopt);
    EXPECT_EQ(ParseInteger("-12"), -12);
    EXPECT_EQ(ParseInteger("1.0"), std::nullopt);
}

TEST(Paths, FollowXdgThenTheCommandLine) {
    struct Case {
        std::map<std::string, std::string> env;
        PathOverrides overrides;
        fs::path data, config, cache;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ece"}},
         {},
         "/home/ece/.local/share/filiz",
         "/home/ece/.config/filiz/config.toml",
         "/home/ece/.cache/filiz"},
        {{{"HOME", "/home/ece"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_CACHE_HOME", "/k"}},
         {},
         "/d/filiz",
         "/c/filiz/config.toml",
         "/k/filiz"},
        // A relative XDG folder is ignored, as the XDG rules say.
        {{{"HOME", "/home/ece"}, {"XDG_DATA_HOME", "rel"}, {"XDG_CACHE_HOME", "rel"}},
         {},
         "/home/ece/.local/share/filiz",
         {},
         "/home/ece/.cache/filiz"},
        // The cache does not follow the data folder: what a run of its own made can serve every run.
        {{{"HOME", "/home/ece"}, {"XDG_DATA_HOME", "/d"}},
         {fs::path("/tmp/run"), fs::path("/tmp/my.toml")},
         "/tmp/run",
         "/tmp/my.toml",
         "/home/ece/.cache/filiz"},
    };
    for (const Case& c : cases) {
        // In the last case the override /tmp/run beats XDG_DATA_HOME, while the cache stays under
        // HOME.
        const Paths p = Paths::Resolve(c.overrides, Env(c.env));
        EXPECT_EQ(p.dataDir, c.data);
        // An empty expected config means that the case makes no claim about it, as in the one with
        // relative folders.
        if (!c.config.empty()) {
            EXPECT_EQ(p.configFile, c.config);
        }
        EXPECT_EQ(p.cacheDir, c.cache);
    }
}

TEST(Paths, AssetsAreFoundBesideTheExecutableWhateverTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    const fs::path found = FindAssetsDir();
    // Restored before the first assertion, because a failed ASSERT leaves the function at once.
    fs::current_path(before);
    ASSERT_FALSE(found.empty());
    // Compares what the paths lead to on disk, so a different spelling of the same folder still
    // passes.
    EXPECT_TRUE(fs::equivalent(found, FILIZ_TEST_ASSETS));

    const fs::path root = filiz_test::OwnTempPath("paths-test");
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    // Neither bin/assets nor the assets folder next to bin exists yet, and the answer to that is
    // an empty path.
    EXPECT_TRUE(FindAssetsDir(root / "bin").empty());
    fs::create_directories(root / "assets");
    EXPECT_EQ(FindAssetsDir(root / "bin"), root / "assets");
    fs::create_directories(root / "bin" / "assets");
    EXPECT_EQ(FindAssetsDir(root / "bin"), root / "bin" / "assets") << "beside the executable comes first";
    fs::remove_all(root);
}
