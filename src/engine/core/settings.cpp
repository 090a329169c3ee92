/*
 * Reads settings from a small TOML-like text into a map of typed values keyed "section.name", then
 * lets environment variables replace them. ParseInto skips a bad line and notes the problem, so
 * one mistake does not lose the rest. Load also drops entries that are not in the table of known
 * settings; Parse keeps them. In both, problems are reported before the environment is applied,
 * and the getters and the Firestore and Chat bundles read the finished map.
 */
#include "engine/core/settings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Every setting the game reads from the file, each also taken from the environment.
struct KnownSetting {
    const char* key;
    const char* variable;
};
// A new file setting needs a row here, or CheckKnownSettings removes it after loading. The rows
// are text settings: a number or boolean under one of these keys is removed as well.
constexpr KnownSetting kKnownSettings[] = {
    {"firestore.project", "FILIZ_FIRESTORE_PROJECT"},
    {"firestore.key", "FILIZ_FIRESTORE_KEY"},
    {"firestore.host", "FILIZ_FIRESTORE_HOST"},
    {"chat.key", "FILIZ_CHAT_KEY"},
    {"chat.url", "FILIZ_CHAT_URL"},
};

// Returns a view into the same text, so nothing is copied. A '\r' is cut only at the end, which
// makes files with Windows line ends work.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool IsBareKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Dots may separate parts but not stand at an end or side by side: "a.b" passes, while ".a", "a."
// and "a..b" do not.
bool IsKey(std::string_view k) {
    if (k.empty()) return false;
    for (char c : k)
        if (!IsBareKeyChar(c) && c != '.') return false;
    return k.front() != '.' && k.back() != '.' && k.find("..") == std::string_view::npos;
}

// Expects a code point up to 0x10FFFF, which ReadString checks first. The lead byte tells the
// length and each following byte carries six bits: U+00E9 becomes C3 A9, and U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads a quoted string at the start of `s`, leaving `s` after the closing quote. Returns why it failed, if it did.
std::optional<std::string> ReadString(std::string_view& s, std::string& out) {
    // The caller must have seen a quote at the front, since `s` is not checked for being empty
    // here. An empty result means success; after a failure `s` and `out` are left half processed
    // and the caller drops both.
    const char quote = s.front();
    s.remove_prefix(1);
    while (!s.empty()) {
        char c = s.front();
        s.remove_prefix(1);
        if (c == quote) return std::nullopt;
        // Escapes count only in double quotes. In single quotes a backslash is an ordinary
        // character.
        if (c == '\\' && quote == '"') {
            // A backslash as the last character leaves the loop and is reported as an unclosed
            // string.
            if (s.empty()) break;
            char e = s.front();
            s.remove_prefix(1);
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'u':
                case 'U': {
                    const size_t n = e == 'u' ? 4 : 8;
                    uint32_t cp = 0;
                    // Checked before from_chars, which is given exactly `n` characters and would
                    // otherwise read past the view.
                    if (s.size() < n) return "a short \\u escape";
                    auto [p, ec] = std::from_chars(s.data(), s.data() + n, cp, 16);
                    if (ec != std::errc() || p != s.data() + n || cp > 0x10FFFF) return "a bad \\u escape";
                    AppendUtf8(out, cp);
                    s.remove_prefix(n);
                    break;
                }
                default:
                    return "an unknown escape";
            }
        } else {
            out += c;
        }
    }
    return "a string without its closing quote";
}

}  // namespace

std::string FormatNumber(double v) {
    // fmt writes the shortest decimal that reads back as the same double, whatever the locale, so
    // 0.1 stays "0.1".
    return fmt::format("{}", v);
}

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "12px" is refused because `p` stops at the 'p'. A value
    // outside the range of a double is refused too.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "3.5" fails here because parsing stops at the dot, and so does a number too large for 64
    // bits. ParseInto then tries both as a double.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

// A file that does not exist is no problem: nothing is reported and only the environment supplies
// values.
Settings Settings::Load(const std::filesystem::path& file, const EnvironmentVariables& env) {
    Settings s;
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        s.problems_.push_back("it is a folder, not a file");
    } else if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        if (in) buffer << in.rdbuf();
        if (!in || in.bad()) {
            s.problems_.push_back("it cannot be read");
        } else {
            // The check needs the parsed values, and must come before the environment is applied
            // so that it judges only what the file said.
            s.ParseInto(buffer.str());
            s.CheckKnownSettings();
        }
    }
    s.ReportProblems(file.string());
    s.ApplyEnvironment(env);
    return s;
}

// Takes text directly and does not check it against the known settings, so other keys, numbers and
// booleans stay readable through the getters.
Settings Settings::Parse(std::string_view text, std::string_view origin, const EnvironmentVariables& env) {
    Settings s;
    s.ParseInto(text);
    s.ReportProblems(origin);
    s.ApplyEnvironment(env);
    return s;
}

