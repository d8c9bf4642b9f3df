/*
 * Swallows only OperationCanceled from the awaited tween; other exceptions still reach the
 * awaiter.
 */
#include "Scripts/CoreGame/Vfx/AwaitQuietly.h"

#include "engine/async/OperationCanceled.h"

namespace landrix {

Task<> AwaitQuietly(Tween tween, CancellationToken cancellationToken) {
    try {
        co_await tween.AwaitCompletion(cancellationToken);
    } catch (const OperationCanceled&) {
    }
}

}  // namespace landrix
