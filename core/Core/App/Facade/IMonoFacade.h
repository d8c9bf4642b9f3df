#pragma once

#include <vector>

#include "core/Core/App/Facade/MonoEventType.h"
#include "engine/reactive/Observable.h"

namespace landrix {

// The application's focus, pause and quit notifications as one stream, with per-type suppression:
// each Disable adds one suppression of a type and each Enable removes one; a type is dropped while
// it has any. Enabling a type that is not suppressed does nothing.
class IMonoFacade {
public:
    virtual ~IMonoFacade() = default;
    // A hot stream: subscribers receive only events raised after they subscribed.
    virtual Observable<MonoEventType> OnEventFired() const = 0;
    virtual void DisableEvent(MonoEventType eventType) = 0;
    // In list order; a type listed twice counts twice.
    virtual void DisableEvents(const std::vector<MonoEventType>& events) = 0;
    virtual void EnableEvent(MonoEventType eventType) = 0;
    virtual void EnableEvents(const std::vector<MonoEventType>& events) = 0;
};

}  // namespace landrix
