/*
 * Stores each pose relative to the parent and derives world values by walking up the parent chain.
 * Setters change local values and then call Changed, which marks the cached matrices of the
 * subtree as stale; LocalToWorld rebuilds one when it is next read. Setters that take world values
 * convert them into the parent's space first. Reparenting also keeps child lists, scene roots and
 * active state in agreement, and two captured physics poses feed RenderMatrix.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// Walks the whole subtree even where it is already dirty, because the version numbers below must
// move too.
void Transform::Changed() {
    worldDirty_ = true;
    ++version_;
    for (Transform* c : children_) c->Changed();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
}
void Transform::SetLocalRotation(Quat q) {
    // Normalised so that rounding errors from many small turns do not build up.
    localRotation_ = glm::normalize(q);
    Changed();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
}

const Mat4& Transform::LocalToWorld() const {
    if (worldDirty_) {
        // Scale acts first, then rotation, then translation: with scale 2, no rotation and
        // position (5,0,0), the point (1,0,0) lands on (7,0,0).
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    // Built from quaternions instead of the world matrix, so scale in the chain cannot distort it.
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocal() * Vec4(p, 1)) : p);
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    // Writes both fields before one Changed, which saves a second walk over the subtree.
    localPosition_ = parent_ ? Vec3(parent_->WorldToLocal() * Vec4(p, 1)) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Changed();
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    SetRotation(LookRotation(target - position(), worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before the links change, since both values are computed through parent_.
    const Vec3 pos = position();
    const Quat rot = rotation();
    GameObject& self = gameObject();
    Scene& oldScene = self.scene();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        std::erase(oldScene.roots, &self);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        self.world().MoveToScene(self, parent_->gameObject().scene());
    } else {
        oldScene.roots.push_back(&self);
    }
    // The local scale is left alone, so the world size can change under a scaled parent.
    if (worldPositionStays) {
        localPosition_ = parent_ ? Vec3(parent_->WorldToLocal() * Vec4(pos, 1)) : pos;
        localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rot : rot);
    }
    Changed();
    // Comes last because it may run OnEnable or OnDisable, which should see the new links, scene
    // and pose.
    self.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    const auto& roots = gameObject().scene().roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

template <class T>
static void MoveWithin(std::vector<T*>& list, T* item, int index) {
    std::erase(list, item);
    // Clamped after the removal, so moving A to 2 in [A, B, C] gives [B, C, A].
    const auto i = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), item);
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveWithin(parent_->children_, this, index);
    } else {
        MoveWithin(gameObject().scene().roots, &gameObject(), index);
    }
    ++version_;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // "arm/hand" looks for a child "arm", then for "hand" below it. The first child of a name is
    // taken without trying later namesakes, and an empty path gives this transform.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::SetInterpolated(bool on) {
    if (interpolated_ == on) return;
    interpolated_ = on;
    // Both poses start equal, so nothing is blended from an old pose.
    curPos_ = prevPos_ = position();
    curRot_ = prevRot_ = rotation();
    world().SetInterpolated(*this, on);
}

void Transform::CapturePhysicsPose(bool before) {
    if (before) {
        // A move made outside physics (a teleport) is not smoothed.
        if (position() != curPos_ || rotation() != curRot_) {
            curPos_ = position();
            curRot_ = rotation();
        }
        prevPos_ = curPos_;
        prevRot_ = curRot_;
    } else {
        curPos_ = position();
        curRot_ = rotation();
    }
}

Mat4 Transform::RenderMatrix() const {
    if (!interpolated_) return LocalToWorld();
    // Moved since the last capture, so it is drawn where it is now.
    if (position() != curPos_ || rotation() != curRot_) return LocalToWorld();
    const float a = world().time().fixedInterpolation;
    // With x at 1 before the step, 2 after it and a fraction of 0.25, it is drawn at 1.25.
    const Vec3 p = glm::mix(prevPos_, curPos_, a);
    const Quat r = glm::slerp(prevRot_, curRot_, a);
    return glm::translate(Mat4(1.0f), p) * glm::mat4_cast(r) * glm::scale(Mat4(1.0f), lossyScale());
}

}  // namespace engine
