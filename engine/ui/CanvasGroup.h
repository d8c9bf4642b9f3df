#pragma once

#include "engine/scene/Component.h"

namespace landrix {

// Settings for everything on its object and below: an alpha that multiplies theirs, whether they
// can be interacted with, and whether they catch pointers (a group that does not block raycasts
// lets pointers through to what lies behind). Groups above it add their settings too, unless it
// ignores parent groups. Only enabled groups on active objects count.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // What the groups on and above an element allow it.
    static bool AllowsInteraction(const Component& element);
    static bool AllowsRaycasts(const Component& element);
    static float EffectiveAlpha(const Component& element);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace landrix
