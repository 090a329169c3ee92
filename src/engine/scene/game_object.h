#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class World;
struct Scene;

/// A thing in a scene: a name, a tag, a layer, a transform and the components that give it behaviour.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;          ///< 0 to 31, for cameras' culling masks and physics filters
    bool isStatic = false;  ///< never moves after its scene is built; renderers batch it

    [[nodiscard]] std::string DebugName() const override { return "'" + name + "'"; }
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating an object wakes its components that have not woken yet, inside this call.
    void SetActive(bool active);
    [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }
    /// Set once the object is marked for destruction at the end of the frame.
    [[nodiscard]] bool IsBeingDestroyed() const { return destroying_; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    /// Searches this object, then its descendants depth first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// Searches this object, then its parents.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->ParentObject())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls the listed method of that name on every component that has one.
    void SendMessage(std::string_view method, const MethodArg& arg = {});

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component);
    [[nodiscard]] GameObject* ParentObject() const;
    /// Visits this object and its descendants in hierarchy order until `fn` returns false.
    template <class Fn>
    bool VisitTree(bool includeInactive, Fn&& fn) const;
    void RefreshActive(bool parentActive);

    World* world_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    size_t slot_ = 0;  ///< place in the world's list of objects
};

}  // namespace engine

#include "engine/scene/transform.h"

namespace engine {

template <class Fn>
bool GameObject::VisitTree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(*this)) return false;
    for (const Transform* child : transform().children())
        if (!child->gameObject().VisitTree(includeInactive, fn)) return false;
    return true;
}

}  // namespace engine
