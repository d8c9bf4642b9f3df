#pragma once

#include <string>

#include "engine/scene/Transform.h"

namespace landrix {

class TransformExtensions {
public:
    // The object's path from the root of its hierarchy: "/Root/Child/Leaf".
    static std::string GetFullPath(const Transform& transform);
};

}  // namespace landrix
