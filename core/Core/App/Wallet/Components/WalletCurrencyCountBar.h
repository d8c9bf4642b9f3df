#pragma once

#include "core/Core/App/Wallet/Components/WalletCountBarBase.h"
#include "engine/scene/Component.h"

namespace landrix {

// A counter of one balance of the wallet, placed on a UI object of a scene or a panel template.
class WalletCurrencyCountBar : public WalletCountBarBase<Component> {
public:
    // Called by the container when the object is injected.
    void Construct(Wallet& wallet) { Init(wallet); }

protected:
    virtual void Init(Wallet& wallet) { StartCounting(wallet); }
};

}  // namespace landrix
