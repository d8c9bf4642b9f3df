/*
 * Ray casts go through RaycastAll, which tests the enabled colliders one by one, filters them by
 * layer and sorts the hits by distance; the other casts take what they need from the front of that
 * list.
 */
#include "engine/scene/Physics.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace landrix {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (const Collider* collider : Collider::AllEnabled()) {
        if (!LayerMask::Includes(layerMask, collider->GetGameObject().Layer())) continue;
        RaycastHit hit;
        if (collider->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // The stable sort leaves hits at equal distance in the order of the collider list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    // The caller's hit is written on success alone; after a miss it keeps its old content.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    const auto hits = RaycastAll(ray, maxDistance, layerMask);
    // With five hits and room for three, the three nearest are copied. The full list is still
    // allocated inside RaycastAll.
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

}  // namespace landrix
