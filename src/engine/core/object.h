#pragma once
// Every object and component is registered under a strong id (slot index and generation), so that a weak
// handle can tell a live target from one that was destroyed, even when its slot is reused.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

struct ObjectId {
    uint32_t index = 0;  ///< 0 means none
    uint32_t generation = 0;
    friend constexpr bool operator==(ObjectId, ObjectId) = default;
    [[nodiscard]] explicit constexpr operator bool() const { return index != 0; }
};

/// Base of everything a handle may point at. Objects register themselves when made and leave when destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return id_; }
    /// The name used in console messages: the object's name, and for a component also its type.
    [[nodiscard]] virtual std::string DebugName() const = 0;

    /// The live object with this id, or null.
    [[nodiscard]] static Object* Resolve(ObjectId id);
    /// How many objects and components are alive now, in every world; for finding leaks.
    [[nodiscard]] static size_t LiveCount();

private:
    ObjectId id_;
};

/// Thrown when an empty handle is used. The frame catches it around each component step and reports it.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// A weak handle: reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when it is gone.
    [[nodiscard]] T* Get() const {
        Object* o = Object::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool Empty() const { return Get() == nullptr; }
    T* operator->() const {
        T* t = Get();
        if (!t) ThrowMissingReference(typeid(T));
        return t;
    }
    T& operator*() const { return *operator->(); }
    [[nodiscard]] ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectId id_;
};

}  // namespace engine
