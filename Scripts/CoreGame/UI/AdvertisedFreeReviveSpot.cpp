#include "Scripts/CoreGame/UI/AdvertisedFreeReviveSpot.h"

#include "core/Core/Monetization/Mediator/CoreSpots.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"

namespace landrix {

Task<bool> AdvertisedFreeReviveSpot::Call() {
    MonetizationMediatorService* monetization = _monetization;
    const SpotResult result = co_await monetization->CallSpot(CoreSpots::RevivePopupRevive);
    // A granted revive closes the revive screen: the element showing the spot is gone.
    if (result.IsSuccess()) monetization->ElementHided(CoreSpots::RevivePopupRevive);
    co_return result.IsSuccess();
}

}  // namespace landrix
