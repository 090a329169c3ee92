#pragma once
// Work on threads of its own whose ends are handed to the main thread. Nothing joins a thread: an owner that goes
// away drops the ends still to come, and a thread that finishes later finds nobody and quits. The work therefore
// holds only what it owns (copies, never a pointer to its owner), and `done` stays on the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class DetachedTasks {
public:
    DetachedTasks();
    ~DetachedTasks();
    DetachedTasks(const DetachedTasks&) = delete;
    DetachedTasks& operator=(const DetachedTasks&) = delete;

    /// Runs `work` off the main thread and then `done` with its result, once, from `DeliverFinished`. Work that
    /// throws gives `done` a default result.
    template <class R>
    void Run(std::function<R()> work, std::function<void(R)> done) {
        auto slot = std::make_shared<R>();
        std::function<void()> body = [slot, work = std::move(work)] { *slot = work(); };
        std::function<void()> finish = [slot, done = std::move(done)] { done(std::move(*slot)); };
        Start(std::move(body), std::move(finish));
    }

    /// Calls `done` for everything that has ended since the last call; never blocks. Main thread only.
    void DeliverFinished();
    /// Blocks until everything started so far has ended, then delivers.
    void WaitAndDeliver();
    /// Work started whose `done` has not yet been called.
    [[nodiscard]] std::size_t Pending() const { return finishes_.size(); }

private:
    struct Shared;
    void Start(std::function<void()> body, std::function<void()> finish);

    std::shared_ptr<Shared> shared_;
    std::map<std::uint64_t, std::function<void()>> finishes_;  // main thread only
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
