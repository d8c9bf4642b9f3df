/*
 * Keeps the list behind All(); a subclass overriding OnEnable or OnDisable must call these too, or
 * the list goes wrong.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace landrix {
namespace {
std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
    return Registry();
}

void BaseRaycaster::OnEnable() {
    Registry().push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(Registry(), this);
}

}  // namespace landrix
