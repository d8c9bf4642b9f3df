/*
 * Runs the popup's two offers. Initialize fills the texts and binds each button to its spot, and
 * BindButton turns a successful spot call into the popup's result. Both buttons share the
 * _recharged flag, so one showing answers once.
 */
#include "core/Core/App/EnergyMechanic/Popups/RechargeEnergyPopup.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "core/Core/Monetization/Mediator/Config/SpotModel.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "engine/ui/Text.h"

namespace landrix {

void RechargeEnergyPopup::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                                    IPlatformNavigationStack& navigationStack,
                                    MonetizationMediatorService& monetizationMediatorService) {
    PopupT::Construct(localizer, audioService, navigationStack);
    _monetizationMediatorService = &monetizationMediatorService;
}

void RechargeEnergyPopup::Initialize() {
    PopupT::Initialize();
    // Reset here so that a popup initialized again can answer again.
    _recharged = false;
    if (_headerText) _headerText->SetText(Localizer()->Translate(_headerKey));
    // Both controllers are dereferenced without a check, unlike the texts, so the content has to
    // supply them.
    BindButton(*_leftButtonController, _leftSpot);
    BindButton(*_rightButtonController, _rightSpot);
    // A spot without info leaves its amount text as it was.
    if (const SpotModel* left = _monetizationMediatorService->GetSpotInfo(_leftSpot); left && _leftAmountText)
        _leftAmountText->SetText(Localizer()->Translate(_leftAmountKey, {left->RewardAmount}));
    if (const SpotModel* right = _monetizationMediatorService->GetSpotInfo(_rightSpot); right && _rightAmountText)
        _rightAmountText->SetText(Localizer()->Translate(_rightAmountKey, {right->RewardAmount}));
}

void RechargeEnergyPopup::DeInitialize() {
    // Without this, initializing again would leave each button with a second handler.
    _subscriptions.Clear();
    PopupT::DeInitialize();
}

void RechargeEnergyPopup::BindButton(SpotButtonController& button, CoreSpots spot) {
    button.Initialize(spot);
    _subscriptions.Add(button.OnSpotCalledComplete().Subscribe([this](const SpotResult& result) {
        // A failed call leaves the popup open for another try, and a success after the first, from
        // either button, is ignored.
        if (!result.IsSuccess() || _recharged) return;
        _recharged = true;
        HideWithResult(Result::Recharged);
    }));
}

}  // namespace landrix
