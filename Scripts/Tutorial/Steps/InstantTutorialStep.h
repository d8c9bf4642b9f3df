#pragma once

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"

namespace landrix {

// A step whose run is done in the frame it starts; what it does is in its completion.
class InstantTutorialStep : public BaseTutorialStep {
protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken) override { co_return; }
};

}  // namespace landrix
