/*
 * Keeps an object's local position, rotation and scale, and derives its world placement from them
 * and the chain of parents. Setters store local values and mark the subtree dirty; the world
 * matrix is rebuilt on the next read, parents first. World setters convert through the parent into
 * local values. Hierarchy changes go through the scene manager, whose lists own the objects, so
 * moving one means handing over its unique_ptr.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/SceneManager.h"

namespace landrix {
namespace {
// An axis scaled to exactly zero cannot be undone, so it yields 0 instead of an infinity or NaN
// that would spread into local values.
float DivideOrZero(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {DivideOrZero(value.x, by.x), DivideOrZero(value.y, by.y), DivideOrZero(value.z, by.z)};
}
}  // namespace

// ---- Hierarchy ----

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject()._parent;
    return parent ? &parent->GetTransform() : nullptr;
}

// With worldPositionStays false the local values are kept, so the object moves along with its new
// parent's space.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent()) return;
    // IsChildOf also accepts the transform itself, so this one test stops both self-parenting and
    // loops, on which the upward walks would never end.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot set the parent of '" + Name() +
                       "': the new parent is the object itself or one of its children.",
                   this);
        return;
    }
    auto& manager = SceneManager::Main();
    GameObject& self = GetGameObject();
    // World pose and scene handle are read while the old parent chain is still in place; after
    // Detach they could no longer be derived from it.
    const Vec3 position = Position();
    const Quaternion rotation = Rotation();
    const Vec3 scale = LossyScale();
    const int sceneHandle = self.GetScene().Handle();

    auto owned = manager.Detach(self);
    if (parent) {
        manager.AddChild(parent->GetGameObject(), std::move(owned));
    } else {
        manager.AddRoot(*manager.FindScene(sceneHandle), std::move(owned));
    }
    MarkDirty();
    if (worldPositionStays) {
        // A world scale of 2 under a parent scaled 4 becomes 0.5. Writing the field directly is
        // enough, because this transform is still dirty from the call above and nothing here reads
        // its own matrix.
        _localScale = parent ? DivideOrZero(scale, parent->LossyScale()) : scale;
        SetPositionAndRotation(position, rotation);
    }
    manager.RefreshActive(self);
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject()._children.size());
}

Transform& Transform::GetChild(int index) const {
    const auto& children = GetGameObject()._children;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw std::out_of_range("Transform child out of bounds: " + std::to_string(index) + " of " + Name());
    }
    return children[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    const auto& siblings = SceneManager::Main().Siblings(self);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    auto& siblings = SceneManager::Main().Siblings(self);
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Moved out first so that erase drops an empty slot and not the object. The target index
    // counts after the removal: in A B C D, moving A to 2 gives B C A D.
    auto owned = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // The size is one past the end; SetSiblingIndex clamps it to the last slot.
    SetSiblingIndex(static_cast<int>(SceneManager::Main().Siblings(GetGameObject()).size()));
}

// Each path segment matches direct children only. Siblings may share a name: if the first "Arm"
// has no "Hand", "Arm/Hand" goes on to the next "Arm".
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : GetGameObject()._children) {
        if (child->Name() != head) continue;
        if (slash == std::string_view::npos) return &child->GetTransform();
        if (auto* found = child->GetTransform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform& Transform::Root() const {
    const Transform* node = this;
    while (Transform* parent = node->Parent()) node = parent;
    return const_cast<Transform&>(*node);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->Parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

// ---- Placement ----

void Transform::MarkDirty() {
    if (_dirty) return;  // a dirty transform's descendants are dirty already
    _dirty = true;
    for (const auto& child : GetGameObject()._children) child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // The inverse conversions rely on a unit rotation, so drift from multiplied quaternions is
    // removed here.
    _localRotation = rotation.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        const Transform* parent = Parent();
        // Reading the parent's matrix cleans the parent too, so a clean transform has clean
        // ancestors. The early return in MarkDirty depends on this.
        _localToWorld = parent ? parent->LocalToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().inverse();
}

Vec3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    // Multiplies the local rotations down the chain instead of extracting them from the matrix,
    // where scale would distort them.
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

// The order is free: each setter converts through the parent alone, not through this transform's
// other values.
void Transform::SetPositionAndRotation(Vec3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::LossyScale() const {
    // The scale left on the world matrix's axes once the world rotation is taken off them.
    const Matrix4x4& world = LocalToWorldMatrix();
    const Quaternion unrotate = Quaternion::Inverse(Rotation());
    // Only the diagonal is kept, so skew is lost. Under a parent scaled (2,1,1), a child turned 45
    // degrees about z reports 1.5 on both x and y.
    return {(unrotate * world.MultiplyVector(Vec3::right)).x, (unrotate * world.MultiplyVector(Vec3::up)).y,
            (unrotate * world.MultiplyVector(Vec3::forward)).z};
}

Vec3 Transform::TransformPoint(Vec3 point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vec3 Transform::FromParentSpace(Vec3 point) const {
    // Undoes translation, rotation and scale in the reverse of the order they are applied. With
    // local position (1,0,0), no rotation and scale 2, the point (5,0,0) becomes (2,0,0).
    return DivideOrZero(Quaternion::Inverse(_localRotation) * (point - _localPosition), _localScale);
}

// Recurses to the root and converts downwards one level at a time, so a zero scale gives 0 on that
// axis where a matrix inverse would not exist.
Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    const Transform* parent = Parent();
    return FromParentSpace(parent ? parent->InverseTransformPoint(point) : point);
}

Vec3 Transform::InverseTransformDirection(Vec3 direction) const {
    // Rotation only, so the length is kept whatever the scale.
    return Quaternion::Inverse(Rotation()) * direction;
}

Vec3 Transform::TransformVector(Vec3 vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}

// Like InverseTransformPoint but without subtracting positions, since a vector has a direction and
// length but no place.
Vec3 Transform::InverseTransformVector(Vec3 vector) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return DivideOrZero(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

}  // namespace landrix
