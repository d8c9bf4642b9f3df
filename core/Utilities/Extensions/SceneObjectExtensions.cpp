/*
 * Applies a layer to an object and optionally its whole subtree, parent before children; the
 * recursive call passes true, so it reaches the leaves.
 */
#include "core/Utilities/Extensions/SceneObjectExtensions.h"

#include "engine/scene/Transform.h"

namespace landrix::SceneObjectExtensions {

void SetLayer(GameObject& parent, int layer, bool includeChildren) {
    parent.SetLayer(layer);
    if (!includeChildren) return;
    const Transform& transform = parent.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        SetLayer(transform.GetChild(i).GetGameObject(), layer, true);
}

}  // namespace landrix::SceneObjectExtensions
