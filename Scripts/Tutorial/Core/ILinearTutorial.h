#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

// A tutorial an iterator plays: its steps one after another.
class ILinearTutorial {
public:
    virtual ~ILinearTutorial() = default;
    // Completes every step not completed yet and ends the play.
    virtual void CheatCompleted() = 0;
    // Of the tutorials so flagged, an iterator plays only the first it takes.
    virtual bool IsFirstMapOnly() const = 0;
    // Ends when the tutorial has finished or was cancelled; a cancellation is no error.
    virtual Task<> PlayAsync(CancellationToken cancellationToken) = 0;
};

}  // namespace landrix
