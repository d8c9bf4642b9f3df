#pragma once

#include <functional>

#include "engine/input/KeyCode.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// The device back key, delivered to the most recent registration only.
class IPlatformNavigationStack {
public:
    virtual ~IPlatformNavigationStack() = default;
    // Registers the callback on top; disposing the handle (once, however often it is disposed or
    // when it is destroyed) removes this registration, wherever it stands.
    virtual Subscription Subscribe(std::function<void(KeyCode)> callback) = 0;
};

}  // namespace landrix
