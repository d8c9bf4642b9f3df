#pragma once

#include "engine/anim/Tween.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

// Completes when the tween dies (completed or killed). Cancelling the token kills the tween where
// it stands and completes the task normally: the board's animations end silently with the level.
Task<> AwaitQuietly(Tween tween, CancellationToken cancellationToken);

}  // namespace landrix
