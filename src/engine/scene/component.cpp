/*
 * Implements the parts of a component that lean on its owner and world: switching on and off,
 * routines, delayed calls and calls by name. Most requests pass straight to the world with the
 * component as their subject, so an owner must be set before they are used. Calls by name go
 * through a method table that is filled on first use.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

void MethodList::Add(std::string name, std::function<void()> fn) {
    // Wrapped to ignore its argument, so that the list holds a single kind of function.
    methods_.emplace_back(std::move(name), [f = std::move(fn)](const MethodArg&) { f(); });
}

void MethodList::Add(std::string name, std::function<void(const MethodArg&)> fn) {
    methods_.emplace_back(std::move(name), std::move(fn));
}

// The first entry wins when a name was added twice. The pointer leads into the vector, so a later
// Add may invalidate it.
const std::function<void(const MethodArg&)>* MethodList::Find(std::string_view name) const {
    for (const auto& [n, fn] : methods_)
        if (n == name) return &fn;
    return nullptr;
}

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}

std::string Component::TypeName() const {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                             std::free);
    std::string name = status == 0 && d ? d.get() : typeid(*this).name();
    // Drops the namespaces: engine::SpriteRenderer becomes SpriteRenderer.
    if (auto p = name.rfind("::"); p != std::string::npos) name = name.substr(p + 2);
    return name;
}

std::string Component::DebugName() const {
    return TypeName() + " on " + (owner_ ? owner_->DebugName() : "?");
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag changes while the object is inactive, not yet awake or being destroyed; no
    // step is called.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_ || destroying_) return;
    World& w = world();
    if (enabled && !enabledCalled_) {
        // Set before the call, so that an OnEnable which disables its own component still gets the
        // matching OnDisable.
        enabledCalled_ = true;
        w.Guarded(*this, "OnEnable", [this] { OnEnable(); });
        if (!started_) w.QueueStart(*this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        w.Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    world().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    world().StopRoutines(*this);
}

void Component::Invoke(std::string method, float delay) {
    // The -1 stands in place of a repeat rate for a call that happens once.
    world().ScheduleInvoke(*this, std::move(method), delay, -1);
}
void Component::InvokeRepeating(std::string method, float delay, float rate) {
    world().ScheduleInvoke(*this, std::move(method), delay, rate);
}
void Component::CancelInvoke(std::string_view method) {
    world().CancelInvoke(*this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return owner_->world().IsInvoking(*this, method);
}

// Built on first use because ExposeMethods is virtual and would not reach the derived class from
// this constructor. It runs once per component, so the list is fixed afterwards.
const MethodList& Component::Methods() {
    if (!methods_) {
        methods_ = std::make_unique<MethodList>();
        ExposeMethods(*methods_);
    }
    return *methods_;
}

bool Component::HasMethod(std::string_view method) {
    return Methods().Find(method) != nullptr;
}

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    const auto* fn = Methods().Find(method);
    if (!fn) {
        LogError("{} has no method '{}' that can be called by name; list it in ExposeMethods", DebugName(), method);
        return false;
    }
    // The result reports that the method was found and called, not what it did.
    world().Guarded(*this, "a call by name", [&] { (*fn)(arg); });
    return true;
}

}  // namespace engine
