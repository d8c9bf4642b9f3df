/*
 * Converts a block's pose between world space and its figure's space. Only the local values are
 * stored, so the setters undo what the getters apply, in reverse order.
 */
#include "Scripts/CoreGame/Blocks/Block.h"

#include "Scripts/CoreGame/Figures/Figure.h"

namespace landrix {

Block::Block(Figure& owner, Vec3 localPosition) : _owner(&owner), _localPosition(localPosition) {}

Vec3 Block::Position() const {
    return _owner->Position() + _owner->Rotation() * Vec3::Scale(_owner->LocalScale(), _localPosition);
}

void Block::SetPosition(Vec3 position) {
    const Vec3 scale = _owner->LocalScale();
    const Vec3 unscaled = Quaternion::Inverse(_owner->Rotation()) * (position - _owner->Position());
    // Undoes the figure's scale, whose components must not be zero. With a scale of 2, a world
    // offset of 3 is stored as 1.5.
    _localPosition = Vec3(unscaled.x / scale.x, unscaled.y / scale.y, unscaled.z / scale.z);
}

Quaternion Block::Rotation() const {
    return _owner->Rotation() * _localRotation;
}

void Block::SetRotation(Quaternion rotation) {
    _localRotation = Quaternion::Inverse(_owner->Rotation()) * rotation;
}

}  // namespace landrix
