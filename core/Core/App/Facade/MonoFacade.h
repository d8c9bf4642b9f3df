#pragma once

#include <map>
#include <vector>

#include "core/Core/App/Facade/IMonoFacade.h"
#include "engine/app/Application.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace landrix {

// Turns the application's notifications into MonoEventType events: focus gained FocusGain, lost
// FocusLost; paused Paused, resumed Resumed; quitting AppQuit. Events are delivered synchronously
// from the notification; a suppressed one is dropped, not deferred. The application must outlive
// the component.
class MonoFacade : public Component, public IMonoFacade {
public:
    LANDRIX_INTERFACES(IMonoFacade);

    explicit MonoFacade(Application& application);

    Observable<MonoEventType> OnEventFired() const override { return _onEventFired.AsObservable(); }
    void DisableEvent(MonoEventType eventType) override;
    void DisableEvents(const std::vector<MonoEventType>& events) override;
    void EnableEvent(MonoEventType eventType) override;
    void EnableEvents(const std::vector<MonoEventType>& events) override;

private:
    void Fire(MonoEventType eventType);

    Subject<MonoEventType> _onEventFired;
    std::map<MonoEventType, int> _disabledEvents;  // suppression counts; never 0 or less
    Subscription _focus;
    Subscription _pause;
    Subscription _quit;
};

}  // namespace landrix
