/*
 * Writes the header's default values back by hand, so a new field of SpotModel needs a line here
 * unless it should survive a reset.
 */
#include "core/Core/Monetization/Mediator/Config/SpotModel.h"

namespace landrix {

void SpotModel::Reset() {
    CyclesConfig.clear();
    ResetType = CyclesResetType::Never;
    SecondsToReset = 0;
    IsForceShowInter = false;
    IsShowWarningPopupBeforeAd = false;
    IsActivateBanner = false;
    IsCleanAfterHide = false;
    PriceCurrency = NoCurrency;
    RewardCurrency = NoCurrency;
    PriceAmount = 0;
    RewardAmount = 0;
}

}  // namespace landrix
