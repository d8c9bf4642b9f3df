#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

enum class RevivePopupResult : int { None = 0, Close = 1, Revive = 2 };

// The in-level screens as the level controller drives them.
class ILevelScreens {
public:
    virtual ~ILevelScreens() = default;

    // Completes once the HUD shows; cancelled with the token.
    virtual Task<> WaitForHudShowing(CancellationToken token) = 0;
    // Shows the goal popup and completes when it closes.
    virtual Task<> ShowGoalPopup() = 0;
    // Start showing the screen without waiting for it.
    virtual void ShowWinScreen() = 0;
    virtual void ShowLoseScreen() = 0;
    // Shows the revive popup and completes with its result.
    virtual Task<RevivePopupResult> ShowRevivePopup() = 0;
};

}  // namespace landrix
