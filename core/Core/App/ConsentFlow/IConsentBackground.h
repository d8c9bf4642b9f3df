#pragma once

#include "engine/async/Task.h"

namespace landrix {

// The full-screen background behind the consent panel (the system view owns it).
class IConsentBackground {
public:
    virtual ~IConsentBackground() = default;
    // Loads and shows it unless it is showing; completes when it is shown.
    virtual Task<> ShowBackground() = 0;
    // Hides it when it is showing; otherwise completes at once.
    virtual Task<> HideBackground() = 0;
};

}  // namespace landrix
