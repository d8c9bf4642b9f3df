#pragma once

#include <string>

#include "core/Core/App/Config/ConfigSection.h"
#include "engine/math/Color.h"

namespace landrix {

// The ad units the mediator uses, per platform, and the banner's colours. The SDK key and the
// ad-network ids belong to the SDK's build integration and are not read at run time.
class AdSdkMediatorConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    std::string Name() const override { return "AdsSdk"; }

    bool EnableLogging = false;
    std::string AndroidBannerAdUnitId;
    std::string AndroidInterAdUnitId;
    std::string AndroidRewardAdUnitId;
    std::string IOSBannerAdUnitId;
    std::string IOSInterAdUnitId;
    std::string IOSRewardAdUnitId;
    Color BannerBackgroundColor{1, 1, 1, 1};
    Color BannerCloseColor{0, 0, 0, 1};
};

}  // namespace landrix
