#include "engine/net/detached_tasks.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

struct DetachedTasks::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::uint64_t> finished;
    std::size_t running = 0;
};

DetachedTasks::DetachedTasks() : shared_(std::make_shared<Shared>()) {}
DetachedTasks::~DetachedTasks() = default;

void DetachedTasks::Start(std::function<void()> body, std::function<void()> finish) {
    const std::uint64_t id = nextId_++;
    finishes_.emplace(id, std::move(finish));
    {
        std::lock_guard lock(shared_->mutex);
        ++shared_->running;
    }
    auto end = [](Shared& shared, std::uint64_t endedId) {
        {
            std::lock_guard lock(shared.mutex);
            shared.finished.push_back(endedId);
            --shared.running;
        }
        shared.changed.notify_all();
    };
    try {
        std::thread([shared = shared_, id, body = std::move(body), end]() mutable {
            try {
                body();
            } catch (...) {
                // The result stays at its default; `done` still comes.
            }
            body = nullptr;  // what the work owned goes with its thread, not with the main thread's delivery
            end(*shared, id);
        }).detach();
    } catch (const std::system_error&) {
        end(*shared_, id);  // no thread to be had: ends at once with the default result
    }
}

void DetachedTasks::DeliverFinished() {
    std::vector<std::uint64_t> ended;
    {
        std::lock_guard lock(shared_->mutex);
        ended.swap(shared_->finished);
    }
    for (std::uint64_t id : ended) {
        auto it = finishes_.find(id);
        if (it == finishes_.end()) continue;
        std::function<void()> finish = std::move(it->second);
        finishes_.erase(it);
        finish();  // may start more work
    }
}

void DetachedTasks::WaitAndDeliver() {
    {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [&] { return shared_->running == 0; });
    }
    DeliverFinished();
}

}  // namespace engine
