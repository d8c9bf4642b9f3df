#pragma once

#include <string>

namespace landrix {

class Transform;

class TransformUtils {
public:
    TransformUtils() = delete;

    // The names from the root down to the transform, joined by "/" ("A/B/C").
    static std::string GetFullPath(const Transform& transform);
};

}  // namespace landrix
