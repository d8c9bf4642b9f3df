#pragma once

// Counted locks on player input, handed out as disposable handles:
// - the event-system lock switches off the current UI event system, so no pointer event reaches
//   anything;
// - the UI-input lock switches off the raycaster registered with SetUiGraphicRaycaster, so its
//   canvas stops receiving pointers.
// The first lock of a kind switches its target off; input returns when the last holder has
// released. Each holder gets its own handle, which releases exactly once (on Dispose or when it is
// destroyed): a second Dispose does nothing, and the count never goes below zero. The holders of
// one lock period share the one switch-off (DisposableEventSystem / DisposableUiInput), which keeps
// its target weakly: a target destroyed meanwhile is no error. A handle whose lock period has ended
// (the debug release spent its share) releases nothing. Main thread only.

#include <memory>
#include <utility>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"

namespace landrix {

class InputUtility {
public:
    // One lock period's switch-off: switches the target off when made, and that same target on
    // again when disposed (once; nothing when the target is gone).
    template <class Target>
    class DisposableTarget {
    public:
        explicit DisposableTarget(Target& target) : _target(target) { target.SetEnabled(false); }
        void Dispose() {
            if (std::exchange(_disposed, true)) return;
            if (Target* target = _target.Get()) target->SetEnabled(true);
        }

    private:
        Ref<Target> _target;
        bool _disposed = false;
    };
    using DisposableEventSystem = DisposableTarget<EventSystem>;
    using DisposableUiInput = DisposableTarget<GraphicRaycaster>;

    // Throws std::runtime_error "Can't find current EventSystem" when no lock is held and there
    // is no current event system; the count stays 0.
    [[nodiscard]] static Subscription DisableEventSystem();
    // Throws std::runtime_error "Can't find current _uiGraphicRaycaster" when no lock is held and
    // no live raycaster is registered; the count stays 0.
    [[nodiscard]] static Subscription DisableUiInput();
    // The raycaster later UI-input locks act on; a lock held already keeps the one it switched off.
    static void SetUiGraphicRaycaster(GraphicRaycaster* uiGraphicRaycaster);

    // One release of the lock of that kind, as if one holder had released; nothing when none is held.
    static void ForceDebugDisposeEventSystem();
    static void ForceDebugUiRaycastingDispose();
};

}  // namespace landrix
