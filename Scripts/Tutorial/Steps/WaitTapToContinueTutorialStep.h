#pragma once

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/Steps/PointerWaits.h"

namespace landrix {

// Holds the tutorial until the player lifts the finger (or the mouse button).
class WaitTapToContinueTutorialStep final : public BaseTutorialStep {
protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override {
        auto released = PointerWaits::Release(cancellationToken);
        co_await released;
    }
};

}  // namespace landrix
