#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"

namespace landrix::AnimationEventsTools {

// Adds a callback to an animation event and returns the handle that removes it again.
using SubscribeEventAction = std::function<Subscription(std::function<void()>)>;

// Completes when the animation event next fires; the callback is removed as it fires, so later
// firings find nothing. Cancelling the token removes the callback and completes the task
// successfully too: the awaiting code goes on and cannot tell the two apart. A token cancelled
// already completes at once without subscribing.
Task<> WaitAnimationEventCallbackAsync(SubscribeEventAction subscribeEventAction, CancellationToken token);

}  // namespace landrix::AnimationEventsTools
