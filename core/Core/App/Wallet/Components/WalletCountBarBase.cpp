/*
 * Shows a wallet balance as a number and moves it towards each new value. StartCounting
 * subscribes, settles the animation settings and shows the first value; later changes go through
 * OnCurrencyUpdate, which writes directly or starts a tween. Both ways end in ApplyValue, whose
 * stored value is where the next tween begins.
 */
#include "core/Core/App/Wallet/Components/WalletCountBarBase.h"

#include "core/Core/App/Wallet/Wallet.h"
#include "core/Utilities/Extensions/StringExtension.h"
#include "engine/anim/Tweens.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace landrix {

template <class TComponent>
void WalletCountBarBase<TComponent>::StartCounting(Wallet& wallet) {
    const auto balance = wallet.Currencies().Get(Currency);
    // The first value emitted is skipped, because the starting balance is shown further down, at
    // once or as a count from 0.
    _balanceChanges = balance->AsObservable().Skip(1).Subscribe(
        [this](const std::int32_t& value) { OnCurrencyUpdate(value); });
    const bool timed =
        AnimationMode == landrix::AnimationMode::Default || AnimationMode == landrix::AnimationMode::Custom;
    if (timed && Duration == 0.0f) AnimationMode = landrix::AnimationMode::Disable;
    if (AnimationMode == landrix::AnimationMode::Config) {
        if (!AnimationConfig) {
            AnimationMode = landrix::AnimationMode::Disable;
        } else {
            // The mode stays Config after the copy, and OnCurrencyUpdate then treats it like
            // Custom, using the copied curve.
            PlayOnStart = AnimationConfig->PlayOnStart;
            AnimationCustomCurve = AnimationConfig->Curve;
            Duration = AnimationConfig->Duration;
        }
    }
    if (PlayOnStart) {
        // Writing 0 first gives the tween its starting point; with animation disabled the balance
        // replaces it straight away.
        ApplyValue(0);
        OnCurrencyUpdate(balance->Value());
    } else {
        ApplyValue(balance->Value());
    }
}

template <class TComponent>
void WalletCountBarBase<TComponent>::OnCurrencyUpdate(std::int32_t count) {
    if (AnimationMode == landrix::AnimationMode::Disable) {
        ApplyValue(count);
        return;
    }
    // Stopped where it is: the next count starts from the value on screen.
    _countTween.Kill();
    // If 40 is on screen on the way to 100 and the balance becomes 70, the new count runs from 40
    // to 70.
    _countTween = Tweens::To<float>([this] { return static_cast<float>(_shownValue); },
                                    [this](float value) { ApplyValue(Mathf::RoundToInt(value)); },
                                    static_cast<float>(count), Duration);
    if (AnimationMode == landrix::AnimationMode::Default)
        _countTween.SetEase(AnimationDefaultCurve);
    else if (AnimationCustomCurve.Length() > 0)
        _countTween.SetEase(AnimationCustomCurve);
    else
        _countTween.SetEase(Ease::Linear);
    _countTween.SetLink(this->GetCancellationTokenOnDestroy());
}

template <class TComponent>
void WalletCountBarBase<TComponent>::ApplyValue(std::int32_t count) {
    _shownValue = count;
    if (CounterText) CounterText->SetText(StringExtension::ToStringAsFormattedView(count, false));
    OnValueApplied();
}

template <class TComponent>
void WalletCountBarBase<TComponent>::OnDestroy() {
    // The subscription goes first so that no balance change can start another tween during the
    // teardown.
    _balanceChanges.Dispose();
    _countTween.Kill();
    TComponent::OnDestroy();
}

// The member definitions are in this source file, so a counter built on another component class
// needs its own instantiation here.
template class WalletCountBarBase<Component>;
template class WalletCountBarBase<LayoutGroup>;

}  // namespace landrix
