#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace landrix {

// A box given in its object's local space. Its world box has the local centre carried to world
// space and the local size unchanged (the object's rotation and scale do not apply to the size).
class LocalBoundsObject : public Component {
public:
    // Scene content.
    Bounds _localBounds;
    Color _gizmoColor = Color::green;

    Bounds GetWorldBounds() const;
};

}  // namespace landrix
