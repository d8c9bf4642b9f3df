#pragma once

#include "core/Core/App/Wallet/Components/WalletCountBarBase.h"
#include "engine/ui/LayoutGroup.h"

namespace landrix {

// The counter as a horizontal layout group of its own children (the icon and the text, say): the
// row is laid out again the moment the text changes, so it fits the new number in that frame.
class HorizontalWalletCurrencyCountBar final : public WalletCountBarBase<LayoutGroup> {
public:
    HorizontalWalletCurrencyCountBar() : WalletCountBarBase<LayoutGroup>(false) {}

    // Called by the container when the object is injected.
    void Construct(Wallet& wallet) { Init(wallet); }

private:
    void Init(Wallet& wallet) { StartCounting(wallet); }
    void OnValueApplied() override;
};

}  // namespace landrix
