#pragma once
// The console. Warnings and errors always reach it; information only when verbose.
// Listeners (tests, the scripted player) see every message whatever the console shows.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void LogMessage(LogLevel level, std::string_view text);
void SetConsoleVerbose(bool verbose);

template <class... A>
void LogInfo(fmt::format_string<A...> f, A&&... args) {
    LogMessage(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... args) {
    LogMessage(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... args) {
    LogMessage(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
}

using LogListener = std::function<void(LogLevel, std::string_view)>;

/// Hears every console message while it lives; listeners nest.
class LogSubscription {
public:
    explicit LogSubscription(LogListener listener);
    ~LogSubscription();
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;

private:
    int id_;
};

/// Keeps every message while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    struct Entry {
        LogLevel level;
        std::string text;
    };
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }
    [[nodiscard]] int Count(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view fragment, LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    LogSubscription subscription_;
};

}  // namespace engine
