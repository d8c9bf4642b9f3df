#pragma once

#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace landrix {

// The placement of a game object and its place in the hierarchy. Local values are relative to
// the parent; world values are derived through the chain of parents (left-handed, y up).
// Children are kept in sibling order; roots are ordered within their scene.
class Transform : public Component {
public:
    Transform() : Component(WithoutLifecycle{}) {}

    // Hierarchy
    Transform* Parent() const;
    // Moves the object under the parent (null: a root of the parent-less object's scene; a parent
    // in another scene moves the object into that scene), as the last child. With
    // worldPositionStays the world position, rotation and (approximately) scale are kept, else the
    // local values. A parent that is the object itself or one of its descendants is logged and
    // ignored.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    // Throws std::out_of_range for a bad index.
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped into the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, or by a path of names ("Panel/Button"); null when there is none.
    Transform* Find(std::string_view path) const;
    Transform& Root() const;
    // True for the object itself and for every descendant of `ancestor`.
    bool IsChildOf(const Transform& ancestor) const;

    // Local placement
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vec3 LocalEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    // World placement
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vec3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(Vec3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(Vec3 position, Quaternion rotation);
    // The world scale, exact without rotated non-uniform scale above, an approximation with it.
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotation() * Vec3::forward; }
    Vec3 Right() const { return Rotation() * Vec3::right; }
    Vec3 Up() const { return Rotation() * Vec3::up; }

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    // Local point to world, with position, rotation and scale.
    Vec3 TransformPoint(Vec3 point) const;
    // World point to local; a zero scale component gives 0 on that axis.
    Vec3 InverseTransformPoint(Vec3 point) const;
    // Local direction to world, rotation only (length kept).
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const;
    // Local vector to world, rotation and scale (no position).
    Vec3 TransformVector(Vec3 vector) const;
    Vec3 InverseTransformVector(Vec3 vector) const;

private:
    friend class GameObject;

    void MarkDirty();
    // Local point of this transform from a point in its parent's space.
    Vec3 FromParentSpace(Vec3 point) const;

    Vec3 _localPosition;
    Quaternion _localRotation;
    Vec3 _localScale = Vec3::one;
    mutable Matrix4x4 _localToWorld = Matrix4x4::identity;
    mutable bool _dirty = true;
};

}  // namespace landrix
