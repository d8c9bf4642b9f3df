#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Object;

// Watches one target each frame and triggers once when it goes: a scene object destroyed (or a
// component whose game object is no longer active in the hierarchy), or a plain object released.
class TargetListener {
public:
    Observable<Unit> Triggered() const { return _listeners.AsObservable(); }
    void SetTarget(Object& target);
    void SetTarget(std::weak_ptr<const void> target);

private:
    void Watch();
    void Check();

    Subject<Unit> _listeners;
    bool _hasMonoBehTarget = false;
    bool _hasObjectTarget = false;
    Ref<Object> _monoBehTarget;
    std::weak_ptr<const void> _objectTarget;
    Subscription _updateDisposable;
};

}  // namespace landrix
