#pragma once

#include "engine/scene/Component.h"

namespace landrix {

// The base of the controls a player operates (buttons, toggles, sliders).
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable itself, active and enabled, and allowed by every canvas group on and above it.
    bool IsInteractable() const;

protected:
    Selectable() = default;

private:
    bool _interactable = true;
};

}  // namespace landrix
