#pragma once

#include "Scripts/MainMenu/Map/LocalBoundsObject.h"
#include "engine/math/Vec3.h"

namespace landrix {

// The box the map camera's look point must stay inside, and the normal of the plane it looks at.
class CameraLookZone : public LocalBoundsObject {
public:
    Vec3 _lookBoundsNormal = Vec3::up;

    Vec3 LookBoundsNormal() const { return _lookBoundsNormal; }
    Bounds GetLookBounds() const { return GetWorldBounds(); }
};

}  // namespace landrix
