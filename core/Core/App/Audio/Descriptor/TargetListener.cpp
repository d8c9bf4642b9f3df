/*
 * Polls one target on every update and notifies once it is gone. Both SetTarget overloads start
 * the polling and clear the other kind of target, so the latest call decides what is watched.
 */
#include "core/Core/App/Audio/Descriptor/TargetListener.h"

#include "engine/reactive/Observables.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace landrix {

void TargetListener::SetTarget(Object& target) {
    Watch();
    _hasMonoBehTarget = true;
    _monoBehTarget = &target;
    _hasObjectTarget = false;
    _objectTarget.reset();
}

void TargetListener::SetTarget(std::weak_ptr<const void> target) {
    Watch();
    _hasObjectTarget = true;
    _objectTarget = std::move(target);
    _hasMonoBehTarget = false;
    _monoBehTarget = nullptr;
}

void TargetListener::Watch() {
    _updateDisposable = Observables::EveryUpdate().Subscribe([this](int) { Check(); });
}

void TargetListener::Check() {
    bool gone = false;
    if (_hasObjectTarget && _objectTarget.expired()) gone = true;
    if (_hasMonoBehTarget) {
        auto* target = _monoBehTarget.Get();
        auto* component = dynamic_cast<Component*>(target);
        // A component counts as gone while its object still exists but is inactive; other scene
        // objects count only once destroyed.
        gone = !target || (component && !component->GetGameObject().ActiveInHierarchy());
    }
    if (!gone) return;
    _updateDisposable.Dispose();
    // Cleared before notifying, so that a listener may set a new target from inside the
    // notification without losing it here.
    _hasMonoBehTarget = _hasObjectTarget = false;
    _monoBehTarget = nullptr;
    _objectTarget.reset();
    _listeners.OnNext(Unit{});
}

}  // namespace landrix
