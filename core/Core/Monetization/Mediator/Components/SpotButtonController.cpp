/*
 * Keeps a button's label and usability in step with its spot and runs the spot's call on a tap.
 * Construct must come before Initialize, since binding a spot already asks the monetization
 * service about it. ConfigureView builds the view from the spot's model and the profile's
 * progress, and its subscriptions to ad readiness or the cooldown timer go into _disposables,
 * which is cleared whenever the spot is bound again or the button is switched off. After a call,
 * UpdateView adjusts the label from the result instead of building everything again.
 */
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"

#include "core/Core/App/InappShop/CurrencyIconElement.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Monetization/Advertisement/AdsService.h"
#include "core/Core/Monetization/Mediator/Config/SpotModel.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

void SpotButtonController::Construct(ILocalizer& localizer, AdsService& adsService, CommonProfile& profile,
                                     MonetizationMediatorService& monetization) {
    _localizer = &localizer;
    _adsService = &adsService;
    _profile = &profile;
    _monetization = &monetization;
    // A weak token, checked in OnDestroy to learn whether the service still exists before its raw
    // pointer is used.
    _monetizationLifetime = monetization.Lifetime();
}

void SpotButtonController::Initialize(const std::string& spotName) {
    SetSpotInfo(spotName);
    if (_button) _click = _button->OnClick().Subscribe([this] { OnButtonClicked(); });
}

void SpotButtonController::SetSpotInfo(const std::string& spotName) {
    _spotName = spotName;
    // Drops the previous spot's subscriptions first, or its timer or ad readiness would go on
    // changing this button.
    _disposables.Clear();
    // The existence check guards the dereference of the model. The cleaning comes before
    // ConfigureView so that the label is built from the progress left after it.
    if (_monetization->IsSpotExist(_spotName) && _monetization->GetSpotInfo(_spotName)->IsCleanAfterHide)
        _monetization->ElementHided(_spotName);
    ConfigureView();
}

// Switching on enables the button first and lets ConfigureView disable it again if the spot can't
// be called. Switching off clears the subscriptions, because a change in ad readiness would
// otherwise enable it.
void SpotButtonController::ChangeInteractionState(bool isInteracting) {
    SetInteractable(isInteracting);
    if (isInteracting)
        ConfigureView();
    else
        _disposables.Clear();
}

void SpotButtonController::Dispose() {
    _click.Dispose();
    _disposables.Clear();
}

// An empty name means that no spot was bound, so there is nothing to report as hidden.
void SpotButtonController::OnDestroy() {
    // A button destroyed after the engine (the scene outliving the services) has nothing to tell.
    if (!_monetizationLifetime.expired() && !_spotName.empty()) _monetization->ElementHided(_spotName);
    Dispose();
    Component::OnDestroy();
}

void SpotButtonController::SetLabel(const std::string& text) {
    if (_text) _text->SetText(text);
}

void SpotButtonController::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void SpotButtonController::ConfigureView() {
    const SpotModel* spot = _monetization->GetSpotInfo(_spotName);
    if (!spot) {
        SetLabel(ErrorLabel);
        return;
    }
    if (!_monetization->IsSpotCanBeCalled(_spotName)) {
        OnSpotCanNotBeCalled();
        return;
    }
    SetInteractable(true);
    // Tells only that the spot can be called; a missing ad disables the button further down but
    // leaves this value true.
    _isAbleToUse.SetValue(true);
    switch (spot->ActivityType) {
        case SpotActivityType::None:
            SetLabel(_localizer->Translate(_emptySpotKey));
            break;
        case SpotActivityType::Inter:
            SetLabel(_localizer->Translate(_singleAdKey));
            break;
        case SpotActivityType::Reward: {
            if (spot->CyclesConfig.empty()) {
                // A configuration error the call answers with an error too.
                SetLabel(ErrorLabel);
                break;
            }
            const auto cycles = _profile->AdsCyclesOnSpots.find(_spotName);
            const std::int32_t done = cycles == _profile->AdsCyclesOnSpots.end() ? 0 : cycles->second.Progress;
            const auto watchedEntry = _profile->AdsProgressOnSpots.find(_spotName);
            // Ads watched count only when the spot also has a cycles entry; without one both the
            // completed cycles and the watched ads are taken as 0.
            const std::int32_t watched =
                cycles == _profile->AdsCyclesOnSpots.end() || watchedEntry == _profile->AdsProgressOnSpots.end()
                    ? 0
                    : watchedEntry->second;
            _cyclesLeft = static_cast<std::int32_t>(spot->CyclesConfig.size()) - done;
            // The number of completed cycles is also the index of the current one, so it must be
            // below the size of the list. With two cycles and one done, _cyclesLeft is 1 and the
            // second cycle is used; if that needs 3 ads and 2 are watched, the text gets 2 and 3.
            // A cycle of one ad uses the plain single-ad text.
            const AdsCycleModel& cycle = spot->CyclesConfig[static_cast<std::size_t>(done)];
            SetLabel(cycle.AdsCount >= 2 ? _localizer->Translate(_multipleAdKey, {watched, cycle.AdsCount})
                                         : _localizer->Translate(_singleAdKey));
            break;
        }
        case SpotActivityType::OfferForInGameCurrency:
        case SpotActivityType::PayWithInGameCurrency:
            SetLabel(std::to_string(spot->PriceAmount));
            if (_hasCurrencyIcon && _currencyIcon) _currencyIcon->Initialize(spot->PriceCurrency);
            break;
        // The label keeps whatever text it had.
        case SpotActivityType::Banner:
            break;
    }
    if (!_isNeedTrackAdsStatus) return;
    // Only Reward and Inter spots depend on a loaded ad; for the other types the pointer stays
    // null and the button keeps the state set above.
    const IReadOnlyReactiveProperty<bool>* ready = spot->ActivityType == SpotActivityType::Reward  ? &_adsService->IsRewardReady()
                                                   : spot->ActivityType == SpotActivityType::Inter ? &_adsService->IsInterReady()
                                                                                                   : nullptr;
    if (ready) _disposables.Add(ready->Subscribe([this](bool isReady) { SetInteractable(isReady); }));
}

