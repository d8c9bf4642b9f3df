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
    _recharged = false;
    if (_headerText) _headerText->SetText(Localizer()->Translate(_headerKey));
    BindButton(*_leftButtonController, _leftSpot, _leftAmountText.Get(), _leftAmountKey);
    BindButton(*_rightButtonController, _rightSpot, _rightAmountText.Get(), _rightAmountKey);
}

void RechargeEnergyPopup::DeInitialize() {
    _subscriptions.Clear();
    PopupT::DeInitialize();
}

void RechargeEnergyPopup::BindButton(SpotButtonController& button, CoreSpots spot, Text* amountText,
                                     const std::string& amountKey) {
    button.Initialize(spot);
    if (const SpotModel* info = _monetizationMediatorService->GetSpotInfo(spot); info && amountText)
        amountText->SetText(Localizer()->Translate(amountKey, {info->RewardAmount}));
    _subscriptions.Add(button.OnSpotCalledComplete().Subscribe([this](const SpotResult& result) {
        if (!result.IsSuccess() || _recharged) return;
        _recharged = true;
        HideWithResult(Result::Recharged);
    }));
}

}  // namespace landrix
