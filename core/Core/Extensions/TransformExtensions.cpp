/*
 * Builds a transform's path by climbing its parents and joining their names.
 */
#include "core/Core/Extensions/TransformExtensions.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace landrix {

std::string TransformExtensions::GetFullPath(const Transform& transform) {
    std::vector<const Transform*> chain;
    for (const Transform* node = &transform; node; node = node->Parent()) chain.push_back(node);
    std::string path;
    // The chain was filled leaf first, so reading it backwards puts the root in front.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += '/';
        path += (*it)->Name();
    }
    return path;
}

}  // namespace landrix
