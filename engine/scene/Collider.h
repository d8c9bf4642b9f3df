#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace landrix {

class Collider;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// A shape on a game object that physics rays hit while it is enabled on an active object. Its
// placement follows the object's transform.
class Collider : public Component {
public:
    // The enabled colliders on active objects, in enable order.
    static const std::vector<Collider*>& AllEnabled();

    // The world box around the shape.
    virtual Bounds GetBounds() const = 0;
    // Where the ray first enters the shape within maxDistance. A ray that starts inside the shape
    // does not hit it.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace landrix
