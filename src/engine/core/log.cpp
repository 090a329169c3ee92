/*
 * Sends each message to a stderr logger and to a list of listeners, both held in one Console built
 * on first use. The logger's level decides what is printed, while the listeners are called
 * whatever that level is. A LogSubscription adds its listener when built and takes it out by id
 * when destroyed. LogCapture owns such a subscription and stores what it hears.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// The mutex guards `listeners` and `nextId`; the logger, an spdlog `_mt` one, does its own
// locking.
struct Console {
    std::mutex mutex;
    std::vector<std::pair<int, LogListener>> listeners;
    int nextId = 1;
    std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("filiz");
        l->set_pattern("%^%l%$: %v");
        l->set_level(spdlog::level::warn);
        return l;
    }();
};

Console& TheConsole() {
    static Console console;
    return console;
}

}  // namespace

void LogMessage(LogLevel level, std::string_view text) {
    Console& c = TheConsole();
    std::vector<LogListener> listeners;
    {
        // The list is copied under the lock and called after its release, so a listener may itself
        // log or subscribe without locking the mutex twice.
        std::lock_guard lock(c.mutex);
        for (auto& [id, l] : c.listeners) listeners.push_back(l);
    }
    switch (level) {
        case LogLevel::Info:
            // The text goes in as an argument, not as the format, so braces in it are printed as
            // they are.
            c.logger->info("{}", text);
            break;
        case LogLevel::Warning:
            c.logger->warn("{}", text);
            break;
        case LogLevel::Error:
            c.logger->error("{}", text);
            break;
    }
    for (auto& l : listeners) l(level, text);
}

void SetConsoleVerbose(bool verbose) {
    TheConsole().logger->set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

LogSubscription::LogSubscription(LogListener listener) {
    Console& c = TheConsole();
    std::lock_guard lock(c.mutex);
    id_ = c.nextId++;
    c.listeners.emplace_back(id_, std::move(listener));
}

LogSubscription::~LogSubscription() {
    Console& c = TheConsole();
    std::lock_guard lock(c.mutex);
    std::erase_if(c.listeners, [this](const auto& p) { return p.first == id_; });
}

// `entries_` is declared before `subscription_`, so it exists before the first message can arrive
// and is destroyed after the listener is gone.
LogCapture::LogCapture()
    : subscription_([this](LogLevel level, std::string_view text) {
          entries_.push_back({level, std::string(text)});
      }) {}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.level == level; }));
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.level == level && e.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
