#include "core/Utilities/Engine/InputUtility.h"

#include <stdexcept>

namespace landrix {
namespace {

// One kind of counted lock. A period runs from the first lock to the release that brings the
// count back to 0; every handle of a period refers to that period's switch-off.
template <class Handle>
struct CountedLock {
    int counter = 0;
    std::shared_ptr<Handle> current;

    template <class MakeHandle>
    Subscription Take(MakeHandle makeHandle) {
        if (counter == 0) current = makeHandle();
        ++counter;
        std::weak_ptr<Handle> period = current;
        return Subscription([this, period] { Release(period); });
    }

    // One release of the given period; nothing when that period is over.
    void Release(const std::weak_ptr<Handle>& period) {
        const auto handle = period.lock();
        if (!handle || handle != current || counter == 0) return;
        if (--counter == 0) {
            current.reset();
            handle->Dispose();
        }
    }

    void ReleaseCurrent() {
        if (current) Release(current);
    }
};

CountedLock<InputUtility::DisposableEventSystem> s_eventSystemLock;
CountedLock<InputUtility::DisposableUiInput> s_uiInputLock;
Ref<GraphicRaycaster> s_uiGraphicRaycaster;

}  // namespace

Subscription InputUtility::DisableEventSystem() {
    return s_eventSystemLock.Take([] {
        EventSystem* eventSystem = EventSystem::Current();
        if (!eventSystem) throw std::runtime_error("Can't find current EventSystem");
        return std::make_shared<DisposableEventSystem>(*eventSystem);
    });
}

Subscription InputUtility::DisableUiInput() {
    return s_uiInputLock.Take([] {
        GraphicRaycaster* raycaster = s_uiGraphicRaycaster.Get();
        if (!raycaster) throw std::runtime_error("Can't find current _uiGraphicRaycaster");
        return std::make_shared<DisposableUiInput>(*raycaster);
    });
}

void InputUtility::SetUiGraphicRaycaster(GraphicRaycaster* uiGraphicRaycaster) {
    s_uiGraphicRaycaster = uiGraphicRaycaster;
}

void InputUtility::ForceDebugDisposeEventSystem() {
    s_eventSystemLock.ReleaseCurrent();
}

void InputUtility::ForceDebugUiRaycastingDispose() {
    s_uiInputLock.ReleaseCurrent();
}

}  // namespace landrix
