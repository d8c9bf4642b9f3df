#pragma once

#include "engine/scene/Collider.h"

namespace landrix {

// A sphere around a local centre; its world radius is the radius times the largest axis of the
// object's world scale.
class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    Vec3 WorldCenter() const;
    float WorldRadius() const;

    Vec3 _center;
    float _radius = 0.5f;
};

}  // namespace landrix
