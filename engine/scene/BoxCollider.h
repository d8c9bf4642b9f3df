#pragma once

#include "engine/scene/Collider.h"

namespace landrix {

// A box in the object's local space (centre and size there), turned and scaled with the object.
class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    Vec3 _center;
    Vec3 _size = Vec3::one;
};

}  // namespace landrix
