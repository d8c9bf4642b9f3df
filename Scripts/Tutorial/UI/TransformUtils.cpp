/*
 * Builds a transform's path by climbing its parents and putting each name in front: C, then B/C,
 * then A/B/C.
 */
#include "Scripts/Tutorial/UI/TransformUtils.h"

#include "engine/scene/Transform.h"

namespace landrix {

std::string TransformUtils::GetFullPath(const Transform& transform) {
    std::string path = transform.Name();
    for (const Transform* parent = transform.Parent(); parent; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

}  // namespace landrix
