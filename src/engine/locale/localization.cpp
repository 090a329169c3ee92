#include "engine/locale/localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        Cancel();
        cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
}

void Subscription::Cancel() {
    if (auto c = std::exchange(cancel_, nullptr)) c();
}

// Listeners may subscribe or cancel while the change is being told: each call first checks its entry still stands.
struct Localization::Listeners {
    int nextId = 1;
    std::vector<std::pair<int, std::shared_ptr<std::function<void(const Locale&)>>>> entries;
    std::set<std::pair<std::string, std::string>> reportedMissing;

    void Raise(const Locale& locale) {
        auto snapshot = entries;
        for (auto& [id, fn] : snapshot) {
            const bool standing =
                std::any_of(entries.begin(), entries.end(), [id = id](const auto& e) { return e.first == id; });
            if (standing) (*fn)(locale);
        }
    }
};

namespace {

std::unique_ptr<Localization>& CurrentSlot() {
    static std::unique_ptr<Localization> slot;
    return slot;
}

}  // namespace

std::string Localization::DefaultLocaleCode(const Environment& env) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto v = env(var)) return v->rfind("tr", 0) == 0 ? "tr" : "en";
    }
    return "en";
}

Localization& Localization::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        slot = std::make_unique<Localization>();
        const auto assets = FindAssetsDir();
        if (!assets.empty()) slot->Initialize(assets / "locales");
    }
    return *slot;
}

void Localization::Install(std::unique_ptr<Localization> localization) {
    CurrentSlot() = std::move(localization);
}

Localization::Localization() : listeners_(std::make_shared<Listeners>()) {}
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
        locales_.push_back({code, name == t.end() ? code : name->second});
        tables_.emplace_back(t.begin(), t.end());
    };
    for (std::string_view code : kLocaleOrder)
        if (auto it = tables.find(std::string(code)); it != tables.end()) add(it->first, it->second);
    for (const auto& [code, t] : tables)
        if (std::find(std::begin(kLocaleOrder), std::end(kLocaleOrder), code) == std::end(kLocaleOrder)) add(code, t);
    Select(std::move(selected));
    initialized_ = !locales_.empty();
    return initialized_;
}

void Localization::Select(std::optional<std::string> selected) {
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
            selected_ = i;
            listeners_->Raise(locales_[i]);
        }
        return true;
    }
    LogWarning("no locale '{}'; the game stays in '{}'", code, SelectedLocale().code);
    return false;
}

Subscription Localization::OnSelectedLocaleChanged(std::function<void(const Locale&)> listener) {
    const int id = listeners_->nextId++;
    listeners_->entries.emplace_back(id, std::make_shared<std::function<void(const Locale&)>>(std::move(listener)));
    return Subscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
        if (auto l = weak.lock()) std::erase_if(l->entries, [id](const auto& e) { return e.first == id; });
    });
}

std::optional<std::string> Localization::Find(std::string_view code, std::string_view key) const {
    for (size_t i = 0; i < locales_.size(); ++i) {
        if (locales_[i].code != code) continue;
        if (auto it = tables_[i].find(key); it != tables_[i].end()) return it->second;
    }
    return std::nullopt;
}

std::string Localization::Get(std::string_view key) const {
    if (!locales_.empty()) {
        const Table& table = tables_[selected_];
        if (auto it = table.find(key); it != table.end()) return it->second;
    }
    const std::string& code = SelectedLocale().code;
    if (listeners_->reportedMissing.emplace(code, std::string(key)).second)
        LogWarning("no text for '{}' in locale '{}'", key, code);
    return std::string(key);
}

std::string Localization::Get(std::string_view key, const FormatArgs& args) const {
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
    int nextId = 1;
    std::vector<std::pair<int, std::shared_ptr<std::function<void(const std::string&)>>>> listeners;

    [[nodiscard]] std::string Text() const {
        if (key.empty()) return {};
        return args.empty() ? Localization::Current().Get(key) : Localization::Current().Get(key, args);
    }
};

LocalizedString::LocalizedString(std::string key, FormatArgs args)
    : state_(std::make_shared<State>(State{std::move(key), std::move(args)})) {}

LocalizedString& LocalizedString::operator=(const LocalizedString& o) {
    if (this != &o) *this = LocalizedString(o);
    return *this;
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
    if (!state_) state_ = std::make_shared<State>();
    state_->args = std::move(args);
    const std::string text = state_->Text();
    auto snapshot = state_->listeners;
    for (auto& [id, fn] : snapshot) (*fn)(text);
}

std::string LocalizedString::GetLocalizedString() const {
    return state_ ? state_->Text() : std::string{};
}

Subscription LocalizedString::Subscribe(std::function<void(const std::string&)> listener) const {
    if (!state_) {
        listener({});
        return {};
    }
    auto fn = std::make_shared<std::function<void(const std::string&)>>(std::move(listener));
    const int id = state_->nextId++;
    state_->listeners.emplace_back(id, fn);
    std::weak_ptr<State> weak = state_;
    Subscription onLocale = Localization::Current().OnSelectedLocaleChanged([weak, fn](const Locale&) {
        if (auto s = weak.lock()) (*fn)(s->Text());
    });
    (*fn)(state_->Text());
    auto shared = std::make_shared<Subscription>(std::move(onLocale));
    return Subscription([weak, id, shared] {
        shared->Cancel();
        if (auto s = weak.lock()) std::erase_if(s->listeners, [id](const auto& e) { return e.first == id; });
    });
}

}  // namespace engine
