#pragma once
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Position, rotation and scale of an object, relative to its parent. Every object has one, made with it.
/// Angles are in degrees; Euler angles apply z, then x, then y, and read back as 0 to 360.
class Transform final : public Component {
public:
    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    [[nodiscard]] Quat localRotation() const { return localRotation_; }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    [[nodiscard]] Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    [[nodiscard]] Vec3 position() const;
    [[nodiscard]] Quat rotation() const;
    [[nodiscard]] Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    [[nodiscard]] Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat q);

    [[nodiscard]] Vec3 forward() const { return rotation() * kForward; }
    [[nodiscard]] Vec3 right() const { return rotation() * kRight; }
    [[nodiscard]] Vec3 up() const { return rotation() * kUp; }

    void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
    /// Turns by Euler angles about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * EulerToQuat(degrees)); }
    void LookAt(Vec3 worldPoint, Vec3 worldUp = kUp);

    [[nodiscard]] const Mat4& LocalToWorld() const;
    [[nodiscard]] Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    [[nodiscard]] Vec3 TransformPoint(Vec3 p) const { return Vec3(LocalToWorld() * Vec4(p, 1)); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 p) const { return Vec3(WorldToLocal() * Vec4(p, 1)); }
    [[nodiscard]] Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    [[nodiscard]] Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

    /// Moves with every change of this transform or of a parent; caches compare it.
    [[nodiscard]] uint64_t Version() const { return version_; }

    [[nodiscard]] Transform* parent() const { return parent_; }
    [[nodiscard]] Transform& root();
    /// Keeps the world pose unless `worldPositionStays` is false. A null parent makes it a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    /// A direct child by name, or a path of names separated by '/'.
    [[nodiscard]] Transform* Find(std::string_view path) const;

    /// Drawn between its last two physics-step poses, so that what moves in physics steps does not judder.
    void SetInterpolated(bool on);
    [[nodiscard]] bool Interpolated() const { return interpolated_; }
    /// The world matrix to draw with: interpolated when the transform moves in physics steps.
    [[nodiscard]] Mat4 RenderMatrix() const;

private:
    friend class GameObject;
    friend class World;
    void Changed();
    void CapturePhysicsPose(bool before);

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    uint64_t version_ = 1;
    bool interpolated_ = false;
    Vec3 prevPos_{0}, curPos_{0};
    Quat prevRot_{1, 0, 0, 0}, curRot_{1, 0, 0, 0};
};

}  // namespace engine
