/*
 * Keeps one text table per locale and looks keys up in the selected one, through a shared instance
 * made on first use. The Initialize that reads files passes its tables to the one that takes maps,
 * which fills locales_ and tables_ side by side: the same index, selected_ included, means the
 * same locale in both. A LocalizedString keeps its key and arguments in a State, which raises its
 * own event with fresh text when the locale changes.
 */
#include "engine/locale/localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {

// A static inside a function is built on first use, so the slot is ready even for code that runs
// during static initialization.
std::unique_ptr<Localization>& CurrentSlot() {
    static std::unique_ptr<Localization> slot;
    return slot;
}

}  // namespace

std::string Localization::DefaultLocaleCode(const EnvironmentVariables& env) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set decides, even if a later one differs: LC_ALL=C with
        // LANG=tr_TR gives "en".
        if (auto v = env(var)) return v->rfind("tr", 0) == 0 ? "tr" : "en";
    }
    return "en";
}

Localization& Localization::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        slot = std::make_unique<Localization>();
        // If no assets folder is found the instance stays without locales and Get returns the
        // keys. The slot is filled by then, so later calls do not search again.
        const auto assets = FindAssetsDir();
        if (!assets.empty()) slot->Initialize(assets / "locales");
    }
    return *slot;
}

void Localization::Install(std::unique_ptr<Localization> localization) {
    // The former instance is destroyed, so references taken from Current() end here. Installing
    // null makes the next Current() build the default one.
    CurrentSlot() = std::move(localization);
}

Localization::Localization() = default;
Localization::~Localization() = default;

bool Localization::Initialize(const std::filesystem::path& dir, std::optional<std::string> selected) {
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (std::string_view code : kLocaleOrder) {
        const auto file = dir / (std::string(code) + ".json");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            LogError("{}: missing; the game has no {} text", file.string(), code);
            continue;
        }
        try {
            const nlohmann::json json = nlohmann::json::parse(in);
            if (!json.is_object()) throw std::runtime_error("the table must be one object of key to text");
            // The entry is created only after the file has parsed as an object, so a broken file
            // adds no empty locale. A value that is not text loses only its own key.
            auto& table = tables[std::string(code)];
            for (const auto& [key, value] : json.items()) {
                if (value.is_string())
                    table[key] = value.get<std::string>();
                else
                    LogError("{}: '{}' must be a string", file.string(), key);
            }
        } catch (const std::exception& e) {
            LogError("{}: cannot be read: {}", file.string(), e.what());
        }
    }
    return Initialize(tables, std::move(selected));
}

bool Localization::Initialize(const std::map<std::string, std::map<std::string, std::string>>& tables,
                              std::optional<std::string> selected) {
    locales_.clear();
    tables_.clear();
    auto add = [&](const std::string& code, const std::map<std::string, std::string>& t) {
        auto name = t.find("locale.name");
        // The table may name its own locale under "locale.name"; otherwise the code serves as the
        // name.
        locales_.push_back({code, name == t.end() ? code : name->second});
        tables_.emplace_back(t.begin(), t.end());
    };
    // Known locales come first, in the fixed order, and the rest follow sorted by code, since the
    // map is sorted.
    for (std::string_view code : kLocaleOrder)
        if (auto it = tables.find(std::string(code)); it != tables.end()) add(it->first, it->second);
    for (const auto& [code, t] : tables)
        if (std::find(std::begin(kLocaleOrder), std::end(kLocaleOrder), code) == std::end(kLocaleOrder)) add(code, t);
    // Has to follow the filling, as it searches locales_. It raises no selectedLocaleChanged,
    // unlike SetSelectedLocale.
    Select(std::move(selected));
    initialized_ = !locales_.empty();
    return initialized_;
}

void Localization::Select(std::optional<std::string> selected) {
    // A code that is not loaded leaves the first locale selected.
    selected_ = 0;
    const std::string want = selected ? *selected : DefaultLocaleCode();
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == want) selected_ = i;
}

const Locale& Localization::SelectedLocale() const {
    static const Locale kNone{"", ""};
    return locales_.empty() ? kNone : locales_[selected_];
}

