/*
 * Adds clicks to the plain counter by passing on each completed spot call, whatever its result.
 */
#include "core/Core/App/Wallet/Components/WalletCurrencyCountBar.h"

#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"

namespace landrix {

void WalletCurrencyCountBar::Init(Wallet& wallet) {
    StartCounting(wallet);
    if (IsClickable && SpotButtonController)
        _spotResults = SpotButtonController->OnSpotCalledComplete().Subscribe(
            [this](const SpotResult&) { _clicked.OnNext(Unit{}); });
}

void WalletCurrencyCountBar::OnDestroy() {
    // Ends the forwarding before the base class releases the counter and the component.
    _spotResults.Dispose();
    WalletCountBarBase<Component>::OnDestroy();
}

}  // namespace landrix
