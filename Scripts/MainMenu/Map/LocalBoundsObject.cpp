/*
 * Works the box out anew from the transform at every call, so nothing cached can go stale.
 */
#include "Scripts/MainMenu/Map/LocalBoundsObject.h"

#include "engine/scene/Transform.h"

namespace landrix {

Bounds LocalBoundsObject::GetWorldBounds() const {
    return Bounds(GetTransform().TransformPoint(_localBounds.center), _localBounds.size());
}

}  // namespace landrix
