/*
 * Keeps a game object's component list and its two active flags in step with the world. The
 * transform is made in the constructor and stays first in the list, so the other methods reach
 * parent and children through it. A change of active state runs down the hierarchy: the world
 * hears of this object first, then the children are refreshed.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

Transform& GameObject::transform() const {
    return static_cast<Transform&>(*components_.front());
}

Scene& GameObject::scene() const {
    return *scene_;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform().parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Comes after the push, because Register may run Awake at once and that must find the
    // component in the list.
    world_->Register(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* parent = ParentObject();
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        world_->Activated(*this);
    } else {
        world_->Deactivated(*this);
    }
    // Children follow in hierarchy order; copy the list, since a step may reparent.
    const std::vector<Transform*> children = transform().children();
    // Passes the member rather than `now`, since the callbacks above may have switched this object
    // again.
    for (Transform* c : children) c->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
    // Collected first, since a called method may add components and reallocate the list.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_)
        if (c->HasMethod(method)) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.Get()) c->CallMethod(method, arg);
}

}  // namespace engine
