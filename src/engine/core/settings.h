#pragma once
// The player's settings file: a small part of TOML (`[section]`, `key = "text"`, numbers, true and false, `#`
// comments), then the environment on top. Keys are read as "section.key".
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/paths.h"

namespace engine {

/// A value that must never reach the console: formatting it prints a mask, and only `Reveal` gives it up.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}
    [[nodiscard]] const std::string& Reveal() const { return value_; }
    [[nodiscard]] bool empty() const { return value_.empty(); }

private:
    std::string value_;
};

struct FirestoreSettings {
    std::string project;  ///< [firestore] project, FILIZ_FIRESTORE_PROJECT
    Secret key;           ///< [firestore] key, FILIZ_FIRESTORE_KEY
    std::string host;     ///< [firestore] host, FILIZ_FIRESTORE_HOST; empty means the public service
};

struct ChatSettings {
    Secret key;       ///< [chat] key, FILIZ_CHAT_KEY
    std::string url;  ///< [chat] url, FILIZ_CHAT_URL
};

class Settings {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    /// Reads `file` if it exists (a missing file is no error), then applies the environment. A line that cannot be
    /// read, a key that is not one of the game's settings and a value of the wrong type are each left out, and the
    /// rest still counts; together they give one warning that names the file and the lines, never a value. The
    /// file itself is only ever read.
    static Settings Load(const std::filesystem::path& file, const EnvironmentVariables& env = SystemEnvironment());
    /// Any keys from text, with the same warning for lines that cannot be read; `origin` names it.
    static Settings Parse(std::string_view text, std::string_view origin = "settings",
                          const EnvironmentVariables& env = SystemEnvironment());

    [[nodiscard]] bool Has(const std::string& key) const { return values_.count(key) != 0; }
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key) const;
    /// Integers and floats alike.
    [[nodiscard]] std::optional<double> GetNumber(const std::string& key) const;
    [[nodiscard]] std::optional<std::int64_t> GetInt(const std::string& key) const;
    [[nodiscard]] std::optional<bool> GetBool(const std::string& key) const;
    void Set(const std::string& key, Value value) { values_[key] = std::move(value); }

    [[nodiscard]] FirestoreSettings Firestore() const;
    [[nodiscard]] ChatSettings Chat() const;

    /// What could not be read, one entry per line or key, as the warning lists them.
    [[nodiscard]] const std::vector<std::string>& Problems() const { return problems_; }

private:
    void ParseInto(std::string_view text);
    void CheckKnownSettings();
    void ReportProblems(std::string_view origin) const;
    void ApplyEnvironment(const EnvironmentVariables& env);

    std::map<std::string, Value> values_;
    std::vector<std::string> problems_;
};

/// A number as text in the same way under every system locale: shortest form that reads back exactly, '.' for the
/// decimal point.
[[nodiscard]] std::string FormatNumber(double v);
/// Reads a whole string as a number, whatever the system locale; nothing when any of it is not part of the number.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace engine

template <>
struct fmt::formatter<engine::Secret> : fmt::formatter<std::string_view> {
    template <class Ctx>
    auto format(const engine::Secret& s, Ctx& ctx) const {
        return fmt::formatter<std::string_view>::format(s.empty() ? "(unset)" : "(hidden)", ctx);
    }
};
