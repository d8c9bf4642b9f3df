#pragma once

#include <cstdint>
#include <string>

#include "core/Core/Monetization/Mediator/CoreSpots.h"
#include "core/Core/UI/Popups/PopupT.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Ref.h"

namespace landrix {

class MonetizationMediatorService;
class SpotButtonController;
class Text;

enum class RechargeEnergyPopupResult : std::int32_t { None = 0, Recharged = 1 };

// Offers two ways to refill energy, each a spot button with the amount its spot rewards; the
// first successful call closes the popup with Recharged.
class RechargeEnergyPopup : public PopupT<RechargeEnergyPopupResult> {
public:
    using Result = RechargeEnergyPopupResult;

    // --- content ----------------------------------------------------------------------------------
    Ref<SpotButtonController> _leftButtonController;
    Ref<SpotButtonController> _rightButtonController;
    Ref<Text> _headerText;
    Ref<Text> _leftAmountText;
    Ref<Text> _rightAmountText;
    std::string _headerKey = "recharge_energy_popup_header";
    // Formatted with the spot's reward amount.
    std::string _leftAmountKey = "recharge_energy_popup_amount";
    std::string _rightAmountKey = "recharge_energy_popup_amount";
    CoreSpots _leftSpot = CoreSpots::RechargeEnergyPopupLeft;
    CoreSpots _rightSpot = CoreSpots::RechargeEnergyPopupRight;

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   MonetizationMediatorService& monetizationMediatorService);

protected:
    void Initialize() override;
    void DeInitialize() override;

private:
    // Binds the button to the spot; its first successful call closes the popup.
    void BindButton(SpotButtonController& button, CoreSpots spot);

    MonetizationMediatorService* _monetizationMediatorService = nullptr;
    CompositeDisposable _subscriptions;
    bool _recharged = false;
};

}  // namespace landrix
