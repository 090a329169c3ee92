#pragma once
// A list of listeners told in the order they joined. Listeners may join or leave while the event is raised: one
// that leaves is not told again, one that joins is told from the next raise on. A listener bound to an owner is
// forgotten once the owner is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

namespace detail {
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

/// Ends a subscription when it is destroyed or told to; safe to outlive its event.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    Connection(Connection&& o) noexcept : core_(std::move(o.core_)), id_(std::exchange(o.id_, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            core_ = std::move(o.core_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (auto c = core_.lock(); c && id_) c->Remove(id_);
        id_ = 0;
        core_.reset();
    }
    [[nodiscard]] bool Connected() const { return id_ != 0 && !core_.expired(); }
    /// Lets the listener live as long as the event.
    void Release() {
        id_ = 0;
        core_.reset();
    }

private:
    std::weak_ptr<detail::EventCore> core_;
    uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    /// Subscribes until the returned connection is destroyed or disconnected.
    [[nodiscard]] Connection Connect(Listener listener) {
        return Connection(core_, core_->Add(std::move(listener), {}));
    }
    /// Subscribes for as long as `owner` lives.
    void Connect(const Object& owner, Listener listener) { core_->Add(std::move(listener), owner.Id()); }
    /// Subscribes for as long as the event lives.
    void ConnectForever(Listener listener) { core_->Add(std::move(listener), {}); }
    void DisconnectAll() { core_->entries.clear(); }

    void Raise(Args... args) {
        auto core = core_;  // a listener may destroy the event's owner
        const uint64_t last = core->nextId;
        for (size_t i = 0; i < core->entries.size(); ++i) {
            if (core->entries[i].id >= last) break;
            if (core->entries[i].owner && !Object::Resolve(core->entries[i].owner)) {
                core->entries[i].removed = true;
                continue;
            }
            if (core->entries[i].removed) continue;
            Listener fn = core->entries[i].fn;  // the entry may move while it runs
            fn(args...);
        }
        std::erase_if(core->entries, [](const Entry& e) { return e.removed; });
    }
    [[nodiscard]] size_t ListenerCount() const {
        size_t n = 0;
        for (const Entry& e : core_->entries)
            if (!e.removed && (!e.owner || Object::Resolve(e.owner))) ++n;
        return n;
    }

private:
    struct Entry {
        uint64_t id;
        Listener fn;
        ObjectId owner;
        bool removed = false;
    };
    struct Core : detail::EventCore {
        std::vector<Entry> entries;
        uint64_t nextId = 1;
        uint64_t Add(Listener fn, ObjectId owner) {
            entries.push_back({nextId, std::move(fn), owner});
            return nextId++;
        }
        void Remove(uint64_t id) override {
            for (Entry& e : entries)
                if (e.id == id) e.removed = true;
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
