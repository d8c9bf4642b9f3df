#pragma once

#include "core/Core/App/Wallet/Components/WalletCountBarBase.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class SpotButtonController;

// A counter of one balance of the wallet, placed on a UI object of a scene or a panel template.
// A clickable one turns every result of its spot button into a click.
class WalletCurrencyCountBar : public WalletCountBarBase<Component> {
public:
    // Set on the scene object before it is injected.
    bool IsClickable = false;
    Ref<landrix::SpotButtonController> SpotButtonController;

    // Called by the container when the object is injected.
    void Construct(Wallet& wallet) { Init(wallet); }

    const Subject<Unit>& Clicked() const { return _clicked; }

protected:
    virtual void Init(Wallet& wallet);
    void OnDestroy() override;

private:
    Subject<Unit> _clicked;
    Subscription _spotResults;
};

}  // namespace landrix