void SpotButtonController::OnSpotCanNotBeCalled() {
    _isAbleToUse.SetValue(false);
    // Ends the ad-readiness subscription, which could otherwise enable the button during the
    // cooldown.
    _disposables.Clear();
    SetInteractable(false);
    if (!_needShowTimerOnCd) {
        SetLabel(_localizer->Translate(_rewardGrantedKey));
        return;
    }
    if (const auto timer = _monetization->TryGetTimer(_spotName)) {
        _disposables.Add(timer->TimeToReset().Subscribe([this](const std::string& left) { SetLabel(left); }));
        // Builds the view anew on the first reset only; if the spot is still blocked then,
        // ConfigureView comes back here and subscribes again.
        _disposables.Add(timer->Reset().AsObservable().First().Subscribe([this](const Unit&) { ConfigureView(); }));
    }
    for (const auto& element : _elementsToHideOnCd)
        if (element) element->SetActive(false);
    for (const auto& element : _elementsToShowOnCd)
        if (element) element->SetActive(true);
}

void SpotButtonController::OnButtonClicked() {
    if (_callRunning) return;
    CallSpotAndUpdate().Forget();
}

// Each step after a listener or an await first checks that the button still exists, since either
// may outlast or destroy it.
Task<> SpotButtonController::CallSpotAndUpdate() {
    // Cleared on every way out, so a failed call leaves the button usable.
    struct Running {
        Ref<SpotButtonController> button;
        ~Running() {
            if (button) button->_callRunning = false;
        }
    };
    // The Ref turns false once the component is destroyed, so neither the checks below nor the
    // destructor touch a dead button.
    const Running running{Ref<SpotButtonController>(this)};
    _callRunning = true;
    _spotCalled.OnNext(Unit{});
    if (!running.button) co_return;
    // Local copies keep the call independent of the component, which may be destroyed or bound to
    // another spot while the call is awaited.
    const std::string spotName = _spotName;
    MonetizationMediatorService* monetization = _monetization;
    const SpotResult result = co_await monetization->CallSpot(spotName);
    if (!running.button) co_return;
    _callRunning = false;
    // The view is brought up to date before listeners hear of the result, so they find the new
    // label and CyclesLeft.
    UpdateView(result);
    _spotResult.OnNext(result);
}

void SpotButtonController::UpdateView(const SpotResult& result) {
    // A failed call leaves the label and the cycle count as they were.
    if (!result.IsSuccess()) return;
    switch (result.ActivityType) {
        case SpotActivityType::Inter:
            SetLabel(_localizer->Translate(_singleAdKey));
            return;
        case SpotActivityType::None:
            SetLabel(_localizer->Translate(_emptySpotKey));
            return;
        case SpotActivityType::Reward:
            break;
        default:
            return;
    }
    // With a target of 3, a current of 2 writes 2 and 3. At 3 the cycle is complete: the text
    // restarts at 0 and 3 if the spot can be called again, otherwise the cooldown view takes over.
    if (result.AdProgress && result.AdProgress->Target >= 2) {
        const auto [current, target] = *result.AdProgress;
        if (current < target)
            SetLabel(_localizer->Translate(_multipleAdKey, {current, target}));
        else if (_monetization->IsSpotCanBeCalled(_spotName))
            SetLabel(_localizer->Translate(_multipleAdKey, {0, target}));
        else
            OnSpotCanNotBeCalled();
    } else if (!_monetization->IsSpotCanBeCalled(_spotName)) {
        // A single-ad cycle has no progress to write, so its label changes only when the spot
        // becomes blocked.
        OnSpotCanNotBeCalled();
    }
    UpdateCyclesLeft();
}

void SpotButtonController::UpdateCyclesLeft() {
    const SpotModel* spot = _monetization->GetSpotInfo(_spotName);
    if (!spot) return;
    const auto cycles = _profile->AdsCyclesOnSpots.find(_spotName);
    // Three configured cycles with one completed give 2; a spot without an entry in the profile
    // has all its cycles left.
    _cyclesLeft = static_cast<std::int32_t>(spot->CyclesConfig.size()) -
                  (cycles == _profile->AdsCyclesOnSpots.end() ? 0 : cycles->second.Progress);
}

}  // namespace landrix
