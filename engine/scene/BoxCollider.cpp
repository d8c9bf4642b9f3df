#include "engine/scene/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace landrix {

Bounds BoxCollider::GetBounds() const {
    const Transform& transform = GetTransform();
    const Bounds local(_center, _size);
    Bounds world(transform.TransformPoint(local.center), Vec3::zero);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        world.Encapsulate(transform.TransformPoint(local.center + Vec3::Scale(local.extents, sign)));
    }
    return world;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // In the box's own space the shape is an axis-aligned box; distances along the ray scale by
    // the length a world unit of the ray takes there.
    const Transform& transform = GetTransform();
    const Bounds box(_center, Vec3(std::abs(_size.x), std::abs(_size.y), std::abs(_size.z)));
    const Vec3 origin = transform.InverseTransformPoint(ray.origin);
    const Vec3 step = transform.InverseTransformVector(ray.direction);
    const float stepLength = step.magnitude();
    if (stepLength == 0.0f || box.Contains(origin)) return false;
    float localDistance = 0.0f;
    if (!box.IntersectRay(Ray(origin, step), localDistance)) return false;
    const float distance = localDistance / stepLength;
    if (distance > maxDistance) return false;

    // The face entered is the axis on which the local hit point lies farthest out, relative to the size.
    const Vec3 offset = origin + step.normalized() * localDistance - box.center;
    int axis = 0;
    float farthest = -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float relative = box.extents[i] == 0.0f ? 0.0f : std::abs(offset[i]) / box.extents[i];
        if (relative > farthest) {
            farthest = relative;
            axis = i;
        }
    }
    Vec3 localNormal;
    localNormal[axis] = offset[axis] < 0.0f ? -1.0f : 1.0f;
    const Vec3 scale = transform.LossyScale();
    const Vec3 normal{scale.x == 0.0f ? 0.0f : localNormal.x / scale.x,
                      scale.y == 0.0f ? 0.0f : localNormal.y / scale.y,
                      scale.z == 0.0f ? 0.0f : localNormal.z / scale.z};
    hit.point = ray.GetPoint(distance);
    hit.normal = (transform.Rotation() * normal).normalized();
    hit.distance = distance;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

}  // namespace landrix
