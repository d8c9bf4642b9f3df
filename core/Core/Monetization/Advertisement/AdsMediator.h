#pragma once

#include <functional>

#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/Monetization/Advertisement/Results/AdLoadResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

// Loads with a time-out: the mediator's single load attempts repeated until one is loaded, bounded
// by scaled frame time. An attempt that answers at once is followed by one frame before the next,
// so a mediator that is not working yet never holds the main thread.
class AdsMediator {
public:
    static Task<AdLoadResult> LoadInterVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token);
    static Task<AdLoadResult> LoadRewardVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token);
    // The first Loaded answer; Timeout after `timeout` seconds; Canceled when `token` is; Unexpected
    // with the error's text when an attempt throws.
    static Task<AdLoadResult> LoadVideoAsync(std::function<Task<AdLoadResult>()> repeater, float timeout,
                                             CancellationToken token);
};

}  // namespace landrix
