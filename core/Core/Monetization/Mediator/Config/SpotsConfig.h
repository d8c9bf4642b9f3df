#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigSection.h"
#include "core/Core/Monetization/Mediator/Config/SpotModel.h"

namespace landrix {

// The spots of the game and the ad-timer popup's settings.
class SpotsConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    std::string Name() const override { return "SpotsConfig"; }

    // Seconds the ad-timer popup counts down before a warned interstitial.
    std::int32_t AdTimerPopupDurationInSeconds = 3;
    // The amount the ad-timer popup shows; 0 or less hides it. Nothing pays it.
    std::int32_t AdTimerPopupReward = 0;
    std::vector<SpotModel> Spots;

    // The first spot of exactly that name, or null.
    const SpotModel* Find(const std::string& spotName) const;
};

}  // namespace landrix
