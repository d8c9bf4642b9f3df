/*
 * Keeps the shared list of enabled colliders as unowned pointers in enable order; OnDisable must
 * run before a collider is destroyed.
 */
#include "engine/scene/Collider.h"

#include <algorithm>

namespace landrix {
namespace {
std::vector<Collider*>& EnabledColliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}
}  // namespace

const std::vector<Collider*>& Collider::AllEnabled() {
    return EnabledColliders();
}

void Collider::OnEnable() {
    EnabledColliders().push_back(this);
}

void Collider::OnDisable() {
    std::erase(EnabledColliders(), this);
}

}  // namespace landrix