bool Localization::SetSelectedLocale(std::string_view code) {
    for (size_t i = 0; i < locales_.size(); ++i) {
        if (locales_[i].code != code) continue;
        if (i != selected_) {
            // Set before the event is raised, because listeners look up their text in the selected
            // locale. Choosing the current locale again succeeds without an event.
            selected_ = i;
            selectedLocaleChanged.Raise(locales_[i]);
        }
        return true;
    }
    LogWarning("no locale '{}'; the game stays in '{}'", code, SelectedLocale().code);
    return false;
}

std::optional<std::string> Localization::Find(std::string_view code, std::string_view key) const {
    for (size_t i = 0; i < locales_.size(); ++i) {
        if (locales_[i].code != code) continue;
        if (auto it = tables_[i].find(key); it != tables_[i].end()) return it->second;
    }
    // No other locale is tried and nothing is logged, unlike Get, which falls back to the key.
    return std::nullopt;
}

std::string Localization::Get(std::string_view key) const {
    if (!locales_.empty()) {
        const Table& table = tables_[selected_];
        if (auto it = table.find(key); it != table.end()) return it->second;
    }
    const std::string& code = SelectedLocale().code;
    // The insertion succeeds only once for each pair of locale and key, so text read in every
    // frame does not flood the log.
    if (reportedMissing_.emplace(code, std::string(key)).second)
        LogWarning("no text for '{}' in locale '{}'", key, code);
    return std::string(key);
}

std::string Localization::Get(std::string_view key, const FormatArgs& args) const {
    // A key without text becomes the pattern itself, since Get returns it.
    return SmartFormat(Get(key), args, key);
}

std::vector<std::string> Localization::Keys(std::string_view code) const {
    std::vector<std::string> keys;
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == code)
            for (const auto& [k, v] : tables_[i]) keys.push_back(k);
    return keys;
}

struct LocalizedString::State {
    std::string key;
    FormatArgs args;
    Event<const std::string&> changed;
    Connection localeChanged;  ///< made with the first subscriber

    [[nodiscard]] std::string Text() const {
        // An empty key means no text, so it skips the lookup and its warning.
        if (key.empty()) return {};
        return args.empty() ? Localization::Current().Get(key) : Localization::Current().Get(key, args);
    }
};

LocalizedString::LocalizedString(std::string key, FormatArgs args)
    : state_(std::make_shared<State>(State{std::move(key), std::move(args)})) {}

LocalizedString& LocalizedString::operator=(const LocalizedString& o) {
    // Assigning from a temporary picks the move assignment, so the copy constructor alone decides
    // what a copy carries.
    if (this != &o) *this = LocalizedString(o);
    return *this;
}

// Creates the state on demand and ties it to the current Localization. The connection is tested on
// each call, so a lost one is made again.
LocalizedString::State& LocalizedString::state() {
    if (!state_) state_ = std::make_shared<State>();
    if (!state_->localeChanged.Connected()) {
        state_->localeChanged =
            Localization::Current().selectedLocaleChanged.Connect([weak = std::weak_ptr<State>(state_)](const Locale&) {
                // The weak pointer keeps the locale event from prolonging the state's life; the
                // lock holds the state while its listeners run.
                if (auto s = weak.lock()) s->changed.Raise(s->Text());
            });
    }
    return *state_;
}

const std::string& LocalizedString::key() const {
    static const std::string kEmpty;
    return state_ ? state_->key : kEmpty;
}

const FormatArgs& LocalizedString::arguments() const {
    static const FormatArgs kNone;
    return state_ ? state_->args : kNone;
}

void LocalizedString::SetArguments(FormatArgs args) {
    State& s = state();
    s.args = std::move(args);
    // Listeners are called even when the new arguments give the same text.
    s.changed.Raise(s.Text());
}

std::string LocalizedString::GetLocalizedString() const {
    return state_ ? state_->Text() : std::string{};
}

Connection LocalizedString::Subscribe(std::function<void(const std::string&)> listener) {
    State& s = state();
    // The listener gets the current text at once, before it is connected; the call has to precede
    // the move that empties it.
    listener(s.Text());
    return s.changed.Connect(std::move(listener));
}

void LocalizedString::Subscribe(const Object& owner, std::function<void(const std::string&)> listener) {
    State& s = state();
    listener(s.Text());
    s.changed.Connect(owner, std::move(listener));
}

}  // namespace engine
