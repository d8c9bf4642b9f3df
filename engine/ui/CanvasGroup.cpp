#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

// Calls `visit` for each group that applies to the element, nearest first; stops after a group
// that ignores its parents, or when `visit` returns false.
template <class Visit>
void ForEachGroup(const Component& element, Visit visit) {
    for (Transform* node = &element.GetTransform(); node; node = node->Parent()) {
        bool stop = false;
        for (auto* group : node->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const Component& element) {
    bool allowed = true;
    ForEachGroup(element, [&](const CanvasGroup& group) { return allowed = group.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Component& element) {
    bool allowed = true;
    ForEachGroup(element, [&](const CanvasGroup& group) { return allowed = group.BlocksRaycasts(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const Component& element) {
    float alpha = 1.0f;
    ForEachGroup(element, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

}  // namespace landrix
