#pragma once

#include "core/Core/App/InappShop/DailyOffersSaveModel.h"
#include "core/Core/App/InappShop/DailyRewardProgressModel.h"
#include "core/Core/App/Profile/ProfileSection.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// The shop's progress: the daily reward series and the daily offers. Its file is named after the
// class.
class InAppShopProfile : public ProfileSection {
public:
    LANDRIX_BASE(ProfileSection);

    DailyRewardProgressModel DailyReward;
    DailyOffersSaveModel DailyOffers;
};

}  // namespace landrix
