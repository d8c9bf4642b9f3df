#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/PlayerLoopTiming.h"
#include "engine/async/Task.h"

namespace landrix {

// Frame waits on the primary pointer (the first mouse button, to which the first touch is mapped).
namespace PointerWaits {

// The first frame in which the primary pointer is released.
Task<> Release(CancellationToken token, PlayerLoopTiming timing = PlayerLoopTiming::Update);

}  // namespace PointerWaits

}  // namespace landrix
