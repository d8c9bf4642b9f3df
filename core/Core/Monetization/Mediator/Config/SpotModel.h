#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Core/Monetization/Mediator/Config/AdsCycleModel.h"
#include "core/Core/Monetization/Mediator/Config/CyclesResetType.h"
#include "core/Core/Monetization/Mediator/Config/SpotActivityType.h"

namespace landrix {

// One configured spot, found by its name.
struct SpotModel {
    static constexpr const char* NoCurrency = "None";

    std::string SpotName;
    SpotActivityType ActivityType = SpotActivityType::None;
    // Kept for the content; the engine does not read it.
    bool IsForceShowInter = false;
    // Inter: the ad-timer popup counts down before the ad.
    bool IsShowWarningPopupBeforeAd = false;
    // Banner: what the call writes to the mediator's banner wish.
    bool IsActivateBanner = false;
    // The element closing, or its button set up again, forgets the ads watched in the cycle.
    bool IsCleanAfterHide = false;
    // Reward: the cycles in order; at least one is needed.
    std::vector<AdsCycleModel> CyclesConfig;
    CyclesResetType ResetType = CyclesResetType::Never;
    // AfterSeconds: the delay of the reset after the last cycle.
    std::int32_t SecondsToReset = 0;
    std::string PriceCurrency = NoCurrency;
    std::int32_t PriceAmount = 0;
    // Reward and offer: "None" or empty pays nothing.
    std::string RewardCurrency = NoCurrency;
    std::int32_t RewardAmount = 0;
    // Kept for the content; the engine does not read it.
    std::string InAppBundleName;

    bool HasReward() const { return !RewardCurrency.empty() && RewardCurrency != NoCurrency; }

    // Back to an empty spot of the same name, type and bundle (when the editor changes the type).
    void Reset();
};

}  // namespace landrix
