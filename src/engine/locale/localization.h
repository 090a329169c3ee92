#pragma once
// The game's words in each language: one flat table per locale, `<locales dir>/<code>.json`, key to UTF-8 text.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/paths.h"
#include "engine/locale/smart_format.h"

namespace engine {

struct Locale {
    std::string code;  ///< "tr", "en"
    std::string name;  ///< in its own language, from the table's "locale.name"
};

class Localization {
public:
    /// The locales the game offers, in the order menus list them.
    static constexpr std::string_view kLocaleOrder[] = {"tr", "en"};

    /// Turkish on a Turkish system (the first set of LC_ALL, LC_MESSAGES and LANG begins with "tr"), else English.
    [[nodiscard]] static std::string DefaultLocaleCode(const EnvironmentVariables& env = SystemEnvironment());

    /// The instance that localized strings read. Until the app installs one it is loaded from the assets beside the
    /// executable, in the system's default locale.
    static Localization& Current();
    /// Replaces the current instance; null goes back to the shipped tables. Do it before strings subscribe: a
    /// subscribed string goes on hearing the instance it began with.
    static void Install(std::unique_ptr<Localization> localization);

    Localization();
    ~Localization();

    /// Loads each locale of `kLocaleOrder` that has a table in `dir` and selects `selected` (or the system default,
    /// or the first available). Reports unreadable tables as errors; returns whether any table loaded.
    bool Initialize(const std::filesystem::path& dir, std::optional<std::string> selected = std::nullopt);
    /// The same from tables in memory, code to key to text; for tests.
    bool Initialize(const std::map<std::string, std::map<std::string, std::string>>& tables,
                    std::optional<std::string> selected = std::nullopt);
    /// True once the tables are loaded; rules that need text may wait on it.
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    [[nodiscard]] const std::vector<Locale>& AvailableLocales() const { return locales_; }
    [[nodiscard]] const Locale& SelectedLocale() const;
    /// Switches the language and raises `selectedLocaleChanged`. An unknown code gives a warning and changes
    /// nothing.
    bool SetSelectedLocale(std::string_view code);
    Event<const Locale&> selectedLocaleChanged;

    /// The text of `key` in the selected locale; the key itself, with a warning, when no table has it.
    [[nodiscard]] std::string Get(std::string_view key) const;
    [[nodiscard]] std::string Get(std::string_view key, const FormatArgs& args) const;
    /// The text of `key` in one locale, if that table has it.
    [[nodiscard]] std::optional<std::string> Find(std::string_view code, std::string_view key) const;
    /// Every key of one locale's table, sorted.
    [[nodiscard]] std::vector<std::string> Keys(std::string_view code) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    void Select(std::optional<std::string> selected);

    bool initialized_ = false;
    std::vector<Locale> locales_;
    std::vector<Table> tables_;  ///< parallel to locales_
    size_t selected_ = 0;
    mutable std::set<std::pair<std::string, std::string>> reportedMissing_;
};

/// A table key, with its arguments, read in whatever locale is selected when it is read.
class LocalizedString {
public:
    LocalizedString() : LocalizedString(std::string{}) {}
    explicit LocalizedString(std::string key, FormatArgs args = {});
    LocalizedString(const LocalizedString& o) : LocalizedString(o.key(), o.arguments()) {}
    LocalizedString& operator=(const LocalizedString& o);
    LocalizedString(LocalizedString&&) noexcept = default;
    LocalizedString& operator=(LocalizedString&&) noexcept = default;

    [[nodiscard]] const std::string& key() const;
    [[nodiscard]] const FormatArgs& arguments() const;
    [[nodiscard]] bool IsEmpty() const { return key().empty(); }

    /// Changes the arguments and delivers the new text to the subscribers.
    void SetArguments(FormatArgs args);
    template <class T>
    void SetArgument(std::string_view name, T&& value) {
        FormatArgs a = arguments();
        a.Set(name, std::forward<T>(value));
        SetArguments(std::move(a));
    }

    [[nodiscard]] std::string GetLocalizedString() const;
    /// Delivers the text at once, and again on each change of locale or arguments until the connection goes.
    /// The connection may outlive this string; it then falls quiet.
    [[nodiscard]] Connection Subscribe(std::function<void(const std::string&)> listener);
    /// The same for as long as `owner` lives.
    void Subscribe(const Object& owner, std::function<void(const std::string&)> listener);

private:
    struct State;
    State& state();
    std::shared_ptr<State> state_;
};

}  // namespace engine
