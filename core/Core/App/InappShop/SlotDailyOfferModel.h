#pragma once

#include <vector>

#include "core/Core/App/InappShop/DailyOfferModel.h"

namespace landrix {

// The offers one daily slot draws from.
struct SlotDailyOfferModel {
    std::vector<DailyOfferModel> DailyOffers;
};

}  // namespace landrix
