#pragma once

#include <vector>

#include "core/Core/App/InappShop/DailyOfferProgressModel.h"
#include "engine/math/DateTime.h"

namespace landrix {

// The player's daily offer slots and when they were last drawn.
struct DailyOffersSaveModel {
    DateTime LastResetTime = DateTime(1970, 1, 1);
    std::vector<DailyOfferProgressModel> DailySlots;
};

}  // namespace landrix
