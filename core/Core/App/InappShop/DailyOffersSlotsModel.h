#pragma once

#include <cstdint>
#include <vector>

#include "core/Core/App/InappShop/SlotDailyOfferModel.h"

namespace landrix {

// The daily offer slots and how often they are drawn again.
struct DailyOffersSlotsModel {
    std::int32_t SecondsToReset = 0;
    std::vector<SlotDailyOfferModel> DailyOffers;
};

}  // namespace landrix
