/*
 * DisableInput raises a count and hands out a handle whose release lowers it and calls
 * CheckDisablesCount, which runs EnableInput once nothing is outstanding.
 */
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"

#include <utility>

#include "core/Utilities/Engine/InputUtility.h"

namespace landrix {

Subscription GameInputDisabler::DisableInput() {
    if (_disablesCount == 0 && !_uiInputDisableDisposable) _uiInputDisableDisposable = InputUtility::DisableUiInput();
    ++_disablesCount;
    _isInputEnabledRx.SetValue(false);
    // The disabler holds the only lasting owner of _self, so the weak pointer expires with it and
    // a late release touches no dead object.
    return Subscription([self = std::weak_ptr<GameInputDisabler*>(_self)] {
        if (const auto alive = self.lock()) {
            --(*alive)->_disablesCount;
            (*alive)->CheckDisablesCount();
        }
    });
}

void GameInputDisabler::EnableInput() {
    _isInputEnabledRx.SetValue(true);
    if (_uiInputDisableDisposable) std::exchange(_uiInputDisableDisposable, std::nullopt)->Dispose();
}

void GameInputDisabler::CheckDisablesCount() {
    if (_disablesCount > 0) return;
    _disablesCount = 0;
    EnableInput();
}

void GameInputDisabler::Dispose() {
    if (_uiInputDisableDisposable) std::exchange(_uiInputDisableDisposable, std::nullopt)->Dispose();
}

}  // namespace landrix
