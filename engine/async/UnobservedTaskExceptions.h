#pragma once

#include <exception>
#include <functional>

#include "engine/reactive/Subscription.h"

namespace landrix::UnobservedTaskExceptions {

// Every exception of a task left to run on its own (Forget, a detached flow) that nobody observed
// is logged and then handed to each subscriber, on the thread that reports it.
Subscription Subscribe(std::function<void(const std::exception_ptr&)> handler);

// Logs the exception and tells the subscribers.
void Report(const std::exception_ptr& error);

}  // namespace landrix::UnobservedTaskExceptions