void Settings::ReportProblems(std::string_view origin) const {
    if (problems_.empty()) return;
    // One message for the whole file, however broken: a file of junk must not flood the console.
    constexpr size_t kListed = 5;
    std::string list;
    for (size_t i = 0; i < problems_.size() && i < kListed; ++i) list += (i ? "; " : "") + problems_[i];
    // With 7 problems the message lists 5 and ends in "; and 2 more".
    if (problems_.size() > kListed) list += fmt::format("; and {} more", problems_.size() - kListed);
    LogWarning("{}: {}; those settings take their defaults", origin, list);
}

void Settings::CheckKnownSettings() {
    for (auto it = values_.begin(); it != values_.end();) {
        const auto known = std::find_if(std::begin(kKnownSettings), std::end(kKnownSettings),
                                        [&](const KnownSetting& k) { return it->first == k.key; });
        if (known == std::end(kKnownSettings)) {
            problems_.push_back(fmt::format("'{}' is not a setting", it->first));
        } else if (!std::holds_alternative<std::string>(it->second)) {
            // The value may be a key typed into the wrong place, so only its name is shown.
            problems_.push_back(fmt::format("'{}' must be quoted text", it->first));
        } else {
            ++it;
            continue;
        }
        // Reached only for a rejected entry. Erasing makes `it` invalid, so the loop goes on from
        // the iterator that erase returns; the message above had to copy the name before this.
        it = values_.erase(it);
    }
}

void Settings::ParseInto(std::string_view text) {
    std::string section;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; `text` then becomes empty and the loop ends after this
        // line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        // The problem never quotes the line: it may hold a key.
        auto problem = [&](std::string_view what) { problems_.push_back(fmt::format("line {}: {}", lineNo, what)); };

        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            // Text after the bracket is kept so that "[chat] # note" passes while "[chat] x" is
            // refused.
            std::string_view rest = close == std::string_view::npos ? "" : Trim(line.substr(close + 1));
            std::string_view name = close == std::string_view::npos ? "" : Trim(line.substr(1, close - 1));
            if (close == std::string_view::npos || !IsKey(name) || !(rest.empty() || rest.front() == '#')) {
                problem("a section header must read [name]");
                continue;
            }
            section = std::string(name);
            continue;
        }

        // The first '=' splits the line, so further ones belong to the value, as in url = "a?b=c".
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            problem("expected key = value");
            continue;
        }
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view rest = Trim(line.substr(eq + 1));
        if (!IsKey(key)) {
            problem("a key is letters, digits, '_' and '-'");
            continue;
        }
        Value value;
        if (rest.empty()) {
            problem("expected a value after '='");
            continue;
        }
        if (rest.front() == '"' || rest.front() == '\'') {
            std::string s;
            // ReadString moves `rest` past the closing quote, so a '#' inside the quotes stays
            // part of the text and only what follows is examined below.
            if (auto why = ReadString(rest, s)) {
                problem(*why);
                continue;
            }
            rest = Trim(rest);
            value = std::move(s);
        } else {
            const size_t hash = rest.find('#');
            std::string_view word = Trim(rest.substr(0, hash));
            // The comment stays in `rest`, where the common check below accepts it because it
            // starts with '#'.
            rest = hash == std::string_view::npos ? std::string_view{} : rest.substr(hash);
            std::string digits;
            for (char c : word)
                if (c != '_') digits += c;
            if (word == "true" || word == "false") {
                value = word == "true";
            } else if (auto i = ParseInteger(digits)) {
                value = *i;
            } else if (auto d = ParseNumber(digits)) {
                value = *d;
            } else {
                problem("a value is a quoted string, a number, true or false");
                continue;
            }
        }
        if (!rest.empty() && rest.front() != '#') {
            problem("unexpected text after the value");
            continue;
        }
        // Under [chat], `key` is stored as "chat.key", the same entry that a dotted chat.key
        // before the first section would make. A repeated key replaces the earlier value.
        values_[section.empty() ? std::string(key) : section + "." + std::string(key)] = std::move(value);
    }
}

// A variable wins over the file and is stored as text without parsing, so quotes in it would stay.
// Where `env` returns nothing, the file's value remains.
void Settings::ApplyEnvironment(const EnvironmentVariables& env) {
    for (const KnownSetting& k : kKnownSettings)
        if (auto v = env(k.variable)) values_[k.key] = *v;
}

std::optional<std::string> Settings::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // A value of another type reads as absent, with no conversion and no message.
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

std::optional<double> Settings::GetNumber(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    // An integer also serves as a number, so 5 and 5.0 both work here; beyond 2^53 the cast may
    // round.
    if (auto* i = std::get_if<std::int64_t>(&it->second)) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<std::int64_t> Settings::GetInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // A double is not cut down to an integer: 5.0 gives nothing.
    if (auto* i = std::get_if<std::int64_t>(&it->second)) return *i;
    return std::nullopt;
}

std::optional<bool> Settings::GetBool(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    return std::nullopt;
}

// Fields whose setting is absent or not text come back empty, so the caller has to test for that.
// The key is wrapped in Secret, unlike the project and the host.
FirestoreSettings Settings::Firestore() const {
    return {GetString("firestore.project").value_or(""), Secret(GetString("firestore.key").value_or("")),
            GetString("firestore.host").value_or("")};
}

ChatSettings Settings::Chat() const {
    return {Secret(GetString("chat.key").value_or("")), GetString("chat.url").value_or("")};
}

}  // namespace engine
