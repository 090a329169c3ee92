#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

/// The argument of a method called by name, as an animation event or a delayed call passes it.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

/// The methods that a component offers to be called by name; it lists them in `ExposeMethods`.
class MethodList {
public:
    void Add(std::string name, std::function<void()> fn);
    void Add(std::string name, std::function<void(const MethodArg&)> fn);
    [[nodiscard]] const std::function<void(const MethodArg&)>* Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::function<void(const MethodArg&)>>> methods_;
};

/// Behaviour attached to a game object. The world calls the steps below on enabled components of active objects,
/// each after the component's start.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] World& world() const;
    [[nodiscard]] std::string DebugName() const override;
    /// The component's type as shown in messages.
    [[nodiscard]] std::string TypeName() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;
    [[nodiscard]] bool HasStarted() const { return started_; }

    /// Starts a routine on this component: its first step runs now. It ends when the object is deactivated or
    /// destroyed, not when the component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls a method listed in `ExposeMethods` after `delay` seconds of game time; outlives deactivation.
    void Invoke(std::string method, float delay);
    void InvokeRepeating(std::string method, float delay, float rate);
    void CancelInvoke(std::string_view method = {});
    [[nodiscard]] bool IsInvoking(std::string_view method = {}) const;
    /// Calls a listed method now; false (and a console error) when there is none by that name.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});
    [[nodiscard]] bool HasMethod(std::string_view method);

    // Steps; the defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnAnimatorMove() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    /// Lists the methods that may be called by name.
    virtual void ExposeMethods(MethodList& /*methods*/) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  ///< OnEnable was called and OnDisable not yet
    bool destroying_ = false;
    size_t slot_ = 0;  ///< place in the world's list of components
    std::unique_ptr<MethodList> methods_;
    const MethodList& Methods();
};

}  // namespace engine
