#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Core/App/Wallet/Components/AnimationMode.h"
#include "core/Core/App/Wallet/Components/WalletCurrencyCountBarConfig.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class Text;
class Wallet;

// What both currency counters share, over the component class each is built on: the number of
// one integer balance of the wallet in a text, counted towards each new balance from the value
// shown at that moment, so it never jumps back. Released with its object.
template <class TComponent>
class WalletCountBarBase : public TComponent {
public:
    // Set on the scene object before it is injected.
    landrix::AnimationMode AnimationMode = landrix::AnimationMode::Default;
    // Counts up from 0 to the balance at the start instead of showing it at once.
    bool PlayOnStart = false;
    // Seconds.
    float Duration = 1.0f;
    // The progress curve of the Custom and Config modes; without keys the count moves linearly.
    AnimationCurve AnimationCustomCurve;
    Ease AnimationDefaultCurve = Ease::InOutSine;
    const WalletCurrencyCountBarConfig* AnimationConfig = nullptr;
    Text* CounterText = nullptr;
    // The wallet key of the integer currency shown.
    std::string Currency;

    // The value in the text now.
    std::int32_t ShownValue() const { return _shownValue; }

protected:
    template <class... A>
    explicit WalletCountBarBase(A&&... baseArguments) : TComponent(std::forward<A>(baseArguments)...) {}

    // Follows the balance from now on (throws for a key that is not an integer currency).
    void StartCounting(Wallet& wallet);
    void OnCurrencyUpdate(std::int32_t count);
    void ApplyValue(std::int32_t count);
    // After each value written.
    virtual void OnValueApplied() {}

    void OnDestroy() override;

private:
    Subscription _balanceChanges;
    Tween _countTween;
    std::int32_t _shownValue = 0;
};

}  // namespace landrix
