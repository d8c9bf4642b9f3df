#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

// Completes as `task` does, or cancelled as soon as `token` is cancelled, whichever comes first,
// for a task that does not observe the token itself. The task runs on either way; once the token
// has won, its outcome is dropped.
Task<> WithCancellation(Task<> task, CancellationToken token);

}  // namespace landrix
