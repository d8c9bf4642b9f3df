#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Calls `action` once, at the first value of the property (its current one included) that equals
// `wanted`. The action may run inside this call, and may dispose or replace anything.
template <class T>
Subscription SubscribeFirstValue(const IReadOnlyReactiveProperty<T>& property, T wanted,
                                 std::function<void()> action) {
    auto fired = std::make_shared<bool>(false);
    auto inner = std::make_shared<Subscription>();
    *inner = property.Subscribe([fired, wanted, action = std::move(action)](const T& value) {
        if (*fired || !(value == wanted)) return;
        *fired = true;
        action();
    });
    if (*fired) inner->Dispose();
    return Subscription([fired, inner] {
        *fired = true;
        inner->Dispose();
    });
}

}  // namespace landrix
