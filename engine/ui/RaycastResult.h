#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BaseRaycaster;
class GameObject;

// One thing under the pointer, as a raycaster found it.
struct RaycastResult {
    Ref<GameObject> Target;  // the object hit
    BaseRaycaster* Module = nullptr;
    float Distance = 0.0f;
    int Index = 0;         // order in which its raycaster found it
    int Depth = 0;         // drawing order within its canvas: higher is drawn later, on top
    int SortingOrder = 0;  // of the canvas it is drawn in
    Vec2 ScreenPosition;
    Vec3 WorldPosition;

    bool IsValid() const { return Module != nullptr && Target.Get() != nullptr; }
};

}  // namespace landrix
